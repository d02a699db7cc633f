#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

DiffRule RuleA3516;
DiffRule RuleA3518;
DiffRule RuleA3529;
DiffRule RuleA3530;
DiffRule RuleA3532;
DiffRule RuleA3537;

// The dents and the tilt of a piece at the top that stands apart from the right and the left, and where the corner of
// the upper right quarter lies against the right part's top.
void RuleB1507(CDiffRun& run) {
    PushTopPieceAndCorner(run);
    run.PushPair(DistancesThenWeights);
}

// Of a piece at the upper right of the right half apart from its lower right and from the left: its dents, whether it
// has a hole, how its bottom lies against its left end and how far its underside sinks from its chord.
void RuleB1508(CDiffRun& run) {
    PushUpperRightPieceDentsAndSag(run);
    run.PushPair(Weights);
}

// Where the lower right lies against the right; where the upper right of a tall lower right piece apart from the top
// lies against its top; and the stretch between two rays.
void RuleB1509(CDiffRun& run) {
    PushLowerRightAndStretch(run);
    run.PushPair(DistancesThenWeights);
}

// Which of the right half's top and upper right, the leftmost and the bottom are one piece, the dents and the bays of
// the pieces they make, the corner of the upper right quarter and the count of pieces.
void RuleB1513(CDiffRun& run) {
    PushRightHalfPiecesAndCorner(run);
    run.PushPair(Weights);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1505, 1506, 1510, 1511, 1512 and 1514 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1505, RuleA3516, 10}, {1506, RuleA3518, 12}, {1507, RuleB1507, 12}, {1508, RuleB1508, 8},  {1509, RuleB1509, 13},
    {1510, RuleA3529, 8},  {1511, RuleA3530, 15}, {1512, RuleA3532, 7},  {1513, RuleB1513, 11}, {1514, RuleA3537, 8},
};

extern constexpr CDiffTable RulesB1505To1514 = Rows;

}  // namespace Draveth::Rules
