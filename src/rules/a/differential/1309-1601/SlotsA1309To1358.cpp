/*
 * Joins the four tables of rules 1309 to 1358, in rising order, into one list shared through
 * external linkage.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1309To1319;
extern const CDiffTable RulesA1320To1336;
extern const CDiffTable RulesA1337To1344;
extern const CDiffTable RulesA1345To1358;

constexpr const CDiffTable* Tables[] = {
    &RulesA1309To1319,
    &RulesA1320To1336,
    &RulesA1337To1344,
    &RulesA1345To1358,
};

extern constexpr CDiffTables SlotsA1309To1358 = Tables;

}  // namespace Draveth::Rules
