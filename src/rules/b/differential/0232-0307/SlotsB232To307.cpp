/*
 * Lists four externally defined rule tables by address, lowest slots first.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB232To247;
extern const CDiffTable RulesB248To271;
extern const CDiffTable RulesB272To289;
extern const CDiffTable RulesB290To307;

constexpr const CDiffTable* Tables[] = {
    &RulesB232To247,
    &RulesB248To271,
    &RulesB272To289,
    &RulesB290To307,
};

// Being constexpr, it needs extern to be linkable from other files.
extern constexpr CDiffTables SlotsB232To307 = Tables;

}  // namespace Draveth::Rules
