#include "rules/a/differential/1602-1906/Shared.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The deepest bay seen from a direction in the stretch between two extremes, in widths.
void PushDeepestBay(CDiffRun& run, int firstDirection, int lastDirection, int bayDirection) {
    const auto stretch = run.Outline(firstDirection, lastDirection);
    if (stretch)
        run.PushRatio(stretch.MaxConcavityDepth(bayDirection), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

}  // namespace

// The bay from the left in the right side, where the far right lies against the middle row, and how far the bottom
// lies right of the lower left.
void RuleA1647(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightSide = Between(run.Extreme(-120), run.Extreme(120));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), pen);
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(Pixels(CPlace(lowerRight).Y() - CPlace(run.Center()).Y()), run.Height());
    run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(upperRight).Y()), run.Height());
    run.PushRatio(DeltaX(run.Extreme(100), run.Extreme(run.BottomHalf(), 170)), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The dent of a lower hole; two small marks on the top over a tall body with a hole are the second reading;
// otherwise where a bay from the right in the left side lies, and how deep it is from above.
void RuleA1648(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    const auto bottom = run.Extreme(90);
    const CConnectedContour body = ContourOf(bottom);
    const CImageRect lowerRegion =
        CImageRect::FromPoints(rect.LeftSide().PointAt(307_fx), CImagePoint{rect.right, rect.bottom});
    const CConnectedContour hole = body.LargestChildContourInRect(lowerRegion);
    if (hole)
        run.PushRatio(hole.HullDeviation(), pen);
    else
        run.PushUndefined();

    if (!leftTop.SameContour(rightTop) && !leftTop.SameContour(bottom) && !rightTop.SameContour(bottom) &&
        ContourHeight(ContourOf(leftTop)) < 307_fx * run.Height() &&
        ContourHeight(ContourOf(rightTop)) < 307_fx * run.Height() && ContourHeight(body) > 614_fx * run.Height() &&
        body.HasHoleLargerThan(1024_fx))
        return run.SecondWins();

    const auto leftSide = Between(leftBottom, leftTop);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 1_px) {
        const auto bayBottom = leftSide.ConcavityPixel(0, Bend::Left);
        run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(bayBottom).Y()), pen);
    } else {
        run.PushUndefined();
    }
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 1_px)
        run.PushRatio(leftSide.ConcavityDepth(90, Bend::Left), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The pieces longer than three pixels.
void RuleA1649(CDiffRun& run) {
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(DistancesThenWeights);
}

// How far in from the right the lower right lies.
void RuleA1650(CDiffRun& run) {
    run.PushPair(Weights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(77)).X()), run.Width());
}

