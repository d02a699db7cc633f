#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2811, RuleA2818, RuleA2819;

// A small piece low in the upper right beside the main one is the second reading. Otherwise the pieces, and of the
// stretch from the upper right to the bottom of the top half: its bay from the left in heights; how far its bay lies
// above the stroke that a ray from the bay leaves right of the middle, in pens, and whether that ray was cast; and,
// where a ray from the right's middle and one from the top's middle meet a flat-topped inner stretch, its bays in
// pens. Bays all missing on one piece are the first reading; two matching bays facing each other across a thin gap
// are the second.
void RuleB1182(CDiffRun& run) {
    if (run.Height() < 10240_fx || run.Width() < 10240_fx)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const CImagePoint rightMiddle = rect.RightSide().PointAt(512_fx);
    const CImagePoint topRight = rect.TopSide().PointAt(614_fx);
    const auto upperRight = run.Extreme(CImageRect::FromPoints(topRight, rightMiddle), -50);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto topBottom = run.Extreme(run.TopHalf(), 80);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);

    if (upperRight && !upperRight.SameContour(rightBottom) && !upperRight.SameContour(leftmost)) {
        const auto corner = ContourOf(upperRight);
        const auto cornerLeft = corner.ExtremePixel(180);
        if (DeltaX(cornerLeft, run.Center()) > 0_fx && ContourHeight(corner) >= 2048_fx &&
            ContourHeight(corner) < 256_fx * run.Height())
            return run.SecondWins();
    }

    const int pieces = run.CountContours(1024_fx);
    run.PushCount(pieces);

    const auto inner = Between(upperRight, topBottom);
    const CFixedNumber innerHeight = run.Height() - 1024_fx;
    if (!inner) {
        run.PushUndefined(3);
    } else {
        run.PushRatio(inner.ConcavityDepth(180, Bend::Left), innerHeight);
        const auto bay = inner.ConcavityPixel(180, Bend::Left);
        const CImagePoint rightHigh = rect.RightSide().PointAt(409_fx);
        if (pieces == 1 && bay && DeltaY(rightHigh, bay) > 0_fx) {
            auto stroke = run.Exit(bay, 180);
            if (stroke && DeltaX(stroke, run.Center()) > 0_fx) {
                const auto next = stroke.Next(1);
                const auto previous = stroke.Prev(1);
                if (DeltaY(next, stroke) > 0_fx)
                    stroke = next;
                if (DeltaY(previous, stroke) > 0_fx)
                    stroke = previous;
                run.PushRatio(DeltaY(bay, stroke) + 1024_fx, run.PenWidth());
            } else {
                run.PushUndefined();
            }
            run.PushFlag(true);
        } else {
            run.PushUndefined();
            run.PushFlag(false);
        }
    }

    if (!inner) {
        run.PushUndefined();
    } else {
        const CImagePoint topMiddle = rect.TopSide().PointAt(512_fx);
        const auto fromTop = run.Exit(topMiddle, 90);
        const auto fromRight = run.Exit(rightMiddle, 180);
        const auto innerRight = Between(fromRight, fromTop);
        if (!innerRight || DeltaY(innerRight.ExtremePixel(90), fromRight) != 0_fx) {
            run.PushUndefined();
        } else {
            const auto innerRightBay = inner.ConcavityPixel(0, Bend::Right);
            const auto innerLeftBay = inner.ConcavityPixel(180, Bend::Left);
            const auto facingRightBay = innerRight.ConcavityPixel(0, Bend::Left);
            const auto facingLeftBay = innerRight.ConcavityPixel(180, Bend::Right);
            if (!innerRightBay && !innerLeftBay && !facingRightBay && !facingLeftBay && pieces == 1)
                return run.FirstWins();
            const int innerBays = inner.ConcavityCount(180, 819_fx * 1024_fx, Bend::Left);
            const int facingBays = innerRight.ConcavityCount(0, 819_fx * 1024_fx, Bend::Left);
            const CFixedNumber bayDrop = Max(3072_fx, 1536_fx * run.PenWidth());
            if (innerLeftBay && facingRightBay && facingLeftBay && Abs(DeltaY(facingRightBay, innerLeftBay)) <= 1024_fx &&
                Pixels(inner.ConcavityOpening(180, Bend::Left)) > 1024_fx &&
                Pixels(innerRight.ConcavityOpening(0, Bend::Left)) > 1024_fx &&
                innerRight.ConcavityOpening(0, Bend::Left) >= inner.ConcavityOpening(180, Bend::Left) &&
                DeltaY(facingLeftBay, facingRightBay) > 0_fx && DeltaY(facingLeftBay, facingRightBay) < bayDrop &&
                innerBays == 1 && facingBays == 1 &&
                inner.DistanceTo(innerRight).LengthFixed() < run.PenWidth() - 1024_fx)
                return run.SecondWins();
            if (facingRightBay && facingLeftBay && DeltaY(facingLeftBay, facingRightBay) > 0_fx &&
                DeltaY(facingLeftBay, facingRightBay) < bayDrop && facingBays == 1)
                run.PushRatio(innerRight.ConcavityDepth(0, Bend::Left) + innerRight.ConcavityDepth(180, Bend::Right),
                              run.PenWidth());
            else
                run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// The deepest bay from the right of the right side below the top's bottom, in pens.
void RuleB1184(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint topRight = rect.TopSide().PointAt(614_fx);
    const auto upperRight = run.Extreme(CImageRect::FromPoints(topRight, rect.BottomRight()), -80);
    const auto topBottom = run.Extreme(run.TopHalf(), 80);
    const auto rightSide = Between(upperRight, topBottom);
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1182, RuleB1182, 12},
    {1183, RuleA2811, 6},
    {1184, RuleB1184, 8},
    {1185, RuleA2818, 8},
    {1186, RuleA2819, 12},
};
extern constexpr CDiffTable RulesB1182To1186 = Rows;

}  // namespace Draveth::Rules
