#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB112To126;

constexpr const CDiffTable* Tables[] = {
    &RulesB112To126,
};

extern constexpr CDiffTables SlotsB112To151 = Tables;

}  // namespace Draveth::Rules
