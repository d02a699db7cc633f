#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The raster and contour distances, the omnifont one, the pair score, and each reading's weights but the first
/// raster weight.
constexpr CPairBlock RasterFirstThenEachWeightButFirstRaster = {
    RasterDistance,       ContourDistance,    OmnifontDistance,   OmnifontPairScore,  FirstOmnifontWeight,
    SecondOmnifontWeight, SecondRasterWeight, FirstContourWeight, SecondContourWeight};

/// Whether the piece of the upper right is a small one of its own, above the piece of the lower right and about
/// over the low top of the left.
bool IsSmallPieceAboveRight(const CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                            const CContourPixel& lowTop) {
    const auto upperPiece = ContourOf(upperRight);
    const auto lowerPiece = ContourOf(lowerRight);
    if (!(ContourHeight(upperPiece) >= 2_px && ContourWidth(upperPiece) >= 2_px))
        return false;
    if (!(ContourHeight(upperPiece) < run.Height() * 409_fx))
        return false;
    const auto lowerTop = lowerPiece.ExtremePixel(-90);
    const auto upperBottom = upperPiece.ExtremePixel(90);
    if (!(DeltaY(lowerTop, upperBottom) > 0_fx))
        return false;
    return Abs(Pixels(upperPiece.BoundingRect().Center().X() - CPlace(lowTop).X())) < run.PenWidth();
}

}  // namespace

// How far apart two strokes come out low down, the one dip of the top and where it begins, whether the top left is
// low, the bay of the low left, and the bay of a stroke under the right.
void RuleA2938(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftExit = run.ExitFromLeft(716_fx);
    const auto rightExit = run.ExitFromRight(716_fx);
    // Never true once the ray from the right comes out of ink: the one from the left crosses the same row, so it meets
    // that ink and comes out of it too, the frame keeping paper all round the ink.
    if (!rightExit || !leftExit)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(rightExit, leftExit), run.Width());
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -120);
    const auto topRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto top = Between(topLeft, topRight);
    if (top && top.ConcavityCount(90, 512_fx, Bend::Left) == 1) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width());
        run.PushRatio(run.FromInkLeft(top.ExtremePixel(77)), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.FromInkTop(topLeft) / run.Height() > 512_fx);
    const auto lowLeft = Between(run.Extreme(run.Region(0_fx, 716_fx, 358_fx, 1024_fx), -21),
                                 run.Extreme(run.Rows(716_fx, 1024_fx), -100));
    if (lowLeft)
        run.PushRatio(lowLeft.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto strokeRight = run.HitFromRight(716_fx);
    const auto strokeLeft = run.ExitFromRight(788_fx);
    const auto stroke = Between(strokeRight, strokeLeft);
    if (!strokeRight || !strokeLeft || DeltaX(strokeRight, strokeLeft) <= 1_px || !stroke ||
        stroke.ConcavityDepth(180, Bend::Right) > 1_px)
        run.PushUndefined();
    else
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.Width());
}

// How far the upper left and the top lie inside the left side, and the dip of a wide and low top.
void RuleA2939(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Rows(0_fx, 665_fx), 110)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.PenWidth());
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && BoxWidth(top) > run.Width() * 512_fx && BoxHeight(top) < run.Height() * 563_fx)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the piece of the top has a hole in the upper rows, and the proportions.
void RuleA2941(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(-100).LargestChildContourInRect(run.Rows(0_fx, 440_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
    run.PushRatio(run.Width(), run.Height());
}

// A hole of the piece of the lower right, how far its top and bottom right lie inside the right of the ink, and the
// bay of its right side.
void RuleA2942(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto piece = run.ContourAt(50);
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 102_fx, 1024_fx, 716_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    const auto rightSide = Between(piece.ExtremePixel(-30), piece.ExtremePixel(50));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The bay of the upper left and how its top lies above its left, and how far a low stroke on the right reaches left of
// the top right.
void RuleA2943(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -95);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 665_fx), 135);
    const auto leftSide = Between(upperLeft, topLeft);
    if (leftSide) {
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
        const auto top = leftSide.ExtremePixel(-90);
        const auto left = leftSide.ExtremePixel(-170);
        run.PushRatio(DeltaY(left, top), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto lowStroke = run.ExitFromRight(768_fx);
    const auto topRight = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 174_fx), -165);
    if (!lowStroke || !topRight)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(lowStroke, topRight), run.PenWidth());
}

// The bend of the right side and how far the upper right overhangs the lower; a small piece over the right is the
// second reading, except in italic; the number of pieces and how far the low top right lies inside the right side.
void RuleA2944(CDiffRun& run) {
    const CImageRect rightHalf = run.RightHalf();
    const auto upperRight = run.Extreme(rightHalf, -60);
    const auto lowTop = run.Extreme(run.Rows(665_fx, 1024_fx), -110);
    const auto upperLow = run.Extreme(run.Rows(0_fx, 665_fx), 80);
    const auto rightSide = Between(upperRight, upperLow);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerRight = run.Extreme(rightHalf, 60);
    const auto left = run.Extreme(180);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.PenWidth());
    if (!run.IsItalic() && !upperRight.SameContour(lowerRight) && !upperRight.SameContour(left) &&
        IsSmallPieceAboveRight(run, upperRight, lowerRight, lowTop))
        return run.SecondWins();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
    run.PushRatio(run.FromInkRight(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -100)), run.Width());
}

// The density of the ink, the heights of the top right and of the top left pieces, and the bay and corner of the low
// right.
void RuleA2945(CDiffRun& run) {
    run.PushPair(RasterFirstThenEachWeightButFirstRaster);
    run.PushNumber(run.InkDensity());
    run.PushRatio(ContourHeight(run.ContourAt(-70)), run.Height());
    const auto lowTop = run.Extreme(run.Rows(512_fx, 1024_fx), -100);
    const auto lowRight = Between(run.Extreme(70), lowTop);
    if (lowRight) {
        run.PushRatio(lowRight.ConcavityDepth(180, Bend::Right), run.Width());
        run.PushRatio(DistanceToBoxPoint(lowRight, 0_fx, 1024_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto leftPiece = ContourOf(run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -100));
    run.PushRatio(ContourHeight(leftPiece), run.Height());
}

// The bend of the right side from the upper right to the top half's lower right, and the number of pieces.
void RuleA2947(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.TopHalf(), 80);
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(ScoreRasterAndContourDistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2938, RuleA2938, 11}, {2939, RuleA2939, 8},  {2940, DistancesThenOwnRaster},
    {2941, RuleA2941, 7},  {2942, RuleA2942, 9},  {2943, RuleA2943, 8},
    {2944, RuleA2944, 8},  {2945, RuleA2945, 14}, {2946, DistancesThenWeightsWithoutRaster},
    {2947, RuleA2947, 9},
};
extern constexpr CDiffTable RulesA2938To2947 = Rows;

}  // namespace Draveth::Rules
