#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2570To2583;

constexpr const CDiffTable* Tables[] = {
    &RulesA2570To2583,
};

extern constexpr CDiffTables SlotsA2570To2790 = Tables;

}  // namespace Draveth::Rules
