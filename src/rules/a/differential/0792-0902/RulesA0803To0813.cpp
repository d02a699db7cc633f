#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// How high the lower right corner lies above the bottom.
void RuleA803(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(90), run.Extreme(45)), run.Height());
    run.PushPair(Weights);
}

// A bay in the right side, and how far its upper end lies below the top.
void RuleA804(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), 30));
    run.PushNumber(ConcavityRatio(rightSide, 180, run.Width()));
    run.PushRatio(DeltaY(upperRight, run.Extreme(-90)), run.Height());
    run.PushPair(Weights);
}

// The holes of a tall upper right piece, and the level of the right side's leftmost place.
void RuleA805(CDiffRun& run) {
    const auto upperRight = run.Extreme(-45);
    run.PushHolesIfTall(ContourOf(upperRight), 716_fx, 3_px);
    if (const auto rightSide = Between(upperRight, run.Extreme(45)))
        run.PushRatio(DeltaY(rightSide.ExtremePixel(180), run.Center()), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// A bay in the right side, and the level of the lower end of a deep bay in the left side.
void RuleA806(CDiffRun& run) {
    run.PushNumber(ConcavityRatio(run.Outline(-45, 45), 180, run.Width()));
    run.PushPair(Weights);
    const auto leftSide = run.Outline(150, -150);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 563_fx * run.Width())
        run.PushRatio(run.FromInkTop(leftSide.ExtremePixel(10)), run.Height());
    else
        run.PushUndefined();
}

namespace {

/// The level of a single bay in the right side of a tall piece, whose lower and upper left corners lie nearly level.
CFixedNumber SingleBayLevel(const CDiffRun& run) {
    const auto piece = run.ContourAt(-70);
    if (!run.IsTaller(piece, 788_fx))
        return Unmeasured;
    const auto side = Between(piece.ExtremePixel(-35), piece.ExtremePixel(55));
    if (!side || side.ConcavityDepth(180, Bend::Left) <= Min(358_fx * run.Width(), 2 * run.PenWidth()) ||
        side.ConcavityCount(180, 1_px, Bend::Left) != 1 ||
        DeltaY(side.ExtremePixel(165), side.ExtremePixel(-165)) >= 133_fx * run.Height())
        return Unmeasured;
    const auto bay = side.ConcavityPixel(180, Bend::Left);
    return bay ? run.FromInkBottom(bay) / run.Height() : Unmeasured;
}

}  // namespace

// The level of a single bay in the side of a tall piece, and a tip at the lower right above a low bottom.
void RuleA807(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(SingleBayLevel(run));
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight =
        Between(run.Extreme(run.Rows(665_fx, 1024_fx), -70), run.Extreme(run.Rows(563_fx, 1024_fx), -100));
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect lowerRightBox = lowerRight.BoundingRect();
    if (lowerRight && Height(lowerRightBox) < 563_fx * run.Height() &&
        run.FromInkBottom(lowerRightBox.BottomLeft()) < pen && lowerRight.ConcavityDepth(180, Bend::Right) > pen)
        run.PushRatio(lowerRight.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
}

// A bay in the upper left, the level of the upper left corner, and how far the lower left reaches out past the upper
// left unless a bay lies between them.
void RuleA808(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 716_fx), 100), run.Extreme(run.Rows(0_fx, 307_fx), -150));
    run.PushNumber(BayRatio(upperLeft, 0, run.Width()));
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 440_fx), -165)), run.Height());
    const auto upperEnd = run.Extreme(run.Rows(0_fx, 768_fx), 100);
    const auto lowerEnd = run.Extreme(run.Rows(440_fx, 1024_fx), -100);
    const auto between = Between(upperEnd, lowerEnd);
    if (between && between.ConcavityDepth(0, Bend::Left) > 512_fx * run.PenWidth())
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(lowerEnd, upperEnd), run.Width());
}

// How far the lower right lies inside the right edge, and a bay in the right side above it.
void RuleA809(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerRight = run.Extreme(70);
    run.PushRatio(run.FromInkRight(lowerRight), run.Width());
    run.PushNumber(BayRatio(Between(run.Extreme(-50), lowerRight), 180, run.PenWidth()));
}

// The bulge and reach of the upper right shoulder, the places of the right side's top and of the top's right end
// against each other, and the levels of the right side's upper end and of the right end.
void RuleA812(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImageRect shoulderRegion =
        CImageRect::FromPoints(rect.TopSide().PointAt(153_fx), rect.RightSide().PointAt(512_fx));
    const auto shoulderTop = run.Extreme(shoulderRegion, -130);
    const auto shoulderRight = run.Extreme(run.RightHalf(), -50);
    if (const auto shoulder = Between(shoulderTop, shoulderRight)) {
        run.PushRatio(shoulder.ChordDeviationNeg(), pen);
        run.PushRatio(DeltaX(shoulderRight, shoulderTop), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(topRight, rightTop), pen);
    run.PushRatio(DeltaY(topRight, rightTop), pen);
    run.PushRatio(DeltaX(rightTop, run.Extreme(run.LeftHalf(), -100)), pen);
    run.PushPair(DistancesThenWeights);
    if (const auto upperRight = run.Extreme(run.Region(307_fx, 0_fx, 1024_fx, 440_fx), 10))
        run.PushRatio(run.FromInkTop(upperRight), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-75)), run.Width());
}

// The level of the upper end of the lower left side below a deep bay, the height of the lower left corner when there
// is a lower hole, and how far the lower left reaches; in bold type also the level of the lower left's top.
void RuleA813(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerHole = run.ContourAt(90).LargestChildContourInRect(run.Rows(378_fx, 1024_fx));
    const auto leftSide = run.Outline(150, -150);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 512_fx * run.Width()) {
        const auto lowerLeft = Between(run.Extreme(150), run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 358_fx), 100));
        if (lowerLeft)
            run.PushRatio(run.FromInkBottom(lowerLeft.ExtremePixel(-165)), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const CFixedNumber pen = run.PenWidth();
    if (lowerHole)
        run.PushRatio(run.FromInkBottom(run.Extreme(165)), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Columns(0_fx, 563_fx), 100)), pen);
    if (run.IsBold())
        run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(512_fx, 1024_fx), -165)), pen);
}

constexpr CDiffSlot Rows[] = {
    {803, RuleA803, 5},          {804, RuleA804, 6},          {805, RuleA805, 6},
    {806, RuleA806, 6},          {807, RuleA807, 9},          {808, RuleA808, 10},
    {809, RuleA809, 6},          {810, DistancesThenWeights},  // also the rule of many slots of both modules
    {811, DistancesThenWeights}, {812, RuleA812, 14},         {813, RuleA813, CFeatureCount(10).But(Font::Bold, 11)},
};

extern constexpr CDiffTable RulesA0803To0813 = Rows;

}  // namespace Draveth::Rules
