/*
 * Gathers the nine rule tables from 1907 to 1993 into one list that holds their addresses, in
 * ascending order.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA1907To1919;
extern const CDiffTable RulesA1920To1931;
extern const CDiffTable RulesA1932To1942;
extern const CDiffTable RulesA1943To1951;
extern const CDiffTable RulesA1952To1961;
extern const CDiffTable RulesA1962To1969;
extern const CDiffTable RulesA1970To1979;
extern const CDiffTable RulesA1980To1987;
extern const CDiffTable RulesA1988To1993;

constexpr const CDiffTable* Tables[] = {
    &RulesA1907To1919, &RulesA1920To1931, &RulesA1932To1942, &RulesA1943To1951, &RulesA1952To1961,
    &RulesA1962To1969, &RulesA1970To1979, &RulesA1980To1987, &RulesA1988To1993,
};

// A namespace constexpr has internal linkage by default; extern lets other files link to this
// name.
extern constexpr CDiffTables SlotsA1907To1993 = Tables;

}  // namespace Draveth::Rules
