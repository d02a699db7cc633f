/*
 * Exports a list of rule tables with a single entry, held by address.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1237To1244;

constexpr const CDiffTable* Tables[] = {
    &RulesA1237To1244,
};

extern constexpr CDiffTables SlotsA1237To1307 = Tables;

}  // namespace Draveth::Rules
