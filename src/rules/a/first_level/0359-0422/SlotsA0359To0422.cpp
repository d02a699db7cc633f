#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA359, RuleA367, RuleA380, RuleA381, RuleA382, RuleA394, RuleA396, RuleA397, RuleA410, RuleA420,
    RuleA422;

constexpr CFirstLevelSlot Rows[] = {
    // One hole over a second bowl
    {359, RuleA359},
    // A stem on the left and an arch
    {367, RuleA367},
    // A body on the line with a small mark centred above it
    {380, RuleA380},
    // A tall stroke below the line with a small mark above it
    {381, RuleA381},
    // A left stem, an arm up and a leg down to the right
    {382, RuleA382},
    // A tall narrow letter in one piece without holes
    {394, RuleA394},
    // Arches side by side with two bays in the bottom
    {396, RuleA396},
    // A left stem and an arch, on the line
    {397, RuleA397},
    // A bowl and a stem down the right
    {410, RuleA410},
    // One stroke with an arm at its top right
    {420, RuleA420},
    // Two arms over a deep bay, with a tail
    {422, RuleA422},
};

extern constexpr CFirstLevelTable SlotsA0359To0422 = Rows;

}  // namespace Draveth::Rules
