#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1486To1512;
extern const CDiffTable RulesA1513To1516;

constexpr const CDiffTable* Tables[] = {
    &RulesA1486To1512,
    &RulesA1513To1516,
};

extern constexpr CDiffTables SlotsA1486To1601 = Tables;

}  // namespace Draveth::Rules
