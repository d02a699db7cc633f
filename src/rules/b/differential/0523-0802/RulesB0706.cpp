#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1720;

// The slot and module A's slot 1720 are one rule, written once in module A; a change to it changes both.
constexpr CDiffSlot Rows[] = {
    {706, RuleA1720, 5},
};

extern constexpr CDiffTable RulesB0706 = Rows;

}  // namespace Draveth::Rules
