/*
 * Gathers six rule tables by address into one list, ordered by rising range, and exports it.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0165To0177;
extern const CDiffTable RulesB0178To0189;
extern const CDiffTable RulesB0190To0204;
extern const CDiffTable RulesB0205To0213;
extern const CDiffTable RulesB0214To0222;
extern const CDiffTable RulesB0223To0231;

constexpr const CDiffTable* Tables[] = {
    &RulesB0165To0177, &RulesB0178To0189, &RulesB0190To0204, &RulesB0205To0213, &RulesB0214To0222, &RulesB0223To0231,
};

// Without extern, constexpr would give this name internal linkage.
extern constexpr CDiffTables SlotsB0165To0231 = Tables;

}  // namespace Draveth::Rules
