#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2685;

constexpr CDiffSlot Rows[] = {
    {1138, RuleA2685, CFeatureCount(13).But(Font::Bold, 14)},
};
extern constexpr CDiffTable RulesB1138 = Rows;

}  // namespace Draveth::Rules
