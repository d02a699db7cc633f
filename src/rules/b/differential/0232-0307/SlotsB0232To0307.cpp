/*
 * Joins four rule tables, defined elsewhere, into one list in ascending slot order.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0232To0247;
extern const CDiffTable RulesB0248To0271;
extern const CDiffTable RulesB0272To0289;
extern const CDiffTable RulesB0290To0307;

constexpr const CDiffTable* Tables[] = {
    &RulesB0232To0247,
    &RulesB0248To0271,
    &RulesB0272To0289,
    &RulesB0290To0307,
};

// Without extern this constant would have internal linkage, out of other files' reach.
extern constexpr CDiffTables SlotsB0232To0307 = Tables;

}  // namespace Draveth::Rules
