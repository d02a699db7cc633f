#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Whether the bottom of a cup lies much farther above the bottom than the top of an arch lies below the top, the top
/// and bottom taken in the left two thirds.
bool IsCupHigh(const CDiffRun& run, const CContourPixel& cup, const CContourPixel& arch) {
    const CImageRect leftPart = run.Region(0_fx, 0_fx, 665_fx, 1024_fx);
    const auto top = run.Extreme(leftPart, -90);
    const auto bottom = run.Extreme(leftPart, 90);
    return DeltaY(bottom, cup) / Max(DeltaY(arch, top), 1_px) >= 1945_fx;
}

/// Whether a top piece lies wholly above the piece of a place to the left, and is more than a speck.
bool IsSeparateTop(const CConnectedContour& top, const CConnectedContour& left) {
    // Never false, `Pixels(top.OuterRect().Diagonal().Length()) > 2_px`: the one caller's top is the outer contour of
    // the topmost pixel, whose outer box has paper all round the ink, so even one pixel's diagonal is three long.
    return DeltaY(left.ExtremePixel(-90), top.ExtremePixel(90)) > 0_fx &&
           Pixels(top.OuterRect().Diagonal().Length()) > 2_px;
}

}  // namespace

// How far the lower left lies right of the bottom of the ink's left, and a tip in a low stroke right of it, in pens.
void RuleA1188(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto lowerLeft = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -100);
    run.PushRatio(DeltaX(run.Extreme(100), lowerLeft), run.PenWidth());

    const auto stroke = Between(run.Exit(lowerLeft, 0), lowerLeft);
    if (stroke) {
        const CImageRect box = stroke.BoundingRect();
        if (Height(box) < 358_fx * run.Height() && FromLeft(box, lowerLeft) < Max(215_fx * Width(box), 1_px))
            return run.PushRatio(stroke.ConcavityDepth(-90, Bend::Right), run.PenWidth());
    }
    run.PushUndefined();
}

// The dents of the top in pens, and the slant of the lower left.
void RuleA1189(CDiffRun& run) {
    const auto top = Between(run.Extreme(run.TopHalf(), 120), run.Extreme(run.TopHalf(), -45));
    run.PushNumber(top ? top.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Height());
    run.PushRatio(DeltaX(lowerLeft, leftOfBottom), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The dents of the stretch from a ray at the middle of the left to the upper right, and a bay under the top beyond
// that ray.
void RuleA1190(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), 10);
    const CImageLine ray = run.RayFromLeft(512_fx);
    const auto in = run.Hit(ray);
    const auto out = run.Exit(ray);
    const auto outer = Between(in, upperRight);
    run.PushNumber(outer ? outer.HullDeviation(Bend::Right, 1024_fx) / run.PenWidth() : Unmeasured);
    run.PushNumber(ConcavityRatio(Between(upperRight, out), -90, run.Width()));
    run.PushPair(WeightsThenDistances);
}

// Where the upper left of the top band lies.
void RuleA1191(CDiffRun& run) {
    run.PushPair(Weights);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 378_fx), -165);
    run.PushRatio(run.FromInkTop(upperLeft), run.Height());
    run.PushRatio(run.FromInkLeft(upperLeft), run.Width());
}

// The level of the lower left and the inset of the bottom; in italics a tip and the dents of the right side.
void RuleA1193(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), 165)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
    if (run.IsItalic()) {
        run.PushNumber(TipRatio(run.Outline(-30, 110), -10, run.Width()));
        run.PushNumber(DentRatio(run.Outline(77, -77), run.Width()));
    }
}

// A top piece with a single hole is the second reading; otherwise how far the right of the bottom half lies right
// of the upper right.
void RuleA1195(CDiffRun& run) {
    if (run.ContourAt(-90).HoleCount(3_px) == 1)
        return run.SecondWins();
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 0), upperRight), run.Width());
    run.PushPair({OmnifontDistance, RasterDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight,
                  ContourWeight});
}

