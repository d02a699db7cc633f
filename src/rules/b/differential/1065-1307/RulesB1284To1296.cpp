#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3068, RuleA3080, RuleA3081, RuleA3083, RuleA3086, RuleA3092, RuleA3093;
void PushRightSideJoinAndDent(CDiffRun& run);
void PushRightSideSplitAndCrossings(CDiffRun& run);
void PushRightPieceDents(CDiffRun& run);

// Whether the upper and the lower right of the right half lie on one piece, and how the stretch between them strays
// from its hull: the opening of module A's 3076.
void RuleB1285(CDiffRun& run) {
    PushRightSideJoinAndDent(run);
}

// Whether the upper and the lower right of the right half lie on different pieces, the dent of the stretch between
// them and the strokes crossed upwards behind the right side: the opening of module A's 3077.
void RuleB1286(CDiffRun& run) {
    PushRightSideSplitAndCrossings(run);
}

// The dents of the sides of a large right piece, or of the right side of a single piece: the opening of module A's
// 3082.
void RuleB1289(CDiffRun& run) {
    PushRightPieceDents(run);
}

// Whether the right half's bottom piece has a hole in the right half and how many holes larger than nothing it has,
// whether the right half's top and bottom lie on different pieces, and the bays from the left between them.
void RuleB1291(CDiffRun& run) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const CConnectedContour bottomPiece = ContourOf(rightBottom);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushFlag(bool(bottomPiece.LargestChildContourInRect(run.RightHalf())));
    run.PushCount(bottomPiece.HoleCount(0_fx));
    run.PushFlag(!rightBottom.SameContour(rightTop));
    if (const auto rightSide = Between(rightTop, rightBottom))
        run.PushCount(rightSide.ConcavityCount(180, 1024_fx, Bend::Left));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Whether the right half's top and bottom lie on one piece, and how far its top lies above the top half's right end,
// in pens.
void RuleB1293(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushFlag(upperRight.SameContour(lowerRight));
    run.PushRatio(DeltaY(topRight, rightTop), run.PenWidth());
    run.PushPair(Weights);
}

// How far the left half's top lies below the right half's, in heights, and the bay from above between the left
// half's top and the top half's upper right, in pens.
void RuleB1294(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto leftTop = run.Extreme(run.LeftHalf(), -90);
    const auto topRight = run.Extreme(run.TopHalf(), -30);
    run.PushRatio(DeltaY(leftTop, rightTop), run.Height());
    if (const auto top = Between(leftTop, topRight))
        run.PushRatio(top.MaxConcavityDepth(-90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Slots 1284, 1287, 1288, 1290, 1292, 1295 and 1296 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1284, RuleA3068, 15},
    {1285, RuleB1285, 6},
    {1286, RuleB1286, 7},
    {1287, RuleA3080, 7},
    {1288, RuleA3081, 5},
    {1289, RuleB1289, 10},
    {1290, RuleA3083, CFeatureCount(11).But(Font::Bold, 9)},
    {1291, RuleB1291, 8},
    {1292, RuleA3086, 10},
    {1293, RuleB1293, 6},
    {1294, RuleB1294, 9},
    {1295, RuleA3092, 10},
    {1296, RuleA3093, 8},
};

extern constexpr CDiffTable RulesB1284To1296 = Rows;

}  // namespace Draveth::Rules
