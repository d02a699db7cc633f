#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA453To463;

constexpr const CDiffTable* Tables[] = {
    &RulesA453To463,
};

extern constexpr CDiffTables SlotsA453To594 = Tables;

}  // namespace Draveth::Rules
