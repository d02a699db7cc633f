/*
 * Lists eleven rule tables by address, their ranges joining without a gap from 900 to 1042.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB900To915;
extern const CDiffTable RulesB916To937;
extern const CDiffTable RulesB938To956;
extern const CDiffTable RulesB957To960;
extern const CDiffTable RulesB961To972;
extern const CDiffTable RulesB973To986;
extern const CDiffTable RulesB987To1000;
// From here on the four names are those that SlotsB0803To1064 lists as well, so a change to one of
// these tables shows through both lists.
extern const CDiffTable RulesB1001To1012;
extern const CDiffTable RulesB1013To1024;
extern const CDiffTable RulesB1025To1041;
extern const CDiffTable RulesB1042;

constexpr const CDiffTable* Tables[] = {
    &RulesB900To915,  &RulesB916To937,   &RulesB938To956,   &RulesB957To960,   &RulesB961To972, &RulesB973To986,
    &RulesB987To1000, &RulesB1001To1012, &RulesB1013To1024, &RulesB1025To1041, &RulesB1042,
};

extern constexpr CDiffTables SlotsB900To1042 = Tables;

}  // namespace Draveth::Rules
