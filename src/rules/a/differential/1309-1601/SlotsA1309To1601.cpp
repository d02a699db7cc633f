/*
 * Puts the eighteen tables of rules 1309 to 1601 into one list, in rising order.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

// Type and namespace must match the definitions, which the linker finds by name.
extern const CDiffTable RulesA1309To1319;
extern const CDiffTable RulesA1320To1336;
extern const CDiffTable RulesA1337To1344;
extern const CDiffTable RulesA1345To1358;
extern const CDiffTable RulesA1359To1374;
extern const CDiffTable RulesA1375To1397;
extern const CDiffTable RulesA1398To1416;
extern const CDiffTable RulesA1417To1442;
extern const CDiffTable RulesA1443To1459;
extern const CDiffTable RulesA1460To1485;
extern const CDiffTable RulesA1486To1512;
extern const CDiffTable RulesA1513To1516;
extern const CDiffTable RulesA1517To1534;
extern const CDiffTable RulesA1535To1546;
extern const CDiffTable RulesA1547To1559;
extern const CDiffTable RulesA1560To1575;
extern const CDiffTable RulesA1576To1589;
extern const CDiffTable RulesA1590To1601;

// Holds only addresses, so the tables' contents are not needed here; internal linkage lets each
// sibling file reuse this name.
constexpr const CDiffTable* Tables[] = {
    &RulesA1309To1319, &RulesA1320To1336, &RulesA1337To1344, &RulesA1345To1358, &RulesA1359To1374, &RulesA1375To1397,
    &RulesA1398To1416, &RulesA1417To1442, &RulesA1443To1459, &RulesA1460To1485, &RulesA1486To1512, &RulesA1513To1516,
    &RulesA1517To1534, &RulesA1535To1546, &RulesA1547To1559, &RulesA1560To1575, &RulesA1576To1589, &RulesA1590To1601,
};

// Without extern, a constexpr variable at namespace scope has internal linkage and other files
// could not link to it.
extern constexpr CDiffTables SlotsA1309To1601 = Tables;

}  // namespace Draveth::Rules
