#include "rules/shared/HalvesJoined.h"
#include "rules/shared/LowRightBay.h"
#include "rules/shared/LowerRightPieceRise.h"
#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

namespace {

/// The distances, then the weights with each reading's raster weight in place of their difference.
constexpr CPairBlock DistancesThenBothRasterWeights =
    Distances + CPairBlock{OmnifontPairScore, OmnifontWeight, FirstRasterWeight, SecondRasterWeight, ContourWeight};

}  // namespace

// How far the lower left lies right of the leftmost ink low down.
void RuleA2899(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto left = run.Extreme(run.Rows(512_fx, 665_fx), 180);
    if (!left) {
        run.PushUndefined();
    } else {
        const auto lowerLeft = run.Extreme(110);
        run.PushRatio(DeltaX(lowerLeft, left), run.Width());
    }
}

// Whether the piece of the lower right has a hole on the right.
void RuleA2900(CDiffRun& run) {
    run.PushPair(ScoreRasterAndContourDistancesThenWeights);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(512_fx, 215_fx, 1024_fx, 890_fx));
    run.PushFlag(hole.HasContour());
}

// Where the right side begins inside the left of the ink, and whether the piece of the bottom has a tall hole.
void RuleA2901(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto rightSide = Between(run.Extreme(run.Rows(0_fx, 512_fx), 0), run.Extreme(run.Rows(512_fx, 1024_fx), 10));
    if (rightSide)
        run.PushRatio(Pixels(rightSide.BoundingRect().left - (run.ImageRect().left + 1)), run.Width());
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Region(153_fx, 307_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > run.Height() * 215_fx);
}

// Whether the lower left and the upper left are one piece.
void RuleA2902(CDiffRun& run) {
    run.PushPair(DistancesThenBothRasterWeights);
    run.PushFlag(run.Extreme(150).SameContour(run.Extreme(-150)));
}

// Whether the lower left and the upper left are one piece, the number of pieces, and how far the top right lies inside
// the right of the ink.
void RuleA2903(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushFlag(run.Extreme(150).SameContour(run.Extreme(-150)));
    run.PushCount(run.CountContours(2_px));
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

void PushHalvesJoinedAndUpperRightBay(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    const auto lowLeft = run.Extreme(run.BottomHalf(), 180);
    run.PushFlag(rightTop.SameContour(rightBottom));
    run.PushFlag(lowRight.SameContour(lowLeft));
    const auto upperRight = Between(run.Extreme(run.TopHalf(), -80), run.Extreme(run.TopHalf(), 80));
    if (upperRight)
        run.PushRatio(upperRight.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the right half and the lower half are in one piece, the bend of the upper right, the height of a hole of the
// top, and the bays of the upper left and of the upper right.
void RuleA2904(CDiffRun& run) {
    PushHalvesJoinedAndUpperRightBay(run);
    run.PushPair(DistancesThenBothRasterWeights);

    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Rows(0_fx, 512_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    const auto upperLeft =
        Between(run.Extreme(run.Rows(0_fx, 563_fx), 130), run.Extreme(run.Region(0_fx, 0_fx, 256_fx, 512_fx), -100));
    if (upperLeft)
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperRightSide = Between(run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 563_fx), -70),
                                        run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 665_fx), 50));
    if (upperRightSide)
        run.PushRatio(upperRightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// A small upper right piece of its own is the second reading; else the bay of the right side, where the piece of the
// lower right rises and how it bends, and the number of pieces.
void RuleA2905(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto left = run.Extreme(180);
    if (IsSmallUpperRightPiece(run, upperRight, lowerRight, left))
        return run.SecondWins();
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto piece = TallLowerRightPiece(run, lowerRight, left);
    if (!piece)
        run.PushUndefined(2);
    else if (const auto side = PushLowerRightPieceRise(run, piece, piece.OuterRect()))
        run.PushRatio(side.MaxConcavityDepth(0), ContourWidth(piece) + 1_px);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// Outside italic, a deep bay of the right side is the first reading and a small upper right piece of its own the
// second; else that bay, where the piece of the lower right rises and its bay, and the number of pieces.
void RuleA2906(CDiffRun& run) {
    if (PushLowRightBayOrSettle(run, NotchPast::Below))
        return;
    run.PushPair(DistancesThenWeights);
}

// Whether the piece of the lower right has a hole and how tall it is, and how far the upper right lies inside the
// right of the ink.
void RuleA2907(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole.HasContour());
    if (hole)
        run.PushRatio(BoxHeight(hole), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(run.Rows(0_fx, 716_fx), 77)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2898, DistancesThenWeightsWithoutRaster},
    {2899, RuleA2899, 7},
    {2900, RuleA2900, 8},
    {2901, RuleA2901, 8},
    {2902, RuleA2902, 9},
    {2903, RuleA2903, 9},
    {2904, RuleA2904, 14},
    {2905, RuleA2905, 8},
    {2906, RuleA2906, 11},
    {2907, RuleA2907, 8},
};
extern constexpr CDiffTable RulesA2898To2907 = Rows;

}  // namespace Draveth::Rules
