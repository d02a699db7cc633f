#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB430To440;

constexpr const CDiffTable* Tables[] = {
    &RulesB430To440,
};

extern constexpr CDiffTables SlotsB430To485 = Tables;

}  // namespace Draveth::Rules
