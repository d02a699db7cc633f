/*
 * Lists only the last two tables of SlotsB1044To1064, pointing at the same objects.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1048To1053;
extern const CDiffTable RulesB1054To1064;

constexpr const CDiffTable* Tables[] = {
    &RulesB1048To1053,
    &RulesB1054To1064,
};

extern constexpr CDiffTables SlotsB1048To1064 = Tables;

}  // namespace Draveth::Rules
