#include <cstdlib>

#include "rules/kit/DiffRun.h"
#include "rules/shared/TopPieces.h"

namespace Draveth::Rules {

// How far the lower right piece lies from the bottom right corner, in pens.
void RuleA2541(CDiffRun& run) {
    run.PushPair({FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight, ContourWeight, OmnifontDistance,
                  RasterDistance, ContourDistance, OmnifontPairScore});
    const auto piece = run.ContourAt(45);
    run.PushRatio(piece.DistanceToPoint(run.ImageRect().PointAtFraction(1024_fx, 1024_fx)), run.PenWidth());
}

// Whether a deep notch of the bottom lies right of the middle, and the bay of the top, a very deep one being the
// first reading.
void RuleA2542(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, OmnifontDistance});
    const CFixedNumber height = run.Height();
    const auto bottom = Between(run.Extreme(run.RightHalf(), 70), run.Extreme(run.LeftHalf(), 110));
    const auto notch = bottom && bottom.ConcavityDepth(-90, Bend::Left) > 215_fx * height
                           ? bottom.ConcavityPixel(-90, Bend::Left)
                           : CContourPixel();
    if (notch)
        run.PushFlag(run.FromInkLeft(notch) > 512_fx * run.Width());
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(run.LeftHalf(), -120), run.Extreme(run.RightHalf(), -70));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), height);
    else
        run.PushUndefined();
    if (top && top.ConcavityDepth(90, Bend::Left) > 583_fx * height)
        return run.FirstWins();
}

// The aspect ratio.
void RuleA2547(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.Height(), run.Width());
}

// Where the notch of the bottom lies.
void RuleA2548(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto bottom = Between(run.Extreme(70), run.Extreme(130));
    const auto notch = bottom ? bottom.ConcavityPixel(-90, Bend::Left) : CContourPixel();
    if (bottom && notch)
        run.PushRatio(FromLeft(run.ImageRect(), notch), run.Width());
    else
        run.PushUndefined();
}

// Whether the bottom and the top are each one piece, the share of the ink by which the right half has more than the
// left, and where the upper left lies against the middle.
void RuleA2549(CDiffRun& run) {
    run.PushFlag(run.Extreme(60).SameContour(run.Extreme(120)));
    const int leftInk = run.BlackPixelCount(run.LeftHalf());
    const int rightInk = run.BlackPixelCount(run.RightHalf());
    run.PushNumber(IntDivideToFixed(rightInk - leftInk, leftInk + rightInk));
    run.PushFlag(run.Extreme(-60).SameContour(run.Extreme(-120)));
    run.PushRatio(DeltaX(run.Extreme(-120), run.Center()), run.PenWidth());
    run.PushPair(Weights);
}

// The bay of the right side, and the strokes that rays from the low left cross.
void RuleA2550(CDiffRun& run) {
    PushBayOfRightSide(run);
    run.PushCount(run.RayCrossings(run.RayFromLeft(819_fx)));
    const CImageRect rect = run.ImageRect();
    run.PushCount(run.RayCrossings({CImagePoint{rect.left, rect.bottom}, -45}));
    run.PushPair(Weights);
}

// The bay of the top, in pens.
void RuleA2552(CDiffRun& run) {
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Which of the top corners and the bottom left lie on one piece, how much their pieces differ in width, the notch of a
// low top, how far the top left lies inside the left, and the notch of the bottom against its piece's height.
void RuleA2553(CDiffRun& run) {
    run.PushPair(Weights);
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-110);
    const auto topRight = run.Extreme(-70);
    const auto bottomLeft = run.Extreme(110);
    const auto top = Between(topRight, topLeft);
    run.PushFlag(top.HasContour());
    run.PushFlag(topLeft.SameContour(bottomLeft));
    run.PushFlag(topRight.SameContour(bottomLeft));
    run.PushRatio(Pixels(std::abs(ContourOf(topLeft).ContourWidth() - ContourOf(topRight).ContourWidth())), pen);
    if (top && BoxHeight(top) < 358_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(-90, Bend::Left), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(topLeft), pen);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    const auto bottomPiece = ContourOf(bottomLeft);
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), ContourHeight(bottomPiece));
    else
        run.PushUndefined();
}

// The strokes a ray from the left crosses low down, the pieces longer than two pixels, and for one such piece the
// holes of the lowest one.
void RuleA2554(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromLeft(768_fx)));
    run.PushCount(run.CountContours(2_px));
    if (run.CountContours(2_px) == 1)
        run.PushCount(run.ContourAt(90).HoleCount(2048_fx));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The pieces longer than three pixels, and the notch of the top under a low top piece.
void RuleA2556(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, ContourDistance, OmnifontDistance});
    run.PushCount(run.CountContours(3_px));
    const auto top = Between(run.Extreme(-80), run.Extreme(-100));
    if (top && BoxHeight(run.ContourAt(-90)) < 307_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The bays on the two sides of the stroke a ray from the low left meets, and how the upper left lies against the top
// of the left half, in pens.
void RuleA2557(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine ray = run.RayFromLeft(716_fx);
    const auto stroke = Between(run.Exit(ray), run.Hit(ray));
    if (stroke)
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), pen);
    else
        run.PushUndefined();
    const CPlace leftTop = run.Extreme(run.LeftHalf(), -90);
    const CPlace upperLeft = run.Extreme(-170);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(upperLeft, leftTop), pen);
    run.PushPair(DistancesThenWeights);
}

// For the top from its left to the upper right: how low its left end and how far right its upper left lie, and its
// tip from the left; the opening of a deep bay of a narrow left side.
void RuleA2558(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.Region(0_fx, 215_fx, 1024_fx, 1024_fx), -110);
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 665_fx, 1024_fx), -30);
    const auto top = Between(upperLeft, upperRight);
    if (top) {
        run.PushRatio(FromTop(top.BoundingRect(), top.ExtremePixel(-165)), pen);
        run.PushRatio(FromLeft(top.BoundingRect(), top.ExtremePixel(-120)), pen);
        run.PushRatio(top.ConcavityDepth(180, Bend::Right), pen);
    } else {
        run.PushUndefined(3);
    }
    const auto leftSide = Between(run.Extreme(130), run.Extreme(-130));
    if (leftSide && BoxWidth(leftSide) < 563_fx * run.Width() &&
        leftSide.ConcavityDepth(0, Bend::Left) > Max(2_px, 512_fx * pen))
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2541, RuleA2541, 9},
    {2542, RuleA2542, 7},
    {2543, CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, ContourWeight,
                      OmnifontDistance, ContourDistance}},
    {2544, CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight, ContourWeight,
                      OmnifontDistance, ContourDistance}},
    {2545, OwnRasterThenDistances},
    {2546, OwnRasterThenDistances},
    {2547, RuleA2547, 7},
    {2548, RuleA2548, 6},
    {2549, RuleA2549, 8},
    {2550, RuleA2550, 7},
    {2551, OwnRasterWeights},
    {2552, RuleA2552, 5},
    {2553, RuleA2553, 11},
    {2554, RuleA2554, 7},
    {2555, CPairBlock{OmnifontPairScore, RasterDistance}},
    {2556, RuleA2556, 6},
    {2557, RuleA2557, 10},
    {2558, RuleA2558, 11},
};
extern constexpr CDiffTable RulesA2541To2558 = Rows;

}  // namespace Draveth::Rules
