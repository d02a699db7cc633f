#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The depth of the dip, seen from above, in the stretch between the top's extremes, in heights.
void PushTopDip(CDiffRun& run) {
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    run.PushNumber(top ? top.ConcavityDepth(90, Bend::Left) / run.Height() : Unmeasured);
}

/// Where, across the width from the ink's left column, a stretch taller than a share of the height reaches furthest
/// in a direction.
void PushTallStretchPlace(CDiffRun& run, int firstDirection, int lastDirection, CFixedNumber share, int direction) {
    const auto stretch = Between(run.Extreme(firstDirection), run.Extreme(lastDirection));
    if (stretch && BoxHeight(stretch) > share * run.Height())
        run.PushRatio(run.FromInkLeft(stretch.ExtremePixel(direction)), run.Width());
    else
        run.PushUndefined();
}

/// The depth of the bay, seen from below, in the stretch between the bottom's extremes, in heights.
CRatio BottomBay(CDiffRun& run, const CSingleContourPart& bottom) {
    return bottom ? CRatio::Of(bottom.ConcavityDepth(-90, Bend::Left) / run.Height()) : CRatio::Missing();
}

}  // namespace

// Where the upper left extreme lies across the width.
void RuleA1486(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperLeft = run.Extreme(-110);
    run.PushRatio(run.FromInkLeft(upperLeft), run.Width());
}

// The dip in the top, the holes of the contour at the upper right, and how far the upper right extreme lies from the
// right.
void RuleA1487(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    run.PushNumber(top ? top.ConcavityDepth(-10, Bend::Left) / run.Width() : Unmeasured);
    const auto upperRightContour = ContourOf(run.Extreme(-30));
    run.PushCount(upperRightContour.HoleCount(2_px));
    const auto upperRight = run.Extreme(-70);
    run.PushRatio(run.FromInkRight(upperRight), run.Width());
}

// The bay in the bottom, where the lower left extreme of a left band lies, and whether the largest hole in the upper
// left is wider than a pixel.
void RuleA1488(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    run.PushNumber(BottomBay(run, bottom));
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 110);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    const auto hole = ContourOf(run.Extreme(-150)).LargestChildContourInRect(run.Region(0_fx, 0_fx, 440_fx, 512_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
}

// The bay in the bottom, how far a low right extreme lies from the right, and the holes of the contour at the upper
// left.
void RuleA1489(CDiffRun& run) {
    run.PushPair(WithoutRaster(DistancesThenWeights));
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    run.PushNumber(BottomBay(run, bottom));
    const auto lowRight = run.Extreme(77);
    run.PushRatio(run.FromInkRight(lowRight), run.Width());
    run.PushCount(ContourOf(run.Extreme(-50)).HoleCount(2_px));
}

// How far the left extreme of the lower half lies from the lower left extreme of the left half.
void RuleA1490(CDiffRun& run) {
    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaY(leftBottom, lowLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftBottom, lowLeft), run.Width() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// How low the left extreme of the top band lies, whether the largest hole in the lower right is taller than a pixel,
// and how many bays the bottom has.
void RuleA1492(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto topBandLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 153_fx), -170);
    if (topBandLeft)
        run.PushRatio(run.FromInkTop(topBandLeft), run.Height());
    else
        run.PushUndefined();
    const auto hole =
        ContourOf(run.Extreme(50)).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushCount(bottom.ConcavityCount(-90, 1_px, Bend::Left));
    else
        run.PushUndefined();
}

// Where the lower left and lower right extremes lie across the width.
void RuleA1493(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(110)), run.Width());
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(70)), run.Width());
}

// The dip in the top.
void RuleA1494(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushTopDip(run);
}

// The holes of the contour at the right, and the aspect ratio.
void RuleA1495(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(ContourOf(run.Extreme(0)).HoleCount(3_px));
    run.PushRatio(run.Width(), run.Height());
}

// Where a tall top reaches lowest on the left, across the width.
void RuleA1497(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushTallStretchPlace(run, -110, -70, 307_fx, 110);
}

// How far the upper right extreme lies from the right.
void RuleA1499(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
}

// How far the upper right corner lies from the top's right extreme, and how far the stretch from the middle of the
// top round to its lower right extreme strays from its hull.
void RuleA1501(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, upperRight), run.Height());
    run.PushRatio(DeltaX(topRight, upperRight), run.Width());
    const auto lowTopRight = run.Extreme(run.TopHalf(), 80);
    const auto topMiddle = run.HitFromTop(512_fx);
    const auto shoulder = Between(topMiddle, lowTopRight);
    run.PushNumber(shoulder ? shoulder.HullDeviation(Bend::Right) / run.Width() : Unmeasured);
    run.PushPair(OmnifontDistance + Weights);
}

