#include "rules/kit/FirstLevelSlot.h"

namespace Draveth::Rules {

FirstLevelRule RuleA000, RuleA001, RuleA009, RuleA010, RuleA011, RuleA012, RuleA013, RuleA014, RuleA015, RuleA016,
    RuleA017, RuleA036, RuleA050, RuleA058;

constexpr CFirstLevelSlot Rows[] = {
    // One slanted straight stroke
    {0, RuleA000},
    // A stick on the right with a flag at its upper left
    {1, RuleA001},
    // Two opposite bays
    {9, RuleA009},
    // Two arcs with a notch between them
    {10, RuleA010},
    // An upper hole, or an open top
    {11, RuleA011},
    // Two concavities
    {12, RuleA012},
    // A lower hole
    {13, RuleA013},
    // A bar on a slanted leg
    {14, RuleA014},
    // Two holes and a waist
    {15, RuleA015},
    // An upper hole
    {16, RuleA016},
    // Two legs and a crossbar
    {17, RuleA017},
    // A left stem and two arcs
    {36, RuleA036},
    // One arc
    {50, RuleA050},
    // A left stem and one arc
    {58, RuleA058},
};

extern constexpr CFirstLevelTable SlotsA0000To0058 = Rows;

}  // namespace Draveth::Rules
