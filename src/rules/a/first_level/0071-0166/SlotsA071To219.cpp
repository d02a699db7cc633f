#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA071, RuleA096, RuleA119, RuleA120, RuleA141, RuleA154;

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
    // A stem on the left with a foot bar
    {154, RuleA154},
};

extern constexpr CFirstLevelTable SlotsA071To219 = Rows;

}  // namespace Draveth::Rules
