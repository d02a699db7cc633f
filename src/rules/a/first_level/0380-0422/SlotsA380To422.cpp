#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA380;

constexpr CFirstLevelSlot Rows[] = {
    // A body on the line with a small mark centred above it
    {380, RuleA380},
};

extern constexpr CFirstLevelTable SlotsA380To422 = Rows;

}  // namespace Draveth::Rules
