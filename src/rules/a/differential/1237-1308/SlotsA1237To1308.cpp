/*
 * Gathers eleven rule tables, defined elsewhere, by address into one compile-time list, in
 * ascending order of the numbers in their names.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1237To1244;
extern const CDiffTable RulesA1245To1254;
extern const CDiffTable RulesA1255To1261;
extern const CDiffTable RulesA1262To1266;
extern const CDiffTable RulesA1267To1273;
extern const CDiffTable RulesA1274To1283;
extern const CDiffTable RulesA1284To1291;
extern const CDiffTable RulesA1292To1293;
extern const CDiffTable RulesA1294To1296;
extern const CDiffTable RulesA1297To1307;
extern const CDiffTable RulesA1308;

constexpr const CDiffTable* Tables[] = {
    &RulesA1237To1244, &RulesA1245To1254, &RulesA1255To1261, &RulesA1262To1266, &RulesA1267To1273, &RulesA1274To1283,
    &RulesA1284To1291, &RulesA1292To1293, &RulesA1294To1296, &RulesA1297To1307, &RulesA1308,
};

// The extern gives this constant external linkage, which constexpr alone would not, so other
// source files can link to it.
extern constexpr CDiffTables SlotsA1237To1308 = Tables;

}  // namespace Draveth::Rules
