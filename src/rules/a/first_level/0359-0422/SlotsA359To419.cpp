#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA359, RuleA367, RuleA382, RuleA397, RuleA410;

constexpr CFirstLevelSlot Rows[] = {
    // One hole over a second bowl
    {359, RuleA359},
    // A stem on the left and an arch
    {367, RuleA367},
    // A left stem, an arm up and a leg down to the right
    {382, RuleA382},
    // A left stem and an arch, on the line
    {397, RuleA397},
    // A bowl and a stem down the right
    {410, RuleA410},
};

extern constexpr CFirstLevelTable SlotsA359To419 = Rows;

}  // namespace Draveth::Rules
