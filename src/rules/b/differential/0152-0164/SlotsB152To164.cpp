/*
 * Exports a one-entry array of table pointers as a CDiffTables.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB152To164;

constexpr const CDiffTable* Tables[] = {&RulesB152To164};

extern constexpr CDiffTables SlotsB152To164 = Tables;

}  // namespace Draveth::Rules
