#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1309To1319;

constexpr const CDiffTable* Tables[] = {
    &RulesA1309To1319,
};

extern constexpr CDiffTables SlotsA1309To1344 = Tables;

}  // namespace Draveth::Rules
