#include "rules/kit/DiffRun.h"
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

DiffRule RuleA3340;
DiffRule RuleA3343;
DiffRule RuleA3349;
DiffRule RuleA3350;

// How far apart the upper ends lie, and the bay from above between them in pens. Three pieces apart, the two at the
// top low and the bottom one under three fifths of the height, are the second reading. For bold type, the angle
// between the two sides that fall from the upper ends of one piece apart from the bottom.
void RuleB1419(CDiffRun& run) {
    if (SettlesByUpperEndsOrPushesThem(run))
        return;
    run.PushPair(WeightsThenDistances);
}

// How far the bottom right lies right of and above the lower right, and the bay below the hole of a tall piece at the
// lower right, in widths.
void RuleB1422(CDiffRun& run) {
    PushLowerRightAndBayBelowHole(run);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1420, 1421, 1423 and 1424 have descriptions of their own, which ask what the rules of module A bound to them
// measure; they are bound so that the code is written once, and a change to one of those rules changes the slot here as
// well.
constexpr CDiffSlot Rows[] = {
    {1419, RuleB1419, CFeatureCount(9).But(Font::Bold, 10)},
    {1420, RuleA3340, 12},
    {1421, RuleA3343, 14},
    {1422, RuleB1422, 12},
    {1423, RuleA3349, 11},
    {1424, RuleA3350, 9},
};

extern constexpr CDiffTable RulesB1419To1424 = Rows;

}  // namespace Draveth::Rules
