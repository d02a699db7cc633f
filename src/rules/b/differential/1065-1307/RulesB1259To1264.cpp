#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3020, RuleA3027;
void PushStrokeFromLeftMiddle(CDiffRun& run);
void PushTopPieceHullAndBay(CDiffRun& run, const CContourPixel& rightTop, const CContourPixel& rightBottom);

// Where a ray from the middle of the left side enters and leaves the first stroke, and the bays of that stroke: the
// opening of module A's 3025.
void RuleB1260(CDiffRun& run) {
    PushStrokeFromLeftMiddle(run);
}

// The bays and the lean of the outline from the top half down to the top of the bottom half, in pens. A small piece
// at the top of the right half, standing clear above a tall piece at its bottom, is the first reading.
void RuleB1262(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -30);
    const auto bottomTop = run.Extreme(run.BottomHalf(), -80);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(180);
    if (!rightTop.SameContour(rightBottom) && !leftmost.SameContour(rightTop)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CConnectedContour lowerPiece = ContourOf(rightBottom);
        if (ContourHeight(upperPiece) > 2_px && ContourHeight(upperPiece) < run.Height() * 307_fx &&
            ContourHeight(lowerPiece) > run.Height() * 614_fx &&
            DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 1_px)
            return run.FirstWins();
    }
    if (const auto side = Between(top, bottomTop)) {
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(side.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(DeltaX(top, bottomTop), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// The bay and the lean of the outline from the top half down to the top of the bottom half, the bay from the right
// down the right half, and the bays of the stroke that a ray from the middle of the right side cuts out, in pens. A
// small piece at the top of the right half, above the piece at its bottom, is the first reading.
void RuleB1263(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(180);
    const auto top = run.Extreme(run.TopHalf(), -30);
    const auto bottomTop = run.Extreme(run.BottomHalf(), -80);
    const auto strokeIn = run.HitFromRight(512_fx);
    const auto strokeOut = run.ExitFromRight(512_fx);
    if (!rightTop.SameContour(rightBottom) && !rightTop.SameContour(leftmost)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CConnectedContour lowerPiece = ContourOf(rightBottom);
        if (ContourHeight(upperPiece) > 2_px && ContourHeight(upperPiece) < run.Height() * 307_fx &&
            DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 0_fx)
            return run.FirstWins();
    }
    if (const auto side = Between(top, bottomTop)) {
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaX(top, bottomTop), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (const auto rightSide = Between(rightTop, bottomTop))
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto stroke = Between(strokeIn, strokeOut))
        run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Where the top and the bottom of the right half lie on different pieces, the hull of the top one and the bay from
// above between its sides, in pens.
void RuleB1264(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    PushTopPieceHullAndBay(run, rightTop, rightBottom);
    run.PushPair(DistancesThenWeights);
}

// Slots 1259 and 1261 have descriptions of their own, which ask what the rules of module A bound to them measure; they
// are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1259, RuleA3020, 10}, {1260, RuleB1260, 11}, {1261, RuleA3027, 9},
    {1262, RuleB1262, 10}, {1263, RuleB1263, 11}, {1264, RuleB1264, 9},
};

extern constexpr CDiffTable RulesB1259To1264 = Rows;

}  // namespace Draveth::Rules
