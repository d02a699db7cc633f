#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

namespace {

/// The top of the upper band, from the pixel nearest its upper left to the one nearest its upper right.
CSingleContourPart UpperBandTop(const CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), -25);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), -155);
    return Between(upperLeft, upperRight);
}

}  // namespace

// How near the piece at the lower right comes to the lower right corner, in pen widths.
void RuleA3194(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(45));
    const CImagePoint corner = run.PointAt(1024_fx, 1024_fx);
    run.PushRatio(lowerRightPiece.DistanceToPoint(corner), run.PenWidth());
}

// The proportions of a piece above the body, and whether the piece at the upper right holds a hole in the top half.
void RuleA3195(CDiffRun& run) {
    PushUpperPieceProportions(run);
    const CConnectedContour upperRightPiece = ContourOf(run.Extreme(-75));
    const CImageRect topHalf = run.Region(0_fx, 0_fx, 1024_fx, 512_fx);
    run.PushFlag(upperRightPiece.LargestChildContourInRect(topHalf).HasContour());
}

// The lean of the top of a mark above the body to its rightmost pixel, and its dent from the hull.
void RuleA3196(CDiffRun& run) {
    PushMarkLeanAndDent(run, 0);
    run.PushPair(DistancesAroundPairScore);
}

// The leans of a piece above the body reaching up on the left, and where its top lies, with the classifiers in full.
void RuleA3197(CDiffRun& run) {
    PushUpperPieceLeans(run);
    run.PushPair(DistancesThenWeights);
}

// How far the lower right lies inside the ink's right and the lower left inside its left, in widths, and, for a low
// bottom from the lower right to the lower left of the right half, its bay from below, in pen widths.
void RuleA3198(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(77);
    const auto lowerLeft = run.Extreme(110);
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    const auto rightHalfLowerLeft = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 110);
    const auto bottom = Between(lowerRight, rightHalfLowerLeft);
    if (bottom && BoxHeight(bottom) < run.Height() * 307_fx)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Italic type is left unscored. For a body below a separate piece, the dent, bay from above and opening of its upper
// left up to the stroke right of its middle; and the same of the lower side from the right up to the lower left; all
// in pen widths.
void RuleA3199(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CFixedNumber pen = run.PenWidth();
    if (top.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour body = ContourOf(bottom);
        const auto upperLeft = body.ExtremePixel(-120);
        const CImagePoint middle = body.OuterRect().Center();
        const auto strokeRight = run.Exit(middle, 0);
        const auto upperSide = Between(upperLeft, strokeRight);
        if (upperSide && upperSide.ConcavityDepth(90, Bend::Left) < ContourHeight(body) * 409_fx) {
            run.PushRatio(upperSide.HullDeviation(Bend::Right), pen);
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), pen);
            run.PushRatio(Pixels(upperSide.MaxConcavityOpening(90)), pen);
        } else {
            run.PushUndefined(3);
        }
    }
    const CImagePoint rightSide = run.ImageRect().RightSide().PointAt(675_fx);
    const auto fromRight = run.Hit(rightSide, 180);
    const auto lowerLeft = run.Extreme(120);
    const auto lowerSide = Between(fromRight, lowerLeft);
    if (lowerSide && lowerSide.ConcavityDepth(-120, Bend::Left) < run.Height() * 307_fx) {
        run.PushRatio(lowerSide.HullDeviation(Bend::Right), pen);
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), pen);
        run.PushRatio(Pixels(lowerSide.MaxConcavityOpening(-90)), pen);
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(WeightsWithoutContour);
}

// For a low piece at the top, whether its longest chord runs down to the right, and its dents from the hull deeper
// than 0.87 pixels; then how far the upper right top lies right of the upper left, in widths.
void RuleA3200(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CConnectedContour topPiece = ContourOf(run.Extreme(-90));
    const CFixedNumber height = ContourHeight(topPiece);
    if (height >= run.Height() * 358_fx || height <= 2_px) {
        run.PushUndefined(2);
    } else {
        const int chordDirection = topPiece.ContourDiameter().OrientAlong(45).Direction();
        run.PushFlag(NormalizeAngle360(chordDirection - 17) <= 83);
        run.PushRatio(topPiece.HullDeviation(890_fx), 1_px);
    }
    run.PushRatio(DeltaX(run.Extreme(-79), run.Extreme(-110)), run.Width());
}

