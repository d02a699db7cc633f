#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How high the lower right corner lies above the bottom.
void RuleA1907(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(FromBottom(run.ImageRect(), run.Extreme(5)), run.Height());
}

// How far the top's left end lies from the left, and its right end from the right.
void RuleA1908(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

// Aspect ratio, and the depth of a shallow bay at the lower left.
void RuleA1909(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    const auto foot = Between(run.Extreme(run.LeftHalf(), 60), run.Extreme(135));
    if (foot && BoxHeight(foot) < 307_fx * run.Height())
        run.PushRatio(foot.MaxConcavityDepth(-90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How high the lower left corner of the bottom band lies.
void RuleA1910(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(665_fx, 1024_fx), 165)), run.Height());
}

// A bay in the upper left outline, and how far the top's left end lies from the left.
void RuleA1911(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 665_fx), 70);
    const auto topLeft = run.Extreme(-110);
    if (const auto upperLeft = Between(topLeft, upperRight))
        run.PushRatio(upperLeft.ConcavityDepth(130, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(topLeft), run.Width());
}

// A notch under the lower right, the stroke that a ray up from the bottom's middle crosses and the level of the piece
// it leaves, and a bay in the upper right. A thin stroke there under a shallow notch is the first reading.
void RuleA1912(CDiffRun& run) {
    const auto lowerRight = run.Extreme(45);
    const auto lowerLeft = run.Extreme(120);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (!run.IsBold()) {
        if (bottom) {
            run.PushRatio(bottom.MaxConcavityDepth(-90), run.Width());
            run.PushRatio(Pixels(bottom.MaxConcavityOpening(-90)), run.Width());
        } else {
            run.PushUndefined(2);
        }
    }
    if (!bottom) {
        run.PushUndefined(2);
    } else {
        const CImagePoint bottomMiddle = run.ImageRect().BottomSide().PointAt(512_fx);
        const auto strokeTop = run.Exit(bottomMiddle, -90);
        const auto nextStroke = run.Hit(bottomMiddle, -90);
        // Never without the hit once the ray has left ink: it starts on the paper of the frame's bottom row.
        if (!strokeTop || !nextStroke || strokeTop.SameContour(nextStroke)) {
            run.PushUndefined(2);
        } else {
            run.PushRatio(DeltaY(lowerLeft, strokeTop), run.PenWidth());
            if (DeltaY(lowerLeft, nextStroke) <= 0_fx && DeltaY(nextStroke, strokeTop) < 1280_fx * run.PenWidth() &&
                bottom.MaxConcavityDepth(-90) <= 1_px)
                return run.FirstWins();
            const CImageRect strokeBox = ContourOf(strokeTop).OuterRect();
            run.PushRatio(DeltaY(strokeBox.Center(), run.Center()), run.Height());
        }
    }
    if (const auto upperRight = Between(run.Extreme(-30), lowerRight))
        run.PushRatio(upperRight.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(WithoutContour(Weights));
}

// The number of pieces, the strokes crossed low from the left, where the left end of the top lies against the upper
// left corner, and the aspect ratio.
void RuleA1915(CDiffRun& run) {
    run.PushCount(run.CountContours(256_fx * run.Height()));
    run.PushCount(run.RayCrossings(run.RayFromLeft(768_fx)));
    const auto upperLeft = run.Extreme(run.LeftHalf(), 100);
    const auto topLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(topLeft, upperLeft), run.PenWidth());
    run.PushRatio(DeltaX(upperLeft, topLeft), run.PenWidth());
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
}

// How far from the left a low hole begins.
void RuleA1917(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto hole = run.ContourAt(-30).LargestChildContourInRect(run.Rows(358_fx, 1024_fx));
    if (hole)
        run.PushRatio(run.FromInkLeft(hole.BoundingRect().TopLeft()), run.Width());
    else
        run.PushUndefined();
}

// The number of pieces, a bay in the left outline, how far the left end of the top lies above it, and the strokes
// crossed from the left. Two tall pieces, the right one with one hole, are the second reading.
void RuleA1919(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    if (!leftmost.SameContour(rightmost) && run.CountContours(409_fx * run.Height()) == 2) {
        const auto rightPiece = ContourOf(rightmost);
        if (ContourHeight(rightPiece) > 409_fx * run.Height() && rightPiece.HoleCount(3_px) == 1)
            return run.SecondWins();
    }
    run.PushCount(run.CountContours(512_fx * run.Height()));
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(run.Extreme(run.TopHalf(), -170), upperLeft), run.Height());
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {1907, RuleA1907, 5},           {1908, RuleA1908, 9}, {1909, RuleA1909, 9},
    {1910, RuleA1910, 8},           {1911, RuleA1911, 9}, {1912, RuleA1912, CFeatureCount(8).But(Font::Bold, 6)},
    {1913, WeightsThenDistances},   {1914, Weights},      {1915, RuleA1915, 9},
    {1916, DistancesThenOwnRaster}, {1917, RuleA1917, 7}, {1918, OwnRasterThenDistances},
    {1919, RuleA1919, 11},
};
extern constexpr CDiffTable RulesA1907To1919 = Rows;

}  // namespace Draveth::Rules
