/*
 * Strings three tables together by address, so that slots 112 to 151 are exported as one
 * CDiffTables.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0112To0126;
extern const CDiffTable RulesB0127To0149;
extern const CDiffTable RulesB0150To0151;

constexpr const CDiffTable* Tables[] = {
    &RulesB0112To0126,
    &RulesB0127To0149,
    &RulesB0150To0151,
};

extern constexpr CDiffTables SlotsB0112To0151 = Tables;

}  // namespace Draveth::Rules
