#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2385To2391;
extern const CDiffTable RulesA2392To2400;
extern const CDiffTable RulesA2401To2407;
extern const CDiffTable RulesA2408To2412;
extern const CDiffTable RulesA2413To2425;
extern const CDiffTable RulesA2426To2444;
extern const CDiffTable RulesA2445;
extern const CDiffTable RulesA2447To2458;
extern const CDiffTable RulesA2459To2472;
extern const CDiffTable RulesA2473;
extern const CDiffTable RulesA2474To2488;
extern const CDiffTable RulesA2489To2505;
extern const CDiffTable RulesA2506To2525;
extern const CDiffTable RulesA2526To2540;
extern const CDiffTable RulesA2541To2558;
extern const CDiffTable RulesA2559To2569;

constexpr const CDiffTable* Tables[] = {
    &RulesA2385To2391, &RulesA2392To2400, &RulesA2401To2407, &RulesA2408To2412, &RulesA2413To2425, &RulesA2426To2444,
    &RulesA2445,       &RulesA2447To2458, &RulesA2459To2472, &RulesA2473,       &RulesA2474To2488, &RulesA2489To2505,
    &RulesA2506To2525, &RulesA2526To2540, &RulesA2541To2558, &RulesA2559To2569,
};

extern constexpr CDiffTables SlotsA2385To2569 = Tables;

}  // namespace Draveth::Rules
