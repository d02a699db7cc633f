/*
 * Joins eight rule tables, in ascending order of slots from 453 to 594, into one list behind a
 * single constant.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA0453To0463;
extern const CDiffTable RulesA0464To0473;
extern const CDiffTable RulesA0474To0489;
extern const CDiffTable RulesA0490To0512;
extern const CDiffTable RulesA0513To0533;
extern const CDiffTable RulesA0534To0556;
extern const CDiffTable RulesA0557To0581;
extern const CDiffTable RulesA0582To0594;

constexpr const CDiffTable* Tables[] = {
    &RulesA0453To0463, &RulesA0464To0473, &RulesA0474To0489, &RulesA0490To0512,
    &RulesA0513To0533, &RulesA0534To0556, &RulesA0557To0581, &RulesA0582To0594,
};

// Without extern, a constant at namespace scope has internal linkage and other files could not
// link to it.
extern constexpr CDiffTables SlotsA0453To0594 = Tables;

}  // namespace Draveth::Rules
