#include "rules/shared/RightPartMeasures.h"
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

// Of a piece at the top of the right part apart from the lower right and the left, of middle height: its dents, how
// its right end lies against its left end, and how it leans.
void RuleA3532(CDiffRun& run) {
    const auto top = run.Extreme(FromTopToLowerRight(run, 614_fx), -50);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (top.SameContour(lowerRight) || top.SameContour(leftmost)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(top);
        if (ContourHeight(piece) < 3_px || ContourHeight(piece) >= 409_fx * run.Height()) {
            run.PushUndefined(3);
        } else {
            const CFixedNumber pieceHeight = ContourHeight(piece);
            run.PushRatio(piece.HullDeviation(NoThreshold), pieceHeight);
            const auto left = piece.ExtremePixel(175);
            const auto right = piece.ExtremePixel(5);
            run.PushRatio(DeltaY(right, left), pieceHeight);
            run.PushRatio(piece.ExtentAlong(135) + 1_px, piece.ExtentAlong(45) + 1_px);
        }
    }
    run.PushPair(Weights);
}

// How far the lower right piece keeps from the lower right corner, and how tall a hole at the upper right of the top
// piece is for its width.
void RuleA3533(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.ContourAt(75).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
    const auto hole = run.ContourAt(-70).LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 358_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), ContourWidth(hole));
    else
        run.PushUndefined();
}

CRightHalfTops PushRightHalfPiecesAndCorner(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto top = run.Extreme(run.RightHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -50);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(leftmost) && !upperRight.SameContour(leftmost) && !upperRight.SameContour(bottom)) {
        const auto piece = ContourOf(upperRight);
        run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece) + 1_px);
    } else {
        run.PushUndefined();
    }
    if (top.SameContour(leftmost))
        run.PushUndefined();
    else
        run.PushFlag(!top.SameContour(upperRight));

    if (top.SameContour(upperRight) && !top.SameContour(leftmost) && !top.SameContour(bottom)) {
        const auto piece = ContourOf(top);
        const auto left = piece.ExtremePixel(170);
        const auto right = piece.ExtremePixel(10);
        const auto pieceBottom = piece.ExtremePixel(90);
        const CFixedNumber pieceHeight = ContourHeight(piece) + 1_px;
        run.PushRatio(DeltaY(pieceBottom, left), pieceHeight);
        const auto upperSide = Between(left, right);
        const auto lowerSide = Between(right, left);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && lowerSide)
            run.PushRatio(lowerSide.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90), pieceHeight);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    PushRightShoulder(run);
    run.PushCount(run.CountContours(2_px));
    return {top, upperRight};
}

// Which of the right half's top and upper right, the leftmost and the bottom are one piece, the dents and the bays of
// the pieces they make, the corner of the upper right quarter, the count of pieces, the width and the bay of the top
// band at the right, the levels of a low piece there, and whether its top and upper right are one low piece.
void RuleA3534(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto [top, upperRight] = PushRightHalfPiecesAndCorner(run);
    run.PushPair(Weights);

    const auto bandLeft = run.Extreme(run.Region(307_fx, 0_fx, 1024_fx, 215_fx), -105);
    const auto topRight = run.Extreme(-55);
    // Never true once there is ink in the band: the whole image then has a farthest pixel too.
    if (!bandLeft || !topRight)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(topRight, bandLeft), pen);
    const auto band = Between(bandLeft, topRight);
    if (band && BoxWidth(band) > 1126_fx * pen)
        run.PushRatio(band.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto topPiece = ContourOf(topRight);
    if (!bandLeft || !bandLeft.SameContour(topRight) || ContourHeight(topPiece) >= 358_fx * run.Height()) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber pieceHeight = Max(ContourHeight(topPiece), 1_px);
        const CImageRect box = topPiece.BoundingRect();
        run.PushRatio(FromTop(box, topPiece.ExtremePixel(-165)), pieceHeight);
        run.PushRatio(FromTop(box, topPiece.ExtremePixel(-10)), pieceHeight);
    }

    for (int copy = 0; copy < 3; ++copy) {
        if (ContourHeight(ContourOf(top)) >= 358_fx * run.Height() ||
            ContourHeight(ContourOf(upperRight)) >= 358_fx * run.Height())
            run.PushUndefined();
        else
            run.PushFlag(top.SameContour(upperRight));
    }
}

