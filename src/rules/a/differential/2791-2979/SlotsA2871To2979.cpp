#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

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
    &RulesA2871To2877, &RulesA2878To2886, &RulesA2887To2897, &RulesA2898To2907, &RulesA2908To2919, &RulesA2920To2933,
    &RulesA2934To2937, &RulesA2938To2947, &RulesA2948To2957, &RulesA2958To2968, &RulesA2969To2979,
};

extern constexpr CDiffTables SlotsA2871To2979 = Tables;

}  // namespace Draveth::Rules
