#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3050, RuleA3053, RuleA3060, RuleA3062, RuleA3065, RuleA3066;

// Slots 1278, 1279, 1280, 1281, 1282 and 1283 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1278, RuleA3050, 9},
    {1279, RuleA3053, 11},
    {1280, RuleA3060, CFeatureCount(3).But(Font::Normal, 7).But(Font::Bold, 7).But(Font::Italic, 7)},
    {1281, RuleA3062, 13},
    {1282, RuleA3065, 10},
    {1283, RuleA3066, 14},
};

extern constexpr CDiffTable RulesB1278To1283 = Rows;

}  // namespace Draveth::Rules
