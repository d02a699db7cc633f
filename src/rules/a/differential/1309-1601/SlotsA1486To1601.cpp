/*
 * Gathers the eight tables of rules 1486 to 1601 into one externally linked list.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1486To1512;
extern const CDiffTable RulesA1513To1516;
extern const CDiffTable RulesA1517To1534;
extern const CDiffTable RulesA1535To1546;
extern const CDiffTable RulesA1547To1559;
extern const CDiffTable RulesA1560To1575;
extern const CDiffTable RulesA1576To1589;
extern const CDiffTable RulesA1590To1601;

// The list for 1309 to 1601 repeats these entries, so adding or splitting a table means changing
// both.
constexpr const CDiffTable* Tables[] = {
    &RulesA1486To1512, &RulesA1513To1516, &RulesA1517To1534, &RulesA1535To1546,
    &RulesA1547To1559, &RulesA1560To1575, &RulesA1576To1589, &RulesA1590To1601,
};

extern constexpr CDiffTables SlotsA1486To1601 = Tables;

}  // namespace Draveth::Rules
