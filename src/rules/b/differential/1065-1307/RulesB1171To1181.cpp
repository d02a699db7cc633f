#include <cstdint>

#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftStrokeBays.h"

namespace Draveth::Rules {

DiffRule RuleA2785;
DiffRule RuleA2787;
DiffRule RuleA2794;
DiffRule RuleA2805;

namespace {

/// Whether the top lies on another piece than both the bottom of the right half and the bottom of the left half.
void PushTopApart(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushFlag(!top.SameContour(lowerRight) && !top.SameContour(lowerLeft));
}

}  // namespace

// Outside italics two pieces longer than a third of the height are the second reading, and a large hole of the
// leftmost piece reaching above the middle and wider than half the width is the first. Nothing else is said.
void RuleB1171(CDiffRun& run) {
    if (!run.IsItalic() && run.CountContours(run.Height() * 337_fx) == 2)
        return run.SecondWins();
    const auto leftPiece = run.ContourAt(180);
    const auto hole = leftPiece.LargestChildContourInRect(leftPiece.BoundingRect());
    if (hole && DeltaY(run.Center(), hole.ExtremePixel(-90)) > 0_fx &&
        ContourHeight(hole) > Max(3_px, run.PenWidth()) && ContourWidth(hole) >= (run.Width() - 1_px) * 512_fx)
        return run.FirstWins();
}

// The bay from the left between the upper right and the bottom of the top half, in pens, where the stretch keeps
// right of the middle; the stroke that a low ray from the right meets, right under the rightmost pixel of the top
// half, is the second reading.
void RuleB1174(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto upperBottom = run.Extreme(run.TopHalf(), 85);
    const auto stretch = Between(upperRight, upperBottom);
    if (stretch && DeltaX(stretch.ExtremePixel(180), run.Center()) > 0_fx)
        run.PushRatio(stretch.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowStroke = run.HitFromRight(768_fx);
    const auto upperRightmost = run.Extreme(run.TopHalf(), 0);
    if (lowStroke && DeltaX(upperRightmost, lowStroke) == 0_fx)
        return run.SecondWins();
    run.PushPair(Weights);
}

// A small mark right of the middle above the piece of the lower right is the second reading; otherwise, for a right
// side in one piece, how far it reaches right of its lower end and its bay from the right, in pens.
void RuleB1175(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.BottomHalf(), -80);
    const auto left = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(left)) {
        const auto mark = ContourOf(upperRight);
        const auto body = ContourOf(lowerRight);
        if (DeltaX(mark.ExtremePixel(180), run.Center()) > 0_fx && ContourHeight(mark) > 2_px &&
            ContourHeight(mark) < run.Height() * 337_fx && ContourWidth(mark) < run.Width() * 337_fx &&
            DeltaY(body.ExtremePixel(-90), mark.ExtremePixel(90)) > 0_fx)
            return run.SecondWins();
    }
    const auto rightSide = upperRight.SameContour(lowerRight) ? Between(upperRight, lowerRight) : CSingleContourPart();
    if (rightSide) {
        run.PushRatio(DeltaX(rightSide.ExtremePixel(0), lowerRight), run.PenWidth());
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// Italic type has no score. For a stroke that a ray from the left meets on the piece of the upper left: how far the
// upper left lies right of where the ray leaves it, and the bay from the right between that stroke and the ink that a
// ray from below its middle meets, in pens; a bay as deep as the pen ending left of the middle is the first reading.
void RuleB1178(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -60);
    const CImageLine ray = run.RayFromLeft(614_fx);
    const auto entry = run.Hit(ray);
    if (entry && upperLeft.SameContour(entry)) {
        const auto exit = run.Exit(ray);
        run.PushRatio(DeltaX(upperLeft, exit), run.PenWidth());
        const CPlace middle = Segment(entry, exit).PointAt(512_fx);
        const auto below = run.Hit(CImagePoint{static_cast<int16_t>(middle.X()), run.ImageRect().bottom}, -90);
        const auto stroke = Between(below, entry);
        if (stroke && stroke.MaxConcavityDepth(180) >= run.PenWidth() &&
            DeltaX(run.Center(), stroke.ExtremePixel(0)) > 0_fx)
            return run.FirstWins();
        if (stroke)
            run.PushRatio(stroke.MaxConcavityDepth(180), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the top is a piece of its own.
void RuleB1179(CDiffRun& run) {
    PushTopApart(run);
    run.PushPair(Weights);
}

// Whether the top is a piece of its own; the bays of the left stroke between two rays from the left, where the
// stretches run straight from one ray to the other; and the bay of the left side up to the top of the left half, in
// pens.
void RuleB1180(CDiffRun& run) {
    PushTopApart(run);
    PushLeftStrokeBays(run);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1171, RuleB1171, 0},
    {1172, RuleA2785, 6},
    {1173, RuleA2787, 5},
    {1174, RuleB1174, 5},
    {1175, RuleB1175, 6},
    {1176, RuleA2794, CFeatureCount(8).But(Font::Italic, 11).But(Font::Bold, 11)},
    {1177, RuleA2794, CFeatureCount(8).But(Font::Italic, 11).But(Font::Bold, 11)},
    {1178, RuleB1178, CFeatureCount(9).But(Font::Italic, 0)},
    {1179, RuleB1179, 5},
    {1180, RuleB1180, 11},
    {1181, RuleA2805, 10},
};
extern constexpr CDiffTable RulesB1171To1181 = Rows;

}  // namespace Draveth::Rules
