#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieceBays.h"
#include "rules/shared/UpperCornersAndPiece.h"

namespace Draveth::Rules {

// For a top piece lower than half the height: the bay from below in its top and how far the tip of its lower side
// lies from its middle. Then how far the lower right reaches beyond the lower left.
void RuleA3932(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) < 512_fx * run.Height()) {
        if (const auto top = BetweenExtremes(topPiece, -120, -70))
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        const auto lowerSide = BetweenExtremes(topPiece, 10, 170);
        const auto tip = lowerSide ? lowerSide.ConcavityPixel(90, Bend::Right) : CContourPixel();
        if (tip)
            run.PushRatio(Abs(DeltaX(tip, topPiece.BoundingRect().Center())), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaX(run.Extreme(-85), run.Extreme(-95)), run.PenWidth());
}

// How far the lower left piece stays from the lower left corner, and a top piece lower than half the height from the
// lower left corner of its own box.
void RuleA3933(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour lowerLeftPiece = run.ContourAt(130);
    run.PushRatio(lowerLeftPiece.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) < 512_fx * run.Height())
        run.PushRatio(topPiece.DistanceToPoint(topPiece.BoundingRect().PointAtFraction(0_fx, 1024_fx)), run.PenWidth());
    else
        run.PushUndefined();
}

// The bay from below in the top.
void RuleA3934(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    if (const auto top = run.Outline(-130, -50))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// For a top piece apart from the bottommost one: the slant of its top, how far the top bulges from the chord, its hull
// and its direction. For a single piece taller than six rows: how far the upper left lies below the upper right.
void RuleA3935(CDiffRun& run) {
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    if (topmost.SameContour(bottommost)) {
        run.PushUndefined(4);
    } else {
        const CConnectedContour topPiece = ContourOf(topmost);
        const CFixedNumber pieceHeight = ContourHeight(topPiece);
        if (pieceHeight < 2048_fx) {
            run.PushUndefined(4);
        } else {
            const auto right = topPiece.ExtremePixel(-5);
            const auto left = topPiece.ExtremePixel(-175);
            run.PushRatio(DeltaY(left, right), pieceHeight);
            if (const auto top = Between(left, right))
                run.PushRatio(top.ChordDeviationPos(), pieceHeight);
            else
                run.PushUndefined();
            run.PushRatio(topPiece.HullDeviation(NoThreshold), pieceHeight);
            run.PushCount(topPiece.ContourDiameter().Direction());
        }
    }
    if (topmost.SameContour(bottommost) && run.Height() > 6144_fx) {
        const auto upperLeft = run.Extreme(run.LeftHalf(), -150);
        const auto upperRight = run.Extreme(TopStrip(run, 204_fx), -60);
        run.PushRatio(DeltaY(upperLeft, upperRight), run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// For a top piece apart from the bottommost one, its shape, where a top that bulges far settles for the first reading.
// For a single piece: how far its top bulges from the chord, its breadth, and for more than ten rows how far the upper
// left lies below the upper right.
void RuleA3936(CDiffRun& run) {
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    const auto upperLeft = run.Extreme(-110);
    const auto upperRight = run.Extreme(-70);
    if (PushTopPieceOrSettle(run, topmost, bottommost, upperLeft, upperRight))
        return;
    if (!topmost.SameContour(bottommost)) {
        run.PushUndefined(3);
    } else {
        PushTopOfSinglePiece(run, upperLeft, upperRight);
        if (run.Height() > 10240_fx) {
            const auto stripLeft = run.Extreme(TopStrip(run, 153_fx), -135);
            const auto stripRight = run.Extreme(TopStrip(run, 153_fx), -45);
            run.PushRatio(DeltaY(stripLeft, stripRight), run.Height());
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// The breadth of the top; then, for an upper right piece apart from the bottommost one, how much wider its top is than
// its bottom, and where its right end lies against its upper right, with the bays of its upper and lower sides.
void RuleA3938(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    const auto bottommost = run.Extreme(90);
    run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
    if (upperRight.SameContour(bottommost)) {
        run.PushUndefined(4);
    } else {
        const CConnectedContour piece = ContourOf(upperRight);
        const auto pieceUpperRight = piece.ExtremePixel(-70);
        const auto pieceUpperLeft = piece.ExtremePixel(-110);
        const auto pieceLowerRight = piece.ExtremePixel(70);
        const auto pieceLowerLeft = piece.ExtremePixel(110);
        run.PushRatio(DeltaX(pieceUpperRight, pieceUpperLeft) + 1024_fx,
                      DeltaX(pieceLowerRight, pieceLowerLeft) + 1024_fx);
        if (ContourHeight(piece) < 2048_fx) {
            run.PushUndefined(3);
        } else {
            const auto right = piece.ExtremePixel(-5);
            const auto left = piece.ExtremePixel(-175);
            const CFixedNumber pieceHeight = ContourHeight(piece);
            run.PushRatio(DeltaY(right, pieceUpperRight), pieceHeight);
            run.PushRatio(DeltaX(right, pieceUpperRight), pieceHeight);
            const auto lowerSide = Between(right, left);
            const auto upperSide = Between(left, right);
            // Never false: the stretch back between the same two pixels is there whenever the one forth is.
            if (lowerSide && upperSide)
                run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left) - upperSide.ConcavityDepth(90, Bend::Left),
                              pieceHeight);
            else
                run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3932, RuleA3932, 13}, {3933, RuleA3933, 9},         {3934, RuleA3934, 6},  {3935, RuleA3935, 12},
    {3936, RuleA3936, 15}, {3937, DistancesThenWeights}, {3938, RuleA3938, 12}, {3939, DistancesThenWeights},
};

extern constexpr CDiffTable RulesA3932To3939 = Rows;

}  // namespace Draveth::Rules
