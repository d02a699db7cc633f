/*
 * Joins five externally defined slot tables into one exported list.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0430To0440;
extern const CDiffTable RulesB0441To0447;
extern const CDiffTable RulesB0448To0464;
extern const CDiffTable RulesB0465To0476;
extern const CDiffTable RulesB0477To0485;

// Holds addresses, which are constant expressions even where the tables themselves are only
// declared.
constexpr const CDiffTable* Tables[] = {
    &RulesB0430To0440, &RulesB0441To0447, &RulesB0448To0464, &RulesB0465To0476, &RulesB0477To0485,
};

extern constexpr CDiffTables SlotsB0430To0485 = Tables;

}  // namespace Draveth::Rules
