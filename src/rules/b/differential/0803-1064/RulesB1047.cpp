/*
 * Slot 1047 runs slot 1043's rule; a change to it changes both.
 */
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleB1043;

constexpr CDiffSlot Rows[] = {
    {1047, RuleB1043, 5},
};

extern constexpr CDiffTable RulesB1047 = Rows;

}  // namespace Draveth::Rules
