/*
 * Gathers the addresses of 26 rule tables into one constant list, SlotsB0803To1064. The tables are
 * only declared here and just their addresses are taken, so building the list reads no table and
 * does not depend on the order in which files are initialised. A table may stand in a narrower
 * list too, as RulesB1043 does, and both lists then point at the same object.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0803To0821;
extern const CDiffTable RulesB0822To0833;
extern const CDiffTable RulesB0834To0858;
extern const CDiffTable RulesB0859;
extern const CDiffTable RulesB0860;
extern const CDiffTable RulesB0861To0862;
extern const CDiffTable RulesB0863To0873;
extern const CDiffTable RulesB0864To0865;
extern const CDiffTable RulesB0874To0891;
extern const CDiffTable RulesB0892To0899;
extern const CDiffTable RulesB0900To0915;
extern const CDiffTable RulesB0916To0937;
extern const CDiffTable RulesB0938To0956;
extern const CDiffTable RulesB0957To0960;
extern const CDiffTable RulesB0961To0972;
extern const CDiffTable RulesB0973To0986;
extern const CDiffTable RulesB0987To1000;
extern const CDiffTable RulesB1001To1012;
extern const CDiffTable RulesB1013To1024;
extern const CDiffTable RulesB1025To1041;
extern const CDiffTable RulesB1042;
extern const CDiffTable RulesB1043;
extern const CDiffTable RulesB1044To1046;
extern const CDiffTable RulesB1047;
extern const CDiffTable RulesB1048To1053;
extern const CDiffTable RulesB1054To1064;

// The order follows the first number in each name, so 0864 to 0865 comes after 0863 to 0873,
// although its range lies inside that one.
constexpr const CDiffTable* Tables[] = {
    &RulesB0803To0821, &RulesB0822To0833, &RulesB0834To0858, &RulesB0859,       &RulesB0860,       &RulesB0861To0862,
    &RulesB0863To0873, &RulesB0864To0865, &RulesB0874To0891, &RulesB0892To0899, &RulesB0900To0915, &RulesB0916To0937,
    &RulesB0938To0956, &RulesB0957To0960, &RulesB0961To0972, &RulesB0973To0986, &RulesB0987To1000, &RulesB1001To1012,
    &RulesB1013To1024, &RulesB1025To1041, &RulesB1042,       &RulesB1043,       &RulesB1044To1046, &RulesB1047,
    &RulesB1048To1053, &RulesB1054To1064,
};

// A constexpr name at namespace scope is local to its file unless marked extern; Tables stays
// local, so other files can use that name again.
extern constexpr CDiffTables SlotsB0803To1064 = Tables;

}  // namespace Draveth::Rules
