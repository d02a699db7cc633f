#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieceBays.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

// The hull of the top between its upper left and upper right, and the bay from the right down to the lower left: round
// a top piece apart from the bottommost one, or else in the top strip and the lower half.
void RuleA3940(CDiffRun& run) {
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    CImageRect upperRegion;
    CImageRect lowerRegion;
    if (!topmost.SameContour(bottommost)) {
        const CImageRect pieceRect = ContourOf(topmost).OuterRect();
        upperRegion = pieceRect.TopHalf();
        lowerRegion = pieceRect.BottomHalf();
    } else {
        upperRegion = TopStrip(run, 337_fx);
        lowerRegion = run.BottomHalf();
    }
    const auto upperLeft = run.Extreme(upperRegion, -170);
    const auto upperRight = run.Extreme(upperRegion, -10);
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.HullDeviation(Bend::Right, NoThreshold), run.Width());
    else
        run.PushUndefined();
    const auto lowerLeft = run.Extreme(lowerRegion, 170);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bay from above in the lower side of a top piece lower than a third of the height, and how far the left end of
// the top strip lies below its right end.
void RuleA3944(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const CConnectedContour topPiece = run.ContourAt(-90);
    const auto lowerSide = BetweenExtremes(topPiece, 10, 170);
    if (BoxHeight(topPiece) < 358_fx * run.Height() && lowerSide)
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto stripLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 204_fx), -175);
    const auto stripRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 204_fx), -5);
    // Never false: the strip holds ink, its left having been found there.
    if (stripLeft && stripRight)
        run.PushRatio(DeltaY(stripLeft, stripRight), run.PenWidth());
    else
        run.PushUndefined();
}

// The number of pieces, the bays from below at the top and in its right half, and how far the right and the left ends
// reach down from their upper to their lower pixels.
void RuleA3945(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushCount(run.CountContours(3072_fx));
    if (const auto top = run.Outline(-95, -85))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(run.Extreme(5), run.Extreme(-5)), run.PenWidth());
    run.PushRatio(DeltaY(run.Extreme(175), run.Extreme(-175)), run.PenWidth());
    if (const auto upperRight = run.Outline(-85, -5))
        run.PushRatio(upperRight.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// For a top piece apart from the bottommost one, its shape, where a top that bulges far settles for the first reading.
// For a single piece: how far its top bulges from the chord, and its breadth.
void RuleA3948(CDiffRun& run) {
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    const auto upperLeft = run.Extreme(-110);
    const auto upperRight = run.Extreme(-70);
    if (PushTopPieceOrSettle(run, topmost, bottommost, upperLeft, upperRight))
        return;
    if (!topmost.SameContour(bottommost))
        run.PushUndefined(2);
    else
        PushTopOfSinglePiece(run, upperLeft, upperRight);
    run.PushPair(DistancesThenWeights);
}

// The bay from below between the tops of the left and right halves, and the breadth of the top at two slants.
void RuleA3949(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.MaxConcavityDepth(90), BoxWidth(top) + 1024_fx);
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    run.PushRatio(DeltaX(run.Extreme(-70), run.Extreme(-110)), run.Width());
    run.PushPair(DistancesThenWeights);
}

// For an upper left piece apart from the lower left of the upper half: the slant between its left and right ends, its
// extents across two slants, and its longest span against its extent across it.
void RuleA3950(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(run.TopHalf(), 100);
    if (upperLeft.SameContour(lowerLeft)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        const auto left = piece.ExtremePixel(170);
        const auto right = piece.ExtremePixel(10);
        run.PushRatio(DeltaY(right, left), ContourHeight(piece) + 1024_fx);
        PushExtentRatio(run, piece, 30, 120);
        const CImageSegment span = piece.ContourDiameter();
        if (span.LengthFixed() > 1024_fx) {
            int across = span.Direction() + 90;
            while (across > 180)
                across -= 360;
            // Never true: a direction is at least -180, so a quarter turn on from it is at least -90, and the loop
            // above brings nothing lower than 181 - 360 = -179.
            while (across < -179)
                across += 360;
            run.PushRatio(span.LengthFixed() + 1024_fx, piece.ExtentAlong(across) + 1024_fx);
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3940, RuleA3940, 9},
    {3941, DistancesThenWeights},
    {3942, DistancesThenWeightsWithoutRaster},
    {3943, DistancesThenWeightsWithoutContour},
    {3944, RuleA3944, 12},
    {3945, RuleA3945, 15},
    {3946, WeightsThenDistances},
    {3947, RasterAndPairScore},
    {3948, RuleA3948, 14},
    {3949, RuleA3949, 10},
    {3950, RuleA3950, 10},
};

extern constexpr CDiffTable RulesA3940To3950 = Rows;

}  // namespace Draveth::Rules
