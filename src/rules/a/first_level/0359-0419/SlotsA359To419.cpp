#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA359;

constexpr CFirstLevelSlot Rows[] = {
    // One hole over a second bowl
    {359, RuleA359},
};

extern constexpr CFirstLevelTable SlotsA359To419 = Rows;

}  // namespace Draveth::Rules
