#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2871To2877;

constexpr const CDiffTable* Tables[] = {
    &RulesA2871To2877,
};

extern constexpr CDiffTables SlotsA2871To2979 = Tables;

}  // namespace Draveth::Rules
