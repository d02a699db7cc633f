#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

DiffRule RuleA3270, RuleA3273, RuleA3283, RuleA3291, RuleA3292, RuleA3294, RuleA3301, RuleA3304;

// How a piece at the upper right apart from the bottom leans. Such a piece at least twice as wide as high, or a single
// piece with a bay from the right of a pen or more in its top right, is the first reading.
void RuleB1387(CDiffRun& run) {
    if (PushUpperRightPieceLean(run))
        run.PushPair(Weights);
}

// How a piece at the upper right apart from the bottom is turned and leans. Such a piece much shorter along the rising
// diagonal than along the falling one is the first reading, one no longer along the falling diagonal the second.
void RuleB1388(CDiffRun& run) {
    if (PushUpperRightPieceTurn(run))
        run.PushPair(Weights);
}

// Slots 1385, 1386, 1389, 1390, 1391, 1392, 1393, 1394, 1395 and 1396 have descriptions of their own, which ask what
// the rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1385, RuleA3270, 12}, {1386, RuleA3273, 10}, {1387, RuleB1387, 5},  {1388, RuleB1388, 6},
    {1389, RuleA3283, 8},  {1390, RuleA3291, 8},  {1391, RuleA3292, 7},  {1392, RuleA3294, 11},
    {1393, RuleA3292, 7},  {1394, RuleA3301, 8},  {1395, RuleA3294, 11}, {1396, RuleA3304, 12},
};

extern constexpr CDiffTable RulesB1385To1396 = Rows;

}  // namespace Draveth::Rules
