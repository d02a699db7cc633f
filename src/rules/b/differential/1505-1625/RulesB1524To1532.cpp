#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

DiffRule RuleA3496;
DiffRule RuleA3560;
DiffRule RuleA3573;
DiffRule RuleA3574;
DiffRule RuleA3575;
DiffRule RuleA3576;
DiffRule RuleA3584;

// Three pieces apart at the top of the right half and at the bottom are the first reading. The level of the ends of a
// piece holding the right half's tops apart from the bottom and the leftmost pixel.
void RuleB1525(CDiffRun& run) {
    if (!PushRightTopPieceLevelOrSettle(run))
        return;
    run.PushPair(Weights);
}

// The bay from the left between the upper half's bottom and the lower half's lower right with its opening, and whether
// a short stroke rises to the left from that lower right.
void RuleB1531(CDiffRun& run) {
    PushRightBayAndShortStroke(run);
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1524, 1526, 1527, 1528, 1529, 1530 and 1532 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1524, RuleA3560, 8},
    // 1525 and 1527 end with the four-measure block of the pair score and the three weights, so they append 5 and 7
    // features, as the same steps do in module A.
    {1525, RuleB1525, 5},
    {1526, RuleA3496, CFeatureCount(5).But(Font::Bold, 9).But(Font::Normal, 10)},
    {1527, RuleA3573, 7},
    {1528, RuleA3574, 13},
    {1529, RuleA3575, 10},
    {1530, RuleA3576, 11},
    {1531, RuleB1531, 10},
    {1532, RuleA3584, 10},
};

extern constexpr CDiffTable RulesB1524To1532 = Rows;

}  // namespace Draveth::Rules
