/*
 * Joins ten separately defined tables into one constant by way of an array of their addresses.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1626To1642;
extern const CDiffTable RulesB1643To1652;
extern const CDiffTable RulesB1653To1659;
extern const CDiffTable RulesB1660To1662;
extern const CDiffTable RulesB1663To1679;
extern const CDiffTable RulesB1680To1689;
extern const CDiffTable RulesB1690To1700;
extern const CDiffTable RulesB1701To1712;
extern const CDiffTable RulesB1713To1723;
extern const CDiffTable RulesB1724To1725;

// The address of an extern object is a constant expression, so this needs no table's contents at
// compile time.
constexpr const CDiffTable* Tables[] = {
    &RulesB1626To1642, &RulesB1643To1652, &RulesB1653To1659, &RulesB1660To1662, &RulesB1663To1679,
    &RulesB1680To1689, &RulesB1690To1700, &RulesB1701To1712, &RulesB1713To1723, &RulesB1724To1725,
};

// Without extern, constexpr would give this name internal linkage and hide it from other sources.
extern constexpr CDiffTables SlotsB1626To1743 = Tables;

}  // namespace Draveth::Rules
