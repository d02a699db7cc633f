/*
 * Joins the rule tables named for slots 1065 to 1307 into one list, in ascending order of their
 * ranges. It holds pointers to the same tables that the lists of shorter ranges point to, so no
 * row is written twice.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

// These names must match the definitions in the rule files exactly, since a misspelt one compiles
// here and fails only at linking.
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
// The tables above are listed in SlotsB1065To1181 too, and the eight from here to RulesB1218To1223
// in SlotsB1182To1258; splitting or renaming one means changing both lists.
extern const CDiffTable RulesB1182To1186;
extern const CDiffTable RulesB1187To1193;
extern const CDiffTable RulesB1194To1195;
extern const CDiffTable RulesB1196To1200;
extern const CDiffTable RulesB1201To1205;
extern const CDiffTable RulesB1206To1211;
extern const CDiffTable RulesB1212To1217;
extern const CDiffTable RulesB1218To1223;
extern const CDiffTable RulesB1224To1228;
extern const CDiffTable RulesB1229To1243;
extern const CDiffTable RulesB1244;
extern const CDiffTable RulesB1245To1251;
extern const CDiffTable RulesB1252;
extern const CDiffTable RulesB1253To1258;
extern const CDiffTable RulesB1259To1264;
extern const CDiffTable RulesB1265To1273;
extern const CDiffTable RulesB1274To1277;
extern const CDiffTable RulesB1278To1283;
extern const CDiffTable RulesB1284To1296;
extern const CDiffTable RulesB1297To1307;

// Without extern a constexpr name stays local to its file, so several files of this namespace can
// each have their own Tables.
constexpr const CDiffTable* Tables[] = {
    &RulesB1065To1075, &RulesB1076To1089, &RulesB1090To1097, &RulesB1098To1104, &RulesB1105To1113, &RulesB1114To1123,
    &RulesB1124To1128, &RulesB1129To1137, &RulesB1138,       &RulesB1139To1145, &RulesB1146To1151, &RulesB1152To1157,
    &RulesB1158To1170, &RulesB1171To1181, &RulesB1182To1186, &RulesB1187To1193, &RulesB1194To1195, &RulesB1196To1200,
    &RulesB1201To1205, &RulesB1206To1211, &RulesB1212To1217, &RulesB1218To1223, &RulesB1224To1228, &RulesB1229To1243,
    &RulesB1244,       &RulesB1245To1251, &RulesB1252,       &RulesB1253To1258, &RulesB1259To1264, &RulesB1265To1273,
    &RulesB1274To1277, &RulesB1278To1283, &RulesB1284To1296, &RulesB1297To1307,
};

// Here extern is needed, or the constant would be invisible to other files.
extern constexpr CDiffTables SlotsB1065To1307 = Tables;

}  // namespace Draveth::Rules
