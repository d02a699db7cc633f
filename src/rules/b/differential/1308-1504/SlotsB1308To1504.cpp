/*
 * Gathers the separately defined rule tables for this span of slots into one list of pointers and
 * exports that list under a single name.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1308To1319;
extern const CDiffTable RulesB1320To1333;
extern const CDiffTable RulesB1334To1346;
extern const CDiffTable RulesB1347To1356;
extern const CDiffTable RulesB1357To1366;
extern const CDiffTable RulesB1367To1372;
extern const CDiffTable RulesB1373To1384;
extern const CDiffTable RulesB1385To1396;
extern const CDiffTable RulesB1397To1410;
// The range in the name of the table before this one takes in 1404 too, so the names alone don't
// show which table holds that slot.
extern const CDiffTable RulesB1404;
extern const CDiffTable RulesB1411To1418;
extern const CDiffTable RulesB1419To1424;
extern const CDiffTable RulesB1425To1430;
extern const CDiffTable RulesB1431To1437;
extern const CDiffTable RulesB1438To1446;
extern const CDiffTable RulesB1447To1454;
extern const CDiffTable RulesB1455To1462;
extern const CDiffTable RulesB1463To1471;
extern const CDiffTable RulesB1472To1480;
extern const CDiffTable RulesB1481To1488;
extern const CDiffTable RulesB1489To1496;
extern const CDiffTable RulesB1497To1504;

// Addresses of objects with static storage are constant expressions, so this array can be
// constexpr although the tables are only declared here. A table declared above but not listed here
// still compiles, yet its slots stay out of the exported list.
constexpr const CDiffTable* Tables[] = {
    &RulesB1308To1319, &RulesB1320To1333, &RulesB1334To1346, &RulesB1347To1356, &RulesB1357To1366, &RulesB1367To1372,
    &RulesB1373To1384, &RulesB1385To1396, &RulesB1397To1410, &RulesB1404,       &RulesB1411To1418, &RulesB1419To1424,
    &RulesB1425To1430, &RulesB1431To1437, &RulesB1438To1446, &RulesB1447To1454, &RulesB1455To1462, &RulesB1463To1471,
    &RulesB1472To1480, &RulesB1481To1488, &RulesB1489To1496, &RulesB1497To1504,
};

// A constexpr variable is const and would by default be local to this source file; extern gives it
// external linkage.
extern constexpr CDiffTables SlotsB1308To1504 = Tables;

}  // namespace Draveth::Rules
