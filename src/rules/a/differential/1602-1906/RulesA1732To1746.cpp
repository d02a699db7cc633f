#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/a/differential/1602-1906/RightSide.h"
#include "rules/a/differential/1602-1906/Shared.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/InnerSides.h"
#include "rules/shared/SideSags.h"

namespace Draveth::Rules {

namespace {

/// The pair score, the omnifont and raster weights, each reading's contour weight, then the distances.
constexpr CPairBlock EachContourWeight =
    CPairBlock{OmnifontPairScore, OmnifontWeight, RasterWeight, FirstContourWeight, SecondContourWeight} + Distances;

}  // namespace

// Nothing for an italic face or a low image. How the right side steps in at its top, bottom and middle and how thick
// the stroke there is, a hook on the upper right, how the ink of the top band lies against that of the middle, and
// the bulge and dent of the right side. A notch in the bottom, or a bottom right reaching past the middle right, is
// the first reading; a hook far from the middle stroke the second.
void RuleA1732(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (run.IsItalic() || rect.Height() < 10)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto middleRight = run.HitFromRight(512_fx);
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto belowTop = run.Hit(CImagePoint{rect.right, static_cast<int16_t>(CPlace(rightTop).Y() + 1)}, 180);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    const auto aboveBottom = run.Hit(CImagePoint{rect.right, static_cast<int16_t>(CPlace(rightBottom).Y() - 2)}, 180);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 85);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto bottom = Between(lowerRight, leftBottom);

    if (middleRight && belowTop && aboveBottom && bottom) {
        if (bottom.ConcavityDepth(-90, Bend::Left) > 1_px)
            return run.FirstWins();
        const auto behindTop = run.Exit(CPlace(belowTop), 180);
        const auto behindMiddle = run.Exit(CPlace(middleRight), 180);
        run.PushRatio(DeltaX(aboveBottom, middleRight), run.Width() - 1_px);
        run.PushRatio(DeltaX(middleRight, belowTop), run.Width() - 1_px);
        // Never false: each ray starts on ink, and the frame keeps paper all round the ink.
        if (behindMiddle && behindTop)
            run.PushRatio(DeltaX(behindMiddle, behindTop), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }

    const auto highRight = run.HitFromRight(153_fx);
    bool isHookMeasured = false;
    if (highRight) {
        const auto next = highRight.Next(1);
        // Never without the next pixel: the hit is there, so is the pixel after it on its contour.
        if (middleRight && next && middleRight.SameContour(next) && CPlace(next).X() - CPlace(run.Center()).X() > 0) {
            if (DeltaX(middleRight, next) >= 768_fx * pen)
                return run.SecondWins();
            run.PushRatio(DeltaX(middleRight, next), pen);
            isHookMeasured = true;
        }
    }
    if (!isHookMeasured)
        run.PushUndefined();

    const CImageRect topBand = CImageRect::FromPoints(rect.LeftSide().start, rect.RightSide().PointAt(204_fx));
    const CImageRect middleBand =
        CImageRect::FromPoints(rect.LeftSide().PointAt(460_fx), rect.RightSide().PointAt(665_fx));
    const CImagePoint topInk = run.InkCentre(topBand);
    const CImagePoint middleInk = run.InkCentre(middleBand);
    run.PushRatio(DeltaX(middleInk, topInk), pen);

    const CImageRect bottomBand = CImageRect::FromPoints(rect.LeftSide().PointAt(921_fx), rect.RightSide().end);
    const CImageRect lowerMiddleBand =
        CImageRect::FromPoints(rect.LeftSide().PointAt(409_fx), rect.RightSide().PointAt(614_fx));
    const auto bottomBandRight = run.Extreme(bottomBand, 0);
    const auto lowerMiddleRight = run.Extreme(lowerMiddleBand, 0);
    // Never false for the bottom band: in a frame at least ten rows tall it reaches up past the ink's last row, whose
    // pixels lie on outer contours.
    if (bottomBandRight && lowerMiddleRight && CPlace(bottomBandRight).X() - CPlace(lowerMiddleRight).X() > 0)
        return run.FirstWins();

    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto rightSide = Between(upperRight, run.Extreme(run.RightHalf(), 60));
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationNeg(), run.Height() - 1_px);
    else
        run.PushUndefined();
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(run.TopHalf(), 0), upperRight), run.Width() - 1_px);
    run.PushPair(WeightDifferences);
}

// How near the ink comes to the lower corners, in pens, and whether it reaches well below the base line.
void RuleA1733(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(run.ContourAt(135).DistanceToPoint(run.PointAt(0_fx, 1024_fx)), pen);
    run.PushRatio(run.ContourAt(-135).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), pen);
    run.PushFlag(Pixels(rect.bottom - run.BaseRow()) > 1126_fx * pen);
}

// The deepest notch in the bottom, the strokes crossed straight across the middle, and the holes of the piece at the
// lower right.
void RuleA1734(CDiffRun& run) {
    const auto bottom = Between(run.Extreme(run.RightHalf(), 60), run.Extreme(run.LeftHalf(), 120));
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(Weights);
    run.PushCount(run.ContourAt(70).HoleCount(2048_fx));
}