// How far down the top of the left strip lies, and how far in from the right the top lies.
void RuleA3535(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkTop(run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -100)), run.Height());
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// Where the upper half's left lies against the left half's top, and the bays from the right and from the left of the
// two sides of the stroke that a ray from the left meets, when it comes out left of the middle and a side reaches no
// further than that row. A lower side deep from the right and flat from the left is the second reading.
void RuleA3537(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);

    const auto strokeLeft = run.HitFromLeft(614_fx);
    const auto strokeRight = run.ExitFromLeft(614_fx);
    const auto lowerSide = Between(strokeRight, strokeLeft);
    if (lowerSide && DeltaY(strokeRight, lowerSide.ExtremePixel(-90)) == 0_fx &&
        DeltaX(run.Center(), strokeRight) > 0_fx) {
        if (lowerSide.ConcavityDepth(0, Bend::Right) > Max(2_px, pen) &&
            lowerSide.ConcavityDepth(180, Bend::Right) == 0_fx)
            return run.SecondWins();
        run.PushRatio(lowerSide.MaxConcavityDepth(0) - lowerSide.MaxConcavityDepth(180), pen);
    } else {
        run.PushUndefined();
    }

    const auto upperSide = Between(strokeLeft, strokeRight);
    if (upperSide && DeltaY(upperSide.ExtremePixel(90), strokeRight) == 0_fx &&
        DeltaX(run.Center(), strokeRight) > 0_fx)
        run.PushRatio(upperSide.MaxConcavityDepth(0) - upperSide.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How low a hole of the lower right piece begins and how tall one is, and of a low top piece its dents over a pixel,
// the bay in its bottom and how far in from its left its lower left lies.
void RuleA3538(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerPiece = ContourOf(run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -77));
    const auto middleHole = lowerPiece.LargestChildContourInRect(run.Region(256_fx, 235_fx, 1024_fx, 768_fx));
    if (middleHole)
        run.PushRatio(run.FromInkTop(middleHole.BoundingRect().TopLeft()), run.Height());
    else
        run.PushUndefined();
    const auto lowerHole = lowerPiece.LargestChildContourInRect(run.Region(256_fx, 215_fx, 1024_fx, 1024_fx));
    if (lowerHole)
        run.PushRatio(ContourHeight(lowerHole), run.Height());
    else
        run.PushUndefined();

    const auto piece = run.ContourAt(-70);
    if (ContourHeight(piece) >= 512_fx * run.Height()) {
        run.PushUndefined(3);
        return;
    }
    run.PushRatio(piece.HullDeviation(1024_fx), run.PenWidth());
    const auto bottom = Between(piece.ExtremePixel(10), piece.ExtremePixel(170));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), Max(ContourHeight(piece), 1_px));
    else
        run.PushUndefined();
    run.PushRatio(FromLeft(piece.BoundingRect(), piece.ExtremePixel(110)), Max(ContourWidth(piece), 1_px));
}

constexpr CDiffSlot Rows[] = {
    {3531, OwnRasterThenDistances}, {3532, RuleA3532, 7},  {3533, RuleA3533, 7},
    {3534, RuleA3534, 18},          {3535, RuleA3535, 7},  {3536, SecondRasterThenDistances},
    {3537, RuleA3537, 8},           {3538, RuleA3538, 12},
};

extern constexpr CDiffTable RulesA3531To3538 = Rows;

}  // namespace Draveth::Rules
