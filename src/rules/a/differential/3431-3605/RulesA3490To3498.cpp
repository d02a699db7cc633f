#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

namespace {

/// Where the bottom of the stroke that a ray from the right crosses past the middle lies: how much the stretch around
/// the pixel met upwards from halfway across that stroke climbs, and its bay from above, in its widths.
void PushFootUnderRightStroke(CDiffRun& run) {
    const CImagePoint origin = run.ImageRect().RightSide().PointAt(614_fx);
    const auto strokeRight = run.Hit(origin, 180);
    const auto strokeLeft = run.Exit(origin, 180);
    // Never true once the ray meets ink: the frame keeps paper all round the ink, so the ray comes out of it.
    if (!strokeRight || !strokeLeft)
        return run.PushUndefined(2);
    if (DeltaX(strokeLeft, run.Center()) <= 0_fx)
        return run.PushUndefined(2);
    const auto above = run.Hit(Segment(strokeRight, strokeLeft).PointAt(512_fx), -90);
    if (!above)
        return run.PushUndefined(2);
    const int stepsOn = run.IsBold() || run.IsItalic() ? 3 : 4;
    const auto before = above.Prev(3);
    const auto after = above.Next(stepsOn);
    const auto around = Between(before, after);
    if (!around)
        return run.PushUndefined(2);
    run.PushRatio(DeltaY(before, after), BoxWidth(around) + 1_px);
    run.PushRatio(around.MaxConcavityDepth(-90), BoxWidth(around) + 1_px);
}

}  // namespace

void PushTopPieceOrFootOfRightStroke(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -10);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (!top.SameContour(lowerRight) && !top.SameContour(leftmost)) {
        const auto piece = ContourOf(top);
        if (ContourHeight(piece) >= 409_fx * run.Height() || ContourHeight(piece) <= 1_px) {
            run.PushUndefined(2);
        } else {
            run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece));
            const auto pieceBottom = Between(piece.ExtremePixel(0), piece.ExtremePixel(180));
            if (pieceBottom)
                run.PushRatio(pieceBottom.MaxConcavityDepth(-90), ContourHeight(piece));
            else
                run.PushUndefined();
        }
    } else if (!top.SameContour(leftmost)) {
        run.PushUndefined(2);
    } else {
        PushFootUnderRightStroke(run);
    }
    run.PushUndefined();
}

// The dents and the bottom bay of a low piece at the top apart from the right and the left, or where it joins the left,
// the foot under the stroke that a ray from the right crosses; then the bay from the right of a wide upper right
// corner, and the shape of a small piece at the top of the right part.
void RuleA3490(CDiffRun& run) {
    PushTopPieceOrFootOfRightStroke(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto cornerLow = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 440_fx), 75);
    const auto cornerHigh = run.Extreme(run.Region(890_fx, 0_fx, 1024_fx, 440_fx), -35);
    const auto corner = Between(cornerHigh, cornerLow);
    if (corner && BoxWidth(corner) > 512_fx * run.Width())
        run.PushRatio(corner.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const auto piece = ContourOf(run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -75));
    if (ContourWidth(piece) >= 716_fx * run.Width() || ContourHeight(piece) >= 512_fx * run.Height() ||
        ContourHeight(piece) <= 2_px) {
        run.PushUndefined(4);
        return;
    }
    const CImageRect box = piece.BoundingRect();
    run.PushRatio(FromTop(box, piece.ExtremePixel(165)), ContourHeight(piece));
    run.PushRatio(FromLeft(box, piece.ExtremePixel(110)), Max(ContourWidth(piece), 1_px));
    const auto pieceTop = Between(piece.ExtremePixel(-170), piece.ExtremePixel(-10));
    if (pieceTop)
        run.PushRatio(pieceTop.ConcavityDepth(-90, Bend::Right), ContourHeight(piece));
    else
        run.PushUndefined();
    const auto pieceBottom = Between(piece.ExtremePixel(10), piece.ExtremePixel(170));
    if (pieceBottom)
        run.PushFlag(pieceBottom.ConcavityDepth(-90, Bend::Left) > 1_px);
    else
        run.PushUndefined();
}

