#include "rules/kit/DiffSlot.h"

namespace Draveth::Rules {

DiffRule RuleA3847, RuleA3851, RuleA3853;

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1660, RuleA3847, 14},
    {1661, RuleA3851, 13},
    {1662, RuleA3853, 12},
};

extern constexpr CDiffTable RulesB1660To1662 = Rows;

}  // namespace Draveth::Rules
