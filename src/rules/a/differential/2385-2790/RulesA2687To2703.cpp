#include "rules/a/differential/2385-2790/Blocks.h"
#include "rules/shared/LeftStrokeBays.h"

namespace Draveth::Rules {

namespace {

/// The large holes of the piece at the right of the bottom, the height of the bottom, the bay of the top and the
/// number of large pieces.
void PushBottomAndTop(CDiffRun& run, CFixedNumber holeSize) {
    const CFixedNumber height = run.Height();
    const auto lowerLeft = run.Extreme(120);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    run.PushCount(ContourOf(rightBottom).HoleCount(holeSize));
    const auto bottom = Between(rightBottom, lowerLeft);
    if (bottom)
        run.PushRatio(BoxHeight(bottom), height);
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    run.PushNumber(BayRatio(Between(upperLeft, rightTop), 90, height));
    run.PushCount(run.CountContours(height * 512_fx));
}

}  // namespace

// Where the upper left lies against the top of the right half and the upper left of the top half, and the number of
// large pieces; a single one with two large holes whose right top lies lower is the second reading.
void RuleA2687(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(rightTop, leftTop), pen);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    const int largePieces = run.CountContours(height * 716_fx);
    run.PushCount(largePieces);
    if (largePieces == 1 && ContourOf(leftTop).HoleCount(height * 614_fx) == 2 && DeltaY(rightTop, leftTop) > 0_fx)
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

// The bay of the bottom, the gap right of the middle stroke of a tall lower left piece, and the size and place of
// the hole of the upper right piece.
void RuleA2688(CDiffRun& run) {
    PushBottomBayAndMiddleGap(run);
    const CFixedNumber height = run.Height();
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect rect = run.ImageRect();
    const auto upperRightPiece = run.ContourAt(-50);
    const auto hole = upperRightPiece.LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole) {
        const CImageRect holeBox = hole.BoundingRect();
        run.PushRatio(Pixels(rect.bottom - holeBox.bottom), run.PenWidth());
        run.PushFlag(ContourHeight(hole) / height > 440_fx);
        run.PushRatio(Pixels(holeBox.bottom - (rect.top + 1)), height);
    } else {
        run.PushUndefined(3);
    }
    run.PushFlag(upperRightPiece.HoleCount(height * 215_fx) == 1);
}

// The height of a low top, how far the bottom of the upper half lies between the upper left and the lower left, and
// the gap between the top and the bottom.
void RuleA2689(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto rightTop = run.Extreme(run.RightHalf(), -100);
    const auto top = Between(upperLeft, rightTop);
    if (top && BoxHeight(top) < height * 716_fx)
        run.PushRatio(BoxHeight(top), height);
    else
        run.PushUndefined();
    const auto upperBottom = run.Extreme(run.TopHalf(), 100);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushRatio(DeltaX(upperBottom, upperLeft) - DeltaX(upperBottom, lowerLeft), pen);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    const auto bottom = Between(rightBottom, lowerLeft);
    if (top && bottom)
        run.PushRatio(top.DistanceTo(bottom).LengthFixed(), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The room left of the lower left.
void RuleA2690(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(130)), run.Width());
}

// The bay of the top.
void RuleA2691(CDiffRun& run) {
    run.PushPair(OmnifontThenOwnRaster);
    run.PushNumber(BayRatio(run.Outline(-130, -70), 90, run.Height()));
}

// The holes of the upper left piece.
void RuleA2692(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushCount(run.ContourAt(-150).HoleCount(2_px));
}

// The holes of the upper left and upper right pieces, all of them in bold, and how far the upper left lies right of
// the lower left.
void RuleA2693(CDiffRun& run) {
    const CFixedNumber holeSize = run.IsBold() ? 0_fx : run.Height() * 153_fx;
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto upperRight = run.Extreme(-30);
    const auto piece = ContourOf(upperLeft);
    if (upperLeft.SameContour(upperRight))
        run.PushCount(piece.HoleCount(holeSize));
    else
        run.PushCount(piece.HoleCount(holeSize) + ContourOf(upperRight).HoleCount(holeSize));
    run.PushRatio(DeltaX(upperLeft, lowerLeft), run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// The height of the hole of the lower right piece and how far it lies below the top.
void RuleA2694(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = run.ContourAt(30).LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole) {
        run.PushRatio(ContourHeight(hole), run.Height());
        run.PushRatio(Pixels(hole.BoundingRect().top - (run.ImageRect().top + 1)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The holes of the bottom right piece larger than half the height, the bottom, the top and the large pieces.
void RuleA2695(CDiffRun& run) {
    PushBottomAndTop(run, run.Height() * 512_fx);
    run.PushPair(Weights);
}

// How far a tall hole of the lower right piece lies below the top.
void RuleA2696(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > run.Height() * 512_fx)
        run.PushRatio(Pixels(hole.BoundingRect().top - run.ImageRect().top), run.PenWidth());
    else
        run.PushUndefined();
}

// The holes of the bottom right piece longer than three pixels, the bottom, the top and the large pieces.
void RuleA2697(CDiffRun& run) {
    PushBottomAndTop(run, 3_px);
    run.PushPair(Weights);
}

// The first reading's raster weight where it has one, whether the rightmost piece has one hole, and the dent of the
// upper right.
void RuleA2698(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight});
    if (run.Measure(FirstRasterWeight) > 0_fx)
        run.PushPair(FirstRasterWeight);
    else
        run.PushUndefined();
    run.PushPair(ContourWeight + Distances);
    run.PushFlag(run.ContourAt(0).HoleCount(2_px) == 1);
    const auto upperRight = Between(run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -90), run.Extreme(10));
    run.PushNumber(DentRatio(upperRight, run.PenWidth()));
}

// The dents of the top right and of the upper left, and the bay of the left side above a low stroke.
void RuleA2702(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-120);
    run.PushNumber(DentRatio(Between(topLeft, run.Extreme(-45)), pen));
    const auto upperLeft = run.Extreme(run.TopHalf(), 180);
    run.PushNumber(DentRatio(Between(upperLeft, topLeft), pen));
    const auto lowStroke = run.HitFromLeft(819_fx);
    run.PushNumber(BayRatio(Between(lowStroke, upperLeft), 0, pen));
    run.PushPair(DistancesThenWeights);
}

// How much of its box the ink fills, and the height of the hole of the upper right piece.
void RuleA2703(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushNumber(run.InkDensity());
    const auto hole = run.ContourAt(-70).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 768_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.PenWidth());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2687, RuleA2687, 11},
    {2688, RuleA2688, 12},
    {2689, RuleA2689, 10},
    {2690, RuleA2690, 7},
    {2691, RuleA2691, 5},
    {2692, RuleA2692, 7},
    {2693, RuleA2693, 9},
    {2694, RuleA2694, 8},
    {2695, RuleA2695, 8},
    {2696, RuleA2696, 7},
    {2697, RuleA2697, 8},
    {2698, RuleA2698, 9},
    {2699, RasterAndContourDistancesThenScore},
    {2700, Weights},
    {2701, DistancesThenOwnRaster},
    {2702, RuleA2702, 10},
    {2703, RuleA2703, 8},
};
extern constexpr CDiffTable RulesA2687To2703 = Rows;

}  // namespace Draveth::Rules
