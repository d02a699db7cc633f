#include "rules/shared/LeftPieceAndStrokeGap.h"
#include "rules/shared/RightPieces.h"

namespace Draveth::Rules {

namespace {

/// The right part of the image from a fraction of its top side down to the bottom right corner.
CImageRect RightPartFrom(const CDiffRun& run, CFixedNumber fraction) {
    const CImageRect rect = run.ImageRect();
    return CImageRect::FromPoints(rect.TopSide().PointAt(fraction), rect.BottomRight());
}

}  // namespace

/// The hull of the upper right arc where its bay is shallow, how high the right part's upper left lies, the bulge of
/// the right half, and how far in from the right a ray meets ink. Gives the arc.
CSingleContourPart PushUpperRightArcAndSide(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(45);
    const auto rightPartLeft = run.Extreme(RightPartFrom(run, 614_fx), 135);
    const auto upperArc = Between(upperRight, rightPartLeft);
    if (upperArc && upperArc.MaxConcavityDepth(-90) < 2 * pen)
        run.PushRatio(upperArc.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();

    const auto widerPartLeft = run.Extreme(RightPartFrom(run, 409_fx), 135);
    run.PushRatio(DeltaY(upperRight, widerPartLeft), run.Width());

    const auto halfTop = run.Extreme(run.RightHalf(), -70);
    const auto halfBottom = run.Extreme(run.RightHalf(), 70);
    const auto rightHalfArc = Between(halfTop, halfBottom);
    if (rightHalfArc)
        run.PushRatio(rightHalfArc.ChordDeviationNeg(), pen);
    else
        run.PushUndefined();

    const auto hit = run.HitFromRight(716_fx);
    if (!hit)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(hit, halfBottom), run.Width());
    return upperArc;
}

// The hull and the bay of the upper right arc, how high the right part's upper left lies, the bulge of the right
// half, how far in from the right a ray meets ink, and a hole of the lower right, which within a pen width of the
// upper right corner is the first reading.
void RuleA2980(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperArc = PushUpperRightArcAndSide(run);
    run.PushPair(DistancesThenScore);

    const auto piece = run.ContourAt(0);
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 215_fx) {
        const CFixedNumber gap = hole.DistanceToPoint(CPlace(piece.ExtremePixel(45))) / pen;
        run.PushNumber(gap);
        if (gap <= 1024_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    if (upperArc && BoxHeight(upperArc) < run.Height() * 215_fx)
        run.PushRatio(upperArc.ConcavityDepth(-90, Bend::Left), pen);
    else
        run.PushUndefined();
}

// The bay of the right side, and the height of a hole in the lower right.
void RuleA2981(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();

    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(317_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole && ContourWidth(hole) > 1_px)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

// How far the bottom right of the left piece lies from its lower right, unless that piece is nearly as wide as the
// image.
void RuleA2982(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftPiece = run.ContourAt(170);
    const auto lowerRight = leftPiece.ExtremePixelInRect(70, run.Region(0_fx, 0_fx, 1024_fx, 716_fx));
    if (ContourWidth(leftPiece) >= run.Width() * 665_fx || !lowerRight)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(leftPiece.ExtremePixel(-85), lowerRight), run.PenWidth());
}

// The bay of a tall left piece, the strokes that a ray from the left meets halfway down, the bay of the upper left,
// how far a low ray from the left comes out against the top, and how far in the top left begins.
void RuleA2983(CDiffRun& run) {
    PushLeftPieceBay(run, -100, run.Width());
    PushLeftStrokeGap(run, run.PenWidth(), run.Width());
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto upperLeft = Between(run.Extreme(-100), run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -70));
    if (upperLeft && BoxHeight(upperLeft) < run.Height() * 665_fx)
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto lowExit = run.ExitFromLeft(768_fx);
    const auto nearTop = run.Extreme(-87);
    if (!lowExit || run.FromInkLeft(lowExit) >= run.Width() * 307_fx ||
        run.FromInkLeft(nearTop) >= run.Width() * 665_fx)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(nearTop, lowExit), run.Width());

    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 133_fx), -10);
    if (!topLeft || run.FromInkLeft(topLeft) >= run.Width() * 563_fx)
        run.PushUndefined();
    else
        run.PushRatio(run.FromInkLeft(topLeft), run.Width());
}

