#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieceBays.h"

namespace Draveth::Rules {

// The bay from below between the upper left and upper right of the top.
void RuleA3888(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto top = run.Outline(-100, -80))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), 1024_fx);
    else
        run.PushUndefined();
}

// The hull of the right side of a separate lower piece that takes more than half the height.
void RuleA3889(CDiffRun& run) {
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    if (topmost.SameContour(bottommost)) {
        run.PushUndefined();
    } else {
        const CConnectedContour lowerPiece = ContourOf(bottommost);
        if (ContourHeight(lowerPiece) <= 512_fx * run.Height()) {
            run.PushUndefined();
        } else if (const auto rightSide = BetweenExtremes(lowerPiece, 45, -45)) {
            run.PushRatio(rightSide.HullDeviation(Bend::Right, 716_fx * 1024_fx), run.Width());
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(Weights);
}

// How far right the lower right reaches beyond the lower left, in pen widths.
void RuleA3890(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(DeltaX(run.Extreme(85), run.Extreme(95)), run.PenWidth());
}

// Where the upper right lies across the width, and when it is not on the bottommost piece, the slant, the reach and the
// bay from above of that piece's top. Fewer than ten rows say nothing.
void RuleA3891(CDiffRun& run) {
    if (run.Height() < 10240_fx)
        return run.NoScore();
    const auto upperRight = run.Extreme(-80);
    const auto bottommost = run.Extreme(90);
    run.PushRatio(DeltaX(upperRight, run.Center()), run.Width() - 1024_fx);
    if (upperRight.SameContour(bottommost)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(upperRight);
        const auto left = piece.ExtremePixel(175);
        const auto right = piece.ExtremePixel(5);
        const CFixedNumber pieceHeight = ContourHeight(piece);
        run.PushRatio(DeltaY(right, left), pieceHeight);
        run.PushRatio(DeltaX(right, upperRight), pieceHeight);
        if (const auto top = Between(right, left))
            run.PushRatio(top.MaxConcavityDepth(-90), pieceHeight);
        else
            run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The size and shape of a top piece lower than half the height, whether two upper right pixels share a piece, and the
// bays from the sides of the upper outline when its top lies near the top.
void RuleA3892(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) < 512_fx * run.Height()) {
        run.PushRatio(ContourHeight(topPiece), run.PenWidth());
        run.PushFlag(topPiece.ContourHeight() == topPiece.ContourWidth());
        const CImagePoint lowerRightCorner = topPiece.BoundingRect().PointAtFraction(1024_fx, 1024_fx);
        run.PushRatio(topPiece.DistanceToPoint(lowerRightCorner), Max(ContourHeight(topPiece), 1024_fx));
        run.PushRatio(DeltaX(topPiece.ExtremePixel(-85), topPiece.ExtremePixel(85)), run.PenWidth());
        run.PushRatio(DeltaX(topPiece.ExtremePixel(-95), topPiece.ExtremePixel(85)), run.PenWidth());
    } else {
        run.PushUndefined(5);
    }
    run.PushFlag(run.Extreme(-70).SameContour(run.Extreme(-25)));
    const CImageRect upperHalf = run.Region(0_fx, 0_fx, 1024_fx, 512_fx);
    const auto upperRight = run.Extreme(upperHalf, 30);
    const auto upperOutline = Between(run.Extreme(-170), upperRight);
    if (upperOutline && FromTop(run.ImageRect(), upperOutline.ExtremePixel(-90)) < 102_fx * run.Height()) {
        run.PushRatio(upperOutline.ConcavityDepth(0, Bend::Left), run.PenWidth());
        run.PushRatio(upperOutline.ConcavityDepth(180, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The hull and the bay from the left of the stroke that a ray up from the bottom crosses near the foot; a deep bay is
// the second reading. Then the proportions and the sag of the top piece apart from the bottommost one.
void RuleA3893(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topmost = run.Extreme(-90);
    const auto bottommost = run.Extreme(90);
    const CImagePoint foot = run.ImageRect().BottomSide().PointAt(675_fx);
    const auto strokeIn = run.Hit(foot, -90);
    const auto strokeOut = run.Exit(foot, -90);
    CSingleContourPart stroke;
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (strokeIn && strokeOut && DeltaY(strokeIn, strokeOut) < 2 * pen && DeltaY(bottommost, strokeIn) < 2 * pen)
        stroke = Between(strokeOut, strokeIn);
    if (!stroke) {
        run.PushUndefined(2);
    } else {
        if (stroke.MaxConcavityDepth(180) > pen)
            return run.SecondWins();
        run.PushRatio(stroke.HullDeviation(Bend::Right, NoThreshold), pen);
        run.PushRatio(stroke.MaxConcavityDepth(180), pen);
    }
    if (topmost.SameContour(bottommost)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour topPiece = ContourOf(topmost);
        run.PushRatio(ContourWidth(topPiece) + 1024_fx, ContourHeight(topPiece) + 1024_fx);
        if (const auto upperSide = BetweenExtremes(topPiece, 180, 0))
            run.PushRatio(upperSide.ChordDeviationPos(), BoxHeight(upperSide) + 1024_fx);
        else
            run.PushUndefined();
    }
    run.PushPair(CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance} + WeightDifferences);
}

// The breadth of the top and its bay from below, across the width.
void RuleA3894(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    PushGapAndBayBetween(run, upperLeft, upperRight);
    run.PushPair(Weights);
}

// How far the rightmost pixel of the lower third stays from the right, and how far the lower left piece stays from the
// lower left corner, in pen widths.
void RuleA3895(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto lowRight = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -10);
    run.PushRatio(FromRight(run.ImageRect(), lowRight), run.PenWidth());
    const CConnectedContour lowerLeftPiece = run.ContourAt(130);
    run.PushRatio(lowerLeftPiece.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), run.PenWidth());
}

// The breadth of the top and its bay from below, and whether the bottommost piece has a hole.
void RuleA3896(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    if (const auto top = run.Outline(-110, -75)) {
        run.PushRatio(BoxWidth(top), run.Width());
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), 1024_fx);
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.ContourAt(90).HasHoles());
}

// The breadth of the top and its bay from below; then, for an upper right piece apart from the bottommost one, how far
// its right end lies below its top and how its upper and lower sides bend.
void RuleA3897(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    PushGapAndBayBetween(run, upperLeft, upperRight);
    if (upperRight.SameContour(run.Extreme(90)))
        run.PushUndefined(2);
    else
        PushRightEndOfPiece(run, upperRight);
    run.PushPair(DistancesThenWeights);
}

// The bay from below of a top piece lower than half the height, the breadth of the top, and the bay from below between
// the upper left and upper right corners with its width.
void RuleA3898(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) < 512_fx * run.Height()) {
        if (const auto top = BetweenExtremes(topPiece, -170, -10))
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaX(run.Extreme(-80), run.Extreme(-100)), run.PenWidth());
    const auto upperRight = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 307_fx), -87);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 460_fx, 307_fx), -95);
    if (const auto top = Between(upperLeft, upperRight)) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), 1024_fx);
        run.PushRatio(BoxWidth(top), run.PenWidth());
        run.PushRatio(BoxWidth(top), run.Width());
    } else {
        run.PushUndefined(3);
    }
}

constexpr CDiffSlot Rows[] = {
    {3888, RuleA3888, 8},  {3889, RuleA3889, 5},
    {3890, RuleA3890, 8},  {3891, RuleA3891, 8},
    {3892, RuleA3892, 15}, {3893, RuleA3893, 11},
    {3894, RuleA3894, 6},  {3895, RuleA3895, 7},
    {3896, RuleA3896, 8},  {3897, RuleA3897, 11},
    {3898, RuleA3898, 12}, {3899, RasterAndContourDistancesThenScore + CPairBlock{RasterWeight, ContourWeight}},
};

extern constexpr CDiffTable RulesA3888To3899 = Rows;

}  // namespace Draveth::Rules
