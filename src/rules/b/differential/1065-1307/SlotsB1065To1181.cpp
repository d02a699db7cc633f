/*
 * Gathers the rule tables named for slots 1065 to 1181 into one constant list of pointers, so that
 * each table stays in its own file and is reached through a single name.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1065To1075;
extern const CDiffTable RulesB1076To1089;
extern const CDiffTable RulesB1090To1097;
extern const CDiffTable RulesB1098To1104;
extern const CDiffTable RulesB1105To1113;
extern const CDiffTable RulesB1114To1123;
extern const CDiffTable RulesB1124To1128;
extern const CDiffTable RulesB1129To1137;
extern const CDiffTable RulesB1138;
extern const CDiffTable RulesB1139To1145;
extern const CDiffTable RulesB1146To1151;
extern const CDiffTable RulesB1152To1157;
extern const CDiffTable RulesB1158To1170;
extern const CDiffTable RulesB1171To1181;

// Only addresses are stored, so the list can be a constant although the tables are defined in
// other files.
constexpr const CDiffTable* Tables[] = {
    &RulesB1065To1075, &RulesB1076To1089, &RulesB1090To1097, &RulesB1098To1104, &RulesB1105To1113,
    &RulesB1114To1123, &RulesB1124To1128, &RulesB1129To1137, &RulesB1138,       &RulesB1139To1145,
    &RulesB1146To1151, &RulesB1152To1157, &RulesB1158To1170, &RulesB1171To1181,
};

extern constexpr CDiffTables SlotsB1065To1181 = Tables;

}  // namespace Draveth::Rules
