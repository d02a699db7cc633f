#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2980To2993;
extern const CDiffTable RulesA2994;
extern const CDiffTable RulesA2995To3000;
extern const CDiffTable RulesA3001To3010;
extern const CDiffTable RulesA3011To3018;
extern const CDiffTable RulesA3019To3032;
extern const CDiffTable RulesA3033To3045;
extern const CDiffTable RulesA3046To3058;
extern const CDiffTable RulesA3059To3069;
extern const CDiffTable RulesA3070To3087;
extern const CDiffTable RulesA3088To3102;
extern const CDiffTable RulesA3103To3116;
extern const CDiffTable RulesA3117To3134;
extern const CDiffTable RulesA3135To3154;
extern const CDiffTable RulesA3155To3178;

constexpr const CDiffTable* Tables[] = {
    &RulesA2980To2993, &RulesA2994,       &RulesA2995To3000, &RulesA3001To3010, &RulesA3011To3018,
    &RulesA3019To3032, &RulesA3033To3045, &RulesA3046To3058, &RulesA3059To3069, &RulesA3070To3087,
    &RulesA3088To3102, &RulesA3103To3116, &RulesA3117To3134, &RulesA3135To3154, &RulesA3155To3178,
};

extern constexpr CDiffTables SlotsA2980To3178 = Tables;

}  // namespace Draveth::Rules
