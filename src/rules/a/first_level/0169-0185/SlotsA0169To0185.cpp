#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA169, RuleA185;

constexpr CFirstLevelSlot Rows[] = {
    // Two side strokes and a slanting middle one
    {169, RuleA169},
    // A ring
    {185, RuleA185},
};

extern constexpr CFirstLevelTable SlotsA0169To0185 = Rows;

}  // namespace Draveth::Rules
