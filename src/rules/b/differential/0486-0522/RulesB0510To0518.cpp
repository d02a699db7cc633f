#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

void PushSideRetreatsAcrossMiddle(CDiffRun& run, CSingleContourPart& upperRightSide, CSingleContourPart& lowerLeftSide);

DiffRule RuleA1330, RuleA1332, RuleA1333, RuleA1336, RuleA1338, RuleA1339;

// A narrow image says nothing. Else the bays, towards the left, of the right side below the upper right, and how
// many pieces there are. A right side without a bay that does not lean out to the right is the first reading.
void RuleB510(CDiffRun& run) {
    if (run.Width() < 8_px)
        return run.NoScore();
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const CImageRect upperRightQuarter =
        CImageRect::FromPoints(run.ImageRect().TopSide().PointAt(512_fx), run.ImageRect().RightSide().PointAt(614_fx));
    const auto lowInQuarter = run.Extreme(upperRightQuarter, 80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    // Ink in the quarter but none at the top of the right half is asked whether they share a contour, which fails.
    // Never false for upperRight, so the quarter is not asked about: the right half holds the last column of ink.
    if (upperRight || !lowInQuarter)
        run.PushUndefined();
    else
        Check(upperRight.SameContour(lowInQuarter));

    const auto rightSide = Between(upperRight, lowInQuarter);
    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) == 0_fx && DeltaX(upperRight, lowerRight) <= 0_fx)
            return run.FirstWins();
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) > 1_px);
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) == 0_fx);
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(3_px));
    run.PushPair(Weights);
}

// The ink of the upper half against the lower, how far the ink's centre lies above the middle, and how much wider the
// top is than the bottom, which settles the pair either way when it is not or much more; then the aspect ratio and a
// bay in pens between the middle of the bottom and the lower left.
void RuleB514(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto inkCentre = run.InkCentre(run.ImageRect());
    run.PushNumber(run.InkRatio(run.TopHalf(), run.BottomHalf()));
    run.PushRatio(DeltaY(run.Center(), inkCentre), pen);

    const auto topRight = run.Extreme(run.TopHalf(), -30);
    const auto topLeft = run.Extreme(run.TopHalf(), -150);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 30);
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 150);
    const CFixedNumber bottomSpread = DeltaX(bottomRight, bottomLeft);
    const CFixedNumber topSpread = DeltaX(topRight, topLeft);
    if (topSpread <= bottomSpread)
        return run.FirstWins();
    if (bottomSpread <= pen && topSpread - bottomSpread > pen)
        return run.SecondWins();
    run.PushRatio(topSpread + 1_px, bottomSpread + 1_px);
    run.PushRatio(run.Width(), run.Height());

    const auto lowerLeft = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -120);
    const auto bottomHit = run.HitFromBottom(512_fx);
    const auto lowerSide = Between(bottomHit, lowerLeft);
    if (lowerSide)
        run.PushRatio(lowerSide.ConcavityDepth(180, Bend::Right), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How much more the upper left than the upper right, and the lower right than the lower left, retreat from their
// hulls between the extremes of the halves and a ray across the middle; in other than italic type the upper right
// and lower left retreats themselves. Both of those nearly straight are the second reading.
void RuleB516(CDiffRun& run) {
    CSingleContourPart upperRightSide;
    CSingleContourPart lowerLeftSide;
    PushSideRetreatsAcrossMiddle(run, upperRightSide, lowerLeftSide);
    const CFixedNumber innerWidth = run.Width() - 1_px;
    if (!run.IsItalic()) {
        if (upperRightSide)
            run.PushRatio(upperRightSide.HullDeviation(Bend::Right), innerWidth);
        else
            run.PushUndefined();
        if (lowerLeftSide)
            run.PushRatio(lowerLeftSide.HullDeviation(Bend::Right), innerWidth);
        else
            run.PushUndefined();
    }
    if (upperRightSide && lowerLeftSide && upperRightSide.HullDeviation(Bend::Right) < 768_fx &&
        lowerLeftSide.HullDeviation(Bend::Right) < 768_fx)
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

// Slots 511, 512, 513, 515, 517 and 518 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {510, RuleB510, 8},
    {511, RuleA1330, 7},
    {512, RuleA1332, 11},
    {513, RuleA1333, CFeatureCount(7).But(Font::Bold, 6)},
    {514, RuleB514, 12},
    {515, RuleA1336, 6},
    {516, RuleB516, CFeatureCount(11).But(Font::Italic, 9)},
    {517, RuleA1338, 14},
    {518, RuleA1339, 9},
};

extern constexpr CDiffTable RulesB0510To0518 = Rows;

}  // namespace Draveth::Rules
