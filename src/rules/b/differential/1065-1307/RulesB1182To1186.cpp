#include "rules/shared/UpperRightPiece.h"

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
    const CUpperRightCorner points = FindUpperRightCorner(run);
    if (IsSmallUpperRightPiece(run, points))
        return run.SecondWins();

    const int pieces = run.CountContours(1024_fx);
    run.PushCount(pieces);

    const auto inner = Between(points.corner, points.upperLow);
    const CFixedNumber innerHeight = run.Height() - 1024_fx;
    if (!inner) {
        run.PushUndefined(3);
    } else {
        run.PushRatio(inner.ConcavityDepth(180, Bend::Left), innerHeight);
        const auto bay = inner.ConcavityPixel(180, Bend::Left);
        const CImagePoint rightHigh = rect.RightSide().PointAt(409_fx);
        if (pieces == 1 && bay && DeltaY(rightHigh, bay) > 0_fx) {
            // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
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

    if (PushFacingBays(run, inner, pieces))
        return;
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

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1182, RuleB1182, 12}, {1183, RuleA2811, 6}, {1184, RuleB1184, 8}, {1185, RuleA2818, 8}, {1186, RuleA2819, 12},
};
extern constexpr CDiffTable RulesB1182To1186 = Rows;

}  // namespace Draveth::Rules
