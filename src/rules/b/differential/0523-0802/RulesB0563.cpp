#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How many outer contours are larger than 2 pixels.
void RuleB563(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {563, RuleB563, 8},
};

extern constexpr CDiffTable RulesB0563 = Rows;

}  // namespace Draveth::Rules
