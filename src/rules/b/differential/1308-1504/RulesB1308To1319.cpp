#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3122, RuleA3125, RuleA3126, RuleA3127, RuleA3134, RuleA3136, RuleA3141, RuleA3147;

namespace {

/// What a ray from a corner back into the shape comes out into, `inside`: whether the ray from the opposite corner
/// comes out into the same piece, how far below the corner it lies, in the lower half's pens, and whether the corner's
/// piece has a hole; three features, undefined without `inside`. A small piece apart from the corner's, reaching no
/// lower than the middle of the two corners, is the second reading (true).
bool SettleByTuckedPiece(CDiffRun& run, const CContourPixel& corner, const CContourPixel& inside,
                         const CContourPixel& opposite, int fromOpposite, CFixedNumber lowerPen) {
    if (!inside) {
        run.PushUndefined(3);
        return false;
    }
    // Never without an exit from a pixel of ink: the frame keeps paper all round the ink.
    if (const auto oppositeInside = run.Exit(opposite, fromOpposite))
        run.PushFlag(inside.SameContour(oppositeInside));
    else
        run.PushUndefined();
    const CConnectedContour tucked = ContourOf(inside);
    const CFixedNumber diagonal = Pixels(tucked.OuterRect().Diagonal().Length());
    if (!corner.SameContour(inside) && diagonal > 4_px && diagonal < run.Height() * 409_fx &&
        DeltaY(Segment(corner, opposite).PointAt(512_fx), tucked.ExtremePixel(90)) >= 0_fx)
        return run.SecondWins(), true;
    run.PushRatio(DeltaY(inside, corner), lowerPen);
    run.PushFlag(ContourOf(corner).HasHoleLargerThan(3_px));
    return false;
}

}  // namespace

// The strokes that a ray from the top crosses at three quarters of the width, and the deepest bay from the right of
// the bottom between the halves' lowest pixels, in widths.
void RuleB1308(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    const auto bottom = Between(rightBottom, leftBottom);
    run.PushCount(run.RayCrossings(run.RayFromTop(768_fx)));
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// What a ray from the upper right corner back towards the lower left comes out into, and how far below the corner;
// a small piece tucked in there is the second reading.
void RuleB1309(CDiffRun& run) {
    const CImageRect upperRight =
        CImageRect::FromPoints(run.ImageRect().TopSide().PointAt(716_fx), run.ImageRect().RightSide().PointAt(716_fx));
    const auto corner = run.Extreme(upperRight, -45);
    const auto lowerRight = run.Extreme(45);
    const auto inside = corner ? run.Exit(corner, 135) : CContourPixel();
    if (SettleByTuckedPiece(run, corner, inside, lowerRight, -135, run.PenWidthInRect(run.BottomHalf())))
        return;
    run.PushPair(DistancesThenWeights);
}

// Where a low ray from the left meets ink against the upper left end, in pens, and the valleys of the stroke it
// crosses. A stroke without a valley from the left is the second reading.
void RuleB1310(CDiffRun& run) {
    const auto upperLeftEnd = run.Extreme(run.TopHalf(), -170);
    const auto rightmost = run.Extreme(0);
    const CImageLine ray = run.RayFromLeft(716_fx);
    const auto strokeIn = run.Hit(ray);
    const auto strokeOut = run.Exit(ray);
    if (strokeIn)
        run.PushRatio(DeltaX(strokeIn, upperLeftEnd), run.PenWidth());
    else
        run.PushUndefined();
    // Never true for !strokeIn: the ray starts on the paper of the frame, so it leaves ink only after meeting it.
    if (!strokeOut || DeltaX(run.Center(), strokeOut) <= 0_fx || !strokeIn || upperLeftEnd.SameContour(rightmost)) {
        run.PushUndefined(2);
    } else if (const auto entryToExit = Between(strokeIn, strokeOut); !entryToExit) {
        run.PushUndefined(2);
    } else {
        const auto exitToEntry = Between(strokeOut, strokeIn);
        run.PushRatio(entryToExit.MaxConcavityDepth(0) - entryToExit.MaxConcavityDepth(180), run.PenWidth());
        if (entryToExit.MaxConcavityDepth(180) == 0_fx)
            return run.SecondWins();
        // Never false: it runs between the same two pixels as entryToExit, the other way round.
        if (exitToEntry)
            run.PushRatio(entryToExit.MaxConcavityDepth(0) + entryToExit.MaxConcavityDepth(180) -
                              (exitToEntry.MaxConcavityDepth(0) + exitToEntry.MaxConcavityDepth(180)),
                          run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// A small piece under the stroke that a ray from the top meets at a quarter of the width, or one tucked behind the
// upper left, is the second reading. Else how thick that stroke is, in the lower half's pens, and what a ray from the
// upper left towards the lower right comes out into.
void RuleB1315(CDiffRun& run) {
    const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
    const auto topIn = run.HitFromTop(256_fx);
    const auto topOut = run.ExitFromTop(256_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (topIn && topOut && !topIn.SameContour(topOut)) {
        const CConnectedContour underTop = ContourOf(topOut);
        if (DeltaY(run.Center(), underTop.ExtremePixel(90)) >= 0_fx &&
            // Never false in bold, on the next line but one: a piece's height counts its rows of pixels, at least one,
            // so there its width is never asked.
            Abs(DeltaX(underTop.OuterRect().Center(), topOut)) <= Max(lowerPen, 2_px) &&
            (run.IsBold() ? ContourHeight(underTop) >= 1_px || ContourWidth(underTop) >= 1_px
                          : ContourHeight(underTop) > 1_px || ContourWidth(underTop) > 1_px))
            return run.SecondWins();
    }
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (topIn && topOut && topIn.SameContour(topOut))
        run.PushRatio(DeltaY(topOut, topIn) + 1_px, lowerPen);
    else
        run.PushUndefined();
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    if (SettleByTuckedPiece(run, upperLeft, run.Exit(upperLeft, 45), lowerLeft, -45, lowerPen))
        return;
    run.PushPair(DistancesThenWeights);
}

// Slots 1311, 1312, 1313, 1314, 1316, 1317, 1318 and 1319 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1308, RuleB1308, 6},
    {1309, RuleB1309, 10},
    {1310, RuleB1310, 10},
    {1311, RuleA3122, 6},
    {1312, RuleA3125, 9},
    {1313, RuleA3126, 10},
    {1314, RuleA3127, CFeatureCount(7).But(Font::Bold, 10)},
    {1315, RuleB1315, 11},
    {1316, RuleA3134, 8},
    {1317, RuleA3136, 5},
    {1318, RuleA3147, 9},
    {1319, RuleA3141, 6},
};

extern constexpr CDiffTable RulesB1308To1319 = Rows;

}  // namespace Draveth::Rules