// The notch in the bottom, and the slant of the lower right corner.
void RuleA1652(CDiffRun& run) {
    const auto bottom = Between(run.Extreme(run.RightHalf(), 60), run.Extreme(run.LeftHalf(), 120));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, bottomRight), run.Height());
    run.PushRatio(DeltaX(bottomRight, rightBottom), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The deepest bay from the right in the left side.
void RuleA1653(CDiffRun& run) {
    PushDeepestBay(run, 135, -135, 0);
}

// The deepest bay from the left in the right side.
void RuleA1654(CDiffRun& run) {
    PushDeepestBay(run, -45, 45, 180);
}

// The proportions, the dents of the upper left and the lower right, where notches in the top and the bottom lie,
// where the extremes lie across, and the height and bay of a left side without an upper hole.
void RuleA1655(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImageRect upperLeftRegion =
        CImageRect::FromPoints(CImagePoint{rect.left, rect.top}, rect.PointAtFraction(819_fx, 256_fx));
    const CImageRect lowerRightRegion =
        CImageRect::FromPoints(rect.PointAtFraction(204_fx, 768_fx), CImagePoint{rect.right, rect.bottom});
    const auto upperLeft = Between(run.Extreme(run.TopHalf(), -170), run.Extreme(upperLeftRegion, -10));
    const auto lowerRight = Between(run.Extreme(run.BottomHalf(), 20), run.Extreme(lowerRightRegion, 150));
    run.PushRatio(run.Width(), run.Height());
    if (upperLeft && lowerRight)
        run.PushRatio(upperLeft.HullDeviation(Bend::Right, 665_fx) + lowerRight.HullDeviation(Bend::Right, 665_fx),
                      pen);
    else
        run.PushUndefined();
    if (upperLeft)
        run.PushRatio(upperLeft.HullDeviation(Bend::Right, 921_fx), pen);
    else
        run.PushUndefined();
    if (lowerRight)
        run.PushRatio(lowerRight.HullDeviation(Bend::Right, 921_fx), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);

    const auto top = Between(run.Extreme(-100), run.Extreme(-70));
    const auto bottom = Between(run.Extreme(70), run.Extreme(100));
    CContourPixel topNotch;
    CContourPixel bottomNotch;
    if (top && bottom) {
        topNotch = top.ConcavityPixel(90, Bend::Left);
        bottomNotch = bottom.ConcavityPixel(-90, Bend::Left);
    }
    if (topNotch && bottomNotch)
        run.PushRatio(DeltaX(topNotch, bottomNotch), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(run.Extreme(110)).X() - (rect.left + 1)), run.Width());
    run.PushRatio(Pixels(CPlace(run.Extreme(-110)).X() - (rect.left + 1)), run.Width());
    run.PushFlag(Pixels(CPlace(run.Extreme(75)).X() - (rect.left + 1)) / run.Width() < 440_fx);
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(-77)).X()), run.Width());

    const CConnectedContour upperHole =
        ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 665_fx));
    const auto side = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), 10),
                              run.Extreme(run.Region(0_fx, 358_fx, 1024_fx, 1024_fx), -10));
    if (side && BoxHeight(side) > 440_fx * run.Height() && !upperHole)
        run.PushRatio(BoxHeight(side), run.Height());
    else
        run.PushUndefined();
    if (side && BoxHeight(side) > 440_fx * run.Height() && !upperHole)
        run.PushRatio(side.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
}

// For a tall piece without holes at the lower right: the width at mid-height, the bay from the left above the lower
// right and the pen, in widths; and the proportions.
void RuleA1656(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(45);
    const CConnectedContour piece = ContourOf(lowerRight);
    if (ContourHeight(piece) > 716_fx * run.Height() && piece.HoleCount(3072_fx) == 0) {
        const auto fromLeft = run.HitFromLeft(512_fx);
        const auto fromRight = run.HitFromRight(512_fx);
        // Never false: the piece is taller than seven tenths of the character, so it crosses the middle row, and both
        // rays along it meet ink.
        if (fromLeft && fromRight)
            run.PushRatio(DeltaX(fromRight, fromLeft), run.Width());
        else
            run.PushUndefined();
        const auto rightSide = Between(fromRight, lowerRight);
        if (rightSide)
            run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
        else
            run.PushUndefined();
        run.PushRatio(pen, run.Width());
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(WeightsThenDistances);
}

// The dent of the lower right side; for an italic face, how much deeper the left side's bays are than the right's.
void RuleA1657(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.BottomHalf(), -80), run.Extreme(80));
    if (rightSide)
        run.PushRatio(rightSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    if (run.IsItalic()) {
        const auto leftSide = Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), -170));
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(0) - leftSide.MaxConcavityDepth(180), run.Width());
        else
            run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The notch in the bottom, the bulge of the left side and the notch in the right of the top.
void RuleA1658(CDiffRun& run) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 45);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 125);
    const auto leftTop = run.Extreme(run.LeftHalf(), -135);
    const auto rightTop = run.Extreme(run.RightHalf(), -45);
    const auto bottom = Between(rightBottom, leftBottom);
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Width());
    else
        run.PushUndefined();
    const auto leftSide = Between(leftBottom, leftTop);
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto rightSide = Between(rightTop, rightBottom);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1647, RuleA1647, 11},
    {1648, RuleA1648, 7},
    {1649, RuleA1649, 8},
    {1650, RuleA1650, 5},
    {1651, DistancesThenWeights},
    {1652, RuleA1652, 10},
    {1653, RuleA1653, 5},
    {1654, RuleA1654, 5},
    {1655, RuleA1655, 18},
    {1656, RuleA1656, 11},
    {1657, RuleA1657, CFeatureCount(5).But(Font::Italic, 6)},
    {1658, RuleA1658, 7},
    {1659, EachWeightThenDistances},
};

extern constexpr CDiffTable RulesA1647To1662 = Rows;

}  // namespace Draveth::Rules
