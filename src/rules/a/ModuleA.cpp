#include "rules/a/ModuleA.h"

namespace Draveth::Rules {

extern const CFirstLevelTable SlotsA000To070;
extern const CFirstLevelTable SlotsA071To219;
extern const CFirstLevelTable SlotsA153To168;
extern const CFirstLevelTable SlotsA169To186;
extern const CFirstLevelTable SlotsA187To219;
extern const CFirstLevelTable SlotsA220To284;
extern const CFirstLevelTable SlotsA285To358;
extern const CFirstLevelTable SlotsA314To348;
extern const CFirstLevelTable SlotsA349To358;
extern const CFirstLevelTable SlotsA359To419;
extern const CFirstLevelTable SlotsA380To422;
extern const CFirstLevelTable SlotsA423To452;
extern const CDiffTables SlotsA453To594;
extern const CDiffTables SlotsA595To791;
extern const CDiffTables SlotsA792To902;
extern const CDiffTables SlotsA903To1008;
extern const CDiffTables SlotsA1009To1147;
extern const CDiffTables SlotsA1148To1236;
extern const CDiffTables SlotsA1237To1307;
extern const CDiffTables SlotsA1308;
extern const CDiffTables SlotsA1309To1358;
extern const CDiffTables SlotsA1359To1374;
extern const CDiffTables SlotsA1375To1485;
extern const CDiffTables SlotsA1486To1601;
extern const CDiffTables SlotsA1602To1616;
extern const CDiffTables SlotsA1617To1625;
extern const CDiffTables SlotsA1626To1634;
extern const CDiffTables SlotsA1635To1646;
extern const CDiffTables SlotsA1647To1662;
extern const CDiffTables SlotsA1663To1679;
extern const CDiffTables SlotsA1680To1696;
extern const CDiffTables SlotsA1697To1709;
extern const CDiffTables SlotsA1710To1715;
extern const CDiffTables SlotsA1716To1731;
extern const CDiffTables SlotsA1732To1746;
extern const CDiffTables SlotsA1747To1906;
extern const CDiffTables SlotsA1907To1993;
extern const CDiffTables SlotsA1994To2047;
extern const CUnitTable SubFunctionsA2029;
extern const CDiffTables SlotsA2048To2071;
extern const CDiffTables SlotsA2072To2097;
extern const CDiffTables SlotsA2098To2199;
extern const CDiffTables SlotsA2200To2384;
extern const CDiffTables SlotsA2385To2569;
extern const CUnitTable SubFunctionsA2446;
extern const CDiffTables SlotsA2570To2790;
extern const CDiffTables SlotsA2791To2870;
extern const CDiffTables SlotsA2871To2979;
extern const CDiffTables SlotsA2980To2993;
extern const CDiffTables SlotsA2994;
extern const CDiffTables SlotsA2995To3000;
extern const CDiffTables SlotsA3001To3010;
extern const CDiffTables SlotsA3011To3018;
extern const CDiffTables SlotsA3019To3032;
extern const CDiffTables SlotsA3033To3045;
extern const CDiffTables SlotsA3046To3058;
extern const CDiffTables SlotsA3059To3069;
extern const CDiffTables SlotsA4029To4045;
extern const CUnitTable SlotsA4046To4047;
extern const CUnitTable SlotsA4048To4051;
extern const CUnitTable GapScoresA4068To4117;
extern const CUnitTable OutlineScoresA4070To4127;
extern const CUnitTable RulesA4128To4130;
extern const CUnitTable SlotsA4131To4145;

CRuleModule& ModuleA() {
    constexpr int SlotCount = 4146;
    // Never destroyed: the engine may be shut down, and withdraw the module, while the process exits.
    static CRuleModule& module = *new CRuleModule(
        RuleModuleAId, SlotCount,
        {
            SlotsA000To070,
            SlotsA071To219,
            SlotsA153To168,
            SlotsA169To186,
            SlotsA187To219,
            SlotsA220To284,
            SlotsA285To358,
            SlotsA314To348,
            SlotsA349To358,
            SlotsA359To419,
            SlotsA380To422,
            SlotsA423To452,
        },
        {
            SlotsA453To594,   SlotsA595To791,   SlotsA792To902,   SlotsA903To1008,  SlotsA1009To1147, SlotsA1148To1236,
            SlotsA1237To1307, SlotsA1308,       SlotsA1309To1358, SlotsA1359To1374, SlotsA1375To1485, SlotsA1486To1601,
            SlotsA1602To1616, SlotsA1617To1625, SlotsA1626To1634, SlotsA1635To1646, SlotsA1647To1662, SlotsA1663To1679,
            SlotsA1680To1696, SlotsA1697To1709, SlotsA1710To1715, SlotsA1716To1731, SlotsA1732To1746, SlotsA1747To1906,
            SlotsA1907To1993, SlotsA1994To2047, SlotsA2048To2071, SlotsA2072To2097, SlotsA2098To2199, SlotsA2200To2384,
            SlotsA2385To2569, SlotsA2570To2790, SlotsA2791To2870, SlotsA2871To2979, SlotsA2980To2993, SlotsA2994,
            SlotsA2995To3000, SlotsA3001To3010, SlotsA3011To3018, SlotsA3019To3032, SlotsA3033To3045, SlotsA3046To3058,
            SlotsA3059To3069, SlotsA4029To4045,
        },
        {
            SubFunctionsA2029,
            SubFunctionsA2446,
            SlotsA4046To4047,
            SlotsA4048To4051,
            GapScoresA4068To4117,
            OutlineScoresA4070To4127,
            RulesA4128To4130,
            SlotsA4131To4145,
        });
    return module;
}

}  // namespace Draveth::Rules
