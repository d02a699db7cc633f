/*
 * Exports a list holding one table, built the way SlotsB0523To0802 is.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB563;

constexpr const CDiffTable* Tables[] = {
    &RulesB563,
};

extern constexpr CDiffTables SlotsB563 = Tables;

}  // namespace Draveth::Rules
