/*
 * Exports one list that points to six rule tables, leaving their rows where they are defined.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB165To177;
extern const CDiffTable RulesB178To189;
extern const CDiffTable RulesB190To204;
extern const CDiffTable RulesB205To213;
extern const CDiffTable RulesB214To222;
extern const CDiffTable RulesB223To231;

// Addresses of namespace-scope objects are constant expressions, so declarations suffice here.
constexpr const CDiffTable* Tables[] = {
    &RulesB165To177, &RulesB178To189, &RulesB190To204, &RulesB205To213, &RulesB214To222, &RulesB223To231,
};

extern constexpr CDiffTables SlotsB165To231 = Tables;

}  // namespace Draveth::Rules
