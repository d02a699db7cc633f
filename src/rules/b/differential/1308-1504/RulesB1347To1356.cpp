#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

DiffRule RuleA3193, RuleA3196, RuleA3197, RuleA3199, RuleA3206, RuleA3207, RuleA3212, RuleA3217;

// A wide, deep notch in the top, or two tops on separate pieces from the body, are the second reading; otherwise how
// far the top leans right, the notch, the bays of the piece holding both tops and the number of pieces.
void RuleB1351(CDiffRun& run) {
    if (PushTopNotchAndPieceBays(run))
        run.PushPair(DistancesThenWeights);
}

// Where the ends of a piece above the body lie: its top and bottom both hollowed from below, its top without a notch
// from above, is the first reading, and a notch from above in its top the second. Otherwise the bay from below in its
// bottom.
void RuleB1354(CDiffRun& run) {
    if (PushUpperPieceEndsOrSettle(run))
        run.PushPair(Weights);
}

// Slots 1347, 1348, 1349, 1350, 1352, 1353, 1355 and 1356 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1347, RuleA3193, 8}, {1348, RuleA3196, 6},  {1349, RuleA3197, 10}, {1350, RuleA3199, 9}, {1351, RuleB1351, 11},
    {1352, RuleA3206, 5}, {1353, RuleA3207, 12}, {1354, RuleB1354, 11}, {1355, RuleA3217, 7}, {1356, RuleA3212, 12},
};

extern constexpr CDiffTable RulesB1347To1356 = Rows;

}  // namespace Draveth::Rules
