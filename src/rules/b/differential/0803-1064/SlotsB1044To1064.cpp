/*
 * Lists four tables by address, in rising order from 1044 to 1064; a change inside one of them
 * needs no edit here.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1044To1046;
extern const CDiffTable RulesB1047;
extern const CDiffTable RulesB1048To1053;
extern const CDiffTable RulesB1054To1064;

constexpr const CDiffTable* Tables[] = {
    &RulesB1044To1046,
    &RulesB1047,
    &RulesB1048To1053,
    &RulesB1054To1064,
};

extern constexpr CDiffTables SlotsB1044To1064 = Tables;

}  // namespace Draveth::Rules
