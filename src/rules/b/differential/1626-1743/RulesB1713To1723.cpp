#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftSideStretch.h"

namespace Draveth::Rules {

DiffRule RuleA1569, RuleA3980, RuleA3996, RuleA4007, RuleA4008, RuleA4021, RuleA4022, RuleA4024, RuleB1043, RuleB1725;

// The left side from the lower half up to the upper left: how far the right end of its upper stretch lies below that
// stretch's top, the bay and the sag of that stretch; then the bay from above in the bottom, and the hull from the
// upper left to where a ray from the right meets ink.
void RuleB1713(CDiffRun& run) {
    PushLeftSideStretch(run, RightmostOf::Stretch);
    run.PushPair(Weights);
}

// Slots 1714, 1716, 1717, 1718, 1719, 1720, 1721 and 1723 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1713, RuleB1713, 9},
    {1714, RuleA3980, 6},
    {1715, RuleB1043, 5},  // the rule of several other slots
    {1716, RuleA1569, 5},
    {1717, RuleA3996, 9},
    {1718, RuleA4007, 12},
    {1719, RuleA4008, 11},
    {1720, RuleA4021, CFeatureCount(8).But(Font::Italic, 0)},
    {1721, RuleA4022, 8},
    {1722, RuleB1725, 8},  // the same rule as slot 1725's
    {1723, RuleA4024, 9},
};

extern constexpr CDiffTable RulesB1713To1723 = Rows;

}  // namespace Draveth::Rules
