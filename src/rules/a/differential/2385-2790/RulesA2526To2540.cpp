#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and contour distances, the pair score, each reading's omnifont weight, the first reading's raster
/// weight and the contour weight difference.
constexpr CPairBlock EachOmnifontWeight = {OmnifontDistance,    ContourDistance,      OmnifontPairScore,
                                           FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight,
                                           ContourWeight};

/// How far right of where the ray first meets ink the upper right piece reaches, across the width; undefined when the
/// ray meets none.
void PushReachRightOfHit(CDiffRun& run, CImageLine ray) {
    const auto hit = run.Hit(ray);
    const auto upperRightPiece = run.ContourAt(-60);
    if (hit)
        run.PushRatio(DeltaX(upperRightPiece.ExtremePixel(0), hit), run.Width() - 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// Whether the bottom and the top are each one piece, the ink of the right half against the left, and where the upper
// left lies against the middle.
void RuleA2526(CDiffRun& run) {
    run.PushFlag(run.Extreme(60).SameContour(run.Extreme(120)));
    run.PushCount(run.BlackPixelCount(run.RightHalf()) - run.BlackPixelCount(run.LeftHalf()));
    run.PushFlag(run.Extreme(-60).SameContour(run.Extreme(-120)));
    run.PushRatio(DeltaX(run.Extreme(-120), run.Center()), run.PenWidth());
    run.PushPair(Weights);
}

// How far the top left lies inside the left.
void RuleA2528(CDiffRun& run) {
    run.PushPair(EachOmnifontWeight);
    run.PushRatio(run.FromInkLeft(run.Extreme(-105)), run.Width());
}

// How far the bottom left lies inside the left, and the place of a hole in the lower right piece.
void RuleA2531(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    if (hole) {
        const CImageRect rect = run.ImageRect();
        run.PushRatio(Pixels(rect.right - 1 - hole.BoundingRect().left), run.Width());
        run.PushRatio(Pixels(hole.BoundingRect().bottom - rect.top - 1), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// A hole in the lower right piece wider than a pixel.
void RuleA2533(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushFlag(HasHoleWiderThan(run.ContourAt(50), run.Region(358_fx, 102_fx, 1024_fx, 1024_fx), 1_px));
}

// For a tall bottom, its tip and where its left ends; how far the top left lies inside the left; for an upper half
// with a bay from above, that bay and the tip left of it; without one, how high the right of the left piece lies.
void RuleA2534(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CImageRect rect = run.ImageRect();
    const auto bottom = Between(run.Extreme(70), run.Extreme(130));
    if (bottom && BoxHeight(bottom) > 440_fx * height) {
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Right), run.PenWidth());
        run.PushFlag(FromLeft(rect, bottom.ExtremePixel(-100)) < 512_fx * width);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), width);
    const CImageRect upperHalf = run.Rows(0_fx, 512_fx);
    const auto upperLeft = run.Extreme(upperHalf, 130);
    const auto upperRight = run.Extreme(upperHalf, 50);
    const auto underside = Between(upperLeft, upperRight);
    if (underside && underside.BoundingRect().top > rect.top + 2) {
        run.PushRatio(underside.ConcavityDepth(90, Bend::Left), run.PenWidth());
        const auto leftOfBay = Between(upperLeft, underside.ConcavityPixel(90, Bend::Left));
        if (leftOfBay && BoxWidth(leftOfBay) < 788_fx * width)
            run.PushRatio(leftOfBay.ConcavityDepth(0, Bend::Right), width);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto leftPiece = run.ContourAt(180);
    if (!underside && ContourWidth(leftPiece) < 716_fx * width)
        run.PushRatio(run.FromInkBottom(leftPiece.ExtremePixel(0)), height);
    else
        run.PushUndefined();
}

// A hole in the lower right piece.
void RuleA2535(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushFlag(
        run.ContourAt(75).LargestChildContourInRect(run.Region(256_fx, 215_fx, 1024_fx, 1024_fx)).HasContour());
}

// The bay of the right side from the left, and the pieces longer than two pixels.
void RuleA2536(CDiffRun& run) {
    PushBayOfRightSide(run);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The strokes a ray from the right crosses low down, how far right of its first ink the upper right reaches, whether
// the bottom is one piece, and the pieces longer than two pixels.
void RuleA2537(CDiffRun& run) {
    const CImageLine ray = run.RayFromRight(614_fx);
    run.PushCount(run.RayCrossings(ray));
    PushReachRightOfHit(run, ray);
    run.PushFlag(run.Extreme(60).SameContour(run.Extreme(120)));
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// The measures of the rule before in another order.
void RuleA2538(CDiffRun& run) {
    const CImageLine ray = run.RayFromRight(614_fx);
    run.PushCount(run.RayCrossings(ray));
    run.PushCount(run.CountContours(2_px));
    PushReachRightOfHit(run, ray);
    run.PushFlag(run.Extreme(60).SameContour(run.Extreme(120)));
    run.PushPair(CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance} + Weights);
}

// For a top piece apart from the bottom, its tilt and the bay under it; how far the bottom lies below the stroke a
// ray from below meets, where that is more than one and a half pens.
void RuleA2540(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto topPiece = ContourOf(top);
        const auto left = topPiece.ExtremePixel(-170);
        const auto right = topPiece.ExtremePixel(-10);
        const CFixedNumber pieceHeight = ContourHeight(topPiece) + 1_px;
        run.PushRatio(DeltaY(left, right), pieceHeight);
        const auto underside = Between(right, left);
        if (underside)
            run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), pieceHeight);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto stroke = run.HitFromBottom(512_fx);
    if (stroke && DeltaY(bottom, stroke) > 1536_fx * run.PenWidth())
        run.PushRatio(DeltaY(bottom, stroke), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2526, RuleA2526, 8},
    {2527, EachOmnifontWeight},
    {2528, RuleA2528, 8},
    {2529, DistancesThenOwnRaster},
    {2530, DistancesThenOwnRaster},
    {2531, RuleA2531, 10},
    {2532, DistancesThenOwnRaster},
    {2533, RuleA2533, 7},
    {2534, RuleA2534, 13},
    {2535, RuleA2535, 6},
    {2536, RuleA2536, 9},
    {2537, RuleA2537, 8},
    {2538, RuleA2538, 11},
    {2539, CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight, OmnifontDistance, RasterDistance,
                      OmnifontPairScore}},
    {2540, RuleA2540, 7},
};
extern constexpr CDiffTable RulesA2526To2540 = Rows;

}  // namespace Draveth::Rules
