#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1220, RuleA1226, RuleA1230, RuleA1235, RuleA1238, RuleA1243, RuleA1244, RuleA1245, RuleA1246, RuleA1248,
    RuleA1253;
void PushRightBaysAndLeftCorners(CDiffRun& run);
bool SettlesByDeepBays(CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                       const CContourPixel& upperLeft, const CContourPixel& lowerLeft);

// The holes of a tall upper right piece, and a bay in the right side.
void RuleB454(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    run.PushNumber(ConcavityRatio(Between(upperRight, run.Extreme(60)), 180, run.Width()));
    run.PushPair(WeightsThenDistances);
}

// A deep bay in the bottom or in the top is the second reading, two bays in the right side the first; otherwise how
// far right of the left a ray from the middle of the right side meets ink, in pens.
void RuleB455(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    if (SettlesByDeepBays(run, upperRight, lowerRight, upperLeft, lowerLeft))
        return;
    const auto fromRight = run.HitFromRight(512_fx);
    if (fromRight)
        run.PushRatio(FromLeft(run.ImageRect(), fromRight), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(EachWeight + Distances);
}

// The bays of the right side, those of the stroke that rays from the left meet (the inner ones but in bold), and the
// offsets of the lower left and of the upper left, as module A's rule of slot 1254 begins.
void RuleB464(CDiffRun& run) {
    PushRightBaysAndLeftCorners(run);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {448, RuleA1220, 6},
    {449, RuleA1226, 6},
    {450, RuleA1230, 10},
    {451, {RasterDistance, ContourDistance, OmnifontDistance}},
    {452, DistancesThenWeights},
    {453, RuleA1235, 12},
    {454, RuleB454, 9},
    {455, RuleB455, 11},
    {456, RuleA1238, 12},
    {457, RuleA1243, 5},
    {458, RuleA1244, 7},
    {459, RuleA1245, CFeatureCount(11).But(Font::Italic, 10)},
    {460, RuleA1246, 10},
    {461, DistancesThenWeights},
    {462, RuleA1248, 10},
    {463, RuleA1253, 7},
    {464, RuleB464, CFeatureCount(14).But(Font::Bold, 13)},
};

extern constexpr CDiffTable RulesB0448To0464 = Rows;

}  // namespace Draveth::Rules
