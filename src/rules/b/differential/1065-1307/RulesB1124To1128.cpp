#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2651;
DiffRule RuleA2653;

// An arch whose underside, from where a high ray from the right leaves the ink to the upper left, bottoms out on that
// ray's row left of the middle: deeper than the pen it is the first reading, otherwise its depth and how the widths
// of its two legs differ, in pens. Then the tips from the right and from the left of the strokes that rays from the
// sides meet below the two upper corners, in pens.
void RuleB1128(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine ray = run.RayFromRight(256_fx);
    const auto entry = run.Hit(ray);
    const auto exit = run.Exit(ray);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto leftTop = run.Extreme(run.LeftHalf(), -60);
    const auto underside = Between(exit, upperLeft);
    // Never false: the underside runs from this exit, so the exit is there, and a ray from the paper round the ink
    // that comes out of ink met it first.
    const bool arch = underside && DeltaY(underside.ExtremePixel(90), exit) == 0_fx && exit && entry &&
                      DeltaX(run.Center(), entry) > 0_fx;
    if (arch && underside.MaxConcavityDepth(90) > pen)
        return run.FirstWins();
    if (arch) {
        run.PushRatio(underside.MaxConcavityDepth(90), pen);
        run.PushRatio(DeltaX(exit, upperLeft) - DeltaX(leftTop, entry), pen);
    } else {
        run.PushUndefined(2);
    }

    const CImageRect rect = run.ImageRect();
    const auto leftHit = run.Hit(rect.PointAtFraction(0_fx, 512_fx), 0);
    const auto rightHit = run.Hit(rect.PointAtFraction(1024_fx, 307_fx), 180);
    const auto leftPart = Between(leftHit, run.Extreme(-70));
    const auto rightPart = Between(run.Extreme(-110), rightHit);
    if (leftPart && rightPart) {
        run.PushRatio(leftPart.ConcavityDepth(180, Bend::Right), pen);
        run.PushRatio(rightPart.ConcavityDepth(0, Bend::Right), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Slots 1126 and 1127 have descriptions of their own, which ask what the rules of module A bound to them measure; they
// are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1124, DistancesThenWeights}, {1125, DistancesThenWeights}, {1126, RuleA2651, 6},
    {1127, RuleA2653, 8},         {1128, RuleB1128, 11},
};
extern constexpr CDiffTable RulesB1124To1128 = Rows;

}  // namespace Draveth::Rules
