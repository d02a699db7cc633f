#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Every rule of these slots takes the steps of a module-A rule.
DiffRule RuleA3906, RuleA3909, RuleA3912, RuleA3913, RuleA3919, RuleA3922, RuleA3929, RuleA3935, RuleA3936;

// Slots 1690, 1691, 1692, 1693, 1694, 1695, 1696, 1697, 1698, 1699 and 1700 have descriptions of their own, which ask
// what the rules of module A bound to them measure; they are bound so that the code is written once, and a change to
// one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1690, RuleA3906, 10}, {1691, RuleA3909, 10}, {1692, RuleA3912, 8},  {1693, RuleA3913, 8},
    {1694, RuleA3912, 8},  {1695, RuleA3913, 8},  {1696, RuleA3919, 8},  {1697, RuleA3922, 10},
    {1698, RuleA3929, 9},  {1699, RuleA3935, 12}, {1700, RuleA3936, 15},
};

extern constexpr CDiffTable RulesB1690To1700 = Rows;

}  // namespace Draveth::Rules