// How far the upper right of the top band lies below the ink's top, in pen widths, and, for a low piece at the top,
// its width against its height.
void RuleA3201(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 256_fx), -30);
    run.PushRatio(run.FromInkTop(upperRight), run.PenWidth());
    const CConnectedContour topPiece = ContourOf(run.Extreme(-90));
    const CFixedNumber height = BoxHeight(topPiece);
    const CFixedNumber width = BoxWidth(topPiece);
    if (height < run.Height() * 409_fx)
        run.PushRatio(width, Max(height, 1_px));
    else
        run.PushUndefined();
}

// For a low piece at the top, how far its upper right lies right of its foot, in its widths.
void RuleA3202(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour topPiece = ContourOf(run.Extreme(-90));
    if (ContourHeight(topPiece) >= run.Height() * 358_fx) {
        run.PushUndefined();
    } else {
        const CFixedNumber width = Max(ContourWidth(topPiece), 1_px);
        const auto foot = topPiece.ExtremePixel(87);
        const auto upperRight = topPiece.ExtremePixel(-70);
        run.PushRatio(DeltaX(upperRight, foot), width);
    }
}

// For a piece at the lower right short of the full height, the bay from the left in its left side, in widths; how far
// the lower left lies inside the box, in pen widths; and whether that piece holds exactly three holes.
void RuleA3204(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CConnectedContour lowerRightPiece = ContourOf(run.Extreme(70));
    const auto leftSide = Between(lowerRightPiece.ExtremePixel(150), lowerRightPiece.ExtremePixel(-150));
    if (ContourHeight(lowerRightPiece) < run.Height() * 890_fx && leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(110)), run.PenWidth());
    run.PushFlag(lowerRightPiece.HoleCount(2_px) == 3);
}

// A wide, deep notch in the top, or two tops on separate pieces from the body, are the second reading; otherwise how
// far the top leans right, the notch, the bays of the piece holding both tops, the number of pieces, and how far the
// top of the upper band swells above its chord.
void RuleA3205(CDiffRun& run) {
    if (!PushTopNotchAndPieceBays(run))
        return;
    run.PushPair(DistancesThenWeights);
    if (const auto bandTop = UpperBandTop(run))
        run.PushRatio(bandTop.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
}

// For a piece above the body, the lean from its left end to its right end and the bay from below in its bottom, in
// its heights.
void RuleA3206(CDiffRun& run) {
    PushUpperPieceLeanAndBay(run);
    run.PushPair(OmnifontDistanceScoreRasterDistance);
}

// The hole or the bay at the top of one piece, or the shape of a low piece above the body.
void RuleA3207(CDiffRun& run) {
    if (PushTopHoleOrUpperPiece(run))
        run.PushPair(DistancesThenWeights);
}

// Where the ends of a piece above the body lie: its top and bottom both hollowed from below, its top without a notch
// from above, is the first reading, and a notch from above in its top the second. Then how far the deepest bay of the
// upper band lies from its middle, and the proportions of a low piece at the top.
void RuleA3208(CDiffRun& run) {
    if (!PushUpperPieceEndsOrSettle(run))
        return;
    run.PushPair(Weights);
    const auto bandTop = UpperBandTop(run);
    const auto bayBottom = bandTop ? bandTop.ConcavityPixel(-90, Bend::Right) : CContourPixel();
    if (bayBottom)
        run.PushRatio(Abs(DeltaX(bayBottom, bandTop.BoundingRect().Center())), run.PenWidth());
    else
        run.PushUndefined();
    const CConnectedContour topPiece = ContourOf(run.Extreme(-90));
    const CFixedNumber height = BoxHeight(topPiece);
    if (height < run.Height() * 358_fx)
        run.PushRatio(ContourWidth(topPiece), Max(height, 1_px));
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3194, RuleA3194, 8},  {3195, RuleA3195, 11},        {3196, RuleA3196, 6},  {3197, RuleA3197, 10},
    {3198, RuleA3198, 10}, {3199, RuleA3199, 9},         {3200, RuleA3200, 8},  {3201, RuleA3201, 9},
    {3202, RuleA3202, 8},  {3203, DistancesThenWeights}, {3204, RuleA3204, 8},  {3205, RuleA3205, 12},
    {3206, RuleA3206, 5},  {3207, RuleA3207, 12},        {3208, RuleA3208, 13},
};

extern constexpr CDiffTable RulesA3194To3208 = Rows;

}  // namespace Draveth::Rules
