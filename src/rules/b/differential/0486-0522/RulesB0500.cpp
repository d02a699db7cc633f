#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1310;

// The slot has a description of its own, which measures step for step what this rule of module A measures; it is
// bound to that rule so that the code is written once, and a change to the rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {500, RuleA1310, 11},
};

extern constexpr CDiffTable RulesB0500 = Rows;

}  // namespace Draveth::Rules
