#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB343;

constexpr const CDiffTable* Tables[] = {
    &RulesB343,
};

extern constexpr CDiffTables SlotsB308To522 = Tables;

}  // namespace Draveth::Rules
