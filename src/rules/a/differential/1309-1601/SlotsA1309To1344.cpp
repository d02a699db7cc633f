/*
 * Gathers the three tables of rules 1309 to 1344 into one list that other files can link to.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1309To1319;
extern const CDiffTable RulesA1320To1336;
extern const CDiffTable RulesA1337To1344;

constexpr const CDiffTable* Tables[] = {
    &RulesA1309To1319,
    &RulesA1320To1336,
    &RulesA1337To1344,
};

extern constexpr CDiffTables SlotsA1309To1344 = Tables;

}  // namespace Draveth::Rules
