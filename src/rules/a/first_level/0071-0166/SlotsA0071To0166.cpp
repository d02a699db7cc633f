#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA071, RuleA096, RuleA119, RuleA120, RuleA141, RuleA153, RuleA154, RuleA166;

constexpr CFirstLevelSlot Rows[] = {
    // A stem with three bars
    {71, RuleA071},
    // A stem with two bars at the top and in the middle
    {96, RuleA096},
    // A deep bay on the right
    {119, RuleA119},
    // Two stems and a bar
    {120, RuleA120},
    // A centre stem with bars across its top and foot
    {141, RuleA141},
    // A tall stem whose foot curls to the left
    {153, RuleA153},
    // A stem on the left with a foot bar
    {154, RuleA154},
    // Two sides and a pocket in the top
    {166, RuleA166},
};

extern constexpr CFirstLevelTable SlotsA0071To0166 = Rows;

}  // namespace Draveth::Rules
