#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftBays.h"
#include "rules/shared/UpperMiddleSides.h"

namespace Draveth::Rules {

DiffRule RuleA3145, RuleA3146, RuleA3147, RuleA3149, RuleA3165;

namespace {

/// The deepest valley from the right of the left side, in pens.
void PushLeftSideValley(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
}

}  // namespace

// The strokes above the middle of the piece that a ray from the right comes out into, and the holes of the upper
// right piece. When the leftmost pixel lies on another piece, a left side of the upper right piece with a valley from
// the right deeper than the pen is the first reading.
void RuleB1320(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 80);
    const auto behindRight = run.Exit(run.ImageRect().RightSide().PointAt(675_fx), 180);
    const CConnectedContour piece = ContourOf(upperRight);
    if (behindRight && !upperRight.SameContour(behindRight))
        run.PushCount(run.RayCrossings({ContourOf(behindRight).BoundingRect().Center(), -90}));
    else
        run.PushUndefined();
    run.PushCount(piece.HoleCount(1_px));
    if (!run.Extreme(180).SameContour(upperRight)) {
        const auto leftSide = Between(piece.ExtremePixel(120), piece.ExtremePixel(-120));
        if (leftSide && leftSide.MaxConcavityDepth(0) > run.PenWidth())
            return run.FirstWins();
    }
    run.PushPair(DistancesThenWeights);
}

// For one tall piece, the opening from the left and the deepest bay of the stretch from the upper middle down its
// right side; for two, those of the right side of a low left piece; in pens.
void RuleB1325(CDiffRun& run) {
    PushUpperMiddleRightSides(run, OpeningIn::Pens);
    run.PushPair(DistancesThenWeights);
}

// For a single piece, the bay from the right between two rays from the left; for a tall upper left piece, the same
// between rays at its own height, and the bay from the left of its right side in its widths.
void RuleB1326(CDiffRun& run) {
    PushLeftBaysOfPieces(run);
    run.PushPair(DistancesThenWeights);
}

// The holes of the piece that a ray from the bottom meets at a quarter of the width, and the gap to the piece it comes
// out into, in pens.
void RuleB1327(CDiffRun& run) {
    const auto strokeIn = run.HitFromBottom(256_fx);
    const auto strokeOut = run.ExitFromBottom(256_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (strokeIn && strokeOut) {
        run.PushCount(ContourOf(strokeIn).HoleCount(3_px));
        if (strokeIn.SameContour(strokeOut))
            run.PushUndefined();
        else
            run.PushRatio(ContourOf(strokeIn).DistanceToWholeContour(ContourOf(strokeOut)).LengthFixed(),
                          run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The valley from the right between two rays from the left, where the upper left's bottom lies against the lower
// half's left end and the left half's top against the upper half's left end, and the valley from the left of the
// stretch from the left half's top to the right half's top when it reaches below the middle; in pens.
void RuleB1328(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto highStroke = run.HitFromLeft(204_fx);
    const auto lowStroke = run.HitFromLeft(819_fx);
    const auto leftSide = Between(lowStroke, highStroke);
    const auto upperLeftBottom =
        run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.BottomSide().PointAt(307_fx)), 100);
    const auto lowerLeftEnd = run.Extreme(run.BottomHalf(), 170);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeftEnd = run.Extreme(run.TopHalf(), -170);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto top = Between(leftTop, rightTop);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(upperLeftBottom, lowerLeftEnd), run.PenWidth());
    run.PushRatio(DeltaY(upperLeftBottom, lowerLeftEnd), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, upperLeftEnd), run.PenWidth());
    run.PushRatio(DeltaY(upperLeftEnd, leftTop), run.PenWidth());
    if (top && DeltaY(top.ExtremePixel(90), run.Center()) > 0_fx)
        run.PushRatio(top.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The holes of the leftmost and the rightmost piece, each piece counted once.
void RuleB1329(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    const CConnectedContour leftPiece = ContourOf(leftmost);
    const CConnectedContour rightPiece = ContourOf(rightmost);
    if (leftmost.SameContour(rightmost))
        run.PushCount(leftPiece.HoleCount(2_px));
    else
        run.PushCount(leftPiece.HoleCount(2_px) + rightPiece.HoleCount(2_px));
    run.PushPair(Weights);
}

// The deepest valley from the right of the left side, in pens.
void RuleB1331(CDiffRun& run) {
    PushLeftSideValley(run);
    run.PushPair(Weights);
}

// The same, with the distances.
void RuleB1332(CDiffRun& run) {
    PushLeftSideValley(run);
    run.PushPair(DistancesThenWeights);
}

// The deepest valley from the left of the right side, in pens, and whether a ray from the upper right into the shape
// comes out of its own piece.
void RuleB1333(CDiffRun& run) {
    const auto upperRight = run.Extreme(-55);
    const auto lowerRight = run.Extreme(45);
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
    if (const auto behind = run.Exit(upperRight, 125))
        run.PushFlag(upperRight.SameContour(behind));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Slots 1321, 1322, 1323, 1324 and 1330 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {1320, RuleB1320, 9},
    {1321, RuleA3145, 8},
    {1322, RuleA3146, 6},
    {1323, RuleA3147, 9},
    {1324, RuleA3149, 4, Sight::Blind},
    {1325, RuleB1325, 11},
    {1326, RuleB1326, 10},
    {1327, RuleB1327, 9},
    {1328, RuleB1328, 13},
    {1329, RuleB1329, 5},
    {1330, RuleA3165, 8},
    {1331, RuleB1331, 5},
    {1332, RuleB1332, 8},
    {1333, RuleB1333, 6},
};

extern constexpr CDiffTable RulesB1320To1333 = Rows;

}  // namespace Draveth::Rules