// How straight and plain the two inner sides between the upper strokes are and how low the stroke joining them lies;
// a straight side over a low join, or two plain sides, is the first reading. Then the sag and the top of the right
// one, and where the upper left and the far left lie.
void RuleA1735(CDiffRun& run) {
    if (SettleOrPushInnerSidesAndJoin(run))
        return;
    const CImageRect rect = run.ImageRect();
    const auto rightInner = Between(run.Hit(rect.RightSide().PointAt(256_fx), 180), run.Extreme(80).Prev(1));
    run.PushPair(DistancesThenWeights);

    if (rightInner)
        run.PushRatio(rightInner.ChordDeviationPos(), run.Width());
    else
        run.PushUndefined();
    if (rightInner)
        run.PushRatio(Pixels(rect.bottom - 1 - CPlace(rightInner.ExtremePixel(-177)).Y()), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(run.Extreme(-110)).X() - (rect.left + 1)), run.Width());
    run.PushRatio(Pixels(CPlace(run.Extreme(-170)).Y() - (rect.top + 1)), run.Height());
    run.PushRatio(Pixels(CPlace(run.Extreme(170)).Y() - (rect.top + 1)), run.Height());
}

// The sag of the left half's left side, and against the right half's right side; the dent of the lower part between
// the strokes met low on each side; and whether the ink reaches below the base line.
void RuleA1736(CDiffRun& run) {
    PushSideSagsAndLowerDent(run);
    run.PushPair(DistancesThenWeights);
    run.PushFlag(Pixels(run.ImageRect().bottom - run.BaseRow()) / run.Height() > 102_fx);
}

// How the left half's top lies against the far left.
void RuleA1737(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto farLeft = run.Extreme(180);
    run.PushRatio(DeltaX(leftTop, farLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(farLeft, leftTop), run.Height() - 1_px);
    run.PushPair(Weights);
}

// How the far right lies against the right half's top.
void RuleA1738(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto farRight = run.Extreme(0);
    run.PushRatio(DeltaX(farRight, rightTop), run.Width() - 1_px);
    run.PushRatio(DeltaY(farRight, rightTop), run.Height() - 1_px);
    run.PushPair(Weights);
}

// The notch in the top and its width, and how low the far right lies.
void RuleA1739(CDiffRun& run) {
    run.PushPair(EachContourWeight);
    const CImageRect rect = run.ImageRect();
    const auto top = run.Outline(-120, -70);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    if (top)
        run.PushRatio(BoxWidth(top), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(run.Extreme(10)).Y() - (rect.top + 1)), run.Height());
}

// The pieces longer than three pixels.
void RuleA1741(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, FirstContourWeight, SecondContourWeight, RasterDistance, ContourDistance});
    run.PushCount(run.CountContours(3072_fx));
}

// The bays and dents of the right side of the upper right and of the left side of the upper left, a bay from the
// right in the latter, and the slope and dent of the lower part's top.
void RuleA1742(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect upperRight =
        CImageRect::FromPoints(rect.PointAtFraction(512_fx, 337_fx), rect.RightSide().PointAt(512_fx));
    const CImageRect upperLeft =
        CImageRect::FromPoints(rect.LeftSide().PointAt(337_fx), rect.PointAtFraction(512_fx, 512_fx));
    const auto rightSide = Between(run.Extreme(upperRight, -45), run.Extreme(run.RightHalf(), 85));
    const auto leftSide = Between(run.Extreme(run.LeftHalf(), 95), run.Extreme(upperLeft, -135));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), pen);
    else
        run.PushUndefined();
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 1_px)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 1_px)
        run.PushCount(leftSide.ConcavityCount(180, 1024_fx, Bend::Right));
    else
        run.PushUndefined();

    const CImageRect lowerPart = run.Region(0_fx, 440_fx, 1024_fx, 1024_fx);
    const auto lowerLeft = run.Extreme(lowerPart, -170);
    const auto lowerRight = run.Extreme(lowerPart, -10);
    const auto lowerTop = Between(lowerRight, lowerLeft);
    run.PushFlag(Abs(DeltaY(lowerRight, lowerLeft)) / run.Height() > 153_fx);
    if (lowerTop)
        run.PushRatio(lowerTop.HullDeviation(Bend::Right, 1024_fx), run.Width());
    else
        run.PushUndefined();
    if (lowerTop)
        run.PushFlag(lowerTop.HullDeviation(Bend::Right, 1024_fx) == 0_fx);
    else
        run.PushUndefined();
}

// The dent from the top to the right half's lower left, the slant of the lower right corner, how far the upper right
// lies from the top's bottom, and the letter height.
void RuleA1743(CDiffRun& run) {
    const auto rightLowLeft = run.Extreme(run.RightHalf(), 150);
    const auto topBottom = run.Extreme(run.TopHalf(), 80);
    const auto stretch = Between(topBottom, rightLowLeft);
    if (stretch)
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    PushLowerRightSlant(run, run.Height() - 1_px, run.Width() - 1_px);
    run.PushRatio(DeltaX(run.Extreme(run.RightHalf(), -80), topBottom), run.Height() - 1_px);
    run.PushRatio(run.LetterHeight(), run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// How far in from the right the right side's upper half reaches left.
void RuleA1744(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    PushUpperRightReach(run);
}

constexpr CDiffSlot Rows[] = {
    {1732, RuleA1732, CFeatureCount(11).But(Font::Italic, 0)},
    {1733, RuleA1733, 10},
    {1734, RuleA1734, 7},
    {1735, RuleA1735, 17},
    {1736, RuleA1736, 11},
    {1737, RuleA1737, 6},
    {1738, RuleA1738, 6},
    {1739, RuleA1739, 11},
    {1740, EachContourWeight},
    {1741, RuleA1741, 6},
    {1742, RuleA1742, 13},
    {1743, RuleA1743, 12},
    {1744, RuleA1744, 6},
};

extern constexpr CDiffTable RulesA1732To1746 = Rows;

}  // namespace Draveth::Rules
