#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1896, RuleA1900, RuleA1902, RuleA1903;

namespace {

/// Each reading's weights, classifier by classifier, then the distances and last the pair score.
constexpr CPairBlock EachWeightThenDistancesThenScore =
    CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight, FirstRasterWeight,
               SecondRasterWeight,  FirstContourWeight,   SecondContourWeight} +
    Distances + OmnifontPairScore;

}  // namespace

// How the upper left corner lies against the top of the left half and the upper right of the top half, and the bay
// from below between them, in pens.
void RuleB798(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-150);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width() - 1_px);
    const auto topRight = run.Extreme(run.TopHalf(), -30);
    run.PushRatio(DeltaY(upperLeft, topRight), pen);
    const auto top = Between(upperLeft, topRight);
    if (top && top.MaxConcavityDepth(90) < run.Height() * 409_fx)
        run.PushRatio(top.MaxConcavityDepth(90), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (!run.IsNormal())
        run.PushPair(Distances);
}

// The lower right: the bay of a low stretch and how near it comes to the corner, the ink in the middle of the bottom
// band against that at its right, how far apart the lower extremes of the bottom lie and the bay between them. A
// small piece at the bottom a little left of the middle is the first reading.
void RuleB802(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const auto lowRight =
        run.Extreme(RectBetween(rect.PointAtFraction(563_fx, 716_fx), rect.PointAtFraction(1024_fx, 870_fx)), -55);
    const auto lowLeft =
        run.Extreme(RectBetween(rect.PointAtFraction(563_fx, 768_fx), rect.PointAtFraction(1024_fx, 1024_fx)), 130);
    const auto stretch = Between(lowRight, lowLeft);
    if (stretch && BoxHeight(stretch) < run.Height() * 358_fx) {
        run.PushRatio(stretch.ConcavityDepth(10, Bend::Right), pen);
        run.PushRatio(stretch.DistanceToPoint(rect.PointAtFraction(1024_fx, 1024_fx)), pen);
    } else {
        run.PushUndefined(2);
    }

    if (run.Width() > 3584_fx * pen) {
        const int rightBlack = run.BlackPixelCount(
            RectBetween(rect.PointAtFraction(716_fx, 819_fx), rect.PointAtFraction(1024_fx, 1024_fx)));
        const int rightInk = rightBlack > 1 ? rightBlack : 1;
        const int middleInk = run.BlackPixelCount(
            RectBetween(rect.PointAtFraction(307_fx, 819_fx), rect.PointAtFraction(614_fx, 1024_fx)));
        run.PushNumber(IntDivideToFixed(middleInk, rightInk));
    } else {
        run.PushUndefined();
    }

    const auto rightFoot =
        run.Extreme(RectBetween(rect.PointAtFraction(512_fx, 716_fx), rect.PointAtFraction(1024_fx, 1024_fx)), 130);
    const auto leftFoot =
        run.Extreme(RectBetween(rect.PointAtFraction(0_fx, 716_fx), rect.PointAtFraction(512_fx, 1024_fx)), 50);
    if (rightFoot && leftFoot)
        run.PushRatio(Distance(rightFoot, leftFoot), run.Width());
    else
        run.PushUndefined();

    const auto lowerLeft = run.Extreme(130);
    const auto lowerRight = run.Extreme(50);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const CConnectedContour piece = ContourOf(run.Extreme(run.LeftHalf(), 45));
    const CImageRect box = piece.BoundingRect();
    const CFixedNumber fromMark = Distance(box.Center(), rect.PointAtFraction(460_fx, 921_fx));
    if (fromMark < run.Width() * 204_fx && Height(box) < run.Height() * 307_fx && Width(box) < run.Width() * 307_fx &&
        Height(box) > pen * 716_fx && Width(box) > pen * 614_fx)
        return run.FirstWins();
    run.PushPair(EachWeightThenDistancesThenScore);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {797, RuleA1896, 6},
    {798, RuleB798, CFeatureCount(11).But(Font::Normal, 8)},
    {799, RuleA1900, 6},
    {800, RuleA1902, CFeatureCount(7).But(Font::Italic, 8)},
    {801, RuleA1903, CFeatureCount(10).But(Font::Italic, 0)},
    {802, RuleB802, 15},
};

extern constexpr CDiffTable RulesB0797To0802 = Rows;

}  // namespace Draveth::Rules