/// For two pieces, the right part's lower right apart from the leftmost: where the lower piece's middle lies from
/// the left piece's rightmost, and the hull and the bay of the lower piece's top, in pens; then the count of pieces.
void PushRightPiecesApart(CDiffRun& run, const CRightPieces& found) {
    const CFixedNumber pen = run.PenWidth();
    if (!found.leftmost.SameContour(found.lowerRight) && found.pieces == 2) {
        const auto leftPiece = ContourOf(found.leftmost);
        const auto& lowerPiece = found.lowerPiece;
        run.PushRatio(DeltaX(lowerPiece.BoundingRect().Center(), leftPiece.ExtremePixel(0)), ContourWidth(lowerPiece));
        const auto lowerTop = Between(lowerPiece.ExtremePixel(-150), lowerPiece.ExtremePixel(-30));
        if (lowerTop) {
            run.PushRatio(lowerTop.HullDeviation(Bend::Right), pen);
            run.PushRatio(lowerTop.ConcavityDepth(90, Bend::Left), pen);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushCount(run.CountContours(1_px));
}

// How high the right part's upper right lies against the left half's top, a right piece against the left one, the
// count of pieces and a hole of the lower right. A right piece apart from the left one, or a short one of them, is
// the second reading.
void RuleA2984(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    CRightPieces found;
    if (SettleByRightPieces(run, found))
        return;
    PushRightPiecesApart(run, found);
    run.PushPair(WeightsThenDistances);

    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -90);
    const auto hole = run.ContourAt(35).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > run.Height() * 307_fx)
        run.PushRatio(Pixels(hole.BoundingRect().top - CPlace(rightTop).Y()), pen);
    else
        run.PushUndefined();
}

// Whether a hole of the lower right comes within a pen width of the right side, how far below the top it begins,
// how far the bottom lies left of the right side, and how far the right piece keeps from its lower right corner.
void RuleA2985(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto rightSide = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), 50);
    const auto hole = ContourOf(rightSide).LargestChildContourInRect(run.Region(307_fx, 215_fx, 1024_fx, 1024_fx));
    const bool tallHole = hole && ContourHeight(hole) > run.Height() * 215_fx;
    if (tallHole)
        run.PushFlag(hole.DistanceToPoint(CPlace(rightSide)) / run.PenWidth() < 1024_fx);
    else
        run.PushUndefined();
    if (tallHole) {
        const CImageRect holeBox = hole.BoundingRect();
        const auto above = run.Hit(CImagePoint::Make(holeBox.Center().x, run.ImageRect().top), 90);
        // Never true: the ray runs down a column of the hole's box from the paper above the ink, and the ink round the
        // hole crosses every such column.
        if (!above)
            run.PushUndefined();
        else
            run.PushRatio(Pixels(holeBox.top - CPlace(above).Y()), run.PenWidth());
    } else {
        run.PushUndefined();
    }

    const auto bottom = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -70);
    const auto right = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 77);
    run.PushRatio(DeltaX(bottom, right), run.Width());
    const auto rightPiece = ContourOf(right);
    if (ContourWidth(rightPiece) >= run.Width() * 665_fx)
        run.PushUndefined();
    else
        run.PushRatio(DistanceToBoxPoint(rightPiece, 1024_fx, 1024_fx), run.Width());
}

// How far below the right top a hole of the lower right begins, whether the upper right piece is small, and whether
// the upper right has a hole.
void RuleA2986(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowerHole = run.ContourAt(50).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    const CImageRect rightBand = run.Region(716_fx, 0_fx, 1024_fx, 1024_fx);
    const auto rightTop = run.Extreme(rightBand, -90);
    if (lowerHole)
        run.PushRatio(Pixels(lowerHole.BoundingRect().top - CPlace(rightTop).Y()), run.Height());
    else
        run.PushUndefined();

    const auto upperRightPiece = ContourOf(run.Extreme(rightBand, -77));
    if (lowerHole)
        run.PushFlag(ContourHeight(upperRightPiece) < run.Height() * 358_fx &&
                     ContourWidth(upperRightPiece) < run.Width() * 665_fx);
    else
        run.PushUndefined();

    const auto upperHole = run.ContourAt(-30).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(upperHole && ContourWidth(upperHole) > 1_px);
}

