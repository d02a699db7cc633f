#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftHalfTop.h"
#include "rules/shared/LowPieceAboveTall.h"
#include "rules/shared/RightTopPieces.h"

namespace Draveth::Rules {

DiffRule RuleA3036, RuleA3037, RuleA3041, RuleA3042;

// The bay from below between the tops of the right half, in pens, the shape and hull of a piece holding both, and the
// number of pieces. Two low pieces at the top of the right half over a tall lowest one are the second reading.
void RuleB1265(CDiffRun& run) {
    if (PushRightTopPiecesOrSettle(run, 512_fx))
        return;
    run.PushPair(DistancesThenWeights);
}

// How far the top of the left half lies below and right of the top's left end, and how far the left half's upper
// right lies below its top, in pens. A left half in one piece with its upper right well below its top is the second
// reading; a bay from below between the two at one height, deeper than the pen, is the first.
void RuleB1266(CDiffRun& run) {
    MeasureLeftHalfTop(run, HeightsOfLeftTop::UpToIt);
}

// How far the upper right lies right of the top half's lower left, and the bay from the left between the upper right
// and the top half's lower right, in pens.
void RuleB1270(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto topLowerLeft = run.Extreme(run.TopHalf(), 80);
    const auto topLowerRight = run.Extreme(run.TopHalf(), 45);
    run.PushRatio(DeltaX(upperRight, topLowerLeft), run.PenWidth());
    if (const auto rightSide = Between(upperRight, topLowerRight))
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Where the right half is in one piece, how far its top lies right of the bottom half's upper right, and how far the
// notch from below between them lies left of that upper right, in pens. A low piece above a tall one at the right is
// the second reading.
void RuleB1273(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 70);
    if (!rightTop.SameContour(rightBottom) && IsLowPieceAboveTall(run, rightTop, rightBottom))
        return run.SecondWins();
    if (rightTop.SameContour(rightBottom)) {
        const auto bottomUpperRight = run.Extreme(run.BottomHalf(), -70);
        const CFixedNumber pen = run.PenWidth();
        run.PushRatio(DeltaX(rightTop, bottomUpperRight), pen);
        const auto side = Between(rightTop, bottomUpperRight);
        if (const auto notch = side ? side.ConcavityPixel(-90, Bend::Left) : CContourPixel())
            run.PushRatio(DeltaX(bottomUpperRight, notch), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1265, RuleB1265, 11}, {1266, RuleB1266, 7}, {1267, RuleA3036, 5}, {1268, RuleA3037, 6}, {1269, CPairBlock()},
    {1270, RuleB1270, 9},  {1271, RuleA3041, 9}, {1272, RuleA3042, 9}, {1273, RuleB1273, 9},
};

extern constexpr CDiffTable RulesB1265To1273 = Rows;

}  // namespace Draveth::Rules
