#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

// Whether the upper right is a short piece, how far the upper left lies inside, the ink's density, and the bay of the
// right side.
void RuleA2824(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushFlag(ContourHeight(ContourOf(run.Extreme(-77))) / run.Height() < 358_fx);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushNumber(run.InkDensity());
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// A flat piece of its own in the upper right, beside one other, is the second reading. Else the bays of the right side
// and of the lower left in one piece, and a shallow bay of the right side.
void RuleA2825(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (!upperRight.SameContour(lowerRight)) {
        const auto piece = ContourOf(upperRight);
        if (ContourHeight(piece) >= 3_px && ContourHeight(piece) < run.Height() * 409_fx &&
            ContourWidth(piece) > ContourHeight(piece) * 1536_fx && run.CountContours(3072_fx) == 2)
            return run.SecondWins();
        run.PushUndefined(2);
    } else {
        const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), -80));
        if (rightSide)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width() - 1_px);
        else
            run.PushUndefined();
        const auto lowerLeft = Between(run.Extreme(run.BottomHalf(), -100), run.Extreme(run.LeftHalf(), -100));
        if (lowerLeft)
            run.PushRatio(lowerLeft.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
        else
            run.PushUndefined();
    }
    run.PushPair(SecondRasterWeights + WithoutRaster(Distances));
    const auto upperRightSide = Between(run.Extreme(-43), run.Extreme(run.Rows(0_fx, 716_fx), 70));
    if (upperRightSide && upperRightSide.ConcavityDepth(180, Bend::Left) < run.PenWidth())
        run.PushRatio(upperRightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// A small piece of its own in the upper right is the second reading. The bay under the upper right corner, and the
// pieces.
void RuleA2826(CDiffRun& run) {
    const CUpperRightCorner points = FindUpperRightCorner(run);
    if (IsSmallUpperRightPiece(run, points))
        return run.SecondWins();
    const auto underCorner = Between(points.corner, points.upperLow);
    if (underCorner)
        run.PushRatio(underCorner.ConcavityDepth(-160, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(3072_fx));
    run.PushPair(Weights);
}

// A small piece of its own in the upper right is the second reading. The bay under the upper right corner, the top's
// reach to the right, an upper hole and the levels of the upper right, and the bay of the right side.
void RuleA2827(CDiffRun& run) {
    const CUpperRightCorner points = FindUpperRightCorner(run);
    if (IsSmallUpperRightPiece(run, points))
        return run.SecondWins();
    const auto underCorner = Between(points.corner, points.upperLow);
    if (underCorner)
        run.PushRatio(underCorner.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(run.TopHalf(), 0), run.Extreme(run.RightHalf(), -80)), run.PenWidth());
    run.PushPair(DistancesThenEachWeightWithoutRaster);

    const auto hole = ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Region(204_fx, 0_fx, 1024_fx, 512_fx));
    if (hole) {
        const auto upperRightmost = run.Extreme(run.Rows(0_fx, 716_fx), 15);
        run.PushFlag(Pixels(CPlace(upperRightmost).X() - hole.BoundingRect().right) < run.PenWidth() * 512_fx);
        run.PushRatio(FromTop(run.ImageRect(), run.Extreme(-15)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkRight(run.Extreme(-85)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 716_fx), -11)), run.Height());
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 716_fx), 70));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the upper right corner has an outline, its bay and its width.
void RuleA2828(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    const CImageRect corner = run.Region(716_fx, 0_fx, 1024_fx, 512_fx);
    const auto top = run.Extreme(corner, -70);
    const auto bottom = run.Extreme(corner, 70);
    const auto outline = Between(top, bottom);
    run.PushFlag(static_cast<bool>(outline));
    if (outline) {
        run.PushRatio(outline.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaX(top, bottom), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// Whether the upper right of the right side lies at its box's right, and how far inside the right edge the stretch
// under its bay reaches, in pens.
void RuleA2829(CDiffRun& run) {
    run.PushPair(Distances + EachWeightWithoutContour + ContourWeight);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 307_fx), 50);
    const auto rightTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -100);
    const auto rightSide = Between(rightTop, upperRight);
    if (rightSide) {
        run.PushFlag(FromRight(rightSide.BoundingRect(), rightSide.ExtremePixel(-70)) < run.PenWidth() * 256_fx);
        const auto aboveBay = Between(rightTop, rightSide.ConcavityPixel(180, Bend::Left));
        if (aboveBay)
            run.PushRatio(run.FromInkRight(aboveBay.ExtremePixel(0)), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {2824, RuleA2824, 9},  {2825, RuleA2825, 9},  {2826, RuleA2826, 6},
    {2827, RuleA2827, 14}, {2828, RuleA2828, 10}, {2829, RuleA2829, 11},
};
extern constexpr CDiffTable RulesA2824To2829 = Rows;

}  // namespace Draveth::Rules
