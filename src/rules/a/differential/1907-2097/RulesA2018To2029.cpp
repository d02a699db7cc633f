#include <cmath>

#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/DiffRun.h"
#include "rules/kit/Strokes.h"

namespace Draveth::Rules {

// How far the left side strays from its hull, in the height, and how many pieces there are.
void RuleA2019(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), 100);
    const auto left = run.Extreme(run.LeftHalf(), 120);
    const auto leftSide = Between(left, top);
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Height());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The strokes across low down, how far the upper right lies inside the ink's right, in the width, and how far the
// right of the upper part lies below the ink's top, in the height.
void RuleA2021(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushCount(run.RayCrossings({run.ImageRect().LeftSide().PointAt(716_fx), 0}));
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), -10);
    run.PushRatio(run.FromInkTop(upperRight), run.Height());
}

// The bay of the right side below its upper right, and the bay from the top round to the lower right, in the width.
void RuleA2022(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -30);
    const auto lowerRight = run.Extreme(60);
    const auto top = run.Extreme(-80);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto topToLowerRight = Between(top, lowerRight);
    if (topToLowerRight)
        run.PushRatio(topToLowerRight.ConcavityDepth(90, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Whether the top of the right part lies well below the top of the left part, in pen widths (less so for printer
// type), and how far it lies below the ink's top, in the height.
void RuleA2023(CDiffRun& run) {
    run.PushPair(Weights);
    const CPlace leftTop = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -90);
    const CPlace rightTop = run.Extreme(run.Region(583_fx, 0_fx, 1024_fx, 1024_fx), -90);
    const CFixedNumber threshold = run.IsPrinter() ? 716_fx : 440_fx;
    run.PushFlag(DeltaY(rightTop, leftTop) / run.PenWidth() > threshold);
    run.PushRatio(run.FromInkTop(rightTop), run.Height());
}

// The notch of the bottom between the lower corners, in the height, and its opening, in the width; then how far the
// lower right lies inside the ink's right, in the width. Italics are not measured.
void RuleA2025(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto left = run.Extreme(run.LeftHalf(), 120);
    const auto right = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(right, left);
    if (bottom) {
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
        run.PushRatio(Pixels(bottom.MaxConcavityOpening(-90)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The bays of the right side that rays meet from the upper right, the right and the bottom, in the width and in pen
// widths, and the bay of the right side above its lower right, in the width.
void RuleA2027(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperRight = run.Hit(run.PointAt(819_fx, 102_fx), 120);
    const auto right = run.Hit(run.PointAt(1024_fx, 890_fx), 180);
    const auto bottom = run.Hit(run.PointAt(512_fx, 1024_fx), -75);
    const auto upperSide = Between(upperRight, right);
    if (upperSide)
        run.PushRatio(upperSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto bottomToRight = Between(bottom, right);
    if (bottomToRight)
        run.PushRatio(bottomToRight.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(55);
    const auto middleRight = run.Extreme(run.Region(358_fx, 215_fx, 1024_fx, 665_fx), -35);
    const auto middleSide = Between(middleRight, lowerRight);
    if (middleSide)
        run.PushRatio(middleSide.ConcavityDepth(-150, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The stem that rises from the lower left, when it is longer than most of the height; undefined otherwise.
CImageStick LongStemFromLowerLeft(const CRuleRun& run) {
    const CPlace lowerLeft = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -100);
    run.Context().TouchImage();
    const CImageStick stem = FindStick(run, {.direction = 90, .dif = 10, .startPoint = lowerLeft, .side = true});
    if (stem && Pixels(static_cast<int>(stem.Length())) > 788_fx * run.Height())
        return stem;
    return {};
}

// The bulge of the upper right; a deep wide notch in the bottom with several bays, under a top that ends in one
// column, takes no score. Then whether the upper right reaches the top, and, beside a long stem on the left, the bulge
// and the bays of the rest and where a second stem stands against the left of the rest's top.
void RuleA2028(CDiffRun& run) {
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight});

    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 70);
    const auto top = run.Extreme(-77);
    const auto rightSide = Between(top, upperRight);
    if (rightSide) {
        const auto upperLeft =
            rightSide.ExtremePixelInRect(143, rightSide.BoundingRect().SubRect(0_fx, 0_fx, 716_fx, 1024_fx));
        const auto leftTurn = rightSide.ExtremePixel(100);
        const auto shoulder = Between(upperLeft, leftTurn);
        if (shoulder && shoulder.ConcavityCount(0, 1740_fx, Bend::Right) < 3)
            run.PushRatio(shoulder.HullDeviation(Bend::Right, 1024_fx), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto lowerLeft = run.Extreme(110);
    const auto lowerRight = run.Extreme(70);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 307_fx * run.Height()) {
        const auto rightQuarterTop = run.Extreme(run.Region(768_fx, 0_fx, 1024_fx, 1024_fx), -87);
        const auto upperPartBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 87);
        const CImageRect upperBand = bottom.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 563_fx);
        const CPlace notchLeft = bottom.ExtremePixelInRect(150, upperBand);
        const CPlace notchRight = bottom.ExtremePixelInRect(30, upperBand);
        if (DeltaX(notchRight, notchLeft) / run.PenWidth() > 2560_fx &&
            bottom.ConcavityCount(0, 1536_fx, Bend::Right) > 2 && DeltaX(upperPartBottom, rightQuarterTop) <= 1_px)
            return run.NoScore();
    }

    const auto rightTop = run.Extreme(run.Region(747_fx, 0_fx, 1024_fx, 1024_fx), -87);
    if (run.Width() > run.Height())
        run.PushFlag(run.FromInkTop(rightTop) < 512_fx * run.PenWidth());
    else
        run.PushUndefined();

    const CImageStick stem = LongStemFromLowerLeft(run);
    if (!stem)
        return run.PushUndefined(2);
    const CImageView rest = run.WorkCopy().Without(InkOf(stem));
    const auto restTop = rest.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const auto restRight = rest.Extreme(run.Region(512_fx, 307_fx, 1024_fx, 716_fx), 100);
    const auto restLeft = rest.Extreme(run.Region(307_fx, 153_fx, 1024_fx, 788_fx), 165);
    const auto restRightSide = Between(restRight, restTop);
    const auto restLeftSide = Between(restLeft, restTop);
    if (restLeftSide && run.PenWidth() > 3_px)
        run.PushFlag(restLeftSide.HullDeviation(Bend::Right) < 153_fx * run.PenWidth());
    else
        run.PushUndefined();
    const CImageStick secondStem =
        restTop ? FindStick(rest, {.direction = 90, .startPoint = run.PointAt(788_fx, 716_fx), .side = true})
                : CImageStick();
    if (restRightSide && Pixels(restRightSide.BoundingRect().top - (run.ImageRect().top + 1)) > run.PenWidth() &&
        restRightSide.ConcavityDepth(180, Bend::Right) > 512_fx * FixedFromDouble(stem.Width()) &&
        restRightSide.ConcavityDepth(0, Bend::Right) > 1_px && secondStem &&
        Pixels(static_cast<int>(secondStem.Length())) > 307_fx * run.Height()) {
        const int stemColumn = static_cast<int>(std::lround(secondStem.X()));
        const CPlace restUpperLeft = restRightSide.ExtremePixel(-77);
        run.PushRatio(Pixels(stemColumn - restUpperLeft.X()), run.Width());
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {2018, DistancesThenWeights},
    {2019, RuleA2019, 9},
    {2020, DistancesThenWeightsWithoutContour},
    {2021, RuleA2021, 7},
    {2022, RuleA2022, 9},
    {2023, RuleA2023, 6},
    {2024, Weights},
    {2025, RuleA2025, 7},
    {2026, DistancesThenWeights},
    {2027, RuleA2027, 9},
    // The stem is sought within a few degrees of upright on a turned copy, so where the character stands on the page
    // moves it by a fraction of a pixel.
    {2028, RuleA2028, 8, Sight::ShapeAndPlace},
};
extern constexpr CDiffTable RulesA2018To2028 = Rows;

constexpr CUnitSlot SubFunctionRows[] = {
    {2029, CalledDirectly},  // LongStemFromLowerLeft
};
extern constexpr CUnitTable SubFunctionsA2029 = SubFunctionRows;

}  // namespace Draveth::Rules