// A small piece apart at the upper right, right of the middle, is the second reading. Then how high the upper right
// lies against the upper left, the strokes crossed upwards from between two strokes of the right, and the count of
// pieces.
void RuleA2987(CDiffRun& run) {
    const CImageRect rightHalf = run.RightHalf();
    const auto right = run.Extreme(rightHalf, 10);
    const auto upperRight = run.Extreme(rightHalf, -60);
    const auto leftmost = run.Extreme(180);
    if (!upperRight.SameContour(leftmost) && !right.SameContour(upperRight)) {
        const auto upperPiece = ContourOf(upperRight);
        if (ContourHeight(upperPiece) > 2_px && ContourHeight(upperPiece) < run.Height() * 307_fx &&
            DeltaX(upperPiece.ExtremePixel(180), run.Center()) >= 0_fx)
            return run.SecondWins();
    }

    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    run.PushRatio(DeltaY(upperRight, upperLeft), run.Height());

    const auto exit = run.Exit(right, -135);
    if (!exit || right.SameContour(exit)) {
        run.PushUndefined();
    } else {
        const auto hit = run.Hit(right, -135);
        if (!hit || !exit.SameContour(hit))
            run.PushUndefined();
        else
            run.PushCount(run.RayCrossings({Segment(exit, hit).PointAt(512_fx), -90}));
    }
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The hulls of the two sides of the right piece, when only one of them, or both, bend little. Two holes in it are the
// second reading.
void RuleA2988(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightmost = run.Extreme(0);
    const auto leftmost = run.Extreme(180);
    if (rightmost.SameContour(leftmost)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(rightmost);
        if (piece.HoleCount(3_px) >= 2)
            return run.SecondWins();
        const auto upperLeft = piece.ExtremePixel(-120);
        const auto lowerRight = piece.ExtremePixel(60);
        const auto upperSide = Between(upperLeft, lowerRight);
        const auto lowerSide = Between(lowerRight, upperLeft);
        const CFixedNumber upperBay = upperSide ? upperSide.ConcavityDepth(135, Bend::Left) : 0_fx;
        const CFixedNumber lowerBay = lowerSide ? lowerSide.ConcavityDepth(-45, Bend::Left) : 0_fx;
        // Never true: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && upperBay < pen && (!lowerSide || lowerBay > pen))
            run.PushRatio(upperSide.HullDeviation(Bend::Right), pen);
        else
            run.PushUndefined();
        // Never true: the stretch back between the same two pixels is there whenever the one forth is.
        if (lowerSide && lowerBay < pen && (!upperSide || upperBay > pen))
            run.PushRatio(lowerSide.HullDeviation(Bend::Right), pen);
        else
            run.PushUndefined();
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && lowerSide && upperBay < pen && lowerBay < pen)
            run.PushRatio(lowerSide.HullDeviation(Bend::Right) + upperSide.HullDeviation(Bend::Right), pen);
        else
            run.PushUndefined();
    }
    if (run.IsItalic())
        run.PushPair(DistancesThenWeights);
    else
        run.PushPair(Weights);
}

// Whether a hole of the lower right is wider than two pixels.
void RuleA2989(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(153_fx, 102_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourWidth(hole) > 2_px);
}

// The large holes of a tall right piece, and the strokes that a low ray from the left crosses.
void RuleA2990(CDiffRun& run) {
    const auto rightPiece = run.ContourAt(0);
    if (ContourHeight(rightPiece) > run.Height() * 512_fx)
        run.PushCount(rightPiece.HoleCount(run.Height() * 409_fx));
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings(run.RayFromLeft(716_fx)));
    run.PushPair(Weights);
}

// The height and the hull of a hole in the lower right.
void RuleA2991(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole) {
        run.PushRatio(ContourHeight(hole), run.Height());
        run.PushRatio(hole.HullDeviation(1024_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {2980, RuleA2980, 10},
    {2981, RuleA2981, 7},
    {2982, RuleA2982, 6},
    {2983, RuleA2983, 13},
    {2984, RuleA2984, 13},
    {2985, RuleA2985, 9},
    {2986, RuleA2986, 8},
    {2987, RuleA2987, 10},
    {2988, RuleA2988, CFeatureCount(7).But(Font::Italic, 10)},
    {2989, RuleA2989, 7},
    {2990, RuleA2990, 6},
    {2991, RuleA2991, 7},
    {2992, DistancesThenSecondRaster},
    {2993, DistancesThenSecondRaster},
};

extern constexpr CDiffTable RulesA2980To2993 = Rows;

}  // namespace Draveth::Rules
