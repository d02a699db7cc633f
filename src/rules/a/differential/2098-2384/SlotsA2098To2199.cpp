/*
 * Gathers the addresses of eleven rule tables, in ascending slot order, into one constant that
 * other files can link to; no rule runs here.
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

constexpr const CDiffTable* Tables[] = {
    &RulesA2098To2107, &RulesA2108To2112, &RulesA2113To2123, &RulesA2124To2135, &RulesA2136To2140, &RulesA2141To2149,
    &RulesA2150To2159, &RulesA2160To2166, &RulesA2167To2178, &RulesA2179To2182, &RulesA2183To2199,
};

// Without extern this name would be local to the file, as a constexpr variable at namespace scope
// has internal linkage.
extern constexpr CDiffTables SlotsA2098To2199 = Tables;

}  // namespace Draveth::Rules
