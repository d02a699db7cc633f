#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesA2791To2799;
extern const CDiffTable RulesA2800To2808;
extern const CDiffTable RulesA2809To2811;
extern const CDiffTable RulesA2812To2823;
extern const CDiffTable RulesA2824To2829;
extern const CDiffTable RulesA2830To2835;
extern const CDiffTable RulesA2836To2847;
extern const CDiffTable RulesA2848To2853;
extern const CDiffTable RulesA2854To2858;
extern const CDiffTable RulesA2859To2870;

constexpr const CDiffTable* Tables[] = {
    &RulesA2791To2799, &RulesA2800To2808, &RulesA2809To2811, &RulesA2812To2823, &RulesA2824To2829,
    &RulesA2830To2835, &RulesA2836To2847, &RulesA2848To2853, &RulesA2854To2858, &RulesA2859To2870,
};

extern constexpr CDiffTables SlotsA2791To2870 = Tables;

}  // namespace Draveth::Rules
