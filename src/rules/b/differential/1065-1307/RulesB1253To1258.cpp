#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3010, RuleA3011;
bool SettlesOrPushesRightPieceBays(CDiffRun& run, bool leftJoinsUpperRight);
bool SettlesOrPushesLowerPieceHull(CDiffRun& run);
bool SettlesOrPushesUpperRightRays(CDiffRun& run, CFixedNumber lowerPen);
void PushLeftStrokeGap(CDiffRun& run, CFixedNumber unit);

namespace {

/// The raster and contour distances, then the weights.
constexpr CPairBlock RasterAndContourThenWeights = CPairBlock{RasterDistance, ContourDistance} + Weights;

}  // namespace

// How far the left half's top lies right of where a ray from the middle of the left side leaves its first stroke left
// of the middle, and for a leftmost piece apart from the rightmost, the bay from the left between the left half's top
// and the piece's lower right, in pens.
void RuleB1253(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    const auto leftTop = run.Extreme(run.LeftHalf(), -80);
    const auto strokeEnd = run.ExitFromLeft(512_fx);
    if (!strokeEnd)
        run.PushUndefined();
    else if (DeltaX(run.Center(), strokeEnd) > 0_fx)
        run.PushRatio(DeltaX(leftTop, strokeEnd), run.PenWidth());
    else
        run.PushUndefined();
    if (leftmost.SameContour(rightmost)) {
        run.PushUndefined();
    } else {
        const auto leftPiece = ContourOf(leftmost);
        const auto leftSide = Between(leftTop, leftPiece.ExtremePixel(60));
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesAroundPairScore);
}

// How high the right top lies against the left top; a small piece at the upper right, a bay in the left side of a
// right piece with a hole, or a left bay in a single piece settle the pair; else the bays of the right piece and how
// far apart the pieces lie, or the bay under the top of a single piece: the opening of module A's 3000, except that of
// three pieces the small upper right one is looked for where the leftmost runs on into the upper right.
void RuleB1254(CDiffRun& run) {
    if (SettlesOrPushesRightPieceBays(run, true))
        return;
    run.PushPair(RasterAndContourThenWeights);
}

// How high the right part's upper right lies against the left top, which settles the pair for pieces apart at the
// right; the hull of a lower right piece, and the count of pieces between two pair scores: the opening of module A's
// 3009.
void RuleB1255(CDiffRun& run) {
    SettlesOrPushesLowerPieceHull(run);
}

// What rays from the upper right, or down through the top of the rightmost piece, come out into, where a small piece
// tucked under the upper right is the second reading; then where a ray from the middle of the left side leaves its
// first stroke left of the middle, how the top and the left half's top lie from it, and the bays of the gap, all in
// the lower half's pens.
void RuleB1258(CDiffRun& run) {
    const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
    if (SettlesOrPushesUpperRightRays(run, lowerPen))
        return;
    PushLeftStrokeGap(run, lowerPen);
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1253, RuleB1253, 6},
    {1254, RuleB1254, 10},
    {1255, RuleB1255, 9},
    {1256, RuleA3010, 6},
    {1257, RuleA3011, CFeatureCount(6).But(Font::Italic, 0)},
    {1258, RuleB1258, 14},
};

extern constexpr CDiffTable RulesB1253To1258 = Rows;

}  // namespace Draveth::Rules
