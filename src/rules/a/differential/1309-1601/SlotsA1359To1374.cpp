/*
 * Wraps the single table of rules 1359 to 1374 as a one-element list.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1359To1374;

constexpr const CDiffTable* Tables[] = {
    &RulesA1359To1374,
};

extern constexpr CDiffTables SlotsA1359To1374 = Tables;

}  // namespace Draveth::Rules
