#include "rules/a/differential/1237-1308/UpperLeftCorner.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The dents and the width of the top, the dents of the upper left piece when it stands apart from the bottom, and
// but in italics the number of pieces.
void RuleA1245(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(upperLeft, upperRight);
    run.PushNumber(top ? top.HullDeviation(Bend::Right) / (run.Width() - 1_px) : Unmeasured);
    run.PushNumber(top ? Pixels(top.BoundingRect().Width() + 1) / (run.Width() - 1_px) : Unmeasured);
    const auto bottom = run.Extreme(90);
    const CFixedNumber unit = run.IsItalic() ? run.PenWidth() : ContourHeight(ContourOf(upperLeft));
    if (!upperLeft.SameContour(bottom) && upperLeft.SameContour(upperRight))
        run.PushRatio(ContourOf(upperLeft).HullDeviation(512_fx), unit);
    else
        run.PushUndefined();
    if (!run.IsItalic())
        run.PushCount(run.CountContours(2048_fx));
    run.PushPair(WeightsThenDistances);
}

// The holes of a tall bottom piece, how high the lower right lies, and the opening of a bay in the bottom in pens.
void RuleA1246(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const CConnectedContour bottomPiece = ContourOf(bottom);
    if (ContourHeight(bottomPiece) > 716_fx * run.Height())
        run.PushCount(bottomPiece.HoleCount(3072_fx));
    else
        run.PushUndefined();
    const auto lowerTop = run.Extreme(run.BottomHalf(), -80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    run.PushRatio(DeltaY(bottom, lowerRight), run.Width());
    const auto lowerSide = Between(lowerTop, lowerRight);
    run.PushNumber(lowerSide ? Pixels(lowerSide.MaxConcavityOpening(180)) / run.PenWidth() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// The holes of the upper right piece, the dents of the top in pens and those of the bottom.
void RuleA1248(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    run.PushCount(ContourOf(upperRight).HoleCount(3072_fx));
    const auto top = Between(upperLeft, upperRight);
    run.PushNumber(top ? top.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 110);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);
    const auto bottom = Between(lowerRight, lowerLeft);
    run.PushNumber(bottom ? bottom.HullDeviation(Bend::Right) / run.Width() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// A bay in the bottom in pens, and whether the piece of the upper right has a hole in the upper right.
void RuleA1249(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    run.PushNumber(bottom ? bottom.ConcavityDepth(-90, Bend::Left) / run.PenWidth() : Unmeasured);
    const CImageRect upperRight = run.Region(440_fx, 0_fx, 1024_fx, 665_fx);
    run.PushFlag(HasHoleWiderThan(ContourOf(run.Extreme(-50)), upperRight, 1_px));
}

// A bay between the left of the upper two thirds and the upper left.
void RuleA1250(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 100);
    const auto leftSide = Between(upperLeft, run.Extreme(-110));
    run.PushNumber(leftSide ? leftSide.ConcavityDepth(-90, Bend::Left) / run.Height() : Unmeasured);
}

// How far below the top the upper left lies.
void RuleA1251(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkTop(run.Extreme(-175)), run.Height());
}

// How far below the top, in pens, a bay lies in the first stroke that a ray from the left meets high up.
void RuleA1252(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageLine ray = run.RayFromLeft(358_fx);
    const auto exit = run.Exit(ray);
    auto stroke = Between(run.Hit(ray), exit);
    if (stroke)
        stroke = Between(stroke.ExtremePixel(15), exit);
    const auto bay = stroke ? stroke.ConcavityPixel(-130, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(run.FromInkTop(bay), run.PenWidth());
    else
        run.PushUndefined();
}

// The span and the slant between the top and the left of the top half, and how far the stretch between them swells.
void RuleA1253(CDiffRun& run) {
    PushUpperLeftCorner(run);
    run.PushPair(Weights);
}

/// The bays of the right side, those of the stroke that rays from the left meet (the inner ones but in bold), and the
/// offsets of the lower left and of the upper left; then the pair's distances and weights.
void PushRightBaysAndLeftCorners(CDiffRun& run) {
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
    const auto bottomLeft = run.Extreme(CImageRect::FromPoints(lowOnLeft, run.ImageRect().BottomRight()), 170);
    run.PushRatio(DeltaY(lowerLeft, bottomLeft), run.Height());
    run.PushRatio(DeltaX(lowerLeft, bottomLeft), run.Width());
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const CImagePoint highOnRight = run.ImageRect().RightSide().PointAt(307_fx);
    const auto topLeft = run.Extreme(CImageRect::FromPoints(run.ImageRect().TopLeft(), highOnRight), -170);
    run.PushRatio(DeltaY(topLeft, upperLeft), run.Height());
    run.PushRatio(DeltaX(upperLeft, topLeft), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The bays of the right side, those of the stroke that rays from the left meet (the inner ones but in bold), the
// offsets of the lower left and of the upper left, and how far right the upper and lower left lie.
void RuleA1254(CDiffRun& run) {
    PushRightBaysAndLeftCorners(run);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

constexpr CDiffSlot Rows[] = {
    {1245, RuleA1245, CFeatureCount(11).But(Font::Italic, 10)},
    {1246, RuleA1246, 10},
    {1247, DistancesThenWeights},
    {1248, RuleA1248, 10},
    {1249, RuleA1249, 8},
    {1250, RuleA1250, 7},
    {1251, RuleA1251, 8},
    {1252, RuleA1252, 8},
    {1253, RuleA1253, 7},
    {1254, RuleA1254, CFeatureCount(16).But(Font::Bold, 15)},
};

extern constexpr CDiffTable RulesA1245To1254 = Rows;

}  // namespace Draveth::Rules
