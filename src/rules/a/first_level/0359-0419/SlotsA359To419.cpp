#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA359, RuleA367;

constexpr CFirstLevelSlot Rows[] = {
    // One hole over a second bowl
    {359, RuleA359},
    // A stem on the left and an arch
    {367, RuleA367},
};

extern constexpr CFirstLevelTable SlotsA359To419 = Rows;

}  // namespace Draveth::Rules
