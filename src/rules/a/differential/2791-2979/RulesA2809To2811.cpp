#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

namespace {

/// The pixel beside a ray's exit, one step either way along its contour, that lies farther to the right.
CContourPixel RightmostBeside(const CContourPixel& exit) {
    const CContourPixel next = exit.Next(1);
    const CContourPixel previous = exit.Prev(1);
    CContourPixel rightmost = exit;
    if (DeltaX(next, rightmost) > 0_fx)
        rightmost = next;
    if (DeltaX(previous, rightmost) > 0_fx)
        rightmost = previous;
    return rightmost;
}

}  // namespace

// Not for images under ten pixels. A small piece of its own in the upper right is the second reading. The pieces, the
// bay of the upper right outline and its opening, how far it lies from the stroke on its left, and the bays facing it.
void RuleA2810(CDiffRun& run) {
    if (run.Height() < 10240_fx || run.Width() < 10240_fx)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const CUpperRightCorner points = FindUpperRightCorner(run);
    if (IsSmallUpperRightPiece(run, points))
        return run.SecondWins();
    const int pieces = run.CountContours(1024_fx);
    run.PushCount(pieces);

    const auto outline = Between(points.corner, points.upperLow);
    if (!outline) {
        run.PushUndefined(4);
    } else {
        run.PushRatio(outline.ConcavityDepth(180, Bend::Left), run.Height() - 1_px);
        if (Pixels(outline.BoundingRect().left - rect.left) > run.Width() * 583_fx &&
            outline.ConcavityCount(180, 512_fx, Bend::Left) == 1)
            run.PushRatio(Pixels(outline.ConcavityOpening(180, Bend::Left)), run.PenWidth());
        else
            run.PushUndefined();

        const auto bay = outline.ConcavityPixel(180, Bend::Left);
        const CImagePoint rightSide = rect.RightSide().PointAt(409_fx);
        if (pieces == 1 && bay && DeltaY(rightSide, bay) > 0_fx) {
            const auto exit = run.Exit(bay, 180);
            // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
            if (exit && DeltaX(exit, run.Center()) > 0_fx)
                run.PushRatio(DeltaX(bay, RightmostBeside(exit)) + 1_px, run.PenWidth());
            else
                run.PushUndefined();
            run.PushCount(1);
        } else {
            run.PushUndefined();
            run.PushCount(0);
        }
    }
    if (PushFacingBays(run, outline, pieces))
        return;
    run.PushPair(DistancesThenWeights);
}

// How alike the two strokes are that low rays from either side cross, when they cross two, and the proportions.
void RuleA2811(CDiffRun& run) {
    const CImageLine fromRight = run.RayFromRight(716_fx);
    bool measured = false;
    if (run.RayCrossings(fromRight) == 4) {
        const CImageLine fromLeft = run.RayFromLeft(716_fx);
        const auto rightEntry = run.Hit(fromRight);
        const auto rightExit = run.Exit(fromRight);
        const auto leftEntry = run.Hit(fromLeft);
        const auto leftExit = run.Exit(fromLeft);
        // Never false: the row that the ray from the right crosses four times has ink, which the rays from both sides
        // meet on that row and come out of, the frame keeping paper all round the ink.
        if (rightEntry && rightExit && leftEntry && leftExit) {
            const CFixedNumber rightStroke = DeltaX(rightEntry, rightExit) + 1_px;
            const CFixedNumber leftStroke = DeltaX(leftExit, leftEntry) + 1_px;
            run.PushRatio(Min(rightStroke, leftStroke), Max(rightStroke, leftStroke));
            measured = true;
        }
    }
    if (!measured)
        run.PushUndefined();
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {2809, DistancesThenWeights},
    {2810, RuleA2810, 13},
    {2811, RuleA2811, 6},
};
extern constexpr CDiffTable RulesA2809To2811 = Rows;

}  // namespace Draveth::Rules
