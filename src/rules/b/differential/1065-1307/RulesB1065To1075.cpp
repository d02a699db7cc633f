#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2475;
DiffRule RuleA2479;
DiffRule RuleA2480;
DiffRule RuleA2482;
DiffRule RuleA2485;
DiffRule RuleA2488;
DiffRule RuleA2499;

// For two strokes apart at the top and at the bottom: how the halves' ink lies, and the bays between two tall sides,
// where none at all in two pieces is the second reading and deep ones the first; the bay of the bottom; the ink of the
// top against the bottom, and a middling bay in the top, which is the first reading.
void RuleB1065(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const auto leftTop = run.Extreme(run.LeftHalf(), -70);
    const auto rightTop = run.Extreme(run.RightHalf(), -110);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 110);
    const auto top = Between(leftTop, rightTop);
    const auto bottom = Between(rightBottom, leftBottom);
    const bool apart =
        !top && !bottom && leftTop.Point() != rightTop.Point() && leftBottom.Point() != rightBottom.Point();

    if (apart) {
        const CPlace leftInk = run.InkCentre(run.LeftHalf());
        const CPlace rightInk = run.InkCentre(run.RightHalf());
        run.PushRatio(DeltaY(leftInk, rightInk), run.Width());
        const auto leftSide = Between(leftTop, leftBottom);
        const auto rightSide = Between(rightBottom, rightTop);
        if (leftSide && rightSide && BoxHeight(leftSide) > height * 819_fx && BoxHeight(rightSide) > height * 819_fx) {
            const CFixedNumber innerBays = leftSide.MaxConcavityDepth(0) + rightSide.MaxConcavityDepth(180);
            run.PushRatio(innerBays, run.Width());
            if (innerBays == 0_fx && run.CountContours(2048_fx) == 2)
                return run.SecondWins();
            if (innerBays > Max(3072_fx, pen))
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }

    if (bottom && bottom.MaxConcavityDepth(-90) > height * 204_fx)
        run.PushRatio(bottom.MaxConcavityDepth(-90), height);
    else
        run.PushUndefined();

    const int topInk = run.BlackPixelCount(run.TopHalf());
    const int bottomInk = run.BlackPixelCount(run.BottomHalf());
    run.PushNumber(IntDivideToFixed(topInk - bottomInk, bottomInk));
    if (top && height * 204_fx < top.MaxConcavityDepth(90) && top.MaxConcavityDepth(90) < height * 716_fx)
        return run.FirstWins();

    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1065, RuleB1065, 11},
    {1066, RuleA2475, 8},
    {1067, RuleA2479, 9},
    {1068, RuleA2480, 9},
    {1069, RuleA2482, 7},
    {1070, RuleA2485, 6},
    {1071, RuleA2488, 7},
    {1072, RuleA2482, 7},
    {1073, RuleA2499, 8},
    {1074, OmnifontAndContourDistancesThenScore},
    {1075, {RasterDistance, OmnifontPairScore}},
};
extern constexpr CDiffTable RulesB1065To1075 = Rows;

}  // namespace Draveth::Rules
