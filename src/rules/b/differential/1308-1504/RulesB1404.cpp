#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The strokes crossed along the middle row, and the aspect ratio.
void RuleB1404(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1404, RuleB1404, 6},
};

extern constexpr CDiffTable RulesB1404 = Rows;

}  // namespace Draveth::Rules
