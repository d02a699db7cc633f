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
extern const CDiffTable RulesA2570To2583;
extern const CDiffTable RulesA2584To2599;
extern const CDiffTable RulesA2600To2618;
extern const CDiffTable RulesA2619To2630;
extern const CDiffTable RulesA2631To2652;
extern const CDiffTable RulesA2653To2669;
extern const CDiffTable RulesA2670To2686;
extern const CDiffTable RulesA2687To2703;
extern const CDiffTable RulesA2704To2716;
extern const CDiffTable RulesA2717To2728;
extern const CDiffTable RulesA2729To2738;
extern const CDiffTable RulesA2739To2748;
extern const CDiffTable RulesA2749To2758;
extern const CDiffTable RulesA2759To2775;
extern const CDiffTable RulesA2776To2783;
extern const CDiffTable RulesA2784To2790;

constexpr const CDiffTable* Tables[] = {
    &RulesA2385To2391, &RulesA2392To2400, &RulesA2401To2407, &RulesA2408To2412, &RulesA2413To2425, &RulesA2426To2444,
    &RulesA2445,       &RulesA2447To2458, &RulesA2459To2472, &RulesA2473,       &RulesA2474To2488, &RulesA2489To2505,
    &RulesA2506To2525, &RulesA2526To2540, &RulesA2541To2558, &RulesA2559To2569, &RulesA2570To2583, &RulesA2584To2599,
    &RulesA2600To2618, &RulesA2619To2630, &RulesA2631To2652, &RulesA2653To2669, &RulesA2670To2686, &RulesA2687To2703,
    &RulesA2704To2716, &RulesA2717To2728, &RulesA2729To2738, &RulesA2739To2748, &RulesA2749To2758, &RulesA2759To2775,
    &RulesA2776To2783, &RulesA2784To2790,
};

extern constexpr CDiffTables SlotsA2385To2790 = Tables;

}  // namespace Draveth::Rules
