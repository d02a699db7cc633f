#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA2564;
DiffRule RuleA2566;
DiffRule RuleA2567;
DiffRule RuleA2569;

// In pens: for the stroke that a low ray from the left crosses, how much deeper its bays from the right are than
// those from the left, its tips from the right and from the left, and how its ends lie against the stroke that a ray
// at the middle crosses; how the upper left lies against the top of the left half, and how far the lower left lies
// right of the middle left; then how high the ink of the left strip lies.
void RuleB1090(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine lowRay = run.RayFromLeft(716_fx);
    const auto lowHit = run.Hit(lowRay);
    const auto lowExit = run.Exit(lowRay);
    const auto stroke = Between(lowExit, lowHit);
    if (stroke) {
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), pen);
        run.PushRatio(stroke.ConcavityDepth(175, Bend::Right), pen);
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), pen);
        const CImageLine middleRay = run.RayFromLeft(512_fx);
        const auto middleHit = run.Hit(middleRay);
        const auto middleExit = run.Exit(middleRay);
        // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
        if (middleHit && middleExit) {
            const auto strokeLeft = stroke.ExtremePixel(180);
            run.PushRatio(DeltaX(middleHit, strokeLeft), pen);
            const auto strokeRight = stroke.ExtremePixel(0);
            run.PushRatio(DeltaX(strokeRight, middleExit), pen);
            run.PushRatio(DeltaX(strokeRight, middleExit), Max(512_fx, DeltaX(middleHit, strokeLeft)));
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(6);
    }

    const auto leftTop = run.Extreme(run.LeftHalf(), -90);
    const auto upperLeft = run.Extreme(-170);
    run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    run.PushRatio(DeltaX(upperLeft, leftTop), pen);
    const auto middleLeft = run.Extreme(run.Region(0_fx, 307_fx, 512_fx, 614_fx), -130);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 512_fx, 512_fx, 1024_fx), 175);
    if (middleLeft && lowerLeft)
        run.PushRatio(DeltaX(middleLeft, lowerLeft), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);

    const CPlace leftStripInk = run.InkCentre(run.Region(0_fx, 0_fx, 153_fx, 1024_fx));
    run.PushRatio(FromTop(run.ImageRect(), leftStripInk), run.Height());
}

// How high the tip from the right lies in the left side between the upper left and a ray from the left below the
// middle.
void RuleB1091(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto hit = run.Hit(rect.PointAtFraction(0_fx, 563_fx), 0);
    const auto upperLeft = run.Extreme(-100);
    const auto leftSide = Between(hit, upperLeft);
    run.PushPair({RasterDistance, RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore});
    if (leftSide && leftSide.ConcavityPixel(180, Bend::Right))
        run.PushRatio(FromTop(rect, leftSide.ConcavityPixel(180, Bend::Right)), run.Height());
    else
        run.PushUndefined();
}

// The bay from the right in the left side between the upper left and a low ray from the left, in pens, where the
// side has no bay from the left as deep as half the width.
void RuleB1092(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto hit = run.HitFromLeft(614_fx);
    const auto leftSide = Between(hit, upperLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) < run.Width() * 512_fx)
        run.PushRatio(leftSide.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The last four slots have descriptions of their own, which ask what these rules of module A measure; they are bound
// so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1090, RuleB1090, 17}, {1091, RuleB1091, 6},
    {1092, RuleB1092, 8},  {1093, CPairBlock()},
    {1094, RuleA2564, 10}, {1095, RuleA2566, 7},
    {1096, RuleA2567, 8},  {1097, RuleA2569, CFeatureCount(12).But(Font::Normal, 10)},
};
extern constexpr CDiffTable RulesB1090To1097 = Rows;

}  // namespace Draveth::Rules
