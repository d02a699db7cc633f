/*
 * Gathers twelve rule tables, defined in other translation units, into one compile-time list in
 * ascending order of the numbers in their names.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA0595To0616;
extern const CDiffTable RulesA0617To0630;
extern const CDiffTable RulesA0631To0644;
extern const CDiffTable RulesA0645To0660;
extern const CDiffTable RulesA0661To0671;
extern const CDiffTable RulesA0672To0695;
extern const CDiffTable RulesA0696To0713;
extern const CDiffTable RulesA0714To0734;
extern const CDiffTable RulesA0735To0746;
extern const CDiffTable RulesA0747To0763;
extern const CDiffTable RulesA0764To0781;
extern const CDiffTable RulesA0782To0791;

constexpr const CDiffTable* Tables[] = {
    &RulesA0595To0616, &RulesA0617To0630, &RulesA0631To0644, &RulesA0645To0660, &RulesA0661To0671, &RulesA0672To0695,
    &RulesA0696To0713, &RulesA0714To0734, &RulesA0735To0746, &RulesA0747To0763, &RulesA0764To0781, &RulesA0782To0791,
};

// A namespace-scope constexpr variable has internal linkage by default; without extern here, other
// translation units could not link to this name.
extern constexpr CDiffTables SlotsA0595To0791 = Tables;

}  // namespace Draveth::Rules