// How far in from the left the top lies.
void RuleA3491(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-85)), run.Width());
}

// The bay from above in the bottom of the lower right piece when it is narrow, and how far the lower half's right, the
// right half's bottom and the right of the lower part lie inside the ink, in pen widths.
void RuleA3493(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto piece = ContourOf(run.Extreme(70));
    if (ContourWidth(piece) >= 716_fx * run.Width()) {
        run.PushUndefined();
    } else {
        const auto bottom = Between(piece.ExtremePixel(30), piece.ExtremePixel(150));
        if (bottom)
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), 1_px);
        else
            run.PushUndefined();
    }
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), 10)), pen);
    run.PushRatio(run.FromInkRight(run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 80)), pen);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx), -5)), pen);
}

// The bay under the top of the right half, and of a piece at its upper right apart from the left and from the lower
// right, how high its two top ends lie against its middle and how it leans; the count of pieces.
void RuleA3494(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftmost = run.Extreme(180);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto upperLeft = run.Extreme(run.RightHalf(), -120);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), pen);
    else
        run.PushUndefined();

    const auto lowerRight = run.Extreme(run.BottomHalf(), 0);
    if (upperRight.SameContour(leftmost) || lowerRight.SameContour(upperRight)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(upperRight);
        run.PushRatio(DeltaY(piece.ExtremePixel(-10), piece.OuterRect().Center()), pen);
        run.PushRatio(DeltaY(piece.ExtremePixel(-170), piece.OuterRect().Center()), pen);
        run.PushRatio(piece.ExtentAlong(45) + 1_px, piece.ExtentAlong(135) + 1_px);
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(DistancesThenWeights);
}

// How far the top lies inside the ink's right and right of the right part's top, whether the two are one piece, and
// the bay between them.
void RuleA3495(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = run.Extreme(-77);
    const auto rightPartTop = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -110);
    run.PushRatio(run.FromInkRight(top), run.Width());
    run.PushRatio(DeltaX(top, rightPartTop), run.Width());
    run.PushFlag(top.SameContour(rightPartTop));
    const auto between = Between(rightPartTop, top);
    if (between)
        run.PushRatio(between.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// Four pieces, the top, the upper right and the bottom of the right half and the leftmost, all apart, are the first
// reading. Otherwise which of them are one, the dents and the bays of the pieces they make, and where the corner of
// the upper right quarter lies against the right part's top.
void RuleA3496(CDiffRun& run) {
    if (SettleByRightHalfPieces(run))
        return;
    if (run.IsBold())
        run.PushPair(Weights);
    if (run.IsNormal()) {
        run.PushCount(run.CountContours(2_px));
        run.PushPair(DistancesAroundPairScore);
    }
}

// How far right of the top of the right part's top band the top lies, and whether they are one piece.
void RuleA3497(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    const auto top = run.Extreme(-75);
    const auto bandTop = run.Extreme(run.Region(358_fx, 0_fx, 1024_fx, 153_fx), -110);
    if (!top || !bandTop) {
        run.PushUndefined(2);
        return;
    }
    run.PushRatio(DeltaX(top, bandTop), run.Width());
    run.PushFlag(top.SameContour(bandTop));
}

// How far inside its box's right the bottom of the stretch down the lower right lies and its bay from above, in pen
// widths, and how far left of the top's right end its left end lies.
void RuleA3498(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    PushLowerRightStretch(run);
    run.PushRatio(DeltaX(run.Extreme(-97), run.Extreme(-80)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {3490, RuleA3490, 13},
    {3491, RuleA3491, 8},
    {3492, DistancesThenSecondRaster},
    {3493, RuleA3493, 9},
    {3494, RuleA3494, 12},
    {3495, RuleA3495, 9},
    {3496, RuleA3496, CFeatureCount(5).But(Font::Bold, 9).But(Font::Normal, 10)},
    {3497, RuleA3497, 9},
    {3498, RuleA3498, 10},
};

extern constexpr CDiffTable RulesA3490To3498 = Rows;

}  // namespace Draveth::Rules
