#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The lower left stroke: its place, its bays and the straight stretch of the left side over it, a flat bottom under a
// low stem settling the pair; then the top, the upper right, the lower right piece and the tips of the left side.
void RuleA2179(CDiffRun& run) {
    const auto leftLow = run.Extreme(run.Rows(0_fx, 788_fx), 100);
    const auto leftHigh = run.Extreme(run.Rows(215_fx, 1024_fx), -100);
    const auto leftSide = Between(leftLow, leftHigh);
    const auto lowerRight = run.Extreme(50);
    const auto bottom = Between(lowerRight, leftLow);
    run.PushPair(DistancesThenWeights);
    if (bottom) {
        const CImageRect bottomBox = bottom.BoundingRect();
        run.PushFlag(FromLeft(bottomBox, bottom.ExtremePixel(100)) / run.PenWidth() > 307_fx);
        const auto bottomLeft = bottom.ExtremePixel(165);
        run.PushRatio(run.FromInkBottom(bottomLeft), run.Height());
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
        run.PushRatio(bottom.ConcavityDepth(180, Bend::Right), run.Width());
        if (!leftSide) {
            run.PushUndefined();
        } else {
            const CImagePoint tangent = leftSide.VerticalTangent(102_fx).origin;
            if (!tangent.IsDefined()) {
                run.PushUndefined();
            } else {
                run.PushRatio(FromLeft(bottomBox, tangent), run.PenWidth());
                if (!run.IsItalic()) {
                    const auto lowLeft = run.Extreme(run.Columns(0_fx, 358_fx), 90);
                    const auto topRight = run.Extreme(run.Rows(0_fx, 358_fx), -10);
                    if (FromLeft(bottomBox, tangent) > Max(1_px, 716_fx * run.PenWidth()) &&
                        DeltaY(lowLeft, bottomLeft) < 307_fx * run.PenWidth() &&
                        run.FromInkTop(topRight) >= 215_fx * run.PenWidth())
                        return run.FirstWins();
                }
            }
        }
    } else {
        run.PushUndefined(5);
    }

    const auto upperRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 307_fx), 70);
    const auto top = Between(run.Extreme(-100), upperRight);
    if (top) {
        run.PushRatio(FromTop(top.BoundingRect(), top.ExtremePixel(-5)), run.PenWidth());
        const auto bayBottom = top.ConcavityPixel(90, Bend::Left);
        if (bayBottom && top.ConcavityCount(90, 512_fx, Bend::Left) == 1 &&
            top.ConcavityDepth(90, Bend::Left) < 307_fx * run.Height())
            run.PushRatio(run.FromInkLeft(bayBottom), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto rightUpper = run.Extreme(run.Rows(0_fx, 563_fx), 70);
    const auto rightTop = run.Extreme(run.Rows(0_fx, 358_fx), -75);
    run.PushRatio(DeltaX(rightUpper, rightTop), run.PenWidth());
    const auto lowerLeft = run.Extreme(120);
    const auto lowRight = run.Extreme(55);
    if (lowerLeft.SameContour(lowRight)) {
        run.PushUndefined();
    } else {
        const auto piece = ContourOf(lowRight);
        const auto pieceRight = piece.ExtremePixelInRect(30, piece.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 563_fx));
        run.PushRatio(DeltaX(pieceRight, piece.ExtremePixel(-70)), run.Width());
    }

    if (leftSide && leftSide.ChordDeviationPos() < 512_fx * run.PenWidth()) {
        const auto leftLowest = run.Extreme(run.Columns(0_fx, 440_fx), 110);
        run.PushRatio(DeltaY(leftLowest, run.Extreme(165)), run.PenWidth());
        const auto leftBottom = run.Extreme(run.Columns(0_fx, 378_fx), 77);
        const auto foot = Between(leftBottom, leftLow);
        const CImagePoint tangent = leftSide.VerticalTangent(102_fx).origin;
        if (!tangent.IsDefined() || !foot) {
            run.PushUndefined(2);
        } else {
            run.PushRatio(DeltaX(tangent, leftLowest), run.Width());
            const auto footTip = foot.ConcavityPixel(180, Bend::Right);
            if (footTip && !run.IsItalic())
                run.PushRatio(DeltaX(tangent, footTip), run.Width());
            else
                run.PushUndefined();
        }
        const auto lowerSide = Between(leftBottom, leftHigh);
        const auto sideTip = lowerSide ? lowerSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
        if (lowerSide && lowerSide.ConcavityCount(180, 512_fx, Bend::Right) == 1 &&
            Pixels(lowerSide.ConcavityOpening(180, Bend::Right)) < 307_fx * run.Height() && sideTip &&
            tangent.IsDefined() && DeltaX(tangent, sideTip) >= 1_px)
            run.PushRatio(FromBottom(lowerSide.BoundingRect(), sideTip), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
}

// Two small marks over a tall piece are the second reading; a mark over both halves is measured by its bay; for one
// piece the bays of the top, a deep bay under the top settling the pair either way with the bay above.
void RuleA2180(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto bottom = run.Extreme(90);
    const auto leftPiece = ContourOf(leftTop);
    const auto rightPiece = ContourOf(rightTop);
    const auto lowPiece = ContourOf(bottom);
    const int pieces = run.CountContours(1_px);
    if (!leftTop.SameContour(rightTop) && !leftTop.SameContour(bottom) && !rightTop.SameContour(bottom) &&
        pieces == 3 && Pixels(leftPiece.ContourHeight()) < 307_fx * run.Height() &&
        Pixels(rightPiece.ContourHeight()) < 307_fx * run.Height() &&
        Pixels(lowPiece.ContourHeight()) > 614_fx * run.Height() &&
        lowPiece.ExtremePixel(-90).Point().Y() > leftPiece.ExtremePixel(90).Point().Y() &&
        lowPiece.ExtremePixel(-90).Point().Y() > rightPiece.ExtremePixel(90).Point().Y())
        return run.SecondWins();
    if (leftTop.SameContour(rightTop) && !leftTop.SameContour(bottom) && pieces == 2 &&
        Pixels(leftPiece.ContourHeight()) < 307_fx * run.Height() &&
        Pixels(lowPiece.ContourHeight()) > 614_fx * run.Height()) {
        const auto markTop = Between(leftPiece.ExtremePixel(-150), leftPiece.ExtremePixel(-30));
        if (markTop)
            run.PushRatio(markTop.ConcavityDepth(90, Bend::Left), Pixels(leftPiece.ContourHeight()));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushCount(pieces);
    if (pieces == 1) {
        const CImageRect upperHalf = run.TopHalf();
        const auto upperLeft = run.Extreme(upperHalf, 100);
        const auto upperRight = run.Extreme(upperHalf, 80);
        const auto top = Between(upperLeft, upperRight);
        const auto underTop = Between(upperRight, upperLeft);
        if (top && top.MaxConcavityDepth(90) < 256_fx * run.Height())
            run.PushRatio(top.ConcavityDepth(180, Bend::Left) + top.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
        else
            run.PushUndefined();
        if (underTop && underTop.MaxConcavityDepth(-90) > 0_fx)
            run.PushRatio(underTop.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
        else
            run.PushUndefined();
        // Never false for top: the stretch back between the same two pixels is defined just when underTop is.
        if (underTop && underTop.ConcavityDepth(-90, Bend::Left) > 614_fx * run.Height() && top &&
            top.ConcavityDepth(90, Bend::Left) == 0_fx)
            return run.FirstWins();
        if (underTop && underTop.ConcavityDepth(-90, Bend::Left) < 256_fx * run.Height() &&
            underTop.ConcavityDepth(-90, Bend::Left) > 1_px &&
            // Never false for top: the stretch back between the same two pixels is defined just when underTop is.
            underTop.ConcavityPixel(-90, Bend::Left).Point().X() > run.Center().X() && top &&
            top.ConcavityDepth(90, Bend::Left) > 614_fx * run.Height())
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The bay facing right on the lower left, and the bay facing left on the lower right.
void RuleA2181(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerLeftTop = run.Extreme(run.Region(0_fx, 512_fx, 512_fx, 1024_fx), -135);
    const auto lowerLeft = Between(run.Extreme(135), lowerLeftTop);
    run.PushNumber(BayRatio(lowerLeft, 0, run.PenWidth()));
    const auto lowerRightTop = run.Extreme(run.Rows(512_fx, 1024_fx), -35);
    const auto lowerRight = Between(lowerRightTop, run.Extreme(35));
    run.PushNumber(BayRatio(lowerRight, 180, run.PenWidth()));
}

// The bay in the top, how far the left half's lower right lies right of the first stroke from the left, and how far
// the upper right lies right of the first ink from the right, in pens.
void RuleA2182(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto top = Between(leftTop, rightTop);
    const auto rightEntry = run.HitFromRight(512_fx);
    const auto leftLowerRight = run.Extreme(run.LeftHalf(), 60);
    const auto leftEntry = run.HitFromLeft(512_fx);
    const auto leftExit = run.ExitFromLeft(512_fx);
    run.PushNumber(BayRatio(top, 90, pen));
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (leftEntry && leftExit && leftExit.Point().X() < run.Center().X())
        run.PushRatio(DeltaX(leftLowerRight, leftExit), pen);
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    if (rightEntry)
        run.PushRatio(DeltaX(upperRight, rightEntry), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2179, RuleA2179, 20},
    {2180, RuleA2180, 8},
    {2181, RuleA2181, 9},
    {2182, RuleA2182, 7},
};
extern constexpr CDiffTable RulesA2179To2182 = Rows;

}  // namespace Draveth::Rules
