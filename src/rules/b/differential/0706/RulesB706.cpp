#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The strokes that a ray down from a little left of the middle of the top crosses.
void RuleB706(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(460_fx)));
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {706, RuleB706, 5},
};

extern constexpr CDiffTable RulesB706 = Rows;

}  // namespace Draveth::Rules
