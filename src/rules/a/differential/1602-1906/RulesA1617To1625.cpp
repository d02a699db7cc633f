#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far in the tops lie from the sides, and the bays from the right and from the left in the middle band.
void RuleA1617(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(-80)).X()), run.Width());
    run.PushRatio(Pixels(CPlace(run.Extreme(-105)).X() - rect.left - 1), run.PenWidth());

    const CImageRect middleBand = run.Region(0_fx, 215_fx, 1024_fx, 768_fx);
    const auto leftSide = Between(run.Extreme(middleBand, 155), run.Extreme(middleBand, -155));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const CImageRect upperBand = run.Region(0_fx, 215_fx, 1024_fx, 716_fx);
    const auto rightSide = Between(run.Extreme(upperBand, -55), run.Extreme(upperBand, 55));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far in from the right the top lies.
void RuleA1618(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(-77)).X()), run.Width());
}

// The slants of the two upper corners, the dent of the top between them, and the bay under the arch from the upper
// middle to the lower left.
void RuleA1619(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(topRight, rightTop), run.Width());
    run.PushRatio(DeltaY(topRight, rightTop), run.Width());
    run.PushRatio(DeltaX(leftTop, topLeft), run.Width());
    run.PushRatio(DeltaY(topLeft, leftTop), run.Width());
    const auto top = Between(topLeft, topRight);
    if (top)
        run.PushRatio(top.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);

    const CImageRect rect = run.ImageRect();
    const auto underArch = run.Exit(rect.TopSide().PointAt(563_fx), 90);
    const auto lowerLeft = run.Exit(rect.LeftSide().PointAt(768_fx), 0);
    const auto inside = Between(underArch, lowerLeft);
    if (inside && BoxWidth(inside) < 583_fx * run.Width())
        run.PushRatio(inside.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The bay from the left in the right half, where its bottom lies, the slant of the upper left corner and the notch
// in the lower part.
void RuleA1620(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto rightBottom = run.Extreme(run.RightHalf(), 45);
    const auto rightSide = Between(rightTop, rightBottom);
    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) > 1_px)
            run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height() - 1_px);
        else
            run.PushUndefined();
        const auto bayBottom = rightSide.ConcavityPixel(180, Bend::Left);
        const CImagePoint centre = run.Center();
        if (bayBottom) {
            run.PushRatio(DeltaY(centre, bayBottom), run.Height() - 1_px);
            run.PushRatio(DeltaX(rightBottom, bayBottom), run.Height() - 1_px);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }

    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(topLeft, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftTop, topLeft), run.Height() - 1_px);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    const auto bottom = Between(rightBottom, leftBottom);
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The opening of a bay in the right side that is deeper than a pixel.
void RuleA1621(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const auto rightSide = Between(run.Extreme(-70), upperRight);
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 1_px)
        run.PushRatio(Pixels(rightSide.ConcavityOpening(0, Bend::Right)), run.Height());
    else
        run.PushUndefined();
}

// The bays from the left in the upper right, and a deep one in the right side with the slant across it.
void RuleA1622(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 100);
    const auto upperTop = run.Extreme(run.Region(0_fx, 133_fx, 1024_fx, 512_fx), -100);
    const auto upperSide = Between(upperBottom, upperTop);
    if (upperSide)
        run.PushRatio(upperSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto topBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 174_fx), 100);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -70);
    const auto topSide = Between(topBottom, leftTop);
    if (topSide)
        run.PushRatio(topSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();

    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) / run.PenWidth() > 1024_fx) {
        const auto lowLeft = rightSide.ExtremePixel(165);
        const auto highLeft = rightSide.ExtremePixel(-165);
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaY(lowLeft, highLeft), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// The holes of a tall piece at the top, and how far below the top the top right lies.
void RuleA1623(CDiffRun& run) {
    run.PushHolesIfTall(run.ContourAt(-80), 716_fx, 3072_fx);
    run.PushRatio(DeltaY(run.Extreme(-10), run.Extreme(-80)), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How much higher the top on the left lies than the bottom on the right.
void RuleA1624(CDiffRun& run) {
    run.PushPair(CPairBlock{OmnifontDistance, RasterDistance} + OwnRasterWeights);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100);
    const auto rightBottom = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 77);
    run.PushRatio(DeltaY(leftTop, rightBottom), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {1617, RuleA1617, 9},  {1618, RuleA1618, 8}, {1619, RuleA1619, 13},
    {1620, RuleA1620, 13}, {1621, RuleA1621, 7}, {1622, RuleA1622, 10},
    {1623, RuleA1623, 9},  {1624, RuleA1624, 7}, {1625, DistancesThenOwnRaster},
};

extern constexpr CDiffTable RulesA1617To1625 = Rows;

}  // namespace Draveth::Rules
