#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA595To616;
extern const CDiffTable RulesA617To630;

constexpr const CDiffTable* Tables[] = {
    &RulesA595To616,
    &RulesA617To630,
};

extern constexpr CDiffTables SlotsA595To791 = Tables;

}  // namespace Draveth::Rules
