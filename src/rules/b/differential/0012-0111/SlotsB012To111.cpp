#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB012To019;

constexpr const CDiffTable* Tables[] = {
    &RulesB012To019,
};

extern constexpr CDiffTables SlotsB012To111 = Tables;

}  // namespace Draveth::Rules
