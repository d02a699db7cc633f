/*
 * Joins the rule tables declared below into one array of pointers, in the order of the number
 * ranges in their names, which run from 3431 to 3605 without a gap, and exports it under one name.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA3431To3437;
extern const CDiffTable RulesA3438To3441;
extern const CDiffTable RulesA3442To3444;
extern const CDiffTable RulesA3445To3451;
extern const CDiffTable RulesA3452To3458;
extern const CDiffTable RulesA3459To3463;
extern const CDiffTable RulesA3464To3469;
extern const CDiffTable RulesA3470To3474;
extern const CDiffTable RulesA3475To3481;
extern const CDiffTable RulesA3482To3489;
extern const CDiffTable RulesA3490To3498;
extern const CDiffTable RulesA3499To3506;
extern const CDiffTable RulesA3507To3515;
extern const CDiffTable RulesA3516To3522;
extern const CDiffTable RulesA3523To3530;
extern const CDiffTable RulesA3531To3538;
extern const CDiffTable RulesA3539To3548;
extern const CDiffTable RulesA3549To3555;
extern const CDiffTable RulesA3556To3568;
extern const CDiffTable RulesA3569To3576;
extern const CDiffTable RulesA3577To3592;
extern const CDiffTable RulesA3593To3605;

// The address of an object with static storage is a constant expression, so this array is built at
// compile time from declarations alone. A further table needs both a declaration above and an
// entry here.
constexpr const CDiffTable* Tables[] = {
    &RulesA3431To3437, &RulesA3438To3441, &RulesA3442To3444, &RulesA3445To3451, &RulesA3452To3458, &RulesA3459To3463,
    &RulesA3464To3469, &RulesA3470To3474, &RulesA3475To3481, &RulesA3482To3489, &RulesA3490To3498, &RulesA3499To3506,
    &RulesA3507To3515, &RulesA3516To3522, &RulesA3523To3530, &RulesA3531To3538, &RulesA3539To3548, &RulesA3549To3555,
    &RulesA3556To3568, &RulesA3569To3576, &RulesA3577To3592, &RulesA3593To3605,
};

// Without extern, constexpr would give this name internal linkage and other source files could not
// link to it.
extern constexpr CDiffTables SlotsA3431To3605 = Tables;

}  // namespace Draveth::Rules
