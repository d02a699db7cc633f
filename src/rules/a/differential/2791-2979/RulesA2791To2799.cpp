#include "StrokeFromLeft.h"

namespace Draveth::Rules {

// The width in pens, and whether a ray from the left below the middle crosses more than two strokes.
void RuleA2791(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.Width(), run.PenWidth());
    run.PushFlag(run.RayCrossings(run.RayFromLeft(583_fx)) > 4);
}

// Two notches in the bottom settle the pair as the second reading; else where the deepest lies, and the proportions.
void RuleA2792(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto bottom = Between(run.Extreme(30), run.Extreme(155));
    if (bottom) {
        const CFixedNumber notchDepth = run.Height() * 307_fx;
        run.PushFlag(bottom.ConcavityCount(-90, notchDepth, Bend::Left) == 2);
        if (bottom.ConcavityCount(-90, notchDepth, Bend::Left) == 2)
            return run.SecondWins();
        const auto notch = bottom.ConcavityPixel(-90, Bend::Left);
        if (notch)
            run.PushRatio(Abs(DeltaX(notch, run.Center())), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(run.Height() / run.Width() > 1740_fx);
}

// The bay in a low top, how much lower the upper left lies than the upper right, and the level of the top's right end.
void RuleA2793(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && BoxHeight(top) < run.Height() * 665_fx)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), -100);
    run.PushRatio(DeltaY(upperLeft, upperRight), run.Height());
    run.PushRatio(run.FromInkTop(run.Extreme(-10)), run.Height());
}

// Where the lower right corner lies against the right end of the bottom, how far a ray from the right goes in, and
// the deepest bay of the upper right side, all in pens; the distances only in italic and bold type.
void RuleA2794(CDiffRun& run) {
    const auto lowRight = run.Extreme(run.RightHalf(), 80);
    const auto rightEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaX(rightEnd, lowRight), run.PenWidth());
    run.PushRatio(DeltaY(lowRight, rightEnd), run.PenWidth());
    const auto fromRight = run.HitFromRight(563_fx);
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    if (fromRight)
        run.PushRatio(DeltaX(upperRight, fromRight), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightSide = Between(upperRight, run.Extreme(run.TopHalf(), 30));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    if (run.IsItalic() || run.IsBold())
        run.PushPair(Distances);
    run.PushPair(Weights);
}

// The measures above; then a bay in the left of a low top, whether the upper half holds a hole, and the left bay of a
// short stretch from the upper left to the lower right.
void RuleA2795(CDiffRun& run) {
    RuleA2794(run);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && top.ConcavityDepth(90, Bend::Left) >= run.PenWidth() && BoxHeight(top) < run.Height() * 665_fx) {
        const auto topLeft = Between(run.Extreme(-110), top.ExtremePixel(70));
        if (topLeft)
            run.PushRatio(topLeft.ConcavityDepth(180, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto upperHole =
        ContourOf(run.Extreme(-90)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
    run.PushFlag(upperHole && ContourHeight(upperHole) > 1_px);
    const auto diagonal = Between(run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 77),
                                  run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -100));
    if (diagonal && BoxHeight(diagonal) < run.Height() * 512_fx)
        run.PushRatio(diagonal.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// Not for italics. The stroke that a ray from the left meets, and the bay below it, where a deep bay opening to the
// left low on the character is the first reading; then a deep bay in a high top, where a wide left bay of it is the
// first reading too.
void RuleA2796(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CStrokeFromLeft stroke = PushStrokeFromLeft(run, 614_fx);
    const auto& below = stroke.below;
    if (!stroke.meetsStroke) {
        run.PushUndefined(2);
    } else if (!below) {
        run.PushUndefined();
    } else if (below.MaxConcavityDepth(180) >= run.PenWidth() && DeltaX(run.Center(), below.ExtremePixel(0)) > 0_fx &&
               run.FromInkBottom(below.ExtremePixel(170)) / run.Height() < 215_fx) {
        return run.FirstWins();
    } else {
        run.PushFlag(below.MaxConcavityDepth(180) / run.PenWidth() > 215_fx);
    }
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && top.ConcavityDepth(90, Bend::Left) > 2_px &&
        run.FromInkTop(top.ExtremePixel(90)) < run.Height() * 563_fx) {
        run.PushRatio(top.ConcavityDepth(180, Bend::Left), run.Width());
        if (top.ConcavityDepth(180, Bend::Left) / run.Width() > 112_fx)
            return run.FirstWins();
        run.PushRatio(Pixels(top.ConcavityOpening(180, Bend::Left)), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// How far the largest hole lies from the middle row.
void RuleA2797(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = ContourOf(run.Extreme(-130)).LargestChildContourInRect(run.ImageRect());
    if (hole)
        run.PushRatio(Abs(DeltaY(run.Center(), hole.BoundingRect().Center())), run.Height());
    else
        run.PushUndefined();
}

// A notch in a tall left side, and the dents of the largest hole.
void RuleA2798(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftSide = Between(run.Extreme(130), run.Extreme(-130));
    if (leftSide && BoxHeight(leftSide) > run.Height() * 307_fx)
        run.PushRatio(leftSide.ConcavityDepth(-15, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto hole = ContourOf(run.Extreme(-130)).LargestChildContourInRect(run.ImageRect());
    if (hole)
        run.PushRatio(hole.HullDeviation(1024_fx), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2791, RuleA2791, 7},
    {2792, RuleA2792, 8},
    {2793, RuleA2793, 8},
    {2794, RuleA2794, CFeatureCount(8).But(Font::Italic, 11).But(Font::Bold, 11)},
    {2795, RuleA2795, CFeatureCount(11).But(Font::Italic, 14).But(Font::Bold, 14)},
    {2796, RuleA2796, CFeatureCount(9).But(Font::Italic, 0)},
    {2797, RuleA2797, 6},
    {2798, RuleA2798, 7},
    {2799, DistancesThenSecondRaster},
};
extern constexpr CDiffTable RulesA2791To2799 = Rows;

}  // namespace Draveth::Rules
