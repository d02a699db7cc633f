/*
 * Joins into one list, in ascending order, the same 22 tables that the four narrower lists of 1907
 * to 1993, 1994 to 2047, 2048 to 2071 and 2072 to 2097 hold, so a table added to or dropped from
 * one of those has to change here too.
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
extern const CDiffTable RulesA1994To2005;
extern const CDiffTable RulesA2006To2017;
extern const CDiffTable RulesA2018To2028;
// The names step from 2028 to 2030; no table listed here is named for 2029.
extern const CDiffTable RulesA2030To2043;
extern const CDiffTable RulesA2044;
extern const CDiffTable RulesA2045;
extern const CDiffTable RulesA2046To2047;
extern const CDiffTable RulesA2048To2057;
extern const CDiffTable RulesA2058;
extern const CDiffTable RulesA2059To2071;
extern const CDiffTable RulesA2072To2077;
extern const CDiffTable RulesA2078To2087;
extern const CDiffTable RulesA2088To2097;

// Being constexpr, the array is local to this file, so the other lists can reuse its name.
constexpr const CDiffTable* Tables[] = {
    &RulesA1907To1919, &RulesA1920To1931, &RulesA1932To1942, &RulesA1943To1951, &RulesA1952To1961, &RulesA1962To1969,
    &RulesA1970To1979, &RulesA1980To1987, &RulesA1988To1993, &RulesA1994To2005, &RulesA2006To2017, &RulesA2018To2028,
    &RulesA2030To2043, &RulesA2044,       &RulesA2045,       &RulesA2046To2047, &RulesA2048To2057, &RulesA2058,
    &RulesA2059To2071, &RulesA2072To2077, &RulesA2078To2087, &RulesA2088To2097,
};

extern constexpr CDiffTables SlotsA1907To2097 = Tables;

}  // namespace Draveth::Rules
