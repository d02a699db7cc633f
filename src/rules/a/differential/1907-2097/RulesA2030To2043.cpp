#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/DiffRun.h"
#include "rules/kit/Strokes.h"
#include "rules/shared/LowerHalfWidths.h"

namespace Draveth::Rules {

// The strokes across below the middle, how far the upper right lies inside the ink's right, in pen widths, and
// whether the stroke right of a long stem on the left stands close to it. Close, and right of the middle, is the
// first reading.
void RuleA2031(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const CImagePoint lowLeft = run.ImageRect().LeftSide().PointAt(665_fx);
    run.PushCount(run.RayCrossings({lowLeft, 0}));
    const auto upperRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 35);
    run.PushRatio(run.FromInkRight(upperRight), run.PenWidth());

    const CPlace upperBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), 100);
    run.Context().TouchImage();
    const CImageStick stem = FindStick(run, {.direction = 90, .dif = 10, .startPoint = upperBottom, .side = true});
    if (!stem || Pixels(static_cast<int>(stem.Length())) <= 716_fx * run.Height())
        return run.PushUndefined();
    const CImageView rest = run.WorkCopy().Without(InkOf(stem));
    const auto restLeft = rest.Hit(lowLeft, 0);
    const auto restUpperRight = rest.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 77);
    if (!restLeft || !restUpperRight)
        return run.PushUndefined();
    const CFixedNumber gap = DeltaX(restUpperRight, restLeft);
    if (Pixels(static_cast<int>(stem.Width())) >= 1464_fx * gap)
        return run.PushUndefined();
    const bool isClose = gap < 1689_fx * run.PenWidth();
    run.PushFlag(isClose);
    if (isClose && DeltaX(restLeft, run.Center()) >= 1_px)
        return run.FirstWins();
}

// The bay of the right side, and the bay from the top of the bottom band round to the upper right, in the width.
void RuleA2032(CDiffRun& run) {
    run.PushPair(OwnRasterWeights);
    const auto upperRight = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -50);
    const auto rightSide = Between(upperRight, run.Extreme(30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto lowTop = run.Extreme(run.Region(0_fx, 788_fx, 1024_fx, 1024_fx), -100);
    const auto lowToUpperRight = Between(lowTop, run.Extreme(-70));
    if (lowToUpperRight)
        run.PushRatio(lowToUpperRight.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
}

// The holes of a piece that fills most of the height, and the strokes across below the middle.
void RuleA2033(CDiffRun& run) {
    const auto piece = ContourOf(run.Extreme(-90));
    if (Pixels(piece.ContourHeight()) > 716_fx * run.Height())
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings({run.ImageRect().LeftSide().PointAt(675_fx), 0}));
    run.PushPair(Weights);
}

// How far the top of the left half lies below the top of the right half, in the height.
void RuleA2034(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(leftTop, rightTop), run.Height() - 1_px);
    run.PushPair(Weights);
}

