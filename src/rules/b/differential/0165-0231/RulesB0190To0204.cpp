#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA750, RuleA764, RuleA768, RuleA769, RuleA770, RuleA771, RuleA772, RuleA775, RuleA782, RuleA785, RuleA786,
    RuleA787, RuleA789;

// In a tall piece with one hole: the dents of the hole and of both sides. Module A's 774 goes on from it.
void RuleB197(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-135);
    const auto lowerRight = run.Extreme(45);
    const auto piece = ContourOf(topLeft);
    if (piece.HoleCountAll() == 1 && run.IsTaller(piece, 768_fx)) {
        const auto exit = run.Exit(topLeft, 45);
        if (topLeft.SameContour(exit)) {
            run.PushUndefined(3);
        } else {
            run.PushRatio(ContourOf(exit).HullDeviation(), pen);
            const auto rightSide = Between(topLeft, lowerRight);
            const auto leftSide = Between(lowerRight, topLeft);
            // Never false: the stretch back between the same two pixels is there whenever the one forth is.
            if (rightSide && leftSide) {
                run.PushNumber(DentRatio(rightSide, pen));
                run.PushNumber(DentRatio(leftSide, pen));
            } else {
                run.PushUndefined(2);
            }
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(Weights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {190, RuleA764, 11},
    {191, RuleA750, 6},  // the same as the rule of slot 181
    {192, RuleA768, 9},
    {193, RuleA769, 8},
    {194, RuleA770, 10},
    {195, RuleA771, 8},
    {196, RuleA772, 7},
    {197, RuleB197, 7},
    {198, RuleA775, CFeatureCount(9).But(Font::Italic, 8)},
    {199, DistancesThenWeights},
    {200, RuleA782, 10},
    {201, RuleA785, 6},
    {202, RuleA786, 9},
    {203, RuleA787, 5},
    {204, RuleA789, 11},
};

extern constexpr CDiffTable RulesB0190To0204 = Rows;

}  // namespace Draveth::Rules
