/*
 * Builds the one CRuleModule for RuleModuleAId and hands out a reference to it. The tables are
 * only declared here; ModuleA passes them to the constructor in three lists, one for each table
 * type, together with the slot count. A new table needs both a declaration and an entry in the
 * list of its type: with the declaration alone the file still compiles, but the module is not
 * given the table.
 */
#include "rules/a/ModuleA.h"

namespace Draveth::Rules {

// A constant at namespace scope has internal linkage unless it is declared extern, so the
// definitions need external linkage too, or the link fails. The type written here must match that
// of the definition, since a mismatch across source files need not be diagnosed.
extern const CFirstLevelTable SlotsA0000To0058;
extern const CFirstLevelTable SlotsA0071To0166;
extern const CFirstLevelTable SlotsA0169To0185;
extern const CFirstLevelTable SlotsA0187To0219;
extern const CFirstLevelTable SlotsA0220To0284;
extern const CFirstLevelTable SlotsA0285To0302;
extern const CFirstLevelTable SlotsA0314To0335;
extern const CFirstLevelTable SlotsA0349To0358;
extern const CFirstLevelTable SlotsA0359To0422;
extern const CFirstLevelTable SlotsA0423To0451;
// From here to 4045 the ranges in the names follow on without a gap, while those of the
// first-level tables skip numbers, such as 59 to 70 and 452.
extern const CDiffTables SlotsA0453To0594;
extern const CDiffTables SlotsA0595To0791;
extern const CDiffTables SlotsA0792To0902;
extern const CDiffTables SlotsA0903To1008;
extern const CDiffTables SlotsA1009To1147;
extern const CDiffTables SlotsA1148To1236;
extern const CDiffTables SlotsA1237To1308;
extern const CDiffTables SlotsA1309To1601;
extern const CDiffTables SlotsA1602To1906;
extern const CDiffTables SlotsA1907To2097;
extern const CDiffTables SlotsA2098To2384;
extern const CDiffTables SlotsA2385To2790;
extern const CDiffTables SlotsA2791To2979;
extern const CDiffTables SlotsA2980To3178;
extern const CDiffTables SlotsA3179To3430;
extern const CDiffTables SlotsA3431To3605;
extern const CDiffTables SlotsA3606To4028;
extern const CDiffTables SlotsA4029To4045;
// The numbers of the two SubFunctions tables fall inside ranges named above, 2029 in 1907 to 2097
// and 2446 in 2385 to 2790, yet both tables go into the third list.
extern const CUnitTable SubFunctionsA2029;
extern const CUnitTable SubFunctionsA2446;
extern const CUnitTable RulesA4046To4047;
extern const CUnitTable RulesA4048To4051;
extern const CUnitTable RulesA4052To4054;
extern const CUnitTable RulesA4055To4058;
extern const CUnitTable RulesA4059To4061;
extern const CUnitTable RulesA4062To4067;
// The ranges in this name and the next overlap from 4070 to 4117, so a number such as 4100 does
// not tell by itself which table to look in.
extern const CUnitTable RulesA4068To4117;
extern const CUnitTable RulesA4070To4127;
extern const CUnitTable RulesA4128To4130;
extern const CUnitTable RulesA4131To4145;

// The first call constructs the module, and concurrent first calls wait for it; later calls return
// the same object. A call from another file's static initialiser could come before tables that
// need dynamic initialisation are ready.
CRuleModule& ModuleA() {
    // One more than the highest number in a table name: slots 0 to 4145 make 4146. A table that
    // goes beyond 4145 needs a larger count.
    constexpr int SlotCount = 4146;
    // Never destroyed: the engine may be shut down, and withdraw the module, while the process exits.
    static CRuleModule& module = *new CRuleModule(RuleModuleAId, SlotCount,
                                                  {
                                                      SlotsA0000To0058,
                                                      SlotsA0071To0166,
                                                      SlotsA0169To0185,
                                                      SlotsA0187To0219,
                                                      SlotsA0220To0284,
                                                      SlotsA0285To0302,
                                                      SlotsA0314To0335,
                                                      SlotsA0349To0358,
                                                      SlotsA0359To0422,
                                                      SlotsA0423To0451,
                                                  },
                                                  {
                                                      SlotsA0453To0594,
                                                      SlotsA0595To0791,
                                                      SlotsA0792To0902,
                                                      SlotsA0903To1008,
                                                      SlotsA1009To1147,
                                                      SlotsA1148To1236,
                                                      SlotsA1237To1308,
                                                      SlotsA1309To1601,
                                                      SlotsA1602To1906,
                                                      SlotsA1907To2097,
                                                      SlotsA2098To2384,
                                                      SlotsA2385To2790,
                                                      SlotsA2791To2979,
                                                      SlotsA2980To3178,
                                                      SlotsA3179To3430,
                                                      SlotsA3431To3605,
                                                      SlotsA3606To4028,
                                                      SlotsA4029To4045,
                                                  },
                                                  {
                                                      SubFunctionsA2029,
                                                      SubFunctionsA2446,
                                                      RulesA4046To4047,
                                                      RulesA4048To4051,
                                                      RulesA4052To4054,
                                                      RulesA4055To4058,
                                                      RulesA4059To4061,
                                                      RulesA4062To4067,
                                                      RulesA4068To4117,
                                                      RulesA4070To4127,
                                                      RulesA4128To4130,
                                                      RulesA4131To4145,
                                                  });
    return module;
}

}  // namespace Draveth::Rules
