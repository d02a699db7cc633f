#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA187, RuleA200, RuleA202, RuleA219;

constexpr CFirstLevelSlot Rows[] = {
    // A stem with one arc on its right
    {187, RuleA187},
    // A ring with a piece below its hole
    {200, RuleA200},
    // A stem with two arcs on its right, one above the other
    {202, RuleA202},
    // Two arcs that open to opposite sides, one above the other
    {219, RuleA219},
};

extern constexpr CFirstLevelTable SlotsA0187To0219 = Rows;

}  // namespace Draveth::Rules
