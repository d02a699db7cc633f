/*
 * Exports one constant object over a list of pointers to twelve tables, whose names run from 792
 * to 902 without gap or overlap.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

// These declarations define nothing, so each name must match a definition with external linkage or
// the link fails.
extern const CDiffTable RulesA792To802;
extern const CDiffTable RulesA803To813;
extern const CDiffTable RulesA814To822;
extern const CDiffTable RulesA823To831;
extern const CDiffTable RulesA832To839;
extern const CDiffTable RulesA840To845;
extern const CDiffTable RulesA846To859;
extern const CDiffTable RulesA860To875;
extern const CDiffTable RulesA876To879;
extern const CDiffTable RulesA880To886;
extern const CDiffTable RulesA887To893;
extern const CDiffTable RulesA894To902;

// A table declared above but left out here would not be reachable through the exported object.
constexpr const CDiffTable* Tables[] = {
    &RulesA792To802, &RulesA803To813, &RulesA814To822, &RulesA823To831, &RulesA832To839, &RulesA840To845,
    &RulesA846To859, &RulesA860To875, &RulesA876To879, &RulesA880To886, &RulesA887To893, &RulesA894To902,
};

extern constexpr CDiffTables SlotsA792To902 = Tables;

}  // namespace Draveth::Rules
