#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The aspect ratio, and the strokes that a ray down the middle crosses.
void RuleB343(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    run.PushCount(run.RayCrossings(run.RayFromTop(512_fx)));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {343, RuleB343, 9},
};

extern constexpr CDiffTable RulesB0343 = Rows;

}  // namespace Draveth::Rules
