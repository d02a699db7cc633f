#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1310;

constexpr CDiffSlot Rows[] = {
    {500, RuleA1310, 11},
};

extern constexpr CDiffTable RulesB0500 = Rows;

}  // namespace Draveth::Rules
