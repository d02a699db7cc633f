/*
 * Gathers the addresses of nine tables into an array and publishes it as one constant.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA903To915;
extern const CDiffTable RulesA916To930;
extern const CDiffTable RulesA931To946;
extern const CDiffTable RulesA947To957;
extern const CDiffTable RulesA958;
extern const CDiffTable RulesA959To963;
extern const CDiffTable RulesA964To980;
extern const CDiffTable RulesA981To994;
extern const CDiffTable RulesA995To1008;

// Addresses of namespace-scope objects are constant expressions, so this needs no table's
// contents.
constexpr const CDiffTable* Tables[] = {
    &RulesA903To915, &RulesA916To930, &RulesA931To946, &RulesA947To957,  &RulesA958,
    &RulesA959To963, &RulesA964To980, &RulesA981To994, &RulesA995To1008,
};

// Without extern, a constexpr variable here would have internal linkage.
extern constexpr CDiffTables SlotsA903To1008 = Tables;

}  // namespace Draveth::Rules
