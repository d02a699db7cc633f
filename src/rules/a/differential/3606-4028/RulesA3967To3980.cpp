#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftSideStretch.h"
#include "rules/shared/TopPieceBays.h"

namespace Draveth::Rules {

namespace {

/// How far a bottommost piece lower than a share of the height stays from the upper right corner of its own box.
void PushLowPieceFromUpperRight(CDiffRun& run, CFixedNumber share, CFixedNumber unit) {
    const CConnectedContour piece = run.ContourAt(90);
    if (ContourHeight(piece) < share * run.Height())
        run.PushRatio(piece.DistanceToPoint(piece.BoundingRect().PointAtFraction(1024_fx, 0_fx)), unit);
    else
        run.PushUndefined();
}

}  // namespace

// The height of the largest hole of the bottommost piece.
void RuleA3969(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushHoleHeight(run, run.ContourAt(90), run.ImageRect());
}

// Where the tip of the top and the topmost pixel lie from the left of the top, and the bay from below in it; then the
// height of a top piece lower than half the height.
void RuleA3970(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto right = run.Extreme(-25);
    const auto left = run.Extreme(-170);
    const auto top = Between(left, right);
    const CImageRect box = top ? top.BoundingRect() : CImageRect();
    const CFixedNumber topWidth = top ? Max(BoxWidth(top), 1024_fx) : CFixedNumber();
    const auto tip = top ? top.ConcavityPixel(-90, Bend::Right) : CContourPixel();
    if (tip) {
        run.PushRatio(FromLeft(box, tip), topWidth);
        run.PushRatio(FromLeft(box, run.Extreme(-90)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto bay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(FromLeft(box, bay), topWidth);
    else
        run.PushUndefined();
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) < 512_fx * run.Height())
        run.PushRatio(ContourHeight(topPiece), run.Height());
    else
        run.PushUndefined();
}

// How far a lower piece stays from the upper right corner of its box, in the width.
void RuleA3971(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushLowPieceFromUpperRight(run, 716_fx, run.Width());
}

// How far a lower piece stays from the upper right corner of its box, in pen widths.
void RuleA3972(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    PushLowPieceFromUpperRight(run, 768_fx, run.PenWidth());
}

// For a low top piece, how far the bay in its top lies right of the bay in its lower side; then where the bay from
// below in the top lies across the width, and whether that top is straight.
void RuleA3973(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) < 307_fx * run.Height()) {
        const auto upperSide = BetweenExtremes(topPiece, -170, -50);
        const auto lowerSide = BetweenExtremes(topPiece, 10, 130);
        const auto upperBay = upperSide ? upperSide.ConcavityPixel(90, Bend::Left) : CContourPixel();
        const auto lowerBay = upperBay && lowerSide ? lowerSide.ConcavityPixel(-90, Bend::Left) : CContourPixel();
        if (lowerBay)
            run.PushRatio(DeltaX(upperBay, lowerBay), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto top = run.Outline(-150, -50);
    const auto bay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(FromLeft(run.ImageRect(), bay), run.Width());
    else
        run.PushUndefined();
    if (top)
        run.PushFlag(top.ChordDeviationPos() < 1024_fx);
    else
        run.PushUndefined();
}

void PushBottomBayAndUpperHull(CDiffRun& run, const CContourPixel& upperLeft) {
    const auto bottom = run.Outline(60, 120);
    if (bottom && BoxHeight(bottom) > run.PenWidth())
        run.PushRatio(bottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    const auto rightHit = run.HitFromRight(409_fx);
    if (const auto upperOutline = Between(upperLeft, rightHit))
        run.PushRatio(upperOutline.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
}

// The left side from the lower half up to the upper left: how far its right end lies below its top, the bay and the
// bulge of its upper stretch; then the bay from above in the bottom, and the hull from the upper left to where a ray
// from the right meets ink.
void RuleA3979(CDiffRun& run) {
    PushLeftSideStretch(run, RightmostOf::Side);
    run.PushPair(Weights);
}

// The gap behind the first stroke that a ray from the left crosses low down: how far apart the ends of the stroke
// across it lie against the gap, and the angle between the two sides of the gap.
void RuleA3980(CDiffRun& run) {
    const auto strokeOut = run.ExitFromLeft(614_fx);
    const auto nextIn = strokeOut ? run.Hit(strokeOut, 0) : CContourPixel();
    const auto gap = nextIn ? Between(nextIn, strokeOut) : CSingleContourPart();
    // Never true: the next stroke is met further right, past paper, so it is never the exit's own pixel.
    if (!gap || strokeOut.Point() == nextIn.Point()) {
        run.PushUndefined(2);
    } else {
        const auto upperLeft = gap.ExtremePixel(-100);
        const auto upperRight = gap.ExtremePixel(-80);
        if (upperLeft.Point() == upperRight.Point())
            run.PushUndefined();
        else
            run.PushRatio(Distance(upperRight, upperLeft) + 1024_fx, Distance(nextIn, strokeOut) + 1024_fx);
        if (strokeOut.Point() == upperLeft.Point() || nextIn.Point() == upperRight.Point()) {
            run.PushUndefined();
        } else {
            const int nearSide = Direction(upperRight, nextIn);
            const int farSide = Direction(upperLeft, strokeOut);
            // Never false: a segment's direction lies between -180 and 180, and equal ends would fail its own check.
            Check(nearSide != -32768 && farSide != -32768);
            int angle = farSide - nearSide;
            while (angle > 180)
                angle -= 360;
            while (angle <= -180)
                angle += 360;
            run.PushAngle(angle);
        }
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3967, DistancesThenWeightsWithoutContour},
    {3968, DistancesThenWeights},
    {3969, RuleA3969, 8},
    {3970, RuleA3970, 11},
    {3971, RuleA3971, 8},
    {3972, RuleA3972, 8},
    {3973, RuleA3973, 10},
    {3974, DistancesThenWeightsWithoutContour},
    {3975, DistancesThenWeightsWithoutContour},
    {3976, DistancesThenWeightsWithoutContour},
    {3977, DistancesThenWeightsWithoutContour},
    {3978, DistancesThenWeightsWithoutContour},
    {3979, RuleA3979, 9},
    {3980, RuleA3980, 6},
};

extern constexpr CDiffTable RulesA3967To3980 = Rows;

}  // namespace Draveth::Rules
