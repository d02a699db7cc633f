#include "rules/a/differential/2385-2790/LowerLeftPiece.h"
#include "rules/a/differential/2385-2790/TopFifth.h"
#include "rules/shared/CornersAndEnds.h"
#include "rules/shared/LowerStrokes.h"

namespace Draveth::Rules {

CSingleContourPart PushLowerRightStroke(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightStroke = run.HitFromRight(614_fx);
    const auto rightBottom = run.HitFromBottom(614_fx);
    const auto lowerRight = Between(rightStroke, rightBottom);
    if (lowerRight)
        run.PushRatio(Pixels(CPlace(lowerRight.ExtremePixel(90)).Y() - run.BaseRow()), pen);
    else
        run.PushUndefined();
    if (lowerRight && lowerRight.MaxConcavityDepth(-90) < pen * 512_fx)
        run.PushRatio(lowerRight.MaxConcavityDepth(90), pen);
    else
        run.PushUndefined();
    return lowerRight;
}

void PushLowerStrokesCompared(CDiffRun& run, const CSingleContourPart& lowerRight) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftStroke = run.HitFromLeft(614_fx);
    const auto leftBottom = run.HitFromBottom(409_fx);
    const auto lowerLeft = Between(leftBottom, leftStroke);
    if (lowerRight && lowerRight.MaxConcavityDepth(-90) < pen * 512_fx && lowerLeft &&
        lowerLeft.MaxConcavityDepth(-90) < pen * 512_fx && lowerLeft.MaxConcavityDepth(0) < pen)
        run.PushRatio(lowerRight.MaxConcavityDepth(0) - lowerLeft.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    if (lowerRight && lowerLeft)
        run.PushRatio(DeltaY(lowerRight.ExtremePixel(90), lowerLeft.ExtremePixel(90)), pen);
    else
        run.PushUndefined();
}

// The bottom of the lower right stroke against the base line, its bays and those of the lower left stroke, and how
// far the bottom right lies above the bottom left.
void RuleA2622(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart lowerRight = PushLowerRightStroke(run);
    PushLowerStrokesCompared(run, lowerRight);
    run.PushPair(DistancesThenWeights);
    run.PushRatio(DeltaY(run.Extreme(75), run.Extreme(125)), pen);
}

// Where the top of the left half lies against the upper left of the top fifth; low images have no score.
void RuleA2623(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = TopFifthExtreme(run, -170);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    if (run.IsBold())
        run.PushPair(Distances);
    run.PushPair(Weights);
}

// The bays of the right and of the lower left side, and where the top of the left half lies against the upper left
// of the top fifth; low images have no score.
void RuleA2624(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    run.PushNumber(ConcavityRatio(Between(run.Extreme(-60), run.Extreme(run.RightHalf(), 70)), 180, pen));
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushNumber(ConcavityRatio(Between(run.Extreme(120), leftTop), 180, pen));
    const auto upperLeft = TopFifthExtreme(run, -170);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushPair(DistancesThenWeights);
}

// Where the bottom of the right half lies against the lower right, and the top of the right half against the upper
// right.
void RuleA2625(CDiffRun& run) {
    PushHalfEndsAgainstSideEnds(run, SideOfEnds::Right, run.RightHalf());
    run.PushPair(Weights);
}

// The room right of the lower right and of the upper right, and left of the bottom left.
void RuleA2626(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaX(run.PointAt(1024_fx, 1024_fx), run.Extreme(75)), pen);
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -70)), pen);
    run.PushRatio(DeltaX(run.Extreme(130), run.PointAt(0_fx, 1024_fx)), pen);
}

// The room right of the upper right, and whether the lower right piece has a hole wider than a pixel.
void RuleA2627(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(-65)), run.Width());
    const auto hole = run.ContourAt(30).LargestChildContourInRect(run.Region(358_fx, 358_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
}

// The bay in the left side.
void RuleA2628(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushNumber(BayRatio(run.Outline(150, -150), 0, run.Width()));
}

// A large piece at the lower left without holes is the first reading; otherwise the bay of its bottom and the room
// right of the upper right.
void RuleA2630(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(135);
    const auto piece = ContourOf(lowerLeft);
    if (IsLargeWithoutHoles(run, piece))
        return run.FirstWins();
    run.PushNumber(ConcavityRatio(Between(run.Extreme(45), lowerLeft), -90, run.Height() - 1_px));
    run.PushPair(OwnRasterWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2619, RasterDistanceThenScore},  // as module B's slot 248
    {2620, RasterAndContourDistancesThenScore},
    {2621, WeightsThenDistancesWithoutContour},
    {2622, RuleA2622, 12},
    {2623, RuleA2623, CFeatureCount(6).But(Font::Bold, 9)},
    {2624, RuleA2624, 11},
    {2625, RuleA2625, 8},
    {2626, RuleA2626, 9},
    {2627, RuleA2627, 8},
    {2628, RuleA2628, 7},
    {2629, RuleA2628, 7},
    {2630, RuleA2630, 6},
};
extern constexpr CDiffTable RulesA2619To2630 = Rows;

}  // namespace Draveth::Rules
