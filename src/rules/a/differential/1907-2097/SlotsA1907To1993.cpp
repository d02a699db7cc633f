#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1907To1919;

constexpr const CDiffTable* Tables[] = {
    &RulesA1907To1919,
};

extern constexpr CDiffTables SlotsA1907To1993 = Tables;

}  // namespace Draveth::Rules
