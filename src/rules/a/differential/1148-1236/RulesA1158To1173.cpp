#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/LowerCorners.h"

namespace Draveth::Rules {

// The holes of a large top piece, and the upper right against the top, in pens.
void RuleA1158(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto piece = ContourOf(top);
    if (run.IsTaller(piece, 716_fx) && ContourWidth(piece) > 716_fx * run.Width())
        run.PushCount(piece.HoleCount(3_px));
    else
        run.PushUndefined();
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    run.PushRatio(DeltaY(top, upperRight), run.PenWidth());
    run.PushRatio(DeltaX(top, upperRight), run.PenWidth());
    run.PushPair(RasterFirstThenWeights);
}

// The holes of the top piece. Italics say nothing.
void RuleA1160(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    run.PushCount(run.ContourAt(-90).HoleCount(0_fx));
    run.PushPair(Weights);
}

// The left extremes against those of the top and bottom halves, and the bulge of the left side; in bold type and
// italics the lower left as well.
void RuleA1161(CDiffRun& run) {
    const auto leftOfTop = run.Extreme(run.TopHalf(), -160);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 160);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    const auto leftSide = Between(lowerLeft, upperLeft);
    run.PushRatio(DeltaY(leftOfBottom, leftOfTop), run.Height());
    run.PushNumber(BulgeRatio(leftSide, run.Height()));
    run.PushRatio(DeltaY(leftOfTop, upperLeft), run.Height());
    run.PushRatio(DeltaX(upperLeft, leftOfTop), run.Width());
    if (run.IsItalic() || run.IsBold()) {
        run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Height());
        run.PushRatio(DeltaX(lowerLeft, leftOfBottom), run.Width());
    }
    run.PushPair(RasterFirstThenWeights);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-110)), run.Width());
}

// A tip in the lower right side, and the level of the upper right, in pens.
void RuleA1163(CDiffRun& run) {
    run.PushPair(RasterContourThenOwnRaster);
    const auto lowerRight = Between(run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -70), run.Extreme(100));
    const bool isLow = lowerRight && BoxHeight(lowerRight) < 512_fx * run.Height();
    run.PushNumber(isLow ? lowerRight.ConcavityDepth(0, Bend::Right) / run.PenWidth() : Unmeasured);
    run.PushRatio(run.FromInkTop(run.Extreme(-35)), run.PenWidth());
}

// The number of pieces, the sag of the right side, and the holes of the upper right piece.
void RuleA1164(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    run.PushNumber(SagRatio(Between(upperRight, run.Extreme(run.BottomHalf(), 45)), run.Height()));
    run.PushCount(ContourOf(upperRight).HoleCount(3_px));
    run.PushPair(RasterFirstThenWeights);
}

// How far the lower right piece lies from the lower right corner, in pens.
void RuleA1165(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.ContourAt(50).DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.PenWidth());
}

// How far the lower right lies inside the right edge.
void RuleA1166(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// How far the lower left lies inside the left edge.
void RuleA1167(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// A bay in the right side, and whether there is a hole wider than a pixel in the upper right.
void RuleA1168(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushNumber(BayRatio(run.Outline(-30, 30), 180, run.Width()));
    const auto hole = run.ContourAt(-50).LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 665_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
}

// The number of pieces, a bay in the right side, and the slants of the upper right and of the lower left.
void RuleA1170(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushNumber(ConcavityRatio(Between(run.HitFromRight(307_fx), lowerRight), 180, run.Width()));
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(upperRight, lowerRight), run.Width());

    const auto rightOfTop = run.Extreme(run.RightHalf(), -80);
    if (upperRight.SameContour(rightOfTop)) {
        run.PushRatio(DeltaX(upperRight, rightOfTop), run.Width() - 1_px);
        run.PushRatio(DeltaY(rightOfTop, upperRight), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(lowerLeft, leftOfBottom), run.Width() - 1_px);
    run.PushRatio(DeltaY(lowerLeft, leftOfBottom), run.Width() - 1_px);
    run.PushPair(WeightsThenDistances);
}

// The lower extremes against the upper ones, a bay in the bottom, the margins of the left side in pens, and the bulge
// of a short stretch at the upper left; in the plain type a bay in the right side as well.
void RuleA1171(CDiffRun& run) {
    PushCornersAndBottom(run);
    run.PushPair(DistancesThenWeights);

    const auto highLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 512_fx), -170);
    run.PushRatio(run.FromInkTop(highLeft), run.PenWidth());
    const auto lowLeft = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), 170);
    run.PushRatio(run.FromInkBottom(lowLeft), run.PenWidth());

    const auto upperLeftBottom = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 440_fx), 100);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -30);
    const auto corner = Between(upperLeftBottom, leftTop);
    if (corner && corner.ConcavityDepth(50, Bend::Left) < run.PenWidth()) {
        const CFixedNumber diagonal = Max(1_px, Pixels(corner.BoundingRect().Diagonal().Length()));
        run.PushRatio(corner.ChordDeviationNeg(), diagonal);
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaX(run.Extreme(-125), upperLeftBottom), run.Width());
}

// The dents of the right side seen from outside, and the number of pieces.
void RuleA1172(CDiffRun& run) {
    const auto rightSide = run.Outline(-45, 45);
    run.PushNumber(rightSide ? rightSide.HullDeviation(Bend::Left) / run.Width() : Unmeasured);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// Whether the upper right piece has a hole in its upper and in its lower part, in bold type whether the upper one
// holds a hole itself, and in italics two bays in the right side.
void RuleA1173(CDiffRun& run) {
    run.PushPair(WeightsThenRasterFirst);
    const auto piece = run.ContourAt(-30);
    const auto upperHole = piece.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 563_fx));
    const auto lowerHole = piece.LargestChildContourInRect(run.Region(0_fx, 440_fx, 1024_fx, 1024_fx));
    const bool hasBothHoles =
        upperHole && ContourHeight(upperHole) > 1_px && lowerHole && ContourHeight(lowerHole) > 1_px;
    if (run.IsBold()) {
        run.PushFlag(hasBothHoles);
        if (upperHole)
            run.PushFlag(upperHole.HoleCount(2_px) >= 1);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    if (run.IsItalic()) {
        const auto rightSide = run.Outline(-35, 35);
        if (rightSide)
            run.PushFlag(rightSide.ConcavityCount(180, 307_fx * run.Width(), Bend::Left) == 2);
        else
            run.PushUndefined();
        run.PushFlag(hasBothHoles);
    }
}

constexpr CDiffSlot Rows[] = {
    {1158, RuleA1158, 10},
    {1159, Weights},
    {1160, RuleA1160, CFeatureCount(5).But(Font::Italic, 0)},
    {1161, RuleA1161, CFeatureCount(12).But(Font::Italic, 14).But(Font::Bold, 14)},
    {1162, RasterContourThenOwnRaster},
    {1163, RuleA1163, 8},
    {1164, RuleA1164, 10},
    {1165, RuleA1165, 7},
    {1166, RuleA1166, 7},
    {1167, RuleA1167, 7},
    {1168, RuleA1168, 8},
    {1169, OwnRasterThenDistances},
    {1170, RuleA1170, 14},
    {1171, RuleA1171, CFeatureCount(17).But(Font::Normal, 18)},
    {1172, RuleA1172, 6},
    {1173, RuleA1173, CFeatureCount(9).But(Font::Italic, 11)},
};

extern constexpr CDiffTable RulesA1158To1173 = Rows;

}  // namespace Draveth::Rules
