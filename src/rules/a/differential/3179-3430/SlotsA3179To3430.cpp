/*
 * Collects sixteen rule tables, defined elsewhere, into one list in ascending order of the numbers
 * in their names, and exposes that list under a single name.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA3179To3193;
extern const CDiffTable RulesA3194To3208;
extern const CDiffTable RulesA3209To3234;
extern const CDiffTable RulesA3235To3253;
extern const CDiffTable RulesA3254To3269;
extern const CDiffTable RulesA3270To3284;
extern const CDiffTable RulesA3285To3312;
extern const CDiffTable RulesA3313To3336;
extern const CDiffTable RulesA3337To3353;
extern const CDiffTable RulesA3354To3371;
extern const CDiffTable RulesA3372To3380;
extern const CDiffTable RulesA3381To3388;
extern const CDiffTable RulesA3389To3395;
extern const CDiffTable RulesA3396To3403;
extern const CDiffTable RulesA3404To3417;
extern const CDiffTable RulesA3418To3430;

// Holds addresses, which are constant expressions even for tables defined elsewhere, so the list
// does not depend on the order in which tables are initialized.
constexpr const CDiffTable* Tables[] = {
    &RulesA3179To3193, &RulesA3194To3208, &RulesA3209To3234, &RulesA3235To3253, &RulesA3254To3269, &RulesA3270To3284,
    &RulesA3285To3312, &RulesA3313To3336, &RulesA3337To3353, &RulesA3354To3371, &RulesA3372To3380, &RulesA3381To3388,
    &RulesA3389To3395, &RulesA3396To3403, &RulesA3404To3417, &RulesA3418To3430,
};

// Without extern a constexpr at namespace scope would have internal linkage.
extern constexpr CDiffTables SlotsA3179To3430 = Tables;

}  // namespace Draveth::Rules
