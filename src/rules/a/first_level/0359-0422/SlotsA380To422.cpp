#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA380, RuleA381, RuleA394, RuleA396, RuleA420, RuleA422;

constexpr CFirstLevelSlot Rows[] = {
    // A body on the line with a small mark centred above it
    {380, RuleA380},
    // A tall stroke below the line with a small mark above it
    {381, RuleA381},
    // A tall narrow letter in one piece without holes
    {394, RuleA394},
    // Arches side by side with two bays in the bottom
    {396, RuleA396},
    // One stroke with an arm at its top right
    {420, RuleA420},
    // Two arms over a deep bay, with a tail
    {422, RuleA422},
};

extern constexpr CFirstLevelTable SlotsA380To422 = Rows;

}  // namespace Draveth::Rules
