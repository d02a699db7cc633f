#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/Pieces.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and raster distances, the pair score and the contour weight difference.
constexpr CPairBlock TwoDistancesScoreContour = {OmnifontDistance, RasterDistance, OmnifontPairScore, ContourWeight};

}  // namespace

// The opening of the bay in the right side, and for a single piece the tips from the left in the stretches from the
// lower left and upper left corners to the right side. A missing tip, or a corner far from the top or the bottom, is
// the second reading; two even tips level with the corners and a wide bay at the right are the first.
void RuleA1839(CDiffRun& run) {
    const auto lowerTop = run.Extreme(run.BottomHalf(), -100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto upper = Between(lowerTop, run.Extreme(-45));
    const auto lower = Between(run.Extreme(45), lowerTop);
    const auto rightSide = Between(run.Extreme(45), run.Extreme(-45));
    const auto rightOutline = Between(run.Extreme(-45), run.Extreme(45));

    if (rightSide)
        run.PushRatio(Pixels(rightSide.ConcavityOpening(0, Bend::Left)), run.Height() - 1_px);
    else
        run.PushUndefined();

    if (upper && lower && run.CountContours(1024_fx) == 1) {
        const auto upperTip = upper.ConcavityPixel(180, Bend::Right);
        const auto lowerTip = lower.ConcavityPixel(180, Bend::Right);
        const CFixedNumber maxDrop = 2_px > run.PenWidth() * 1228_fx ? 2_px : run.PenWidth() * 1228_fx;
        if (!upperTip || !lowerTip ||
            (!run.IsItalic() &&
             (DeltaY(upperLeft, run.Extreme(-45)) > maxDrop || DeltaY(run.Extreme(45), lowerLeft) > maxDrop)))
            return run.SecondWins();

        run.PushRatio(upper.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        run.PushRatio(lower.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
        const int tips = upper.ConcavityCount(180, upper.ConcavityDepth(180, Bend::Right) - 1024_fx, Bend::Right) +
                         lower.ConcavityCount(180, lower.ConcavityDepth(180, Bend::Right) - 1024_fx, Bend::Right);
        run.PushCount(tips);
        run.PushRatio(DeltaY(upperLeft, upper.ExtremePixel(-90)), run.Width() - 1_px);
        run.PushRatio(DeltaY(lower.ExtremePixel(90), lowerLeft), run.Width() - 1_px);

        if (tips == 2 && CPlace(upperLeft).Y() == CPlace(upper.ExtremePixel(-90)).Y() &&
            CPlace(lower.ExtremePixel(90)).Y() == CPlace(lowerLeft).Y() &&
            DeltaY(upperTip, upper.ExtremePixel(-90)) < run.PenWidth() &&
            DeltaY(lower.ExtremePixel(90), lowerTip) < run.PenWidth() && rightSide &&
            // Never false for rightOutline: the stretch back between the same pixels is there just when rightSide is.
            Pixels(rightSide.ConcavityOpening(0, Bend::Left)) > (run.Height() - 1_px) * 512_fx && rightOutline &&
            rightOutline.ConcavityCount(0, 0_fx, Bend::Right) == 0 &&
            Abs(upper.ConcavityOpening(180, Bend::Right) - lower.ConcavityOpening(180, Bend::Right)) < 2)
            return run.FirstWins();
    } else {
        run.PushUndefined(5);
    }
    run.PushPair(TwoDistancesScoreContour);
}

// How the right side bows inwards, in pens, how high the upper right pixel lies, and how far right of the top of
// the right it lies.
void RuleA1840(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-45), run.Extreme(45));
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationNeg(), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(run.Center(), run.Extreme(-5)), run.Height());
    run.PushRatio(DeltaX(run.Extreme(-5), run.Extreme(-80)), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The bays of the left of the top half and of the right of the bottom half, against each other.
void RuleA1841(CDiffRun& run) {
    const auto upperLeft = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.TopHalf(), 80));
    const auto lowerRight = Between(run.Extreme(run.BottomHalf(), -80), run.Extreme(run.BottomHalf(), -100));
    if (upperLeft)
        run.PushRatio(upperLeft.MaxConcavityDepth(180) - upperLeft.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    if (lowerRight)
        run.PushRatio(lowerRight.MaxConcavityDepth(180) - lowerRight.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// For a single piece, the tip and the bay from the right in the stroke met low on the right, in pens.
void RuleA1842(CDiffRun& run) {
    if (run.CountContours(3072_fx) == 1) {
        const CImagePoint start = run.ImageRect().RightSide().PointAt(614_fx);
        const auto stroke = Between(run.Hit(start, 180), run.Exit(start, 180));
        if (stroke)
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
        if (stroke)
            run.PushRatio(stroke.ConcavityDepth(0, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(RasterDistanceTwiceThenWeights);
}

// The pieces taller than a fifth of the height.
void RuleA1843(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushCount(run.CountContours(run.Height() * 215_fx));
}

// Whether the top piece has a hole, and whether the ink is sparse.
void RuleA1844(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto top = ContourOf(run.Extreme(-90));
    const auto hole = top.LargestChildContourInRect(run.ImageRect());
    run.PushFlag(static_cast<bool>(hole));
    run.PushFlag(run.InkDensity() < 512_fx);
}

// The dents deeper than a pixel in the top piece.
void RuleA1845(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const auto top = ContourOf(run.Extreme(-90));
    run.PushRatio(top.HullDeviation(1024_fx), run.Height());
}

// Strokes crossed up the middle but in italics, and how far inside the ink the top of a tall lower left piece lies
// in the middle of the left half, in pens.
void RuleA1846(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const int crossings = run.RayCrossings({rect.BottomSide().PointAt(512_fx), -90});
    if (!run.IsItalic() && crossings > 2)
        run.PushCount(crossings);
    else
        run.PushUndefined();
    run.PushPair(Weights);

    const CImageRect lowerPart = rect.SubRect(0_fx, 440_fx, 1024_fx, 1024_fx);
    const auto lowerLeft = ContourOf(run.Extreme(lowerPart, 150));
    const CImageRect middleLeft = rect.SubRect(0_fx, 378_fx, 512_fx, 665_fx);
    const auto top = lowerLeft.ExtremePixelInRect(-100, middleLeft);
    if (ContourHeight(lowerLeft) > run.Height() * 307_fx && top)
        run.PushRatio(run.FromInkLeft(top), run.PenWidth());
    else
        run.PushUndefined();
}

// How far left of the middle the top of the upper half lies, how far right of the highest pixel the top band
// reaches, and whether a mark of middling height sits in the upper left. A large piece whose top lies far left is
// the first reading.
void RuleA1847(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -105);
    const auto piece = ContourOf(top);
    if (Pixels(piece.OuterRect().Diagonal().Length()) > run.Width() * 512_fx &&
        DeltaX(run.Center(), top) > run.Width() * 256_fx)
        return run.FirstWins();
    run.PushRatio(DeltaX(run.Center(), top), run.Width());
    run.PushPair(WeightsWithoutContour);

    const CImageRect rect = run.ImageRect();
    const auto topBandRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 215_fx), -10);
    if (topBandRight)
        run.PushRatio(DeltaX(topBandRight, run.Extreme(-100)), run.PenWidth());
    else
        run.PushUndefined();

    const auto upperLeft = run.Extreme(rect.SubRect(0_fx, 0_fx, 358_fx, 512_fx), -150);
    if (upperLeft) {
        const auto mark = ContourOf(upperLeft);
        // Never false: the mark is the contour of a pixel that was found.
        run.PushFlag(mark && ContourHeight(mark) > run.Height() * 102_fx &&
                     ContourHeight(mark) < run.Height() * 358_fx);
    } else {
        run.PushUndefined();
    }
}

// The deepest bay of the left side, the bay from above in the bottom in pens, and in bold type how high the lower
// right pixel lies.
void RuleA1848(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
    const auto bottom = Between(run.Extreme(run.RightHalf(), 30), run.Extreme(run.LeftHalf(), 120));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (run.IsBold())
        run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.Height());
    else
        run.PushUndefined();
}

// How high the bay from the right in the left side lies.
void RuleA1849(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 135), run.Extreme(run.TopHalf(), -135));
    if (leftSide) {
        const auto bay = leftSide.ConcavityPixel(0, Bend::Left);
        if (bay)
            run.PushRatio(DeltaY(run.Center(), bay), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// In italics, the holes of the upper right piece longer than half the pen.
void RuleA1851(CDiffRun& run) {
    run.PushPair(Weights);
    if (run.IsItalic())
        run.PushCount(ContourOf(run.Extreme(-70)).HoleCount(run.PenWidth() * 512_fx));
    else
        run.PushUndefined();
}

// The tip from the right in a left side met by rays from the left, the tip from the left in the lower left, the
// opening of a single bay in the left side; in italics how high the lower left pixel lies and the bay in the lower
// left, for printer's type where the bottom of the left half lies, and a gap between a low piece and the piece above
// it at the left with the opening of the low piece's bay. A left side without a tip is the second reading; a wide
// deep bay under a gap the first.
void RuleA1852(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    const auto upperExit = run.Exit(rect.LeftSide().PointAt(215_fx), 0);
    const auto lowerExit = run.Exit(rect.LeftSide().PointAt(788_fx), 0);
    const auto inner = Between(upperExit, lowerExit);
    if (inner && run.FromInkLeft(upperExit) < run.Width() * 563_fx &&
        run.FromInkLeft(lowerExit) < run.Width() * 563_fx && BoxWidth(inner) < run.Width() * 665_fx) {
        run.PushRatio(inner.ConcavityDepth(0, Bend::Right), run.PenWidth());
        if (inner.ConcavityDepth(0, Bend::Right) / run.PenWidth() == 0_fx)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }

    const CImageRect upperPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 768_fx);
    const CImageRect leftBand = rect.SubRect(0_fx, 0_fx, 307_fx, 1024_fx);
    const auto lowerLeft = Between(run.Extreme(leftBand, 10), run.Extreme(upperPart, 100));
    if (lowerLeft && BoxWidth(lowerLeft) < run.Width() * 512_fx)
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto leftSide = Between(run.Extreme(165), run.Extreme(-165));
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 2_px &&
        leftSide.ConcavityCount(0, 1024_fx, Bend::Left) == 1)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();

    if (run.IsItalic()) {
        const auto lowerLeftSide = Between(run.Extreme(150), run.Extreme(-115));
        run.PushRatio(run.FromInkBottom(run.Extreme(150)), run.Height());
        if (lowerLeftSide)
            run.PushRatio(lowerLeftSide.ConcavityDepth(0, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    if (run.IsPrinter()) {
        const CImageRect leftHalf = rect.SubRect(0_fx, 0_fx, 512_fx, 1024_fx);
        run.PushRatio(run.FromInkLeft(run.Extreme(leftHalf, 100)), run.Width());
    }

    const CImageRect bottomBand = rect.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
    const auto low = ContourOf(run.Extreme(bottomBand, 170));
    const auto upperLeft = ContourOf(run.Extreme(leftBand, -70));
    PushGapUnderUpperLeft(run, low, upperLeft, true);
}

// How high the lower right pixel lies.
void RuleA1855(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(10)), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {1839, RuleA1839, 10}, {1840, RuleA1840, 10},
    {1841, RuleA1841, 9},  {1842, RuleA1842, 9},
    {1843, RuleA1843, 6},  {1844, RuleA1844, 9},
    {1845, RuleA1845, 6},  {1846, RuleA1846, 6},
    {1847, RuleA1847, 6},  {1848, RuleA1848, 7},
    {1849, RuleA1849, 5},  {1850, Weights},
    {1851, RuleA1851, 5},  {1852, RuleA1852, CFeatureCount(14).But(Font::Printer, 15)},
    {1853, Weights},       {1854, DistancesThenWeights},
    {1855, RuleA1855, 8},
};
extern constexpr CDiffTable RulesA1839To1855 = Rows;

}  // namespace Draveth::Rules
