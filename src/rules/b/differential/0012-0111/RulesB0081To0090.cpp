#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA593, RuleA594, RuleA601, RuleA608, RuleA609;
bool SettlesAsPlainTallPiece(CDiffRun& run);

// The number of holes and the bays of the right side; in bold type also dents in the middle of the base and of the
// left side.
void RuleB081(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(-60);
    const auto lowerRight = run.Extreme(60);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        run.PushRatio(rightSide.MaxConcavityDepth(0), pen);
        run.PushRatio(rightSide.MaxConcavityDepth(180), pen);
    } else {
        run.PushUndefined(2);
    }

    if (run.IsBold()) {
        const CImageRect ink = run.ImageRect();
        const CImageRect left = CImageRect::FromPoints(ink.TopLeft(), ink.BottomSide().PointAt(409_fx));
        const CImageRect right = CImageRect::FromPoints(ink.TopSide().PointAt(614_fx), ink.BottomRight());
        const CImageRect waist =
            CImageRect::FromPoints(ink.LeftSide().PointAt(307_fx), ink.RightSide().PointAt(716_fx));
        const auto baseLeft = run.Extreme(left, 80);
        const auto baseRight = run.Extreme(right, 100);
        const auto waistTop = run.Extreme(waist, -135);
        const auto waistBottom = run.Extreme(waist, 135);
        run.PushNumber(DentRatio(Between(baseRight, baseLeft), pen));
        run.PushNumber(DentRatio(Between(waistBottom, waistTop), pen));
    }
    run.PushPair(DistancesThenWeights);
}

// Dents of the left side and the top, and bays in the upper right, as module A's rule of slot 595 measures them.
void RuleB084(CDiffRun& run) {
    if (SettlesAsPlainTallPiece(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// A bay in the left side, the number of pieces, a notch in the top, and how round the lower left corner is.
void RuleB086(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    run.PushNumber(ConcavityRatio(Between(run.Extreme(run.BottomHalf(), 135), upperLeft), 0, pen));
    run.PushCount(run.CountContours(2_px));
    run.PushNumber(ConcavityRatio(Between(upperLeft, run.Extreme(run.RightHalf(), -80)), 90, pen));
    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(bottomLeft, lowerLeft), pen);
    run.PushRatio(DeltaY(bottomLeft, lowerLeft), pen);
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {81, RuleB081, CFeatureCount(10).But(Font::Bold, 12)},
    {82, RuleA593, 5},
    {83, RuleA594, 9},
    {84, RuleB084, 12},
    {85, RuleA601, 8},
    {86, RuleB086, 12},
    {87, RuleA608, 8},
    {88, RuleA609, 9},
    {89, DistancesThenWeights},
    {90, Weights},
};

extern constexpr CDiffTable RulesB0081To0090 = Rows;

}  // namespace Draveth::Rules