// Where a top of some height reaches lowest, across the width.
void RuleA1502(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    PushTallStretchPlace(run, -110, -70, 153_fx, 90);
}

// The dip, seen from above, between the upper extremes of the two halves.
void RuleA1503(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto top = Between(upperLeft, upperRight);
    run.PushNumber(top ? top.ConcavityDepth(90, Bend::Left) / (run.Height() - 1_px) : Unmeasured);
    run.PushPair(Weights);
}

// The dip in the top, after the weights.
void RuleA1504(CDiffRun& run) {
    run.PushPair(Weights);
    PushTopDip(run);
}

// How far the lower left extreme lies above the ink's bottom row.
void RuleA1505(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(run.Extreme(165)), run.Height());
}

// Where the highest pixel of the bottom, between the halves' lower extremes, lies against the middle column.
void RuleA1506(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom) {
        const auto highest = bottom.ExtremePixel(-90);
        run.PushRatio(DeltaX(highest, run.Center()), run.Width() - 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Where a tall bottom reaches highest on the right, across the width.
void RuleA1507(CDiffRun& run) {
    run.PushPair(OwnRasterWeights);
    PushTallStretchPlace(run, 70, 110, 358_fx, -70);
}

// How far left of the middle column a bottom with a deep bay reaches highest on the right.
void RuleA1508(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 215_fx * run.Height()) {
        const auto upperRight = bottom.ExtremePixel(-70);
        run.PushRatio(DeltaX(run.Center(), upperRight), run.Width());
    } else {
        run.PushUndefined();
    }
}

// The number of pieces, the top's left shoulder, the dip in the top, and how the top's lowest pixel lies against the
// bottom's highest. A single piece whose top sinks clearly below and right of its bottom's highest pixel is the first
// reading.
void RuleA1510(CDiffRun& run) {
    const int pieces = run.CountContours(1_px);
    run.PushCount(pieces);
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto leftOfTop = run.Extreme(run.TopHalf(), 100);
    run.PushRatio(DeltaX(leftOfTop, upperLeft), run.Width() - 1_px);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(upperLeft, upperRight);
    run.PushNumber(top ? top.ConcavityDepth(90, Bend::Left) / pen : Unmeasured);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (top && bottom && pieces == 1) {
        const auto topLowest = top.ExtremePixel(90);
        const auto bottomHighest = bottom.ExtremePixel(-90);
        const CFixedNumber margin = Max(2_px, pen);
        if (DeltaY(topLowest, bottomHighest) > margin && DeltaX(topLowest, bottomHighest) > margin)
            return run.FirstWins();
        run.PushFlag(DeltaY(topLowest, bottomHighest) > 0_fx && DeltaX(topLowest, bottomHighest) > 0_fx);
        run.PushRatio(DeltaY(topLowest, bottomHighest), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The bay, seen from the left, in the right side.
void RuleA1511(CDiffRun& run) {
    run.PushPair(Weights);
    const auto rightSide = Between(run.Extreme(-30), run.Extreme(30));
    run.PushNumber(rightSide ? rightSide.ConcavityDepth(180, Bend::Left) / run.Width() : Unmeasured);
}

// How much lower the right half's lower extreme lies than the left half's.
void RuleA1512(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
    run.PushRatio(DeltaY(lowerRight, lowerLeft), run.Height());
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1486, RuleA1486, 7},         {1487, RuleA1487, 9},         {1488, RuleA1488, 9},
    {1489, RuleA1489, 8},         {1490, RuleA1490, 9},         {1491, DistancesThenOwnRaster},
    {1492, RuleA1492, 9},         {1493, RuleA1493, 9},         {1494, RuleA1494, 8},
    {1495, RuleA1495, 9},         {1496, DistancesThenWeights}, {1497, RuleA1497, 8},
    {1498, DistancesThenWeights}, {1499, RuleA1499, 8},         {1500, DistancesThenWeights},
    {1501, RuleA1501, 8},         {1502, RuleA1502, 8},         {1503, RuleA1503, 5},
    {1504, RuleA1504, 5},         {1505, RuleA1505, 5},         {1506, RuleA1506, 8},
    {1507, RuleA1507, 5},         {1508, RuleA1508, 7},         {1509, WithoutContour(WeightsThenDistances)},
    {1510, RuleA1510, 9},         {1511, RuleA1511, 5},         {1512, RuleA1512, 8},
};
extern constexpr CDiffTable RulesA1486To1512 = Rows;

}  // namespace Draveth::Rules
