#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2791To2799;

constexpr const CDiffTable* Tables[] = {
    &RulesA2791To2799,
};

extern constexpr CDiffTables SlotsA2791To2870 = Tables;

}  // namespace Draveth::Rules
