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
extern const CDiffTable RulesA2871To2877;
extern const CDiffTable RulesA2878To2886;
extern const CDiffTable RulesA2887To2897;
extern const CDiffTable RulesA2898To2907;
extern const CDiffTable RulesA2908To2919;
extern const CDiffTable RulesA2920To2933;
extern const CDiffTable RulesA2934To2937;
extern const CDiffTable RulesA2938To2947;
extern const CDiffTable RulesA2948To2957;
extern const CDiffTable RulesA2958To2968;
extern const CDiffTable RulesA2969To2979;

constexpr const CDiffTable* Tables[] = {
    &RulesA2791To2799, &RulesA2800To2808, &RulesA2809To2811, &RulesA2812To2823, &RulesA2824To2829, &RulesA2830To2835,
    &RulesA2836To2847, &RulesA2848To2853, &RulesA2854To2858, &RulesA2859To2870, &RulesA2871To2877, &RulesA2878To2886,
    &RulesA2887To2897, &RulesA2898To2907, &RulesA2908To2919, &RulesA2920To2933, &RulesA2934To2937, &RulesA2938To2947,
    &RulesA2948To2957, &RulesA2958To2968, &RulesA2969To2979,
};

extern constexpr CDiffTables SlotsA2791To2979 = Tables;

}  // namespace Draveth::Rules
