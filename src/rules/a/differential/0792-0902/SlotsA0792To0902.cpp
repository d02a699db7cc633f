/*
 * Joins twelve separately defined rule tables, in ascending number order from 792 to 902, into one
 * constant list exported as a single object.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA0792To0802;
extern const CDiffTable RulesA0803To0813;
extern const CDiffTable RulesA0814To0822;
extern const CDiffTable RulesA0823To0831;
extern const CDiffTable RulesA0832To0839;
extern const CDiffTable RulesA0840To0845;
extern const CDiffTable RulesA0846To0859;
extern const CDiffTable RulesA0860To0875;
extern const CDiffTable RulesA0876To0879;
extern const CDiffTable RulesA0880To0886;
extern const CDiffTable RulesA0887To0893;
extern const CDiffTable RulesA0894To0902;

// Holds addresses only, which are constant expressions even though the tables are merely declared
// here.
constexpr const CDiffTable* Tables[] = {
    &RulesA0792To0802, &RulesA0803To0813, &RulesA0814To0822, &RulesA0823To0831, &RulesA0832To0839, &RulesA0840To0845,
    &RulesA0846To0859, &RulesA0860To0875, &RulesA0876To0879, &RulesA0880To0886, &RulesA0887To0893, &RulesA0894To0902,
};

// Without extern, a constexpr object at namespace scope would have internal linkage and other
// source files could not link to it.
extern constexpr CDiffTables SlotsA0792To0902 = Tables;

}  // namespace Draveth::Rules
