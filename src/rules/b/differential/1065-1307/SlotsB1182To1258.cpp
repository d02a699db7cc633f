#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1182To1186;
extern const CDiffTable RulesB1187To1193;

constexpr const CDiffTable* Tables[] = {
    &RulesB1182To1186,
    &RulesB1187To1193,
};

extern constexpr CDiffTables SlotsB1182To1258 = Tables;

}  // namespace Draveth::Rules
