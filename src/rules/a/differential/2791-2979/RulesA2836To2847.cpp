#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How far the lower left corner lies inside the ink's left edge.
void RuleA2836(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// How high the lower right lies.
void RuleA2837(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    run.PushRatio(run.FromInkBottom(run.Extreme(30)), run.Height());
}

// The bay of the right side of a narrow lower right piece and its opening, a notch under the bay when the side lies in
// the right half, and the level of the bay's lower end.
void RuleA2838(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto lowerRightPiece = ContourOf(run.Extreme(35));
    const auto upperRight = run.Extreme(run.Rows(0_fx, 716_fx), -21);
    const auto rightSide = Between(upperRight, lowerRightPiece.ExtremePixel(30));
    if (ContourWidth(lowerRightPiece) >= run.Width() * 665_fx || !rightSide) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
    }
    if (rightSide && run.FromInkLeft(rightSide.BoundingRect().TopLeft()) > run.Width() * 512_fx) {
        const auto upperPart = Between(upperRight, rightSide.ExtremePixel(-165));
        if (upperPart)
            run.PushRatio(upperPart.ConcavityDepth(90, Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth())
        run.PushRatio(run.FromInkTop(rightSide.ExtremePixel(170)), run.Height());
    else
        run.PushUndefined();
}

// The opening of the left side's bay.
void RuleA2839(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-130));
    if (leftSide)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

// The diagonal of the lower right piece's box.
void RuleA2840(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto upperRight = run.Extreme(run.Region(307_fx, 215_fx, 1024_fx, 1024_fx), -10);
    if (!upperRight)
        return run.PushUndefined();
    const CImageRect box = ContourOf(upperRight).BoundingRect();
    run.PushRatio(Pixels(CImageSegment{box.TopLeft(), box.BottomRight()}.Length()), run.Height());
}

// How far the upper left lies inside, and the notches of the bottom and of the lower right.
void RuleA2841(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    const auto bottom = Between(run.Extreme(70), run.Extreme(130));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto lowerRight = Between(run.Extreme(run.Rows(358_fx, 1024_fx), -70), run.Extreme(70));
    if (lowerRight)
        run.PushRatio(lowerRight.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The heights of the upper right piece and of an upper left piece of its own.
void RuleA2842(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto upperRight = ContourOf(run.Extreme(-50));
    const auto upperLeft = ContourOf(run.Extreme(-130));
    run.PushRatio(ContourHeight(upperRight), run.Height());
    if (upperRight.SameContour(upperLeft))
        run.PushUndefined();
    else
        run.PushRatio(ContourHeight(upperLeft), run.Height());
}

// The bay of the left side opening to the left, and how far the lower right and the lower left lie inside the right
// edge.
void RuleA2843(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto leftSide =
        Between(run.Extreme(run.Columns(0_fx, 307_fx), 30), run.Extreme(run.Rows(716_fx, 1024_fx), -110));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(110)), run.Width());
}

// How far the lower left corner lies right of the lower half's upper left, in pens.
void RuleA2844(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto lowerUpperLeft = run.Extreme(run.Rows(512_fx, 1024_fx), -130);
    run.PushRatio(DeltaX(run.Extreme(110), lowerUpperLeft), run.PenWidth());
}

// Whether the upper right piece holds a lower and an upper hole, and the bay of the upper right side.
void RuleA2845(CDiffRun& run) {
    run.PushPair({OmnifontDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, SecondRasterWeight});
    const auto piece = ContourOf(run.Extreme(-70));
    const auto lowerHole = piece.LargestChildContourInRect(run.Rows(358_fx, 1024_fx));
    run.PushFlag(lowerHole && ContourHeight(lowerHole) > 2048_fx);
    const auto upperHole = piece.LargestChildContourInRect(run.Rows(0_fx, 563_fx));
    run.PushFlag(upperHole && ContourHeight(upperHole) > 2048_fx);
    const auto rightSide = Between(run.Extreme(run.Region(768_fx, 0_fx, 1024_fx, 440_fx), -30),
                                   run.Extreme(run.Region(768_fx, 215_fx, 1024_fx, 665_fx), 30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The strokes that a low ray from the right crosses when they are more than one.
void RuleA2847(CDiffRun& run) {
    const int crossings = run.RayCrossings(run.RayFromRight(716_fx));
    if (crossings > 2)
        run.PushCount(crossings);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {2836, RuleA2836, 8},
    {2837, RuleA2837, 8},
    {2838, RuleA2838, 9},
    {2839, RuleA2839, 7},
    {2840, RuleA2840, 7},
    {2841, RuleA2841, 9},
    {2842, RuleA2842, 8},
    {2843, RuleA2843, 9},
    {2844, RuleA2844, 7},
    {2845, RuleA2845, 8},
    {2846, DistancesThenSecondRaster},
    {2847, RuleA2847, 8},
};
extern constexpr CDiffTable RulesA2836To2847 = Rows;

}  // namespace Draveth::Rules
