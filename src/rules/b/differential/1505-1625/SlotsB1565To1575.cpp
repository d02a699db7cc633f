#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3662, RuleA3665, RuleA3666, RuleA3667, RuleA3669, RuleA3675, RuleA3677, RuleA3678, RuleA3679;

// For a bottom piece apart from the top, its shallow bays from below on its upper side and from above on its lower
// side, in pens.
void RuleB1570(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (top.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber pen = run.PenWidth();
        const CConnectedContour piece = ContourOf(bottom);
        const auto upperLeft = piece.ExtremePixel(-135);
        const auto upperRight = piece.ExtremePixel(-45);
        const auto lowerRight = piece.ExtremePixel(45);
        const auto lowerLeft = piece.ExtremePixel(135);
        const auto upperSide = Between(upperLeft, upperRight);
        const CFixedNumber upperDepth = upperSide ? upperSide.ConcavityDepth(90, Bend::Left) : CFixedNumber();
        if (upperSide && upperDepth < 1536_fx * pen)
            run.PushRatio(upperDepth, pen);
        else
            run.PushUndefined();
        const auto lowerSide = Between(lowerRight, lowerLeft);
        const CFixedNumber lowerDepth = lowerSide ? lowerSide.ConcavityDepth(-90, Bend::Left) : CFixedNumber();
        if (lowerSide && lowerDepth < 1536_fx * pen)
            run.PushRatio(lowerDepth, pen);
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesPairDistanceThenWeights);
}

// All but one slot here take the steps of a rule of module A; 1567 and 1571 the same one.
constexpr CDiffSlot Rows[] = {
    {1565, RuleA3662, 9}, {1566, RuleA3665, 5}, {1567, RuleA3666, 11}, {1568, RuleA3667, 5},
    {1569, RuleA3669, 8}, {1570, RuleB1570, 9}, {1571, RuleA3666, 11}, {1572, RuleA3675, 8},
    {1573, RuleA3677, 9}, {1574, RuleA3678, 9}, {1575, RuleA3679, 11},
};
constexpr CDiffTable Table = Rows;
constexpr const CDiffTable* Tables[] = {&Table};

extern constexpr CDiffTables SlotsB1565To1575 = Tables;

}  // namespace Draveth::Rules
