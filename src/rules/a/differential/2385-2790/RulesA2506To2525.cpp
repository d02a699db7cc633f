#include "rules/kit/DiffRun.h"
#include "rules/shared/LowerLeftSideBay.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

namespace {

/// The raster and omnifont distances, then the weights with the first reading's own raster weight.
constexpr CPairBlock RasterFirstThenOwnRaster = CPairBlock{RasterDistance, OmnifontDistance} + OwnRasterWeights;

}  // namespace

// The notch of the bottom, where the left of a tall bottom begins, whether the lower left has a tip, and how far the
// top right lies inside the right.
void RuleA2508(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CFixedNumber pen = run.PenWidth();
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), pen);
    else
        run.PushUndefined();
    if (bottom && BoxHeight(bottom) > 256_fx * run.Height()) {
        const CImageRect bottomTop = bottom.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 358_fx);
        run.PushRatio(run.FromInkLeft(bottom.ExtremePixelInRect(-143, bottomTop)), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto upperLeft = run.Extreme(run.Region(0_fx, 256_fx, 440_fx, 1024_fx), -110);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 215_fx, 440_fx, 716_fx), 110);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushFlag(leftSide.ConcavityDepth(180, Bend::Right) / pen > 307_fx);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), pen);
}

// The bay of the upper left, how far the tops lie inside the left, the dent of the stroke that rays low from the sides
// leave, and where the middle right and the top right lie against the tops.
void RuleA2509(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const auto upperEnd = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -70);
    const auto leftEnd = run.Extreme(run.Rows(0_fx, 307_fx), 170);
    const auto upperLeft = Between(leftEnd, upperEnd);
    if (upperLeft)
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Left), width);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), width);
    run.PushRatio(run.FromInkLeft(run.Extreme(-80)), width);
    const auto leftExit = run.Exit(run.RayFromLeft(788_fx));
    const auto rightExit = run.Exit(run.RayFromRight(788_fx));
    const auto lowStroke = Between(rightExit, leftExit);
    if (lowStroke && Pixels(lowStroke.BoundingRect().top - run.ImageRect().top) > 215_fx * height &&
        BoxHeight(lowStroke) > 215_fx * height)
        run.PushRatio(lowStroke.HullDeviation(Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto middleRight = run.Extreme(run.Rows(512_fx, 716_fx), 0);
    if (middleRight)
        run.PushRatio(DeltaX(middleRight, run.Extreme(-80)), width);
    else
        run.PushUndefined();
    if (leftExit)
        run.PushRatio(DeltaX(run.Extreme(-95), leftExit), width);
    else
        run.PushUndefined();
}

CContourPixel PushLowerLeftSideBay(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto lowLeft = run.Extreme(120);
    const auto leftSide = Between(lowLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Height() - 1_px);
    else
        run.PushUndefined();
    return upperLeft;
}

// The bay of the lower left side, and the bend of the upper left side.
void RuleA2510(CDiffRun& run) {
    const auto upperLeft = PushLowerLeftSideBay(run);
    run.PushPair(OwnRasterThenDistances);
    const auto upperLeftSide = Between(run.Extreme(run.Rows(0_fx, 358_fx), 100), upperLeft);
    if (upperLeftSide)
        run.PushRatio(upperLeftSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// How far the lower right lies inside the right, in pens, and where the left of the bottom lies.
void RuleA2517(CDiffRun& run) {
    run.PushPair({ContourDistance, OmnifontDistance, OmnifontPairScore, OmnifontWeight, ContourWeight});
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(70)), run.PenWidth());
    const auto bottom = Between(run.Extreme(70), run.Extreme(130));
    if (bottom)
        run.PushRatio(FromLeft(run.ImageRect(), bottom.ExtremePixel(-130)), run.Width());
    else
        run.PushUndefined();
}

// The breadth of the bottom between its lower left and its top right.
void RuleA2519(CDiffRun& run) {
    run.PushPair({RasterDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, RasterWeight});
    const auto bottom = Between(run.Extreme(35), run.Extreme(115));
    if (bottom)
        run.PushRatio(DeltaX(bottom.ExtremePixel(-70), bottom.ExtremePixel(120)), run.Width());
    else
        run.PushUndefined();
}

// For a low top piece, a hole in the upper right piece; the breadth of the top of a lower left piece apart from it;
// and how far the top of a tall bottom lies inside the right.
void RuleA2520(CDiffRun& run) {
    run.PushPair(RasterContourOmnifontThenWeights);
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    const auto topPiece = run.ContourAt(-90);
    const CImageRect upperPart = run.Rows(0_fx, 716_fx);
    const auto hole = ContourOf(run.Extreme(upperPart, 30)).LargestChildContourInRect(upperPart);
    if (run.IsLower(topPiece, 307_fx))
        run.PushFlag(hole && ContourWidth(hole) > 1_px);
    else
        run.PushUndefined();
    const auto lowLeftPiece = run.ContourAt(100);
    if (!topPiece.SameContour(lowLeftPiece) && run.IsLower(lowLeftPiece, 921_fx))
        run.PushRatio(DeltaX(lowLeftPiece.ExtremePixel(-70), lowLeftPiece.ExtremePixel(-110)), width);
    else
        run.PushUndefined();
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && BoxHeight(bottom) > 102_fx * height)
        run.PushRatio(run.FromInkRight(bottom.ExtremePixel(-100)), width);
    else
        run.PushUndefined();
}

// The bay of the right side from the left, across the width.
void RuleA2523(CDiffRun& run) {
    PushBayOfRightSide(run);
    run.PushPair(Weights);
}

// For a low upper left piece, the opening of the bay of the top; and the breadth of the top.
void RuleA2525(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CFixedNumber width = run.Width();
    const auto upperLeftPiece = ContourOf(run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), -70));
    const auto top = Between(run.Extreme(-110), run.Extreme(-75));
    if (run.IsLower(upperLeftPiece, 358_fx) && top)
        run.PushRatio(Pixels(top.ConcavityOpening(90, Bend::Left)), width);
    else
        run.PushUndefined();
    const CPlace topLeft = run.Extreme(-95);
    const CPlace topRight = run.Extreme(-85);
    run.PushRatio(DeltaX(topRight, topLeft), width);
}

constexpr CDiffSlot Rows[] = {
    {2506, DistancesPairDistanceThenWeights},
    {2507, DistancesThenWeights},
    {2508, RuleA2508, 10},
    {2509, RuleA2509, 12},
    {2510, RuleA2510, 8},
    {2511, DistancesThenWeights},
    {2512, RasterFirstThenOwnRaster},
    {2513, RasterFirstThenOwnRaster},
    {2514, RasterContourOmnifontThenWeights},
    {2515, RasterFirstThenOwnRaster},
    {2516, CPairBlock{ContourDistance, OmnifontDistance} + OwnRasterWeights},
    {2517, RuleA2517, 7},
    {2518, RasterContourOmnifontThenWeights},
    {2519, RuleA2519, 6},
    {2520, RuleA2520, 10},
    {2521, Weights},
    {2522, RasterFirstThenOwnRaster},
    {2523, RuleA2523, 5},
    {2524, DistancesThenOwnRaster},
    {2525, RuleA2525, 8},
};
extern constexpr CDiffTable RulesA2506To2525 = Rows;

}  // namespace Draveth::Rules
