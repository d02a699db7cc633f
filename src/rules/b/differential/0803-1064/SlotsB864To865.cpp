/*
 * Makes a one-entry list of RulesB864To865, which SlotsB803To899 does not name.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB864To865;

constexpr const CDiffTable* Tables[] = {
    &RulesB864To865,
};

extern constexpr CDiffTables SlotsB864To865 = Tables;

}  // namespace Draveth::Rules
