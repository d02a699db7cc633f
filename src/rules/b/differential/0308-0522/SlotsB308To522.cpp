/*
 * Joins three rule tables, named for slots 308 to 343, into one compile-time constant with
 * external linkage.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB308To325;
extern const CDiffTable RulesB326To342;
extern const CDiffTable RulesB343;

constexpr const CDiffTable* Tables[] = {
    &RulesB308To325,
    &RulesB326To342,
    &RulesB343,
};

extern constexpr CDiffTables SlotsB308To522 = Tables;

}  // namespace Draveth::Rules