// How far the lower left lies inside the ink's left, in the width.
void RuleA2035(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The bay at the lower left, the width of the notch of the bottom, and how far a single hole lies inside the ink's
// left, in pen widths. A hole near the left is the first reading.
void RuleA2036(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontDistance, ContourDistance});
    const CImageRect lowerLeft = run.Region(0_fx, 665_fx, 307_fx, 1024_fx);
    const auto corner = Between(run.Extreme(lowerLeft, 70), run.Extreme(lowerLeft, -110));
    if (corner)
        run.PushRatio(corner.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto bottomRight = run.Extreme(70);
    const auto bottomLeft = run.Extreme(110);
    const auto bottom = Between(bottomRight, bottomLeft);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 307_fx * run.Height()) {
        const auto notch = bottom.ConcavityPixel(-90, Bend::Left);
        const auto rightOfNotch = Between(bottomRight, notch);
        const auto leftOfNotch = Between(notch, bottomLeft);
        // Never false: the notch's deepest pixel lies between the ends of the bottom, so both parts are there.
        if (rightOfNotch && leftOfNotch) {
            const CPlace leftEdge = leftOfNotch.ExtremePixel(33);
            const CPlace rightEdge = rightOfNotch.ExtremePixel(143);
            run.PushRatio(DeltaX(rightEdge, leftEdge), run.Width());
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    const auto piece = ContourOf(bottomLeft);
    const auto hole = piece.LargestChildContourInRect(run.Region(0_fx, 215_fx, 1024_fx, 1024_fx));
    if (!(hole && piece.HoleCount(run.PenWidth()) == 1 && Pixels(hole.ContourHeight()) > run.PenWidth()))
        return run.PushUndefined();
    const CFixedNumber holeFromLeft = Pixels(hole.BoundingRect().left - run.ImageRect().left - 1);
    run.PushRatio(holeFromLeft, run.PenWidth());
    if (holeFromLeft < 921_fx * run.PenWidth())
        return run.FirstWins();
}

// How far the bottom lies inside the ink's left, in the width.
void RuleA2037(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
}

// Where the top of the left half lies against the left of the top half, in pen widths, and against the top of the
// right half, in the width; the bay of the left side above the middle, in pen widths, and how many pieces there are.
void RuleA2038(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(leftTop, upperLeft), pen);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Width() - 1_px);
    const auto middleLeft = run.Hit(run.ImageRect().LeftSide().PointAt(512_fx), 0);
    const auto upperSide = Between(middleLeft, leftTop);
    if (upperSide)
        run.PushRatio(upperSide.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// The strokes above the middle, the bay of the left side below a shallow top, how far the top of the right lies from
// the top of the left half, in the width, and the bay of the upper right, in pen widths. Italics are not measured.
void RuleA2039(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    run.PushCount(run.RayCrossings({run.PointAt(512_fx, 512_fx), -90}));
    const auto lowerTop = run.Extreme(run.BottomHalf(), -100);
    const auto upperLeft = run.Hit(run.ImageRect().LeftSide().PointAt(153_fx), 0);
    const auto leftSide = Between(lowerTop, upperLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) < 256_fx * run.Width())
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto top = run.Extreme(-80);
    run.PushRatio(DeltaX(top, leftTop), run.Width());
    run.PushPair(DistancesThenWeights);
    const auto topRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 71_fx), 0);
    const auto upperRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 768_fx), -15);
    const auto rightSide = Between(topRight, upperRight);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the piece at the lower left holds a hole taller than the pen, and the notch of the bottom, in the height.
void RuleA2041(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto hole = ContourOf(run.Extreme(130)).LargestChildContourInRect(run.ImageRect());
    run.PushFlag(hole && Pixels(hole.ContourHeight()) > run.PenWidth());
    const auto bottom = Between(run.Extreme(50), run.Extreme(130));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// In the lower half: the width from its left to its top against the width from its bottom right to its right, how far
// its bottom right lies below the base line, in the height, then the aspect ratio and how far the lower right lies
// inside the ink's right, in the width.
void RuleA2043(CDiffRun& run) {
    PushLowerHalfWidthsAndAspect(run);
    run.PushPair(WithoutContour(Weights));
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2030, DistancesThenWeights},
    // The stem is sought within a few degrees of upright on a turned copy, so where the character stands on the page
    // moves it by a fraction of a pixel.
    {2031, RuleA2031, 9, Sight::ShapeAndPlace},
    {2032, RuleA2032, 6},
    {2033, RuleA2033, 6},
    {2034, RuleA2034, 5},
    {2035, RuleA2035, 7},
    {2036, RuleA2036, 6},
    {2037, RuleA2037, 5},
    {2038, RuleA2038, 9},
    {2039, RuleA2039, 11},
    {2040, DistancesThenWeights},
    {2041, RuleA2041, 7},
    {2042, DistancesThenWeightsWithoutContour},
    {2043, RuleA2043, 7},
};
extern constexpr CDiffTable RulesA2030To2043 = Rows;

}  // namespace Draveth::Rules
