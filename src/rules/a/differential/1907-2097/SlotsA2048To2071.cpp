/*
 * Lists the three tables from 2048 to 2071 in ascending order, with 2058 alone between two ranges.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2048To2057;
extern const CDiffTable RulesA2058;
extern const CDiffTable RulesA2059To2071;

constexpr const CDiffTable* Tables[] = {
    &RulesA2048To2057,
    &RulesA2058,
    &RulesA2059To2071,
};

extern constexpr CDiffTables SlotsA2048To2071 = Tables;

}  // namespace Draveth::Rules
