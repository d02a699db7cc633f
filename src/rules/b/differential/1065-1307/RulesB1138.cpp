#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2685;

// Slot 1138 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so
// that the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1138, RuleA2685, CFeatureCount(13).But(Font::Bold, 14)},
};
extern constexpr CDiffTable RulesB1138 = Rows;

}  // namespace Draveth::Rules
