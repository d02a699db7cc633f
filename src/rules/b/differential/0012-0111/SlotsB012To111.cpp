/*
 * Joins ten separately declared tables, by address, into one exported CDiffTables.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB012To019;
extern const CDiffTable RulesB020To029;
extern const CDiffTable RulesB030To036;
extern const CDiffTable RulesB037To047;
extern const CDiffTable RulesB048To059;
extern const CDiffTable RulesB060To071;
extern const CDiffTable RulesB072To080;
extern const CDiffTable RulesB081To090;
extern const CDiffTable RulesB091To099;
extern const CDiffTable RulesB100To111;

// The array can be constexpr because it holds only addresses of namespace-scope objects, which are
// constant expressions even where the tables' contents are not visible.
constexpr const CDiffTable* Tables[] = {
    &RulesB012To019, &RulesB020To029, &RulesB030To036, &RulesB037To047, &RulesB048To059,
    &RulesB060To071, &RulesB072To080, &RulesB081To090, &RulesB091To099, &RulesB100To111,
};

extern constexpr CDiffTables SlotsB012To111 = Tables;

}  // namespace Draveth::Rules
