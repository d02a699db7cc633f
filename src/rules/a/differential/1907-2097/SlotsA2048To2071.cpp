#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2059To2071;

constexpr const CDiffTable* Tables[] = {
    &RulesA2059To2071,
};

extern constexpr CDiffTables SlotsA2048To2071 = Tables;

}  // namespace Draveth::Rules
