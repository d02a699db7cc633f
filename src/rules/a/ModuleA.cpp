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
extern const CDiffTables SlotsA3070To3087;
extern const CDiffTables SlotsA3088To3102;
extern const CDiffTables SlotsA3103To3116;
extern const CDiffTables SlotsA3117To3134;
extern const CDiffTables SlotsA3135To3154;
extern const CDiffTables SlotsA3155To3178;
extern const CDiffTables SlotsA3179To3193;
extern const CDiffTables SlotsA3194To3208;
extern const CDiffTables SlotsA3209To3234;
extern const CDiffTables SlotsA3235To3253;
extern const CDiffTables SlotsA3254To3269;
extern const CDiffTables SlotsA3270To3284;
extern const CDiffTables SlotsA3285To3312;
extern const CDiffTables SlotsA3313To3336;
extern const CDiffTables SlotsA3337To3353;
extern const CDiffTables SlotsA3354To3371;
extern const CDiffTables SlotsA3372To3380;
extern const CDiffTables SlotsA3381To3388;
extern const CDiffTables SlotsA3389To3395;
extern const CDiffTables SlotsA3396To3403;
extern const CDiffTables SlotsA3404To3417;
extern const CDiffTables SlotsA3418To3430;
extern const CDiffTables SlotsA3431To3437;
extern const CDiffTables SlotsA3438To3441;
extern const CDiffTables SlotsA3442To3444;
extern const CDiffTables SlotsA3445To3451;
extern const CDiffTables SlotsA3452To3458;
extern const CDiffTables SlotsA3459To3463;
extern const CDiffTables SlotsA3464To3469;
extern const CDiffTables SlotsA3470To3474;
extern const CDiffTables SlotsA3475To3481;
extern const CDiffTables SlotsA3482To3489;
extern const CDiffTables SlotsA3490To3498;
extern const CDiffTables SlotsA3499To3506;
extern const CDiffTables SlotsA3507To3515;
extern const CDiffTables SlotsA3516To3522;
extern const CDiffTables SlotsA3523To3530;
extern const CDiffTables SlotsA3531To3538;
extern const CDiffTables SlotsA3539To3548;
extern const CDiffTables SlotsA3549To3555;
extern const CDiffTables SlotsA3556To3568;
extern const CDiffTables SlotsA3569To3576;
extern const CDiffTables SlotsA3577To3592;
extern const CDiffTables SlotsA3593To3605;
extern const CDiffTables SlotsA3606To3620;
extern const CDiffTables SlotsA3621To3637;
extern const CDiffTables SlotsA3638To3660;
extern const CDiffTables SlotsA3661To3672;
extern const CDiffTables SlotsA3673To3695;
extern const CDiffTables SlotsA3696To3712;
extern const CDiffTables SlotsA3713To3731;
extern const CDiffTables SlotsA3732To3747;
extern const CDiffTables SlotsA3748To3765;
extern const CDiffTables SlotsA3766To3779;
extern const CDiffTables SlotsA3780To3798;
extern const CDiffTables SlotsA3799To3818;
extern const CDiffTables SlotsA3819To3824;
extern const CDiffTables SlotsA3825To3834;
extern const CDiffTables SlotsA3835To3846;
extern const CDiffTables SlotsA3847;
extern const CDiffTables SlotsA3848To3853;
extern const CDiffTables SlotsA3854To3863;
extern const CDiffTables SlotsA3864To3868;
extern const CDiffTables SlotsA3869To3875;
extern const CDiffTables SlotsA3876To3882;
extern const CDiffTables SlotsA3883To3887;
extern const CDiffTables SlotsA3888To3899;
extern const CDiffTables SlotsA3900To3916;
extern const CDiffTables SlotsA3917To3931;
extern const CDiffTables SlotsA3932To3939;
extern const CDiffTables SlotsA3940To3950;
extern const CDiffTables SlotsA3951To3966;
extern const CDiffTables SlotsA3967To3980;
extern const CDiffTables SlotsA3981To3999;
extern const CDiffTables SlotsA4000To4011;
extern const CDiffTables SlotsA4012To4016;
extern const CDiffTables SlotsA4017To4028;
extern const CDiffTables SlotsA4029To4045;
extern const CUnitTable SlotsA4046To4047;
extern const CUnitTable SlotsA4048To4051;
extern const CUnitTable SlotsA4052To4054;
extern const CUnitTable SlotsA4055To4058;
extern const CUnitTable SlotsA4059To4061;
extern const CUnitTable SlotsA4062To4067;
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
            SlotsA3059To3069, SlotsA3070To3087, SlotsA3088To3102, SlotsA3103To3116, SlotsA3117To3134, SlotsA3135To3154,
            SlotsA3155To3178, SlotsA3179To3193, SlotsA3194To3208, SlotsA3209To3234, SlotsA3235To3253, SlotsA3254To3269,
            SlotsA3270To3284, SlotsA3285To3312, SlotsA3313To3336, SlotsA3337To3353, SlotsA3354To3371, SlotsA3372To3380,
            SlotsA3381To3388, SlotsA3389To3395, SlotsA3396To3403, SlotsA3404To3417, SlotsA3418To3430, SlotsA3431To3437,
            SlotsA3438To3441, SlotsA3442To3444, SlotsA3445To3451, SlotsA3452To3458, SlotsA3459To3463, SlotsA3464To3469,
            SlotsA3470To3474, SlotsA3475To3481, SlotsA3482To3489, SlotsA3490To3498, SlotsA3499To3506, SlotsA3507To3515,
            SlotsA3516To3522, SlotsA3523To3530, SlotsA3531To3538, SlotsA3539To3548, SlotsA3549To3555, SlotsA3556To3568,
            SlotsA3569To3576, SlotsA3577To3592, SlotsA3593To3605, SlotsA3606To3620, SlotsA3621To3637, SlotsA3638To3660,
            SlotsA3661To3672, SlotsA3673To3695, SlotsA3696To3712, SlotsA3713To3731, SlotsA3732To3747, SlotsA3748To3765,
            SlotsA3766To3779, SlotsA3780To3798, SlotsA3799To3818, SlotsA3819To3824, SlotsA3825To3834, SlotsA3835To3846,
            SlotsA3847,       SlotsA3848To3853, SlotsA3854To3863, SlotsA3864To3868, SlotsA3869To3875, SlotsA3876To3882,
            SlotsA3883To3887, SlotsA3888To3899, SlotsA3900To3916, SlotsA3917To3931, SlotsA3932To3939, SlotsA3940To3950,
            SlotsA3951To3966, SlotsA3967To3980, SlotsA3981To3999, SlotsA4000To4011, SlotsA4012To4016, SlotsA4017To4028,
            SlotsA4029To4045,
        },
        {
            SubFunctionsA2029,
            SubFunctionsA2446,
            SlotsA4046To4047,
            SlotsA4048To4051,
            SlotsA4052To4054,
            SlotsA4055To4058,
            SlotsA4059To4061,
            SlotsA4062To4067,
            GapScoresA4068To4117,
            OutlineScoresA4070To4127,
            RulesA4128To4130,
            SlotsA4131To4145,
        });
    return module;
}

}  // namespace Draveth::Rules
