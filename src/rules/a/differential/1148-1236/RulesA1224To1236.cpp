#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far the row above ImageRect() lies below a place: negative for every place of the character.
CFixedNumber BelowRowAboveTop(const CDiffRun& run, CPlace place) {
    return Pixels(run.ImageRect().top - 1 - place.Y());
}

/// The holes of a tall piece, or undefined.
void PushHolesOfTallPiece(CDiffRun& run, const CConnectedContour& piece, CFixedNumber share) {
    if (run.IsTaller(piece, share))
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
}

/// A bay in the lower right, between a ray from the left and a steep one from the right, in pens; or a bay in the
/// stretch from the lower right to the steep ray, when the lower right lies on the piece of the ray from the left,
/// which may be deep enough for the second reading. True when the rule has decided.
bool PushLowBay(CDiffRun& run) {
    const auto fromLeft = run.Exit(run.PointAt(0_fx, 768_fx), 0);
    const auto fromRight = run.Exit(run.PointAt(1024_fx, 819_fx), -165);
    const auto stretch = Between(fromLeft, fromRight);
    const auto lowerRight = run.Extreme(50);
    if (stretch && !fromLeft.SameContour(lowerRight)) {
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Right), run.PenWidth());
        return false;
    }
    const auto rightPart = Between(lowerRight, fromRight);
    const CPlace lowerLeft = run.Extreme(155);
    if (rightPart) {
        const CImageRect box = rightPart.BoundingRect();
        if (Height(box) < 665_fx * run.Height() && Width(box) < 768_fx * run.Width() &&
            Pixels(box.left - lowerLeft.X()) > 1331_fx * run.PenWidth()) {
            const CFixedNumber bay = rightPart.ConcavityDepth(-90, Bend::Right);
            run.PushRatio(bay, run.PenWidth());
            if (bay <= 1740_fx * run.PenWidth())
                return false;
            run.SecondWins();
            return true;
        }
    }
    run.PushUndefined();
    return false;
}

}  // namespace

// The dents of the right side in pens, and the holes of a tall upper right piece.
void RuleA1226(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto rightSide = Between(upperRight, run.Extreme(60));
    run.PushNumber(rightSide ? rightSide.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
    PushHolesOfTallPiece(run, ContourOf(upperRight), 819_fx);
    run.PushPair(Weights);
}

// The insets of the lower right and the upper left, and the drop from the right to the bottom of the lower right.
void RuleA1227(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(-150)), run.Height());
    const CImageRect lowerRight = run.Region(665_fx, 440_fx, 1024_fx, 1024_fx);
    const auto right = run.Extreme(lowerRight, 15);
    const auto bottom = run.Extreme(lowerRight, 90);
    // Never false for the bottom: both are extremes of one region, so both are found or neither.
    run.PushNumber(right && bottom ? DeltaY(bottom, right) / run.Height() : Unmeasured);
}

// Whether a tall top has a wide bay, how high three corners lie, and the inset of the right.
void RuleA1229(CDiffRun& run) {
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, OmnifontWeight, RasterWeight, ContourWeight});
    const auto top = run.Outline(-130, -70);
    if (top && BoxHeight(top) > 665_fx * run.Height())
        run.PushFlag(Pixels(top.ConcavityOpening(90, Bend::Left)) / run.Width() > 512_fx);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkTop(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), -15)), run.Height());
    const CImageRect bottomHalf = run.Region(0_fx, 512_fx, 1024_fx, 1024_fx);
    run.PushRatio(BelowRowAboveTop(run, run.Extreme(bottomHalf, 15)), run.Height());
    run.PushRatio(BelowRowAboveTop(run, run.Extreme(bottomHalf, 165)), run.Height());
    const auto right = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 77);
    run.PushRatio(FromRight(run.ImageRect(), right) - (run.IsItalic() ? 2_px : 1_px), run.Width());
}

