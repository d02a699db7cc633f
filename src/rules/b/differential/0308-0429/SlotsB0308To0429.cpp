/*
 * Gathers eleven rule tables, ascending by the slot numbers in their names, into one list with
 * external linkage.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0308To0325;
extern const CDiffTable RulesB0326To0342;
extern const CDiffTable RulesB0343;
extern const CDiffTable RulesB0344To0360;
extern const CDiffTable RulesB0361To0377;
extern const CDiffTable RulesB0378To0390;
extern const CDiffTable RulesB0391To0399;
extern const CDiffTable RulesB0400To0410;
extern const CDiffTable RulesB0411To0419;
extern const CDiffTable RulesB0420To0428;
extern const CDiffTable RulesB0429;

// The address of an extern object is a constant expression, so the list can be constexpr although
// the tables' contents are unknown here.
constexpr const CDiffTable* Tables[] = {
    &RulesB0308To0325, &RulesB0326To0342, &RulesB0343,       &RulesB0344To0360, &RulesB0361To0377, &RulesB0378To0390,
    &RulesB0391To0399, &RulesB0400To0410, &RulesB0411To0419, &RulesB0420To0428, &RulesB0429,
};

extern constexpr CDiffTables SlotsB0308To0429 = Tables;

}  // namespace Draveth::Rules
