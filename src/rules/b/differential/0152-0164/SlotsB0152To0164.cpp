/*
 * Wraps the single table of slots 152 to 164 as a CDiffTables.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0152To0164;

constexpr const CDiffTable* Tables[] = {
    &RulesB0152To0164,
};

extern constexpr CDiffTables SlotsB0152To0164 = Tables;

}  // namespace Draveth::Rules
