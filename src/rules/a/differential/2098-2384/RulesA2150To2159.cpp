#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The omnifont and the contour distances, the pair score, the omnifont weight, the first reading's own raster
/// weight, the contour weight, and the pair score once more.
constexpr CPairBlock DistancesThenOwnRasterAndScore = DistancesThenOwnRaster + OmnifontPairScore;

}  // namespace

// The bulge of the left side from the bottom left to the top.
void RuleA2150(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(100), run.Extreme(-100));
    run.PushNumber(BulgeRatio(leftSide, run.Height()));
    run.PushPair(DistancesThenWeights);
}

// How often a ray from the right at half height changes between ink and white.
void RuleA2151(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromRight(512_fx)));
    run.PushPair(DistancesThenWeights);
}

// How far above the bottom the lower right lies, the tips of a small stroke that a ray from the right meets at half
// height, and how far inside the right side the lower right corner lies.
void RuleA2152(CDiffRun& run) {
    const CImageLine ray = run.RayFromRight(512_fx);
    const auto stroke = Between(run.Hit(ray), run.Exit(ray));
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(run.Extreme(30)), run.Height());
    if (stroke && BoxWidth(stroke) < 716_fx * run.Width() && BoxHeight(stroke) < 563_fx * run.Height()) {
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), run.Width());
        run.PushRatio(stroke.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// The bay in the top, and how much farther inside the left the top's left end lies than the right end inside the
// right.
void RuleA2154(CDiffRun& run) {
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    run.PushPair(WeightsThenDistances);
    run.PushNumber(BayRatio(top, 90, run.Width()));
    const auto topRight = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto topLeft = run.Extreme(run.Columns(0_fx, 563_fx), -110);
    const CFixedNumber rightInset = run.FromInkRight(topRight);
    const CFixedNumber leftInset = run.FromInkLeft(topLeft);
    run.PushRatio(leftInset - rightInset, run.PenWidth());
}

// The bay in the top, the tips of the stroke right of the upper left, where the ends of the top lie, and a deep notch
// in a flat top right of the middle, which settles the pair.
void RuleA2155(CDiffRun& run) {
    const auto top = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -150));
    const auto upperLeft = run.Extreme(run.TopHalf(), 120);
    const CImagePoint upperLeftPoint = upperLeft.Point();
    const auto strokeEnd = run.Exit(upperLeftPoint, 0);
    run.PushNumber(BayRatio(top, 90, run.PenWidth()));
    // Never true: the ray starts on ink, and the frame keeps paper all round the ink.
    if (!strokeEnd) {
        run.PushUndefined();
    } else {
        const auto stroke = Between(strokeEnd, upperLeft);
        if (stroke)
            run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-115)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-65)), run.Width());
    const CImageRect upperRows = run.Rows(0_fx, 665_fx);
    run.PushRatio(run.FromInkTop(run.Extreme(upperRows, -170)), run.Height());
    run.PushRatio(run.FromInkTop(run.Extreme(upperRows, -10)), run.Height());

    const auto leftSide = Between(strokeEnd, run.Extreme(150));
    if (leftSide && BoxHeight(leftSide) < 665_fx * run.Height() && BoxWidth(leftSide) < 512_fx * run.Width())
        run.PushRatio(FromRight(leftSide.BoundingRect(), leftSide.ExtremePixel(70)), run.Width());
    else
        run.PushUndefined();

    const auto rightTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -170);
    const CImageRect topRows = run.Rows(0_fx, 307_fx);
    const auto topRight = run.Extreme(topRows, 70);
    const auto topLeft = run.Extreme(topRows, -155);
    const auto notched = Between(rightTop, topRight);
    if (notched && BoxHeight(notched) < 337_fx * run.Height() && BoxWidth(notched) < 716_fx * run.Width() &&
        run.FromInkTop(notched.ExtremePixel(-17)) < 512_fx * run.PenWidth() &&
        notched.ConcavityOpening(-90, Bend::Right) != 1 && FromTop(run.ImageRect(), topLeft) > 1_px) {
        const CFixedNumber notchDepth = notched.ConcavityDepth(90, Bend::Left);
        run.PushRatio(notchDepth, run.Height());
        // Never true: the notched top is under a third of the height tall, and no notch in it reaches this deep.
        if (notchDepth > 788_fx * run.Height())
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
}

