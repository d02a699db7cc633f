#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

namespace {

/// The hull of a piece, how far its left side lies below its right and the bay of its underside, in its height.
void PushPieceShape(CDiffRun& run, const CConnectedContour& piece) {
    const CFixedNumber height = ContourHeight(piece);
    run.PushRatio(piece.HullDeviation(NoThreshold), height);
    const auto right = piece.ExtremePixel(0);
    const auto left = piece.ExtremePixel(180);
    run.PushRatio(DeltaY(left, right), height + 1_px);
    if (const auto underside = Between(right, left))
        run.PushRatio(underside.MaxConcavityDepth(-90), Height(underside.BoundingRect()) + 1_px);
    else
        run.PushUndefined();
}

}  // namespace

CContourPixel PushRightTopCorners(CDiffRun& run) {
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 614_fx), -50);
    const auto lowerRight = run.Extreme(60);
    const auto left = run.Extreme(180);
    if (rightTop.SameContour(lowerRight) || rightTop.SameContour(left)) {
        run.PushUndefined(4);
        return lowerRight;
    }
    const auto piece = ContourOf(rightTop);
    const CFixedNumber height = ContourHeight(piece);
    if (height < 3_px || height >= run.Height() * 307_fx) {
        run.PushUndefined(4);
        return lowerRight;
    }
    const auto pieceLeft = piece.ExtremePixel(175);
    const auto pieceRight = piece.ExtremePixel(5);
    const auto pieceTop = piece.ExtremePixel(-90);
    const auto underside = Between(pieceRight, pieceLeft);
    run.PushRatio(piece.HullDeviation(NoThreshold), height);
    if (underside)
        run.PushRatio(underside.MaxConcavityDepth(-90), height);
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(pieceLeft, pieceRight) + 1_px, height);
    run.PushRatio(DeltaX(pieceTop, pieceLeft) + 1_px, ContourWidth(piece));
    return lowerRight;
}

void PushUpperRightAndOtherPieces(CDiffRun& run, COthersOf othersOf) {
    const int pieces = run.CountContours(3_px);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    const bool joined = upperRight.SameContour(lowerRight) || upperRight.SameContour(left);
    if (joined)
        run.PushUndefined(3);
    else
        PushPieceShape(run, ContourOf(upperRight));
    if (pieces == 3 && joined) {
        const auto others = othersOf(ContourOf(left));
        // Never true: three outer contours were counted, so at least two are not that of the left.
        if (!others) {
            run.PushUndefined(3);
        } else if (const auto otherTop = others.ExtremePixel(-80); otherTop.SameContour(lowerRight)) {
            run.PushUndefined(3);
        } else {
            PushPieceShape(run, ContourOf(otherTop));
        }
    } else {
        run.PushUndefined(3);
    }
    if (pieces < 3 && joined) {
        const auto rightTop = run.Extreme(run.RightHalf(), -60);
        const int steps = run.PenWidth() < 5_px ? 5 : 8;
        run.PushRatio(DeltaX(rightTop.Next(steps), rightTop), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// The shape of the upper right piece when it stands apart; with three pieces the shape of the other piece's top; with
// fewer, how far the contour runs on from the right top.
void RuleA3470(CDiffRun& run) {
    PushUpperRightAndOtherPieces(run, OtherOuterContours);
    run.PushPair(DistancesThenWeights);
}

// The corners of a low right top piece, the step over a large right hole, then whether the right top's piece holds a
// hole high up, where its lower left lies and the bay of a tall, middling piece's left side.
void RuleA3471(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const auto lowerRight = PushRightTopCorners(run);
    PushStepOverHole(run, lowerRight);
    run.PushPair(DistancesThenWeights);
    const auto piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -87));
    run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 921_fx, 440_fx))));
    if (ContourHeight(piece) >= run.Height() * 358_fx || ContourHeight(piece) <= 2_px)
        run.PushUndefined();
    else
        run.PushRatio(FromTop(piece.BoundingRect(), piece.ExtremePixel(165)), ContourHeight(piece));
    const auto pieceTop = piece.ExtremePixel(-100);
    const auto pieceLowerLeft = piece.ExtremePixel(150);
    const auto side = Between(pieceLowerLeft, pieceTop);
    if (ContourHeight(piece) > run.Height() * 563_fx && ContourWidth(piece) < run.Width() * 665_fx &&
        ContourWidth(piece) > run.Width() * 307_fx && side && side.ConcavityDepth(0, Bend::Left) > run.Width() * 102_fx)
        run.PushRatio(side.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the upper lower right stands from the lowest, and where a hole of that piece stands against the right.
void RuleA3472(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperLowerRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const auto lowerRight = run.Extreme(70);
    run.PushRatio(DeltaX(upperLowerRight, lowerRight), run.Width());
    const auto bottomRight = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), 77);
    const auto hole =
        ContourOf(upperLowerRight).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 2_px) {
        run.PushRatio(Pixels(CPlace(bottomRight).X() - hole.BoundingRect().right), run.Width());
        run.PushRatio(hole.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// A low right top piece's corner and width, how far its top reaches right, and the lower right's margin, in pen
// widths.
void RuleA3473(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -75);
    const auto piece = ContourOf(rightTop);
    if (ContourHeight(piece) >= run.Height() * 358_fx) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(piece.DistanceToPoint(piece.BoundingRect().PointAtFraction(1024_fx, 1024_fx)), run.PenWidth());
        run.PushRatio(ContourWidth(piece), run.PenWidth());
    }
    const auto topRight = piece.ExtremePixelInRect(35, run.Region(0_fx, 0_fx, 1024_fx, 215_fx));
    if (const auto top = Between(rightTop, topRight))
        run.PushRatio(FromRight(top.BoundingRect(), rightTop), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.PenWidth());
}

