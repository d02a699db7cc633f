#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1720;

constexpr CDiffSlot Rows[] = {
    {706, RuleA1720, 5},
};

extern constexpr CDiffTable RulesB0706 = Rows;

}  // namespace Draveth::Rules