// Where the top right lies against the right half's top, the tip on the right side, and the bays of the top and the
// left; a top whose right end is the right half's top, flat and without bays, is the second reading.
void RuleA2156(CDiffRun& run) {
    const CImageRect rightHalf = run.RightHalf();
    const CImageRect upperHalf = run.TopHalf();
    const CImageRect leftHalf = run.LeftHalf();
    const auto rightTop = run.Extreme(rightHalf, -70);
    const auto upperRight = run.Extreme(upperHalf, -10);
    const auto upperRightLow = run.Extreme(upperHalf, 80);
    const auto upperLeftLow = run.Extreme(upperHalf, 100);
    const auto leftTop = run.Extreme(leftHalf, -80);
    const auto rightTopLeft = run.Extreme(rightHalf, -100);
    const auto leftUpper = run.Extreme(leftHalf, -120);
    const auto rightSide = Between(rightTopLeft, upperRightLow);
    const auto top = Between(leftUpper, upperRight);
    run.PushRatio(DeltaY(upperRight, rightTop), run.PenWidth());
    run.PushRatio(DeltaX(upperRight, rightTop), run.PenWidth());
    run.PushNumber(TipRatio(rightSide, 0, run.PenWidth()));
    // Never false, `DeltaX(upperRight, rightTop) == 0_fx`: on one row each extreme lies in the other's half too, and
    // each search would have taken the other had it lain further right.
    if (top && DeltaY(upperRight, rightTop) == 0_fx && DeltaX(upperRight, rightTop) == 0_fx &&
        top.ConcavityDepth(90, Bend::Left) == 0_fx && top.ConcavityDepth(-90, Bend::Right) == 0_fx)
        return run.SecondWins();
    run.PushNumber(BayRatio(top, 90, run.PenWidth()));
    if (!run.IsBold()) {
        const auto leftSide = Between(upperLeftLow, leftTop);
        const auto middle = Between(leftTop, upperRightLow);
        if (leftSide && middle)
            run.PushRatio(leftSide.MaxConcavityDepth(180) - middle.MaxConcavityDepth(0), run.PenWidth());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx), -77)), run.Width());
}

// How far inside the right the top's right end lies, the bay of the left side and its height, and whether the
// bottom right has no bay.
void RuleA2158(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(155), run.Extreme(-155));
    const auto bottomRight = Between(run.Extreme(55), run.Extreme(110));
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    if (leftSide) {
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
        const auto bayBottom = leftSide.ConcavityPixel(0, Bend::Left);
        if (bayBottom)
            run.PushRatio(run.FromInkTop(bayBottom), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (bottomRight)
        run.PushFlag(bottomRight.ConcavityDepth(-90, Bend::Left) < 1_px);
    else
        run.PushUndefined();
}

// In bold the bay in the top and where a deep one's right part lies from the middle; the tip pointing left high on the
// left side, and how far inside the right the top's right end lies.
void RuleA2159(CDiffRun& run) {
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    run.PushPair(DistancesThenOwnRasterAndScore);
    if (run.IsBold() && top) {
        const CFixedNumber bayDepth = top.ConcavityDepth(90, Bend::Left);
        run.PushRatio(bayDepth, run.PenWidth());
        if (bayDepth > 2048_fx)
            run.PushRatio(DeltaX(top.ExtremePixel(70), run.Center()), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    const auto highLeft = run.Extreme(run.Rows(0_fx, 112_fx), 100);
    const auto lowLeft = run.Extreme(run.Rows(0_fx, 563_fx), 100);
    const auto leftSide = Between(lowLeft, highLeft);
    if (leftSide && leftSide.ConcavityDepth(180, Bend::Right) > 1_px)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {2150, RuleA2150, 8},
    {2151, RuleA2151, 8},
    {2152, RuleA2152, 8},
    {2153, WeightsThenDistances},
    {2154, RuleA2154, 9},
    {2155, RuleA2155, 15},
    {2156, RuleA2156, CFeatureCount(13).But(Font::Bold, 12)},
    {2157, DistancesThenWeights},
    {2158, RuleA2158, 11},
    {2159, RuleA2159, 11},
};
extern constexpr CDiffTable RulesA2150To2159 = Rows;

}  // namespace Draveth::Rules
