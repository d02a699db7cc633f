#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3385;
DiffRule RuleA3386;
DiffRule RuleA3387;
DiffRule RuleA3388;
DiffRule RuleA3390;
DiffRule RuleA3391;
DiffRule RuleA3392;
DiffRule RuleA3393;

// Every slot here has a description of its own, which asks what a rule of module A measures; the slots are bound to
// those rules so that the code is written once, and a change to one of them changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1447, RuleA3385, 11}, {1448, RuleA3386, 12}, {1449, RuleA3387, 11}, {1450, RuleA3388, 11},
    {1451, RuleA3390, 8},  {1452, RuleA3391, 14}, {1453, RuleA3392, 8},  {1454, RuleA3393, 15},
};

extern constexpr CDiffTable RulesB1447To1454 = Rows;

}  // namespace Draveth::Rules
