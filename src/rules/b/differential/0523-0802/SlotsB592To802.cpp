#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB592To604;
extern const CDiffTable RulesB605To619;
extern const CDiffTable RulesB620To635;
extern const CDiffTable RulesB636To651;

constexpr const CDiffTable* Tables[] = {
    &RulesB592To604,
    &RulesB605To619,
    &RulesB620To635,
    &RulesB636To651,
};

extern constexpr CDiffTables SlotsB592To802 = Tables;

}  // namespace Draveth::Rules
