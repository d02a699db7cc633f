/*
 * Gathers six separately defined rule tables into one constant list, so a further table needs both
 * a declaration and an entry here.
 */
#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

extern const CDiffTable RulesB0486To0493;
extern const CDiffTable RulesB0494To0499;
extern const CDiffTable RulesB0500;
extern const CDiffTable RulesB0501To0509;
extern const CDiffTable RulesB0510To0518;
extern const CDiffTable RulesB0519To0522;

constexpr const CDiffTable* Tables[] = {
    &RulesB0486To0493, &RulesB0494To0499, &RulesB0500, &RulesB0501To0509, &RulesB0510To0518, &RulesB0519To0522,
};

// Without extern this constant would have internal linkage.
extern constexpr CDiffTables SlotsB0486To0522 = Tables;

}  // namespace Draveth::Rules
