/*
 * Lists the last three tables, 2072 to 2097, by address, under a name that other files can link
 * to.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2072To2077;
extern const CDiffTable RulesA2078To2087;
extern const CDiffTable RulesA2088To2097;

constexpr const CDiffTable* Tables[] = {
    &RulesA2072To2077,
    &RulesA2078To2087,
    &RulesA2088To2097,
};

extern constexpr CDiffTables SlotsA2072To2097 = Tables;

}  // namespace Draveth::Rules
