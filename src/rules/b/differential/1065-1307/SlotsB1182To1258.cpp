#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1182To1186;

constexpr const CDiffTable* Tables[] = {
    &RulesB1182To1186,
};

extern constexpr CDiffTables SlotsB1182To1258 = Tables;

}  // namespace Draveth::Rules
