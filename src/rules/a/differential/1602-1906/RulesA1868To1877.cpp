#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/a/differential/1602-1906/Shared.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/Pieces.h"

namespace Draveth::Rules {

// How the bottom of the left half lies against the left of the bottom half, and the bay from the right between the
// strokes met from the left low and high.
void RuleA1868(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Height() - 1_px);

    const CImageRect rect = run.ImageRect();
    const auto lowHit = run.Hit(rect.LeftSide().PointAt(716_fx), 0);
    const auto highHit = run.Hit(rect.LeftSide().PointAt(204_fx), 0);
    const auto leftSide = Between(lowHit, highHit);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The height in letter heights.
void RuleA1870(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushRatio(run.Height(), run.LetterHeight());
}

// The pieces, and the dent across the top of a single piece. Two low marks over a tall body are the second reading.
void RuleA1871(CDiffRun& run) {
    run.PushCount(run.CountContours(1024_fx));
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto lowest = run.Extreme(90);
    const auto left = ContourOf(leftTop);
    const auto right = ContourOf(rightTop);
    const auto body = ContourOf(lowest);

    if (!leftTop.SameContour(lowest) && !rightTop.SameContour(lowest) && run.CountContours(1024_fx) < 4 &&
        ContourHeight(left) < run.Height() * 256_fx && ContourHeight(right) < run.Height() * 256_fx &&
        ContourHeight(body) > run.Height() * 512_fx &&
        CPlace(body.ExtremePixel(-90)).Y() - CPlace(left.ExtremePixel(90)).Y() >= 1 &&
        CPlace(body.ExtremePixel(-90)).Y() - CPlace(right.ExtremePixel(90)).Y() >= 1)
        return run.SecondWins();

    const auto top = Between(leftTop, rightTop);
    if (leftTop.SameContour(rightTop) && rightTop.SameContour(lowest) && top &&
        top.ConcavityDepth(90, Bend::Left) < run.Height() * 256_fx)
        run.PushRatio(top.HullDeviation(Bend::Right, NoThreshold), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// A narrow tall left side with a bay from the right: where its top lies and how far the top reaches right; a left
// piece against the stroke met from the left; a piece at the upper left away from a wide low one in bold type; the
// gap below the upper left piece; and in italics the slant, the density and the reach of the top. Each of a deep bay
// high up, a piece far from the upper left and a deep tip under a gap is the first reading.
void RuleA1874(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    const CImageRect topPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 440_fx);
    const CImageRect bottomBand = rect.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx);
    const auto topLeft = run.Extreme(topPart, -110);
    const auto bottomLeft = run.Extreme(bottomBand, 110);
    const auto leftSide = Between(bottomLeft, topLeft);

    if (leftSide && BoxWidth(leftSide) < run.Width() * 358_fx && BoxHeight(leftSide) > run.Height() * 716_fx &&
        leftSide.ConcavityDepth(0, Bend::Left) > 1_px && leftSide.ConcavityDepth(-90, Bend::Left) < 1_px) {
        run.PushRatio(run.FromInkLeft(topLeft), run.Width());
        const CImageRect upperPart = rect.SubRect(0_fx, 0_fx, 1024_fx, 716_fx);
        const auto upperTop = run.Extreme(upperPart, -75);
        const auto upperRight = run.Extreme(upperPart, -10);
        run.PushRatio(DeltaX(upperRight, upperTop), run.Width());
        if (run.FromInkLeft(topLeft) / run.Width() > 174_fx && DeltaX(upperRight, upperTop) > run.Width() * 153_fx &&
            leftSide.ConcavityDepth(0, Bend::Left) > run.Width() * 102_fx) {
            const auto bay = leftSide.ConcavityPixel(0, Bend::Left);
            // Never without the bay's pixel: the left side's bay is deeper than a share of the width, so it has a
            // deepest pixel.
            if (bay && Abs(DeltaY(bay, rect.PointAtFraction(0_fx, 440_fx))) < run.Height() * 102_fx)
                return run.FirstWins();
        }
    } else {
        run.PushUndefined(2);
    }

    const auto farTopLeft = run.Extreme(topPart, -175);
    const auto lowLeft = run.Extreme(bottomBand, 170);
    const auto low = ContourOf(lowLeft);
    const auto middleHit = run.Hit(rect.LeftSide().PointAt(440_fx), 0);
    if (!run.IsItalic() && ContourHeight(low) > run.Height() * 358_fx && ContourWidth(low) > run.PenWidth() &&
        ContourWidth(low) < run.Width() * 665_fx && middleHit && DeltaX(lowLeft, farTopLeft) < 1_px &&
        run.FromInkLeft(middleHit) < run.Width() * 512_fx)
        run.PushRatio(DeltaX(low.ExtremePixel(-110), lowLeft), run.Width());
    else
        run.PushUndefined();

    const CImageRect leftBand = rect.SubRect(0_fx, 0_fx, 307_fx, 1024_fx);
    const auto upperLeft = ContourOf(run.Extreme(leftBand, -70));
    bool farApart = false;
    if (run.IsBold() && BoxWidth(low) > run.Width() * 665_fx && BoxHeight(upperLeft) < run.Height() * 512_fx &&
        BoxWidth(upperLeft) < run.Width() * 512_fx) {
        const auto lowTop = low.ExtremePixelInRect(-100, rect.SubRect(0_fx, 0_fx, 378_fx, 1024_fx));
        // Never false: a piece wider than 0.65 of the frame has its left column inside the left 0.37 of it.
        if (lowTop) {
            run.PushRatio(upperLeft.DistanceToPoint(CPlace(lowTop)), run.Height());
            run.PushRatio(Pixels(CPlace(lowTop).X() - low.BoundingRect().left), run.Width());
            farApart = upperLeft.DistanceToPoint(CPlace(lowTop)) > run.Height() * 153_fx &&
                       Pixels(CPlace(lowTop).X() - low.BoundingRect().left) > run.Width() * 153_fx;
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    if (farApart)
        return run.FirstWins();

    if (PushGapUnderUpperLeft(run, low, upperLeft))
        return;

    if (run.IsItalic()) {
        run.PushRatio(DeltaX(bottomLeft, topLeft), run.Width());
        run.PushNumber(run.InkDensity());
        const auto topBandRight = run.Extreme(rect.SubRect(0_fx, 0_fx, 1024_fx, 307_fx), -15);
        const auto rightHalfTop = run.Extreme(rect.SubRect(512_fx, 0_fx, 1024_fx, 1024_fx), -70);
        run.PushRatio(DeltaX(topBandRight, rightHalfTop), run.Width());
    }
}

// The offsets between the corners of the halves.
void RuleA1876(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);

    run.PushRatio(DeltaY(topLeft, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftTop, topLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width() - 1_px);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1868, RuleA1868, 7},
    {1869, EachWeightThenDistances},
    {1870, RuleA1870, 6},
    {1871, RuleA1871, 6},
    {1872, Weights},
    {1873, OwnRasterThenDistances},
    {1874, RuleA1874, CFeatureCount(14).But(Font::Italic, 17)},
    {1875, WeightsThenDistances},
    {1876, RuleA1876, 10},
    {1877, ScoreRasterAndContourDistancesThenWeights},
};
extern constexpr CDiffTable RulesA1868To1877 = Rows;

}  // namespace Draveth::Rules
