#include "rules/kit/DiffRun.h"
#include "rules/shared/HalvesNotches.h"

namespace Draveth::Rules {

DiffRule RuleA1418, RuleA1419, RuleA1425, RuleA1426, RuleA1432, RuleA1434, RuleA1443;

namespace {

/// The raster, contour and omnifont distances, the raster weight difference, each reading's contour and omnifont
/// weights, then the pair score.
constexpr CPairBlock DistancesThenOwnContourAndOmnifont = {
    RasterDistance,      ContourDistance,     OmnifontDistance,     RasterWeight,     FirstContourWeight,
    SecondContourWeight, FirstOmnifontWeight, SecondOmnifontWeight, OmnifontPairScore};

/// Where the steepest column of the left side lies against the left half's low extreme, in pens, and, but for bold
/// and italic type, how far the lower right lies right of the bottom band's left, in heights. Outside italic type, a
/// steep column far right of the bottom band's left is the first reading. True when it settled the pair.
bool SettlesByLeftColumn(CDiffRun& run, const CSingleContourPart& leftSide, const CContourPixel& leftLow,
                         const CContourPixel& bottomLeft, const CContourPixel& lowRight) {
    const bool isPlainType = !run.IsBold() && !run.IsItalic();
    if (leftSide) {
        const CImageLine column = leftSide.VerticalTangent(614_fx);
        if (!run.IsItalic() && column.IsDefined() &&
            Pixels(column.origin.X() - CPlace(bottomLeft).X()) > Max(1_px, 512_fx * run.PenWidth())) {
            run.FirstWins();
            return true;
        }
        if (column.IsDefined()) {
            run.PushRatio(Pixels(CPlace(leftLow).X() - column.origin.X()), run.PenWidth());
            if (isPlainType)
                run.PushRatio(DeltaX(lowRight, bottomLeft), run.Height() - 1_px);
            return false;
        }
    }
    run.PushUndefined(isPlainType ? 2 : 1);
    return false;
}

}  // namespace

// How far below the top the lowest pixel of the top between the upper extremes lies, in heights.
void RuleB549(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto upperRight = run.Extreme(-80);
    const auto upperLeft = run.Extreme(-100);
    const auto top = Between(upperLeft, upperRight);
    if (top)
        run.PushRatio(FromTop(run.ImageRect(), top.ExtremePixel(95)), run.Height());
    else
        run.PushUndefined();
}

// The bay from the left in the lower left side, the large pieces and the strokes a middle ray crosses. One large
// piece without holes, crossed once, is the first reading.
void RuleB550(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Height() - 1_px);
    else
        run.PushUndefined();
    const int largePieces = run.CountContours(409_fx * run.Height());
    run.PushCount(largePieces);
    const int crossings = run.RayCrossings(run.RayFromLeft(512_fx));
    run.PushCount(crossings);
    const CConnectedContour upperLeftPiece = ContourOf(upperLeft);
    if (largePieces == 1 && upperLeftPiece.HoleCount(1_px) == 0 && crossings == 2)
        return run.FirstWins();
    run.PushPair(Weights);
}

// How far the bottom's left lies right of the top's, in widths, and the notch in the top against the one in the
// bottom.
void RuleB553(CDiffRun& run) {
    PushLeftShiftAndHalvesNotches(run, WeightsThenDistances);
}

// A deep notch in the top between the upper corners is the first reading; otherwise whether the bottom has two
// notches.
void RuleB558(CDiffRun& run) {
    run.PushPair(DistancesThenOwnContourAndOmnifont);
    const CImageRect rect = run.ImageRect();
    const auto leftTop =
        run.Extreme(RectBetween(rect.PointAtFraction(0_fx, 0_fx), rect.PointAtFraction(512_fx, 307_fx)), -75);
    const auto rightTop =
        run.Extreme(RectBetween(rect.PointAtFraction(583_fx, 0_fx), rect.PointAtFraction(1024_fx, 307_fx)), -100);
    const auto top = Between(leftTop, rightTop);
    if (top && top.ConcavityPixel(-90, Bend::Right)) {
        const auto notch = top.ConcavityPixel(-90, Bend::Right);
        if (FromTop(rect, notch) > 409_fx * run.Height())
            return run.FirstWins();
    }
    const auto lowerLeft = run.Extreme(130);
    const auto lowerRight = run.Extreme(70);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushFlag(bottom.ConcavityCount(-70, 1331_fx, Bend::Left) == 2);
    else
        run.PushUndefined();
}

// Characters under 10 pixels high are not measured. The steepest column of the left side, the lower corners against
// each other and the stretch from the lower right to the lower left; a low left corner turning flat under a plain
// stroke, with the lower left piece near the lower left corner, is the first reading.
void RuleB560(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto top = run.Extreme(-100);
    const auto leftLow = run.Extreme(run.LeftHalf(), 100);
    const CImageRect bottomBand = CImageRect::FromPoints(rect.LeftSide().PointAt(819_fx), rect.BottomRight());
    const auto bottomLeft = run.Extreme(bottomBand, 170);
    const auto rightLow = run.Extreme(run.RightHalf(), 70);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    const auto leftSide = Between(leftLow, top);
    if (SettlesByLeftColumn(run, leftSide, leftLow, bottomLeft, lowRight))
        return;

    run.PushRatio(DeltaY(leftLow, bottomLeft), run.Height() - 1_px);
    run.PushRatio(DeltaY(rightLow, lowRight), pen);
    run.PushRatio(DeltaX(lowRight, rightLow), pen);
    const auto lowerLeft = run.Extreme(135);
    run.PushRatio(Distance(lowRight, lowerLeft) + 1_px, run.Width() - 1_px);

    const auto before = lowerLeft.Prev(2);
    const auto after = lowerLeft.Next(2);
    const auto upperHit = run.HitFromLeft(256_fx);
    const auto upperExit = run.ExitFromLeft(256_fx);
    const auto upperStroke = Between(upperHit, upperExit);
    if (CPlace(before).Y() == CPlace(lowerLeft).Y() && CPlace(lowerLeft).X() <= CPlace(after).X() && upperStroke &&
        upperStroke.ConcavityDepth(0, Bend::Right) == 0_fx && upperStroke.ConcavityDepth(180, Bend::Right) == 0_fx &&
        ContourOf(run.Extreme(150)).DistanceToPoint(rect.PointAtFraction(0_fx, 1024_fx)) < 768_fx * pen)
        return run.FirstWins();
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {549, RuleB549, 8},  {550, RuleB550, 7},
    {551, RuleA1418, 7}, {552, RuleA1419, 9},
    {553, RuleB553, 9},  {554, RuleA1425, 12},
    {555, RuleA1426, 9}, {556, RuleA1432, 12},
    {557, RuleA1434, 9}, {558, RuleB558, 10},
    {559, RuleA1443, 7}, {560, RuleB560, CFeatureCount(13).But(Font::Bold, 12).But(Font::Italic, 12)},
};

extern constexpr CDiffTable RulesB0549To0560 = Rows;

}  // namespace Draveth::Rules
