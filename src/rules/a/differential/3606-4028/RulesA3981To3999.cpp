#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieceBays.h"

namespace Draveth::Rules {

DiffRule RuleA1569;
DiffRule RuleB1043;

// How far the upper right piece stays from the upper right corner.
void RuleA3986(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.ContourAt(-30).DistanceToPoint(run.PointAt(1024_fx, 0_fx)), run.Width());
}

// How far inside the lower corners the bottommost piece reaches left and right in the lower half.
void RuleA3988(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutContour);
    const CConnectedContour bottomPiece = run.ContourAt(90);
    const auto lowerLeft = bottomPiece.ExtremePixelInRect(150, run.BottomHalf());
    run.PushRatio(DeltaX(lowerLeft, run.PointAt(0_fx, 1024_fx)), run.Width());
    const auto lowerRight = bottomPiece.ExtremePixelInRect(35, run.BottomHalf());
    run.PushRatio(DeltaX(run.PointAt(1024_fx, 1024_fx), lowerRight), run.Width());
}

// The deep bays from below in the top; then, with a hole in the right of the bottommost piece, the hull from where a
// ray down the middle meets ink to the upper right, and whether that stretch comes near the top of the hole.
void RuleA3992(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto top = run.Outline(-130, -50))
        run.PushCount(top.ConcavityCount(90, 256_fx * run.Height(), Bend::Left));
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx));
    const CImagePoint topMiddle = run.PointAt(512_fx, 0_fx);
    const auto middleHit = run.Hit(topMiddle, 90);
    const auto rightSide = Between(middleHit, run.Extreme(-50));
    if (rightSide && hole) {
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        const auto holeTop = hole.ExtremePixel(-90);
        run.PushFlag(rightSide.DistanceToPoint(CPlace(holeTop)) < 307_fx * run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// How far the lower left piece stays from the lower left corner.
void RuleA3993(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.ContourAt(130).DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
}

// The hull of the lower outline from the lower right quarter to the lower left.
void RuleA3994(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(run.Region(512_fx, 512_fx, 1024_fx, 1024_fx), -30);
    if (const auto bottom = Between(lowerRight, run.Extreme(155)))
        run.PushRatio(bottom.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
}

// Where the bottom of the right half lies against the right end of the lower half.
void RuleA3996(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(lowerRight, lowRight), run.Height());
    run.PushRatio(DeltaX(lowRight, lowerRight), run.Width());
    run.PushPair(DistancesThenWeights);
}

// For a top piece lower than a third of the height: the bays and tips of its upper and lower sides and where the bay
// of its top lies from its middle. Then how far the bay from below in the top lies from the middle of the image.
void RuleA3999(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushBaysOfLowTopPiece(run);
    const auto top = run.Outline(-175, -50);
    const auto bay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(Abs(DeltaX(bay, run.Center())), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3981, DistancesThenWeightsWithoutContour},
    {3982, DistancesThenWeights},
    {3983, DistancesThenEachWeightWithoutContour},
    {3984, DistancesThenWeights},
    {3985, DistancesThenWeightsWithoutContour},
    {3986, RuleA3986, 8},
    {3987, DistancesThenWeights},
    {3988, RuleA3988, 9},
    {3989, DistancesThenWeightsWithoutContour},
    {3990, RuleB1043, 5},  // the rule of several other slots
    {3991, RuleA1569, 5},  // the same steps
    {3992, RuleA3992, 10},
    {3993, RuleA3993, 8},
    {3994, RuleA3994, 8},
    {3995, DistancesThenWeights},
    {3996, RuleA3996, 9},
    {3997, RuleA3996, 9},
    {3998, DistancesThenWeights},
    {3999, RuleA3999, 13},
};

extern constexpr CDiffTable RulesA3981To3999 = Rows;

}  // namespace Draveth::Rules
