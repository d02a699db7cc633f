/*
 * Gathers the rule tables of this slot range into one list under a single exported name. The
 * tables are defined in other source files, each by its own rows, and are reached here only
 * through their addresses. The list follows the order of the slot numbers, and a new table needs
 * both a declaration and an entry in the list.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

// Namespace and type must match the definitions, which say extern themselves because a constexpr
// object would otherwise be private to its file.
extern const CDiffTable RulesA3606To3620;
extern const CDiffTable RulesA3621To3637;
extern const CDiffTable RulesA3638To3660;
extern const CDiffTable RulesA3661To3672;
extern const CDiffTable RulesA3673To3695;
extern const CDiffTable RulesA3696To3712;
extern const CDiffTable RulesA3713To3731;
extern const CDiffTable RulesA3732To3747;
extern const CDiffTable RulesA3748To3765;
extern const CDiffTable RulesA3766To3779;
extern const CDiffTable RulesA3780To3798;
extern const CDiffTable RulesA3799To3818;
extern const CDiffTable RulesA3819To3824;
extern const CDiffTable RulesA3825To3834;
extern const CDiffTable RulesA3835To3846;
extern const CDiffTable RulesA3847;
extern const CDiffTable RulesA3848To3853;
extern const CDiffTable RulesA3854To3863;
extern const CDiffTable RulesA3864To3868;
extern const CDiffTable RulesA3869To3875;
extern const CDiffTable RulesA3876To3882;
extern const CDiffTable RulesA3883To3887;
extern const CDiffTable RulesA3888To3899;
extern const CDiffTable RulesA3900To3916;
extern const CDiffTable RulesA3917To3931;
extern const CDiffTable RulesA3932To3939;
extern const CDiffTable RulesA3940To3950;
extern const CDiffTable RulesA3951To3966;
extern const CDiffTable RulesA3967To3980;
extern const CDiffTable RulesA3981To3999;
extern const CDiffTable RulesA4000To4011;
extern const CDiffTable RulesA4012To4016;
extern const CDiffTable RulesA4017To4028;

// An address is a constant even where the table's contents are unknown, so this can be constexpr.
// A table declared above but left out here still compiles, and its slots are then missing from the
// list.
constexpr const CDiffTable* Tables[] = {
    &RulesA3606To3620, &RulesA3621To3637, &RulesA3638To3660, &RulesA3661To3672, &RulesA3673To3695, &RulesA3696To3712,
    &RulesA3713To3731, &RulesA3732To3747, &RulesA3748To3765, &RulesA3766To3779, &RulesA3780To3798, &RulesA3799To3818,
    &RulesA3819To3824, &RulesA3825To3834, &RulesA3835To3846, &RulesA3847,       &RulesA3848To3853, &RulesA3854To3863,
    &RulesA3864To3868, &RulesA3869To3875, &RulesA3876To3882, &RulesA3883To3887, &RulesA3888To3899, &RulesA3900To3916,
    &RulesA3917To3931, &RulesA3932To3939, &RulesA3940To3950, &RulesA3951To3966, &RulesA3967To3980, &RulesA3981To3999,
    &RulesA4000To4011, &RulesA4012To4016, &RulesA4017To4028,
};

extern constexpr CDiffTables SlotsA3606To4028 = Tables;

}  // namespace Draveth::Rules
