#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

DiffRule RuleA3499;
DiffRule RuleA3501;
DiffRule RuleA3509;
DiffRule RuleA3513;
DiffRule RuleA3515;

// The dent of the piece that joins the top and the upper right of the right half apart from the bottom, and whether
// its middle is ink; whether the two are apart, and the count of pieces.
void RuleB1499(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -50);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(upperRight) && !upperRight.SameContour(bottom)) {
        const auto piece = ContourOf(upperRight);
        run.PushRatio(piece.HullDeviation(NoThreshold), run.PenWidth());
        run.PushFlag(run.IsBlackAt(piece.OuterRect().Center()));
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(!top.SameContour(upperRight));
    run.PushCount(run.CountContours(2_px));
    if (run.IsNormal())
        run.PushPair(DistancesAroundPairScore);
    if (run.IsBold())
        run.PushPair(Weights);
}

// Four pieces, the top, the upper right and the bottom of the right half and the leftmost, all apart, are the first
// reading. Otherwise which of them are one, the dents and the bays of the pieces they make, the corner of the upper
// right quarter, and the count of pieces.
void RuleB1500(CDiffRun& run) {
    if (SettleByRightHalfPieces(run))
        return;
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesAroundPairScore);
}

// How wide the left half is between its top and its bottom, and how many bays from above the stretch from its top to
// the upper half's lower right has.
void RuleB1502(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(leftBottom, leftTop), run.Width() - 1_px);
    const auto upperLowerRight = run.Extreme(run.TopHalf(), 30);
    if (const auto stretch = Between(leftTop, upperLowerRight))
        run.PushCount(stretch.ConcavityCount(90, Max(2_px, pen), Bend::Left));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1497, 1498, 1501, 1503 and 1504 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {1497, RuleA3499, CFeatureCount(4).But(Font::Normal, 8).But(Font::Bold, 8)},
    {1498, RuleA3501, 11},
    {1499, RuleB1499, CFeatureCount(4).But(Font::Normal, 8).But(Font::Bold, 8)},
    {1500, RuleB1500, 10},
    {1501, RuleA3509, 12},
    {1502, RuleB1502, 9},
    {1503, RuleA3513, 9},
    {1504, RuleA3515, 11},
};

extern constexpr CDiffTable RulesB1497To1504 = Rows;

}  // namespace Draveth::Rules
