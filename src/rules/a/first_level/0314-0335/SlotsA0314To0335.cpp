#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA314, RuleA322, RuleA335;

constexpr CFirstLevelSlot Rows[] = {
    // Two arcs, the second fitted to what the first left
    {314, RuleA314},
    // A stem down the left and a bowl to its right, perhaps with a top bar and a foot
    {322, RuleA322},
    // A stem down the right and a bowl to its left, perhaps with a top stroke and a foot
    {335, RuleA335},
};

extern constexpr CFirstLevelTable SlotsA0314To0335 = Rows;

}  // namespace Draveth::Rules
