/*
 * Joins 23 rule tables, in ascending slot order, into one constant for slots 2098 to 2384. The
 * list names the same tables in the same order as the eleven of SlotsA2098To2199 followed by the
 * twelve of SlotsA2200To2384, so a table added, split or renamed in either of those has to change
 * here too.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2098To2107;
extern const CDiffTable RulesA2108To2112;
extern const CDiffTable RulesA2113To2123;
extern const CDiffTable RulesA2124To2135;
extern const CDiffTable RulesA2136To2140;
extern const CDiffTable RulesA2141To2149;
extern const CDiffTable RulesA2150To2159;
extern const CDiffTable RulesA2160To2166;
extern const CDiffTable RulesA2167To2178;
extern const CDiffTable RulesA2179To2182;
extern const CDiffTable RulesA2183To2199;
extern const CDiffTable RulesA2200To2219;
extern const CDiffTable RulesA2220To2222;
extern const CDiffTable RulesA2223;
extern const CDiffTable RulesA2224To2227;
extern const CDiffTable RulesA2228;
extern const CDiffTable RulesA2229To2232;
extern const CDiffTable RulesA2233To2249;
extern const CDiffTable RulesA2250To2276;
extern const CDiffTable RulesA2277To2299;
extern const CDiffTable RulesA2300To2327;
extern const CDiffTable RulesA2328To2356;
// Its definition beside the rows says extern constexpr; without extern there, the table would stay
// local to that file and this declaration would not link.
extern const CDiffTable RulesA2357To2384;

constexpr const CDiffTable* Tables[] = {
    &RulesA2098To2107, &RulesA2108To2112, &RulesA2113To2123, &RulesA2124To2135, &RulesA2136To2140, &RulesA2141To2149,
    &RulesA2150To2159, &RulesA2160To2166, &RulesA2167To2178, &RulesA2179To2182, &RulesA2183To2199, &RulesA2200To2219,
    &RulesA2220To2222, &RulesA2223,       &RulesA2224To2227, &RulesA2228,       &RulesA2229To2232, &RulesA2233To2249,
    &RulesA2250To2276, &RulesA2277To2299, &RulesA2300To2327, &RulesA2328To2356, &RulesA2357To2384,
};

extern constexpr CDiffTables SlotsA2098To2384 = Tables;

}  // namespace Draveth::Rules
