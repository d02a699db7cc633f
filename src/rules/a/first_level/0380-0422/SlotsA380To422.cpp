#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA380, RuleA381;

constexpr CFirstLevelSlot Rows[] = {
    // A body on the line with a small mark centred above it
    {380, RuleA380},
    // A tall stroke below the line with a small mark above it
    {381, RuleA381},
};

extern constexpr CFirstLevelTable SlotsA380To422 = Rows;

}  // namespace Draveth::Rules
