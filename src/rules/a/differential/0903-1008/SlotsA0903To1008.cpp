/*
 * Joins nine slot tables, in ascending order of their slot ranges, into one constant list that
 * refers to them by address.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

// These say const, not constexpr, because a constexpr variable must be defined where it is
// declared.
extern const CDiffTable RulesA0903To0915;
extern const CDiffTable RulesA0916To0930;
extern const CDiffTable RulesA0931To0946;
extern const CDiffTable RulesA0947To0957;
extern const CDiffTable RulesA0958;
extern const CDiffTable RulesA0959To0963;
extern const CDiffTable RulesA0964To0980;
extern const CDiffTable RulesA0981To0994;
extern const CDiffTable RulesA0995To1008;

constexpr const CDiffTable* Tables[] = {
    &RulesA0903To0915, &RulesA0916To0930, &RulesA0931To0946, &RulesA0947To0957, &RulesA0958,
    &RulesA0959To0963, &RulesA0964To0980, &RulesA0981To0994, &RulesA0995To1008,
};

extern constexpr CDiffTables SlotsA0903To1008 = Tables;

}  // namespace Draveth::Rules
