#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1065To1075;

constexpr const CDiffTable* Tables[] = {
    &RulesB1065To1075,
};

extern constexpr CDiffTables SlotsB1065To1181 = Tables;

}  // namespace Draveth::Rules
