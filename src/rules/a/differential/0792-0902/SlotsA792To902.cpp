#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA792To802;
extern const CDiffTable RulesA803To813;

constexpr const CDiffTable* Tables[] = {
    &RulesA792To802,
    &RulesA803To813,
};

extern constexpr CDiffTables SlotsA792To902 = Tables;

}  // namespace Draveth::Rules
