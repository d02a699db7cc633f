#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3690, RuleA3725, RuleA3727, RuleA3732, RuleA3740, RuleA3741, RuleA3742;
void PushLowerRightAndBelowCrossedPiece(CDiffRun& run, const CContourPixel& rightStroke,
                                        const CContourPixel& rightStrokeOut);

// In normal type only: the dents of the stretch from where a middle ray from the right meets ink down to where a ray
// from the bottom does, and the deeper dents of a tall bottom piece apart from the top, in pens.
void RuleB1608(CDiffRun& run) {
    if (!run.IsNormal())
        return;
    const CFixedNumber pen = run.PenWidth();
    const auto rightStroke = run.HitFromRight(512_fx);
    const auto bottomStroke = run.HitFromBottom(512_fx);
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (const auto stretch = Between(rightStroke, bottomStroke))
        run.PushRatio(stretch.HullDeviation(Bend::Right, NoThreshold), pen);
    else
        run.PushUndefined();
    if (top.SameContour(bottom)) {
        run.PushUndefined();
    } else {
        const CConnectedContour bottomPiece = ContourOf(bottom);
        if (ContourHeight(bottomPiece) > run.Height() * 512_fx)
            run.PushRatio(bottomPiece.HullDeviation(1024_fx), pen);
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// The dents of the stretch from where a middle ray from the right meets ink down to where a ray from the bottom does;
// how the right half's bottom lies against the lower half's right; and the dents below a separate piece that the
// middle ray crosses; in pens. The last three are module A's 3738's steps.
void RuleB1609(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine middleRay = run.RayFromRight(512_fx);
    const auto rightStroke = run.Hit(middleRay);
    const auto rightStrokeOut = run.Exit(middleRay);
    const auto bottomStroke = run.HitFromBottom(512_fx);
    if (const auto stretch = Between(rightStroke, bottomStroke))
        run.PushRatio(stretch.HullDeviation(Bend::Right, NoThreshold), pen);
    else
        run.PushUndefined();
    PushLowerRightAndBelowCrossedPiece(run, rightStroke, rightStrokeOut);
    run.PushPair(Weights);
}

// All but two slots here take the steps of a rule of module A; five that of 3727.
//
// Slots 1603, 1604, 1605, 1606, 1607, 1610, 1611, 1612, 1613 and 1614 have descriptions of their own, which ask what
// the rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1603, RuleA3690, 8}, {1604, RuleA3725, 9},  {1605, RuleA3727, 8},
    {1606, RuleA3732, 8}, {1607, RuleA3727, 8},  {1608, RuleB1608, CFeatureCount(0).But(Font::Normal, 9)},
    {1609, RuleB1609, 8}, {1610, RuleA3727, 8},  {1611, RuleA3740, 8},
    {1612, RuleA3741, 6}, {1613, RuleA3742, 15}, {1614, RuleA3727, 8},
};

extern constexpr CDiffTable RulesB1603To1614 = Rows;

}  // namespace Draveth::Rules
