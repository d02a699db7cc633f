#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The bay from below in the left half's bottom, in heights.
void RuleB1042(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.LeftHalf(), 50);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushNumber(ConcavityRatio(Between(lowerRight, lowerLeft), -90, run.Height()));
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1042, RuleB1042, 5},
};

extern constexpr CDiffTable RulesB1042 = Rows;

}  // namespace Draveth::Rules
