/*
 * Collects the eight rule tables from RulesB1182To1186 to RulesB1218To1223 into one constant list
 * of pointers under a single name.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1182To1186;
extern const CDiffTable RulesB1187To1193;
extern const CDiffTable RulesB1194To1195;
extern const CDiffTable RulesB1196To1200;
extern const CDiffTable RulesB1201To1205;
extern const CDiffTable RulesB1206To1211;
extern const CDiffTable RulesB1212To1217;
extern const CDiffTable RulesB1218To1223;

// A table declared above is reached through this list only if its address is entered here as well.
constexpr const CDiffTable* Tables[] = {
    &RulesB1182To1186, &RulesB1187To1193, &RulesB1194To1195, &RulesB1196To1200,
    &RulesB1201To1205, &RulesB1206To1211, &RulesB1212To1217, &RulesB1218To1223,
};

extern constexpr CDiffTables SlotsB1182To1258 = Tables;

}  // namespace Draveth::Rules
