/*
 * Gathers the addresses of nine rule tables, defined elsewhere, into one exported list, in rising
 * order of the numbers in their names.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1148To1157;
extern const CDiffTable RulesA1158To1173;
extern const CDiffTable RulesA1174To1181;
extern const CDiffTable RulesA1182To1186;
extern const CDiffTable RulesA1187;
extern const CDiffTable RulesA1188To1203;
extern const CDiffTable RulesA1204To1213;
extern const CDiffTable RulesA1214To1223;
extern const CDiffTable RulesA1224To1236;

constexpr const CDiffTable* Tables[] = {
    &RulesA1148To1157, &RulesA1158To1173, &RulesA1174To1181, &RulesA1182To1186, &RulesA1187,
    &RulesA1188To1203, &RulesA1204To1213, &RulesA1214To1223, &RulesA1224To1236,
};

// Without extern, constexpr at namespace scope would mean internal linkage, and other files could
// not link to it.
extern constexpr CDiffTables SlotsA1148To1236 = Tables;

}  // namespace Draveth::Rules
