#include "rules/kit/DiffRun.h"
#include "rules/shared/StackedPieces.h"

namespace Draveth::Rules {

DiffRule RuleB864;

// Whether a small piece lies above the rest; for one piece, how the ink of the middle leans against that of the top
// and how far the rightmost pixel lies from the middle row.
void RuleA2048(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto upperPiece = ContourOf(top);
    const bool isOnePiece = top.SameContour(bottom);
    run.PushFlag(!isOnePiece && IsSmallPiece(run, upperPiece));
    if (!isOnePiece || run.Height() <= 10240_fx) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(-TopInkRightOfMiddle(run), run.Width());
        const auto rightmost = run.Extreme(10);
        run.PushRatio(Abs(DeltaY(run.Center(), rightmost)), run.Height());
    }
    run.PushPair(DistancesThenWeights);
}

// How tall the right side is against the width; taller than the image is wide is the first reading.
void RuleA2051(CDiffRun& run) {
    run.PushPair(Weights);
    const auto rightSide = Between(run.Extreme(-15), run.Extreme(15));
    if (!rightSide)
        return run.PushUndefined();
    run.PushRatio(BoxHeight(rightSide), run.Width());
    if (BoxHeight(rightSide) / run.Width() > 1024_fx)
        return run.FirstWins();
}

// The holes of the lower piece, and the aspect ratio.
void RuleA2052(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(ContourOf(run.Extreme(90)).HoleCount(1_px));
    run.PushRatio(run.Height(), run.Width());
}

// The bays of the right and the left side of a lower piece that is not nearly as tall as the character.
void RuleA2053(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerPiece = ContourOf(run.Extreme(90));
    const auto rightSide = Between(lowerPiece.ExtremePixel(-30), lowerPiece.ExtremePixel(30));
    const auto leftSide = Between(lowerPiece.ExtremePixel(130), lowerPiece.ExtremePixel(-130));
    if (ContourHeight(lowerPiece) >= 921_fx * run.Height() || !rightSide || !leftSide) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    }
}

// How far the right end of a tall left side rises over its height, and how far the lower right lies in from the right.
void RuleA2054(CDiffRun& run) {
    run.PushPair(Weights);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (leftSide && BoxHeight(leftSide) > 378_fx * run.Height()) {
        const auto lowEnd = leftSide.ExtremePixel(15);
        const auto highEnd = leftSide.ExtremePixel(-15);
        run.PushRatio(DeltaY(lowEnd, highEnd), BoxHeight(leftSide));
    } else {
        run.PushUndefined();
    }
    const auto lowerRight = run.Extreme(50);
    run.PushRatio(FromRight(run.ImageRect(), lowerRight) - 1_px, run.Width());
}

// The proportions of a lower piece that is not nearly as tall as the character, and the notch of a low top in pen
// widths.
void RuleA2055(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerPiece = ContourOf(run.Extreme(90));
    if (ContourHeight(lowerPiece) >= 921_fx * run.Height())
        run.PushUndefined();
    else
        run.PushRatio(ContourHeight(lowerPiece), ContourWidth(lowerPiece));
    const auto topEdge = Between(run.Extreme(-110), run.Extreme(-70));
    if (topEdge && BoxHeight(topEdge) < 307_fx * run.Height())
        run.PushRatio(topEdge.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the left side bulges, and how far its farthest point lies from the middle row.
void RuleA2056(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    if (!leftSide)
        return run.PushUndefined(2);
    run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    const auto farthest = leftSide.ConcavityPixel(180, Bend::Right);
    if (farthest)
        run.PushRatio(Abs(DeltaY(run.Center(), farthest)), run.Height());
    else
        run.PushUndefined();
}

// The bays of the upper right and the lower left and the bulge of the bottom in pen widths, and how far the right end
// lies above the bottom.
void RuleA2057(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upperBandRight = run.Extreme(run.Rows(0_fx, 768_fx), 70);
    const auto upperRight = run.Extreme(-30);
    const auto upperRightSide = Between(upperRight, upperBandRight);
    if (upperRightSide)
        run.PushRatio(upperRightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightEnd = run.Extreme(15);
    run.PushRatio(FromBottom(run.ImageRect(), rightEnd) - 1_px, run.Height());
    const auto lowerBandTopLeft = run.Extreme(run.Rows(358_fx, 1024_fx), -130);
    const auto lowerLeft = run.Extreme(150);
    const auto lowerLeftSide = Between(lowerLeft, lowerBandTopLeft);
    if (lowerLeftSide)
        run.PushRatio(lowerLeftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto bottomBandTopRight = run.Extreme(run.Rows(665_fx, 1024_fx), -50);
    const auto bottomLeft = run.Extreme(100);
    const auto bottomEdge = Between(bottomBandTopRight, bottomLeft);
    if (bottomEdge)
        run.PushRatio(bottomEdge.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2048, RuleA2048, 10}, {2049, RuleB864, 6},  {2050, RuleB864, 6},  {2051, RuleA2051, 5}, {2052, RuleA2052, 9},
    {2053, RuleA2053, 9},  {2054, RuleA2054, 6}, {2055, RuleA2055, 9}, {2056, RuleA2056, 9}, {2057, RuleA2057, 8},
};
extern constexpr CDiffTable RulesA2048To2057 = Rows;

}  // namespace Draveth::Rules
