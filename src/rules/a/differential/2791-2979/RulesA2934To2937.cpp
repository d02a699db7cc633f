#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// In bold, for a top and a place where a ray comes out of the left stroke: where the top's right part begins against
/// that place, its notches, and how wide it is.
void PushRightOfTop(CDiffRun& run, const CSingleContourPart& top, const CContourPixel& leftStrokeExit) {
    if (run.IsBold() && top && leftStrokeExit) {
        const auto rightOfTop = Between(top.FirstPixel(), top.ExtremePixel(77));
        if (rightOfTop)
            run.PushRatio(DeltaX(rightOfTop.ExtremePixel(-77), leftStrokeExit), run.PenWidth());
        else
            run.PushUndefined();
        if (rightOfTop)
            run.PushCount(rightOfTop.ConcavityCount(90, 512_fx, Bend::Left));
        else
            run.PushUndefined();
        if (rightOfTop)
            run.PushRatio(DeltaX(rightOfTop.ExtremePixel(-77), rightOfTop.ExtremePixel(-100)), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
}

/// In bold, for a tall hole under the top: the top's dip, and where the lower left corner lies.
void PushUnderTallHole(CDiffRun& run, const CSingleContourPart& top) {
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Rows(307_fx, 1024_fx));
    if (run.IsBold() && hole && top && ContourHeight(hole) > run.Height() * 307_fx) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        const auto lowerLeft = run.Extreme(run.Rows(0_fx, 716_fx), 100);
        const auto bottomLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 70);
        const auto corner = Between(bottomLeft, lowerLeft);
        if (corner) {
            run.PushRatio(DeltaX(corner.ExtremePixel(110), lowerLeft), run.Width());
            run.PushRatio(Pixels(corner.BoundingRect().bottom - corner.ExtremePixel(165).Y()), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(3);
    }
}

}  // namespace

// The bay of a narrow top right, how the top right lies from the top, where the bottom of a wide top with a dip
// begins, and how far the lower left lies inside the left side.
void RuleA2936(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topRight = run.Extreme(run.Rows(0_fx, 307_fx), 70);
    const auto top = run.Extreme(-95);
    const auto rightOfTop = Between(top, topRight);
    if (rightOfTop && BoxWidth(rightOfTop) < run.Width() * 512_fx)
        run.PushRatio(rightOfTop.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(run.Extreme(-77), top), run.Width());
    const auto upperSide = Between(run.Extreme(-150), run.Extreme(-70));
    if (upperSide && BoxWidth(upperSide) > run.Width() * 563_fx && upperSide.ConcavityDepth(90, Bend::Left) > 1_px)
        run.PushRatio(run.FromInkLeft(upperSide.ExtremePixel(77)), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// How the tops of the two halves and the top left lie, the corner of the lower left, where a raised top with one dip
// begins, how the strokes lie across the middle and how they bend; in bold the parts of the top and the corner under
// a tall hole, in italic the bay of the base.
void RuleA2937(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), 100);
    const auto rightTop = run.Extreme(run.RightHalf(), -85);
    const auto leftTop = run.Extreme(run.LeftHalf(), -95);
    const auto topLeft = run.Extreme(-175);
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    run.PushRatio(DeltaY(topLeft, leftTop), run.PenWidth());
    const auto after = lowerLeft.Next(8);
    const auto before = lowerLeft.Prev(1);
    const auto corner = Between(before, after);
    if (corner)
        run.PushRatio(DeltaX(after, corner.ExtremePixel(-175)), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto raisedTop = Between(run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -125), run.Extreme(-70));
    if (raisedTop && Pixels(run.ImageRect().bottom - 1 - raisedTop.BoundingRect().bottom) > run.Height() * 307_fx &&
        raisedTop.ConcavityCount(90, 1_px, Bend::Left) == 1)
        run.PushRatio(run.FromInkLeft(raisedTop.ExtremePixel(87)), run.Width());
    else
        run.PushUndefined();
    const auto lowTop = run.Extreme(run.Rows(716_fx, 1024_fx), -100);
    const auto leftmost = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), 110);
    run.PushRatio(DeltaX(leftmost, lowTop), run.PenWidth());
    const auto leftStrokeExit = run.Exit(run.RayFromLeft(583_fx));
    const auto rightStrokeExit = run.Exit(run.RayFromRight(665_fx));
    if (leftStrokeExit && rightStrokeExit && DeltaX(rightStrokeExit, leftStrokeExit) > 0_fx)
        run.PushFlag(DeltaX(rightStrokeExit, leftStrokeExit) / run.PenWidth() < 512_fx);
    else
        run.PushUndefined();
    const auto nextStroke = run.Hit(run.RayFromLeft(665_fx));
    const auto gap = Between(leftStrokeExit, nextStroke);
    if (!run.IsBold() && gap && BoxHeight(gap) < run.Height() * 512_fx)
        run.PushRatio(gap.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(-170), run.Extreme(-95));
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
    else
        run.PushUndefined();
    PushRightOfTop(run, top, leftStrokeExit);
    const auto leftPiece = run.ContourAt(180);
    const auto upperLeft = leftPiece.ExtremePixelInRect(120, run.Region(0_fx, 0_fx, 440_fx, 1024_fx));
    if (leftPiece && ContourHeight(leftPiece) > run.Height() * 307_fx)
        run.PushRatio(run.FromInkLeft(upperLeft), run.Width());
    else
        run.PushUndefined();
    PushUnderTallHole(run, top);
    if (run.IsItalic()) {
        const auto baseLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 100);
        const auto baseRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 77);
        const auto base = Between(baseRight, baseLeft);
        if (base && base.ConcavityDepth(-90, Bend::Left) > run.Height() * 307_fx)
            run.PushRatio(base.ConcavityDepth(90, Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {2934, DistancesThenWeightsWithoutRaster},
    {2935, DistancesThenWeightsWithoutRaster},
    {2936, RuleA2936, 9},
    {2937, RuleA2937, CFeatureCount(20).But(Font::Italic, 21)},
};
extern constexpr CDiffTable RulesA2934To2937 = Rows;

}  // namespace Draveth::Rules
