#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB1404;

constexpr const CDiffTable* Tables[] = {
    &RulesB1404,
};

extern constexpr CDiffTables SlotsB1308To1504 = Tables;

}  // namespace Draveth::Rules
