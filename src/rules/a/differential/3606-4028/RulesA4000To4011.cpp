#include "rules/kit/DiffRun.h"
#include "rules/shared/RightTopPiece.h"
#include "rules/shared/TopEndsAndRightTop.h"
#include "rules/shared/TopPieceBays.h"

namespace Draveth::Rules {

// The gap between the left side and the right side.
void RuleA4000(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = run.Outline(150, -150);
    const auto rightSide = run.Outline(-30, 30);
    if (leftSide && rightSide)
        run.PushRatio(leftSide.DistanceTo(rightSide).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
}

// The number of pieces.
void RuleA4002(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutContour);
    run.PushCount(run.CountContours(3072_fx));
}

// How high the rightmost pixel lies.
void RuleA4003(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(FromBottom(run.ImageRect(), run.Extreme(0)), run.Height());
}

// Whether the upper half is more than two pixels wider than the lower half.
void RuleA4004(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = run.Extreme(run.TopHalf(), 0);
    const auto upperLeft = run.Extreme(run.TopHalf(), 180);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 0);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 180);
    run.PushFlag(DeltaX(upperRight, upperLeft) - DeltaX(lowerRight, lowerLeft) > 2048_fx);
}

// For a top piece lower than a third of the height: the bays and tips of its upper and lower sides, and where the bay
// of its top lies from its middle.
void RuleA4005(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushBaysOfLowTopPiece(run);
}

// For a top piece lower than half the height: how far it stays from the lower left corner of its box, and the bay from
// above in its lower side.
void RuleA4006(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) < 512_fx * run.Height()) {
        run.PushRatio(topPiece.DistanceToPoint(topPiece.BoundingRect().PointAtFraction(0_fx, 1024_fx)), run.PenWidth());
        if (const auto lowerSide = BetweenExtremes(topPiece, 35, 145))
            run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// For an upper right piece apart from the lower right and the leftmost pixel and 3 pixels high or more: its hull, the
// slant and the reach of its top, where a piece whose ends meet is the second reading. Then where the top of the upper
// right lies against that of the right side.
void RuleA4007(CDiffRun& run) {
    if (PushRightTopPieceOrSettle(run, run.Extreme(run.RightHalf(), -60)))
        return;
    PushRightShoulder(run);
    run.PushPair(DistancesThenWeights);
}

// The breadth of the top and its bay from below, where three separate pieces at the upper left, upper right and bottom
// are the second reading; then the right end and the bays of an upper right piece on the upper left's contour but
// apart from the bottommost one.
void RuleA4008(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    PushGapAndBayBetween(run, upperLeft, upperRight);
    const auto bottommost = run.Extreme(90);
    if (!upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottommost) && !upperLeft.SameContour(bottommost))
        return run.SecondWins();
    if (!upperLeft.SameContour(upperRight) || upperRight.SameContour(bottommost))
        run.PushUndefined(2);
    else
        PushRightEndOfPiece(run, upperRight);
    run.PushPair(DistancesThenWeights);
}

// The number of pieces.
void RuleA4009(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushCount(run.CountContours(3072_fx));
}

// The bay and the tips of the right side in the middle rows, whether the rightmost piece has a hole, the tips of the
// left side in the upper rows, and in the lower rows how far the tip from the left of the outline round the lower right
// lies below the tip from the right of the left side.
void RuleA4010(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect middleRows = run.Region(0_fx, 102_fx, 1024_fx, 921_fx);
    if (const auto rightSide = Between(run.Extreme(middleRows, -85), run.Extreme(middleRows, 85))) {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushCount(rightSide.ConcavityCount(0, 1536_fx * 1024_fx, Bend::Right));
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.ContourAt(0).HasHoles());
    const CImageRect upperRows = run.Region(0_fx, 0_fx, 1024_fx, 768_fx);
    if (const auto leftSide = Between(run.Extreme(upperRows, 95), run.Extreme(upperRows, -95)))
        run.PushFlag(leftSide.ConcavityCount(180, 2355_fx * 1024_fx, Bend::Right) == 3);
    else
        run.PushUndefined();
    const CImageRect lowerRows = run.Region(0_fx, 409_fx, 1024_fx, 1024_fx);
    const auto lowerLeft = run.Extreme(lowerRows, 95);
    const auto upperLeft = run.Extreme(lowerRows, -95);
    const auto upperRight = run.Extreme(lowerRows, -75);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto lowerOutline = Between(upperRight, lowerLeft);
    const auto leftTip = leftSide && lowerOutline ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    const auto rightTip = leftTip ? lowerOutline.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (rightTip)
        run.PushRatio(DeltaY(rightTip, leftTip), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {4000, RuleA4000, 8},  {4001, DistancesThenEachWeightWithoutContour},
    {4002, RuleA4002, 8},  {4003, RuleA4003, 8},
    {4004, RuleA4004, 8},  {4005, RuleA4005, 12},
    {4006, RuleA4006, 9},  {4007, RuleA4007, 12},
    {4008, RuleA4008, 11}, {4009, RuleA4009, 11},
    {4010, RuleA4010, 12}, {4011, RasterAndContourDistancesThenScore + WeightDifferences},
};

extern constexpr CDiffTable RulesA4000To4011 = Rows;

}  // namespace Draveth::Rules
