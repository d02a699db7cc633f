#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3631, RuleA3640, RuleA3652, RuleA3653, RuleA3656, RuleA3658, RuleA3661;
bool SettleOrPushSmallRightPiece(CDiffRun& run, const CContourPixel& rightUpper, const CContourPixel& rightLower,
                                 const CConnectedContour& rightPiece);
void PushMiddleStrokeFromSmallLeftPiece(CDiffRun& run, const CContourPixel& leftUpper, const CContourPixel& leftLower,
                                        const CConnectedContour& leftPiece, CFixedNumber pen);
void PushRightPieceAgainstThird(CDiffRun& run, const CContourPixel& rightUpper, const CContourPixel& rightLower,
                                const CContourPixel& leftUpper, const CContourPixel& leftLower,
                                const CContourPixel& rightUpperLeft, const CConnectedContour& rightPiece);
bool SettleOrPushLowTopAcross(CDiffRun& run);

// For a small piece at the right, the strokes a ray from its middle crosses to the left and its aspect (seven strokes
// and six pieces are the second reading); how far a middle stroke lies from a small left piece, in the lower half's
// pen; and how wide the right piece is against a third one at the right half's upper left. The weights only in
// italic type. These are module A's 3637's steps, but the left half's pixels are found only after the verdict.
void RuleB1554(CDiffRun& run) {
    const auto rightUpper = run.Extreme(run.RightHalf(), -45);
    const auto rightLower = run.Extreme(run.RightHalf(), 45);
    const CConnectedContour rightPiece = ContourOf(rightUpper);
    const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
    if (SettleOrPushSmallRightPiece(run, rightUpper, rightLower, rightPiece))
        return;
    const auto leftUpper = run.Extreme(run.LeftHalf(), -135);
    const auto leftLower = run.Extreme(run.LeftHalf(), 135);
    const CConnectedContour leftPiece = ContourOf(leftUpper);
    PushMiddleStrokeFromSmallLeftPiece(run, leftUpper, leftLower, leftPiece, lowerPen);
    const auto rightUpperLeft = run.Extreme(run.RightHalf(), -135);
    PushRightPieceAgainstThird(run, rightUpper, rightLower, leftUpper, leftLower, rightUpperLeft, rightPiece);
    run.PushPair(DistancesThenScore);
    if (run.IsItalic())
        run.PushPair(WeightDifferences);
}

// How many pieces there are; a low piece across both halves' tops, apart from their bottoms, is the first reading.
// How far a low piece at the upper right reaches along two diagonals: the opening of module A's 3638.
void RuleB1555(CDiffRun& run) {
    if (SettleOrPushLowTopAcross(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// Whether the middle of the box of a top piece apart from the bottom is ink.
void RuleB1563(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom))
        run.PushUndefined();
    else
        run.PushFlag(run.IsBlackAt(ContourOf(top).OuterRect().Center()));
    run.PushPair(DistancesAroundPairScore);
}

// Two slots are a block alone, and all but three of the others take the steps of a rule of module A.
//
// Slots 1553, 1556, 1557, 1558, 1559, 1561 and 1564 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1553, RuleA3631, 5},  {1554, RuleB1554, CFeatureCount(8).But(Font::Italic, 11)},
    {1555, RuleB1555, 9},  {1556, RuleA3640, CFeatureCount(10).But(Font::Italic, 9)},
    {1557, RuleA3652, 6},  {1558, RuleA3653, 9},
    {1559, RuleA3656, 5},  {1560, {RasterDistance, ContourDistance, OmnifontPairScore, RasterWeight, ContourWeight}},
    {1561, RuleA3658, 11}, {1562, RasterAndPairScore},
    {1563, RuleB1563, 5},  {1564, RuleA3661, 11},
};

extern constexpr CDiffTable RulesB1553To1564 = Rows;

}  // namespace Draveth::Rules
