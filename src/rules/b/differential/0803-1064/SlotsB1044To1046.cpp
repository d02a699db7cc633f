/*
 * Makes a list of one entry that points at the table RulesB1044To1046.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1044To1046;

constexpr const CDiffTable* Tables[] = {
    &RulesB1044To1046,
};

extern constexpr CDiffTables SlotsB1044To1046 = Tables;

}  // namespace Draveth::Rules
