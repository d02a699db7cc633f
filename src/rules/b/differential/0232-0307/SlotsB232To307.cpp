#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB232To247;
extern const CDiffTable RulesB248To271;

constexpr const CDiffTable* Tables[] = {
    &RulesB232To247,
    &RulesB248To271,
};

extern constexpr CDiffTables SlotsB232To307 = Tables;

}  // namespace Draveth::Rules
