/*
 * Exports three rule tables as one CDiffTables.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB112To126;
extern const CDiffTable RulesB127To149;
extern const CDiffTable RulesB150To151;

// Internal linkage keeps this name from clashing with a Tables in another file.
constexpr const CDiffTable* Tables[] = {
    &RulesB112To126,
    &RulesB127To149,
    &RulesB150To151,
};

extern constexpr CDiffTables SlotsB112To151 = Tables;

}  // namespace Draveth::Rules
