/*
 * Wraps the one-row table of slot 706 as a list of one.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB706;

constexpr const CDiffTable* Tables[] = {
    &RulesB706,
};

extern constexpr CDiffTables SlotsB706 = Tables;

}  // namespace Draveth::Rules
