/*
 * Lists twelve rule tables by address, in ascending slot order from 2200 to 2384, and publishes
 * the list as one constant for other files to link to.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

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
extern const CDiffTable RulesA2357To2384;

// Only addresses are taken, so the list can be constexpr although the tables are merely declared
// in this file.
constexpr const CDiffTable* Tables[] = {
    &RulesA2200To2219, &RulesA2220To2222, &RulesA2223,       &RulesA2224To2227, &RulesA2228,       &RulesA2229To2232,
    &RulesA2233To2249, &RulesA2250To2276, &RulesA2277To2299, &RulesA2300To2327, &RulesA2328To2356, &RulesA2357To2384,
};

extern constexpr CDiffTables SlotsA2200To2384 = Tables;

}  // namespace Draveth::Rules
