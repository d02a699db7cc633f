#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3243, RuleA3244, RuleA3249, RuleA3255, RuleA3257, RuleA3258, RuleA3259, RuleA3262, RuleA3265, RuleA3266,
    RuleA3267;

// Slots 1373, 1374, 1376, 1377, 1378, 1379, 1380, 1381, 1382, 1383 and 1384 have descriptions of their own, which ask
// what the rules of module A bound to them measure; they are bound so that the code is written once, and a change to
// one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1373, RuleA3243, CFeatureCount(10).But(Font::Bold, 11).But(Font::Italic, 11)},
    {1374, RuleA3244, 7},
    {1375, CPairBlock()},
    {1376, RuleA3249, 5},
    {1377, RuleA3255, 7},
    {1378, RuleA3257, 7},
    {1379, RuleA3258, 6},
    {1380, RuleA3259, 11},
    {1381, RuleA3262, 6},
    {1382, RuleA3265, 6},
    {1383, RuleA3266, 10},
    {1384, RuleA3267, 5},
};

extern constexpr CDiffTable RulesB1373To1384 = Rows;

}  // namespace Draveth::Rules
