/*
 * Makes a list of one entry that points at the table RulesB900To915.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB900To915;

constexpr const CDiffTable* Tables[] = {
    &RulesB900To915,
};

extern constexpr CDiffTables SlotsB900To1064 = Tables;

}  // namespace Draveth::Rules
