/*
 * Offers RulesA1308, also the last entry of SlotsA1237To1308, as a one-table list.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1308;

constexpr const CDiffTable* Tables[] = {
    &RulesA1308,
};

extern constexpr CDiffTables SlotsA1308 = Tables;

}  // namespace Draveth::Rules
