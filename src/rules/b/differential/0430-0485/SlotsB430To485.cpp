/*
 * Lists five slot tables by address and exports the list as one constant.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB430To440;
extern const CDiffTable RulesB441To447;
extern const CDiffTable RulesB448To464;
extern const CDiffTable RulesB465To476;
extern const CDiffTable RulesB477To485;

constexpr const CDiffTable* Tables[] = {
    &RulesB430To440, &RulesB441To447, &RulesB448To464, &RulesB465To476, &RulesB477To485,
};

// A namespace-scope constexpr has internal linkage by default; extern makes it linkable.
extern constexpr CDiffTables SlotsB430To485 = Tables;

}  // namespace Draveth::Rules
