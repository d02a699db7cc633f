/*
 * Gathers the five tables of rules 1375 to 1485 into one externally linked list.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1375To1397;
extern const CDiffTable RulesA1398To1416;
extern const CDiffTable RulesA1417To1442;
extern const CDiffTable RulesA1443To1459;
extern const CDiffTable RulesA1460To1485;

// The longer list for 1309 to 1601 names these tables too.
constexpr const CDiffTable* Tables[] = {
    &RulesA1375To1397, &RulesA1398To1416, &RulesA1417To1442, &RulesA1443To1459, &RulesA1460To1485,
};

extern constexpr CDiffTables SlotsA1375To1485 = Tables;

}  // namespace Draveth::Rules
