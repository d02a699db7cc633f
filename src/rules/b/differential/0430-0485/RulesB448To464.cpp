#include "rules/a/differential/1237-1307/UpperLeftCorner.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1220, RuleA1226, RuleA1230, RuleA1235, RuleA1238, RuleA1243, RuleA1244, RuleA1245, RuleA1246, RuleA1248;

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
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto top = Between(upperLeft, upperRight);
    const CFixedNumber deep = 256_fx * run.Height();
    if (bottom && top && (bottom.ConcavityDepth(-90, Bend::Left) > deep || top.ConcavityDepth(90, Bend::Left) > deep))
        return run.SecondWins();
    const auto rightSide = Between(upperRight, lowerRight);
    if (rightSide && rightSide.ConcavityCount(180, 256_fx * run.Width(), Bend::Left) == 2)
        return run.FirstWins();
    const auto fromRight = run.HitFromRight(512_fx);
    if (fromRight)
        run.PushRatio(FromLeft(run.ImageRect(), fromRight), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(EachWeight + Distances);
}

// The span, the slant and the swell of the upper left corner of the top half.
void RuleB463(CDiffRun& run) {
    PushUpperLeftCorner(run);
    run.PushPair(Weights);
}

// The bays of the right side, those of the stroke that rays from the left meet (the inner ones but in bold), and the
// offsets of the lower left and of the upper left.
void RuleB464(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(-60), run.Extreme(45));
    run.PushNumber(rightSide ? (rightSide.MaxConcavityDepth(-90) + rightSide.MaxConcavityDepth(90)) / run.Height()
                             : Unmeasured);
    const auto high = run.HitFromLeft(204_fx);
    const auto low = run.HitFromLeft(819_fx);
    const auto leftStroke = Between(low, high);
    if (!run.IsBold())
        run.PushNumber(ConcavityRatio(leftStroke, 0, run.Height()));
    run.PushNumber(ConcavityRatio(leftStroke, 180, run.Width()));

    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const CImagePoint lowOnLeft = run.ImageRect().LeftSide().PointAt(716_fx);
    const auto bottomLeft = run.Extreme(CImageRect::FromPoints(lowOnLeft, run.ImageRect().BottomSide().end), 170);
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), run.Height());
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), run.Width());
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const CImagePoint highOnRight = run.ImageRect().RightSide().PointAt(307_fx);
    const auto topLeft = run.Extreme(CImageRect::FromPoints(run.ImageRect().LeftSide().start, highOnRight), -170);
    run.PushRatio(DeltaY(topLeft, upperLeft), run.Height());
    run.PushRatio(DeltaX(upperLeft, topLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {448, RuleA1220, 6},
    {449, RuleA1226, 6},
    {450, RuleA1230, 10},
    {451, RasterFirstDistances},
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
    {463, RuleB463, 7},
    {464, RuleB464, CFeatureCount(14).But(Font::Bold, 13)},
};

extern constexpr CDiffTable RulesB448To464 = Rows;

}  // namespace Draveth::Rules