// The shape of the right top's piece when it stands apart; when it joins the lower right or the left in few pieces, a
// short way out of the ink without a high hole makes the first reading win, and a hole with the left the second.
void RuleA3474(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);
    const auto left = run.Extreme(180);
    const bool joined = rightTop.SameContour(lowerRight) || rightTop.SameContour(left);
    if (joined) {
        run.PushUndefined(4);
    } else {
        const auto piece = ContourOf(rightTop);
        const CFixedNumber height = ContourHeight(piece);
        const auto pieceLeft = piece.ExtremePixel(170);
        const auto pieceRight = piece.ExtremePixel(10);
        const auto pieceBottom = piece.ExtremePixel(90);
        const auto underside = Between(pieceRight, pieceLeft);
        run.PushRatio(piece.HullDeviation(NoThreshold), height);
        run.PushFlag(piece.HasHoles());
        run.PushRatio(DeltaY(pieceBottom, pieceLeft), height + 1_px);
        if (underside && height > 1_px)
            run.PushRatio(underside.ChordDeviationPos(), height);
        else
            run.PushUndefined();
    }
    CFixedNumber highHole = Unmeasured;
    if (joined && run.CountContours(2_px) <= 2) {
        const auto exit = run.Exit(rightTop, 110);
        // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
        if (exit) {
            const CFixedNumber reach = Distance(rightTop, exit);
            const auto hole = ContourOf(rightTop).LargestChildContourInRect(FromTopToRightSide(run, 409_fx, 337_fx));
            if (!hole && reach <= Min(10_px, run.PenWidth() * 1536_fx) && !run.IsItalic())
                return run.FirstWins();
            if (hole && ContourHeight(hole) > 1_px && rightTop.SameContour(left) && !rightTop.SameContour(lowerRight))
                return run.SecondWins();
            highHole = hole && ContourHeight(hole) > 2_px ? 1_px : 0_px;
        }
    }
    if (!run.IsBold())
        run.PushPlain(highHole);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3470, RuleA3470, 14},
    {3471, RuleA3471, 15},
    {3472, RuleA3472, 8},
    {3473, RuleA3473, 9},
    {3474, RuleA3474, CFeatureCount(9).But(Font::Bold, 8)},
};

extern constexpr CDiffTable RulesA3470To3474 = Rows;

}  // namespace Draveth::Rules
