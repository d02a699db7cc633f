/*
 * Offers the single table RulesB1043 as a list of its own.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1043;

constexpr const CDiffTable* Tables[] = {
    &RulesB1043,
};

extern constexpr CDiffTables SlotsB1043 = Tables;

}  // namespace Draveth::Rules
