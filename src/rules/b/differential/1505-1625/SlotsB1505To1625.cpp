/*
 * Joins the tables for slots 1505 to 1625 into one list of pointers, in ascending slot order.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1505To1514;
extern const CDiffTable RulesB1515To1523;
extern const CDiffTable RulesB1524To1532;
extern const CDiffTable RulesB1533To1542;
extern const CDiffTable RulesB1543To1552;
extern const CDiffTable RulesB1553To1564;
extern const CDiffTable RulesB1565To1575;
extern const CDiffTable RulesB1576To1588;
extern const CDiffTable RulesB1589To1602;
extern const CDiffTable RulesB1603To1614;
extern const CDiffTable RulesB1615To1625;

// Taking an address needs only the declarations above, so this can be constexpr without the
// tables' contents.
constexpr const CDiffTable* Tables[] = {
    &RulesB1505To1514, &RulesB1515To1523, &RulesB1524To1532, &RulesB1533To1542, &RulesB1543To1552, &RulesB1553To1564,
    &RulesB1565To1575, &RulesB1576To1588, &RulesB1589To1602, &RulesB1603To1614, &RulesB1615To1625,
};

// Without extern, constexpr would give the name internal linkage.
extern constexpr CDiffTables SlotsB1505To1625 = Tables;

}  // namespace Draveth::Rules
