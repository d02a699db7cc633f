#include "rules/shared/LowerLeftSideBay.h"

namespace Draveth::Rules {

DiffRule RuleA2523;
DiffRule RuleA2526;
DiffRule RuleA2536;
DiffRule RuleA2537;
DiffRule RuleA2540;
DiffRule RuleA2549;
DiffRule RuleA2550;
DiffRule RuleA2552;
DiffRule RuleA2554;

// How the upper left lies against the left end of the top; for a left side in one piece, its bay and the bend of the
// stroke that rays from the sides meet, where that stroke spans the middle and sags little.
void RuleB1076(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = run.Width();
    const auto top = run.Extreme(-120);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -135);
    const auto topLeft = run.Extreme(run.TopHalf(), -175);
    const auto lowLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushRatio(DeltaX(upperLeft, topLeft), width);
    run.PushRatio(DeltaY(topLeft, upperLeft), width);
    if (top.SameContour(lowLeft)) {
        const auto leftHit = run.HitFromLeft(337_fx);
        const auto leftSide = Between(lowLeft, leftHit);
        if (leftSide)
            run.PushRatio(leftSide.MaxConcavityDepth(0), pen);
        else
            run.PushUndefined();
        const auto rightHit = run.HitFromRight(337_fx);
        const auto stroke = Between(leftHit, rightHit);
        const CPlace middle = run.Center();
        if (stroke && DeltaX(middle, leftHit) > 0_fx && DeltaX(rightHit, middle) > 0_fx &&
            stroke.MaxConcavityDepth(90) < 1536_fx * pen)
            run.PushRatio(stroke.HullDeviation(Bend::Right, 1126_fx), width);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesPairDistanceThenWeights);
}

// The bay from the left in the lower left side.
void RuleB1077(CDiffRun& run) {
    PushLowerLeftSideBay(run);
    run.PushPair(Weights);
}

// The strokes a ray from the right crosses low down, the pieces longer than two pixels, how far right of its first
// ink the upper right piece reaches, and whether the bottom is one piece.
void RuleB1083(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto lowRight = run.Extreme(60);
    const auto lowLeft = run.Extreme(120);
    const CImageLine ray = run.RayFromRight(614_fx);
    const auto hit = run.Hit(ray);
    const auto upperRightPiece = ContourOf(upperRight);
    run.PushCount(run.RayCrossings(ray));
    run.PushCount(run.CountContours(2048_fx));
    if (hit)
        run.PushRatio(DeltaX(upperRightPiece.ExtremePixel(0), hit), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushFlag(lowRight.SameContour(lowLeft));
    run.PushPair(Weights);
}

// Slots 1079, 1080, 1081, 1082, 1084, 1085, 1086, 1087 and 1088 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1076, RuleB1076, 11}, {1077, RuleB1077, 5}, {1078, DistancesThenWeights}, {1079, RuleA2523, 5},
    {1080, RuleA2526, 8},  {1081, RuleA2536, 9}, {1082, RuleA2537, 8},         {1083, RuleB1083, 8},
    {1084, RuleA2540, 7},  {1085, RuleA2549, 8}, {1086, RuleA2550, 7},         {1087, RuleA2552, 5},
    {1088, RuleA2554, 7},  {1089, Weights},
};
extern constexpr CDiffTable RulesB1076To1089 = Rows;

}  // namespace Draveth::Rules
