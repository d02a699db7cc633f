#include "UpperRightPiece.h"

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

/// The bays facing each other in the upper right, between the outline from the top and the stroke inside: none at all
/// in one piece is the first reading, a matched pair of single narrow bays close together the second.
bool PushFacingBays(CDiffRun& run, const CSingleContourPart& upperRight, int pieces) {
    if (!upperRight) {
        run.PushUndefined();
        return false;
    }
    const auto fromTop = run.ExitFromTop(512_fx);
    const auto fromRight = run.ExitFromRight(512_fx);
    const auto inner = Between(fromRight, fromTop);
    if (!inner || DeltaY(inner.ExtremePixel(90), fromRight) != 0_fx) {
        run.PushUndefined();
        return false;
    }
    const auto outerRightBay = upperRight.ConcavityPixel(0, Bend::Right);
    const auto outerLeftBay = upperRight.ConcavityPixel(180, Bend::Left);
    const auto innerRightBay = inner.ConcavityPixel(0, Bend::Left);
    const auto innerLeftBay = inner.ConcavityPixel(180, Bend::Right);
    if (!outerRightBay && !outerLeftBay && !innerRightBay && !innerLeftBay && pieces == 1) {
        run.FirstWins();
        return true;
    }
    const int outerBays = upperRight.ConcavityCount(180, 819_fx, Bend::Left);
    const int innerBays = inner.ConcavityCount(0, 819_fx, Bend::Left);
    const CFixedNumber nearness = Max(3_px, run.PenWidth() * 1536_fx);
    if (outerLeftBay && innerRightBay && innerLeftBay && Abs(DeltaY(innerRightBay, outerLeftBay)) <= 1_px &&
        Pixels(upperRight.ConcavityOpening(180, Bend::Left)) > 1_px &&
        Pixels(inner.ConcavityOpening(0, Bend::Left)) > 1_px &&
        inner.ConcavityOpening(0, Bend::Left) >= upperRight.ConcavityOpening(180, Bend::Left) &&
        DeltaY(innerLeftBay, innerRightBay) > 0_fx && DeltaY(innerLeftBay, innerRightBay) < nearness &&
        outerBays == 1 && innerBays == 1 && upperRight.DistanceTo(inner).LengthFixed() < run.PenWidth() - 1_px) {
        run.SecondWins();
        return true;
    }
    if (innerRightBay && innerLeftBay && DeltaY(innerLeftBay, innerRightBay) > 0_fx &&
        DeltaY(innerLeftBay, innerRightBay) < nearness && innerBays == 1)
        run.PushRatio(inner.ConcavityDepth(0, Bend::Left) + inner.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    return false;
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
