#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The largest hole of the contour through a pixel that lies inside a region.
CConnectedContour HoleIn(const CContourPixel& pixel, CImageRect region) {
    return ContourOf(pixel).LargestChildContourInRect(region);
}

}  // namespace

// The pieces, how much higher the left top lies than the right, and for one piece the dent of the upper right.
void RuleA2167(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    run.PushRatio(DeltaY(leftTop, rightTop), run.Height() - 1_px);
    if (run.CountContours(1_px) == 1) {
        const auto upperLeft = run.Extreme(run.RightHalf(), -160);
        const auto upperRight = run.Extreme(run.TopHalf(), 60);
        run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.Height() - 1_px));
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The strokes that a ray from the left crosses low down, whether the rightmost piece has no hole, and how far above
// the bottom the lower right lies.
void RuleA2168(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushCount(run.RayCrossings(run.RayFromLeft(665_fx)));
    run.PushFlag(ContourOf(run.Extreme(0)).HoleCount(2_px) == 0);
    run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.Height());
}

// The concavities of the upper right between the first ink from the top and from the right, how much lower the left
// top lies than the right top for a thin pen, and in bold a tip on the right side.
void RuleA2169(CDiffRun& run) {
    const auto upperRight = Between(run.HitFromTop(512_fx), run.HitFromRight(512_fx));
    if (upperRight) {
        run.PushRatio(upperRight.MaxConcavityDepth(-90), run.Width() - 1_px);
        run.PushRatio(upperRight.MaxConcavityDepth(0), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WithoutRaster(Weights));
    const auto leftTop = run.Extreme(run.Columns(0_fx, 378_fx), -100);
    const auto rightTop = run.Extreme(run.Region(583_fx, 0_fx, 1024_fx, 1024_fx), -77);
    if (run.PenWidth() < 276_fx * run.Width())
        run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    else
        run.PushUndefined();
    if (!run.IsBold())
        return;
    const auto farRightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto rightLow = run.Extreme(run.Rows(0_fx, 665_fx), 87);
    const auto rightSide = Between(farRightTop, rightLow);
    if (rightSide && run.PenWidth() > 5_px)
        run.PushFlag(rightSide.ConcavityDepth(0, Bend::Right) > 1_px);
    else
        run.PushUndefined();
}

// How far inside the right the top's right end lies.
void RuleA2170(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// How far inside the right the lower right lies, and whether the lower right piece holds a hole in the right part.
void RuleA2171(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(75)), run.Width());
    const auto hole = HoleIn(run.Extreme(50), run.Region(440_fx, 0_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && hole.ContourHeight() > 1);
}

// Where the upper right lies against the top of the right half, and the left against the lower left, in heights.
void RuleA2173(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    const auto left = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(upperRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaY(upperRight, rightTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(left, lowerLeft), run.Height() - 1_px);
    run.PushRatio(DeltaY(left, lowerLeft), run.Height() - 1_px);
    run.PushPair(Weights);
}

// The holes of a tall rightmost piece, the aspect ratio and the strokes that a ray from the right crosses low down.
void RuleA2174(CDiffRun& run) {
    const auto rightPiece = run.ContourAt(0);
    if (Pixels(rightPiece.ContourHeight()) > 819_fx * run.Height())
        run.PushCount(rightPiece.HoleCount(1_px));
    else
        run.PushUndefined();
    run.PushRatio(run.Width() - 1_px, run.Height() - 1_px);
    run.PushCount(run.RayCrossings(run.RayFromRight(675_fx)));
    run.PushPair(Weights);
}

// Whether the lowest pixel lies on a piece apart from both tops, and where the right half's bottom lies against the
// lower right.
void RuleA2175(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto bottom = run.Extreme(90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushFlag(!rightTop.SameContour(bottom) && !leftTop.SameContour(bottom));
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(lowerRight, rightBottom), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// How far right the left half's bottom lies, where a deep bay of a low top lies, and the bay of the upper right side.
void RuleA2176(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect leftPart = run.Columns(0_fx, 512_fx);
    run.PushRatio(run.FromInkLeft(run.Extreme(leftPart, 110)), run.Width());
    const auto topLeft = run.Extreme(leftPart, -110);
    const auto topRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto top = Between(topLeft, topRight);
    if (top && BoxHeight(top) < 358_fx * run.Height() && top.ConcavityDepth(90, Bend::Left) > 2_px)
        run.PushRatio(run.FromInkLeft(top.ExtremePixel(77)), run.Width());
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.Rows(0_fx, 563_fx), 70);
    const auto rightSide = Between(topRight, upperRight);
    if (rightSide && BoxWidth(rightSide) < 512_fx * run.Width())
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Four corners on four pieces are the second reading; else the dent of the top and the pieces.
void RuleA2177(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto lowerRight = run.Extreme(60);
    const auto lowerLeft = run.Extreme(120);
    if (!upperRight.SameContour(upperLeft) && !lowerRight.SameContour(lowerLeft) &&
        !upperRight.SameContour(lowerRight) && !upperLeft.SameContour(lowerLeft))
        return run.SecondWins();
    run.PushNumber(DentRatio(Between(upperLeft, upperRight), run.PenWidth()));
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// The tip pointing right on the right side above three quarters of the height.
void RuleA2178(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.Region(358_fx, 0_fx, 1024_fx, 768_fx), 85);
    const auto upperLeft = run.Extreme(run.Region(256_fx, 0_fx, 1024_fx, 768_fx), -150);
    const auto rightSide = Between(upperLeft, lowerRight);
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(TipRatio(rightSide, 0, run.Width()));
}

constexpr CDiffSlot Rows[] = {
    {2167, RuleA2167, 7}, {2168, RuleA2168, 9}, {2169, RuleA2169, CFeatureCount(6).But(Font::Bold, 7)},
    {2170, RuleA2170, 7}, {2171, RuleA2171, 8}, {2172, OwnRasterThenDistances},
    {2173, RuleA2173, 8}, {2174, RuleA2174, 7}, {2175, RuleA2175, 10},
    {2176, RuleA2176, 9}, {2177, RuleA2177, 6}, {2178, RuleA2178, 7},
};
extern constexpr CDiffTable RulesA2167To2178 = Rows;

}  // namespace Draveth::Rules