// The bays outside and inside the left stroke between rays from the left at a quarter and three quarters of the
// height, and the height of the white between them.
void RuleA1230(CDiffRun& run) {
    const CImageLine high = run.RayFromLeft(256_fx);
    const CImageLine low = run.RayFromLeft(768_fx);
    const auto highIn = run.Hit(high);
    const auto lowIn = run.Hit(low);
    const auto outside = Between(lowIn, highIn);
    run.PushNumber(ConcavityRatio(outside, 180, run.Width()));
    const auto highOut = run.Exit(high);
    const auto lowOut = run.Exit(low);
    const auto inside = Between(highOut, lowOut);
    run.PushNumber(ConcavityRatio(inside, 0, run.Width()));
    if (outside && inside)
        run.PushRatio(Abs(DeltaY(inside.ExtremePixel(-10), outside.ExtremePixel(170))), BoxHeight(outside));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// A bay in the right side in pens, and how far the lower right piece lies from the lower right corner.
void RuleA1232(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(75));
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(180, Bend::Left) / run.PenWidth() : Unmeasured);
    run.PushRatio(run.ContourAt(45).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
}

// A bay low in the right, which may settle the pair, and the level of the lower left.
void RuleA1233(CDiffRun& run) {
    run.PushPair(
        {RasterDistance, ContourDistance, OmnifontDistance, FirstRasterWeight, SecondRasterWeight, OmnifontPairScore});
    if (PushLowBay(run))
        return;
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 512_fx, 512_fx, 1024_fx), 177);
    run.PushNumber(lowerLeft ? run.FromInkBottom(lowerLeft) / run.Height() : Unmeasured);
}

// How far the upper right piece lies from the upper right corner, in pens.
void RuleA1234(CDiffRun& run) {
    run.PushPair({RasterDistance, OmnifontDistance, OmnifontPairScore});
    const auto piece = run.ContourAt(-30);
    run.PushRatio(piece.DistanceToPoint(run.ImageRect().TopSide().PointAt(1024_fx)), run.PenWidth());
}

// The slants of the left corners, and a tip in the left stroke between rays at a third and at two thirds of the
// height; a deep one is the first reading.
void RuleA1235(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(leftOfTop, leftTop), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftTop, leftOfTop), run.Width() - 1_px);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(leftBottom, leftOfBottom), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftBottom, leftOfBottom), run.Width() - 1_px);

    const auto high = run.ExitFromLeft(307_fx);
    const auto low = run.ExitFromLeft(716_fx);
    const auto inside = Between(high, low);
    const int middleColumn = CPlace(run.Center()).X();
    if (inside && high.X() <= middleColumn && low.X() <= middleColumn) {
        const CFixedNumber deepTip = Max(4_px, 512_fx * run.PenWidth());
        const CFixedNumber tip = inside.ConcavityDepth(0, Bend::Right);
        if (tip >= deepTip)
            return run.FirstWins();
        run.PushRatio(tip, run.Width() - 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);
}

// The holes of a tall upper right piece, and the depth and opening of a bay in a narrow right side.
void RuleA1236(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    PushHolesOfTallPiece(run, ContourOf(upperRight), 716_fx);
    if (const auto rightSide = Between(upperRight, run.Extreme(60))) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
        if (rightSide.ConcavityDepth(180, Bend::Left) > 512_fx * run.PenWidth() &&
            BoxWidth(rightSide) < 378_fx * run.Width())
            run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {1224, Weights},  // also the rule of slot 1306
    {1225, Weights},       {1226, RuleA1226, 6},  {1227, RuleA1227, 9},         {1228, DistancesThenOwnRaster},
    {1229, RuleA1229, 11}, {1230, RuleA1230, 10}, {1231, WeightsThenDistances}, {1232, RuleA1232, 9},
    {1233, RuleA1233, 8},  {1234, RuleA1234, 4},  {1235, RuleA1235, 12},        {1236, RuleA1236, 10},
};

extern constexpr CDiffTable RulesA1224To1236 = Rows;

}  // namespace Draveth::Rules