// The deepest dents of the stretch from the lower right to the upper left, in pens.
void RuleA1197(CDiffRun& run) {
    run.PushPair(OwnRasterWeightsThenDistances);
    const auto stretch = run.Outline(70, -100);
    run.PushNumber(stretch ? stretch.HullDeviation(Bend::Right, 788_fx) / run.PenWidth() : Unmeasured);
}

// The dents of the bottom, how far the ink reaches below the base line, and whether a cup in the right side lies
// high above the bottom against an arch in it.
void RuleA1198(CDiffRun& run) {
    const auto bottom = Between(run.Extreme(run.BottomHalf(), 10), run.Extreme(run.BottomHalf(), 170));
    run.PushNumber(DentRatio(bottom, run.Height() - 1_px));
    run.PushRatio(Pixels(CPlace(run.ImageRect().LeftSide().end).Y() - run.BaseRow()), run.Height() - 1_px);
    run.PushPair(WeightsThenDistances);

    const auto lowerRight = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -10);
    const auto rightSide = Between(run.Extreme(-70), lowerRight);
    const auto cup = rightSide ? rightSide.ConcavityPixel(95, Bend::Left) : CContourPixel();
    const auto arch = rightSide ? rightSide.ConcavityPixel(-95, Bend::Left) : CContourPixel();
    if (cup && arch)
        run.PushFlag(IsCupHigh(run, cup, arch));
    else
        run.PushUndefined();
}

// A bay in the right side, the number of pieces, and the dents of the upper left.
void RuleA1199(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    run.PushNumber(ConcavityRatio(rightSide, 180, run.Width() - 1_px));
    run.PushCount(run.CountContours(1_px));
    const auto upperLeft = Between(run.Extreme(run.TopHalf(), 100), run.Extreme(run.LeftHalf(), -80));
    run.PushNumber(DentRatio(upperLeft, run.Width() - 1_px));
    run.PushPair(Weights);
}

// A tip in the upper right side, in pens.
void RuleA1201(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, OmnifontWeight, RasterWeight, RasterDistance, RasterPairDistance});
    const auto upperRight = run.Outline(-30, 10);
    run.PushNumber(upperRight ? upperRight.ConcavityDepth(0, Bend::Right) / run.PenWidth() : Unmeasured);
}

// A tip in the right side, and a bay in the lower right.
void RuleA1202(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.BottomHalf(), 60);
    run.PushNumber(TipRatio(Between(run.Extreme(run.TopHalf(), -60), lowerRight), 0, run.Width()));
    run.PushNumber(BayRatio(Between(run.Extreme(run.BottomHalf(), -80), lowerRight), 180, run.Width()));
    run.PushPair(Weights);
}

// On one piece, the dents from the upper left to the top; on two, whether the top is a separate piece above the
// other, and then the number of pieces.
void RuleA1203(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto upperLeft = run.Extreme(run.TopHalf(), 135);
    const bool isOnePiece = top.SameContour(upperLeft);
    if (isOnePiece)
        run.PushNumber(DentRatio(Between(upperLeft, top), run.Width() - 1_px));
    else
        run.PushUndefined();
    if (!isOnePiece && IsSeparateTop(ContourOf(top), ContourOf(upperLeft)))
        run.PushCount(run.CountContours(3_px));
    else
        run.PushUndefined();
    run.PushPair(WeightsThenRasterComparison);
}

constexpr CDiffSlot Rows[] = {
    {1188, RuleA1188, 9},
    {1189, RuleA1189, 10},
    {1190, RuleA1190, 9},
    {1191, RuleA1191, 6},
    {1192, OmnifontAndRasterDistancesThenOwnRaster},
    {1193, RuleA1193, CFeatureCount(9).But(Font::Italic, 11)},
    {1194, Weights},
    {1195, RuleA1195, 8},
    {1196, OmnifontAndRasterDistancesThenOwnRaster},
    {1197, RuleA1197, 7},
    {1198, RuleA1198, 10},
    {1199, RuleA1199, 7},
    {1200, OwnRasterWeightsThenDistances},
    {1201, RuleA1201, 6},
    {1202, RuleA1202, 6},
    {1203, RuleA1203, 9},
};

extern constexpr CDiffTable RulesA1188To1203 = Rows;

}  // namespace Draveth::Rules
