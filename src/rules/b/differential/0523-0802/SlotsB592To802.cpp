/*
 * Gathers the addresses of sixteen separately defined rule tables, in ascending order of their
 * names' numbers, into one constant list.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB592To604;
extern const CDiffTable RulesB605To619;
extern const CDiffTable RulesB620To635;
extern const CDiffTable RulesB636To651;
extern const CDiffTable RulesB652To660;
extern const CDiffTable RulesB661To667;
extern const CDiffTable RulesB668To684;
extern const CDiffTable RulesB685To698;
extern const CDiffTable RulesB699To714;
extern const CDiffTable RulesB715To727;
extern const CDiffTable RulesB728To741;
extern const CDiffTable RulesB742To753;
extern const CDiffTable RulesB754To765;
extern const CDiffTable RulesB766To779;
extern const CDiffTable RulesB780To796;
extern const CDiffTable RulesB797To802;

// An extern object's address is a constant expression, so the array needs only the declarations
// above, not the tables' contents.
constexpr const CDiffTable* Tables[] = {
    &RulesB592To604, &RulesB605To619, &RulesB620To635, &RulesB636To651, &RulesB652To660, &RulesB661To667,
    &RulesB668To684, &RulesB685To698, &RulesB699To714, &RulesB715To727, &RulesB728To741, &RulesB742To753,
    &RulesB754To765, &RulesB766To779, &RulesB780To796, &RulesB797To802,
};

// Without extern, constexpr would give this name internal linkage and hide it from other files.
extern constexpr CDiffTables SlotsB592To802 = Tables;

}  // namespace Draveth::Rules
