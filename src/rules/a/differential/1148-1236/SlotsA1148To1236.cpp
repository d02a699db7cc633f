#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1148To1157;
extern const CDiffTable RulesA1158To1173;
extern const CDiffTable RulesA1174To1181;
extern const CDiffTable RulesA1182To1186;
extern const CDiffTable RulesA1188To1203;
extern const CDiffTable RulesA1204To1213;
extern const CDiffTable RulesA1214To1223;
extern const CDiffTable RulesA1224To1236;

// Slot 1187 is not built yet, so the slots on either side of it are two stretches.

constexpr const CDiffTable* TablesUpTo1186[] = {
    &RulesA1148To1157,
    &RulesA1158To1173,
    &RulesA1174To1181,
    &RulesA1182To1186,
};

constexpr const CDiffTable* TablesFrom1188[] = {
    &RulesA1188To1203,
    &RulesA1204To1213,
    &RulesA1214To1223,
    &RulesA1224To1236,
};

extern constexpr CDiffTables SlotsA1148To1186 = TablesUpTo1186;
extern constexpr CDiffTables SlotsA1188To1236 = TablesFrom1188;

}  // namespace Draveth::Rules
