#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3369;
DiffRule RuleA3372;
DiffRule RuleA3373;
DiffRule RuleA3375;
DiffRule RuleA3376;
DiffRule RuleA3379;
DiffRule RuleA3380;
DiffRule RuleA3381;

// Every slot here takes the steps of a rule of module A, or pushes the pair measures alone.
//
// Slots 1438, 1440, 1441, 1442, 1443, 1444, 1445 and 1446 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1438, RuleA3369, 14}, {1439, DistancesThenWeightsWithoutContour},
    {1440, RuleA3372, 11}, {1441, RuleA3373, 12},
    {1442, RuleA3375, 9},  {1443, RuleA3376, 11},
    {1444, RuleA3379, 12}, {1445, RuleA3380, 12},
    {1446, RuleA3381, 12},
};

extern constexpr CDiffTable RulesB1438To1446 = Rows;

}  // namespace Draveth::Rules
