/*
 * Joins six tables defined elsewhere into one list, ordered by the ranges in their names.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB486To493;
extern const CDiffTable RulesB494To499;
extern const CDiffTable RulesB500;
extern const CDiffTable RulesB501To509;
extern const CDiffTable RulesB510To518;
extern const CDiffTable RulesB519To522;

// Holds addresses only, which are constant expressions even though the tables' contents are
// unknown here.
constexpr const CDiffTable* Tables[] = {
    &RulesB486To493, &RulesB494To499, &RulesB500, &RulesB501To509, &RulesB510To518, &RulesB519To522,
};

extern constexpr CDiffTables SlotsB486To522 = Tables;

}  // namespace Draveth::Rules
