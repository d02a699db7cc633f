#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How a low stroke between rays from both sides at two thirds of the height falls from left to right, in pens;
/// undefined unless it is low, long and nearly plain.
void PushLowStroke(CDiffRun& run) {
    const auto fromLeft = run.ExitFromLeft(665_fx);
    const auto fromRight = run.ExitFromRight(665_fx);
    const auto stroke = Between(fromLeft, fromRight);
    if (!stroke || CPlace(fromLeft) == CPlace(fromRight))
        return run.PushUndefined();
    const CImageRect box = stroke.BoundingRect();
    if (Height(box) < 512_fx * run.Height() && Width(box) > 1331_fx * run.PenWidth() &&
        stroke.HullDeviation(Bend::Left) < 102_fx * run.Width()) {
        const CFixedNumber toRight = stroke.DistanceToPoint(box.PointAtFraction(1024_fx, 1024_fx));
        const CFixedNumber toLeft = stroke.DistanceToPoint(box.PointAtFraction(0_fx, 1024_fx));
        run.PushRatio(toRight - toLeft, run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

}  // namespace

/// The bulges of both sides, the slants of the corners and how high they lie; then the pair's distances and weights.
void PushSideBulgesAndCorners(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -110);
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 110);
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto rightSide = Between(upperRight, lowerRight);
    if (leftSide && rightSide)
        run.PushRatio(rightSide.ChordDeviationNeg() - leftSide.ChordDeviationNeg(), run.Width() - 1_px);
    else
        run.PushUndefined();

    const auto upperLeftCorner = run.Extreme(-135);
    const auto upperRightCorner = run.Extreme(-45);
    if (upperLeftCorner.SameContour(upperRightCorner))
        run.PushRatio(DeltaY(upperRightCorner, upperLeftCorner), run.Width() - 1_px);
    else
        run.PushUndefined();

    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftOfTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(leftTop, leftOfTop), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftOfTop, leftTop), run.Height() - 1_px);
    const auto rightOfBottom = run.Extreme(run.BottomHalf(), -10);
    run.PushRatio(DeltaY(rightOfBottom, leftOfTop), run.Height() - 1_px);
    const auto leftOfBottom = run.Extreme(run.BottomHalf(), 170);
    const auto lowerRightOfBottom = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(leftOfBottom, lowerRightOfBottom), run.Height() - 1_px);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(leftBottom, leftOfBottom), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftBottom, leftOfBottom), run.Height() - 1_px);
    run.PushRatio(DeltaY(leftOfBottom, leftOfTop) - DeltaY(lowerRightOfBottom, rightOfBottom), run.Height() - 1_px);
    run.PushPair(DistancesThenWeights);
}

// The bulges of both sides, the slants of the corners and how high they lie, a low stroke, and whether the lower
// corners lie as far inside both edges.
void RuleA1214(CDiffRun& run) {
    PushSideBulgesAndCorners(run);
    PushLowStroke(run);
    const CPlace bottomLeft = run.Extreme(110);
    const CPlace bottomRight = run.Extreme(70);
    run.PushFlag(run.FromInkRight(bottomRight) - run.FromInkLeft(bottomLeft) < 71_fx * run.Width());
}

// The dents of a shallow bottom, in pens, and how far the ink of the top half lies right of that of the bottom half.
void RuleA1215(CDiffRun& run) {
    const auto bottom = Between(run.Extreme(run.RightHalf(), 10), run.Extreme(run.LeftHalf(), 80));
    if (bottom && bottom.MaxConcavityDepth(-90) < 512_fx * run.Height())
        run.PushRatio(bottom.HullDeviation(Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const CImagePoint upperCentre = run.InkCentre(run.TopHalf());
    const CImagePoint lowerCentre = run.InkCentre(run.BottomHalf());
    run.PushRatio(DeltaX(upperCentre, lowerCentre), run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// The dents of the outside and a bay in the inside of the lower right, between rays from the right and from below,
// and how far the lower right lies below the lower left, in pens of the top half.
void RuleA1216(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidthInRect(run.TopHalf());
    const CImageLine fromRight = run.RayFromRight(409_fx);
    const CImageLine fromBottom = run.RayFromBottom(409_fx);
    const auto outerRight = run.Hit(fromRight);
    const auto outerBottom = run.Hit(fromBottom);
    const auto outside = Between(outerRight, outerBottom);
    const auto innerRight = run.Exit(fromRight);
    const auto innerBottom = run.Exit(fromBottom);
    const auto inside = Between(innerBottom, innerRight);
    if (outside && inside) {
        run.PushRatio(outside.HullDeviation(Bend::Right), pen);
        run.PushRatio(inside.MaxConcavityDepth(-120), pen);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(DeltaY(run.Extreme(45), run.Extreme(135)), pen);
    run.PushPair(WeightsThenDistances);
}

// A tip in the lower left, and how high the lower corners lie.
void RuleA1218(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto foot = Between(run.Extreme(run.Region(0_fx, 563_fx, 358_fx, 1024_fx), 50),
                              run.Extreme(run.Region(0_fx, 665_fx, 358_fx, 1024_fx), -110));
    run.PushNumber(TipRatio(foot, 180, run.Width()));
    run.PushRatio(run.FromInkBottom(run.Extreme(150)), run.Height());
    run.PushRatio(run.FromInkBottom(run.Extreme(30)), run.Height());
}

// A piece round the upper left that fills the character and is nearly convex, or a plain stretch from there to the
// upper right of a piece without a deep bay, is the first reading. In italics the slant of those two corners.
void RuleA1219(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -80);
    const auto outline = Between(upperLeft.Next(1), upperLeft);
    if (outline) {
        const CImageRect box = outline.BoundingRect();
        if (Height(box) > 716_fx * run.Height() && Width(box) > 716_fx * run.Width() &&
            outline.HullDeviation(Bend::Right, 1228_fx) == 0_fx)
            return run.FirstWins();
    }
    const CImageRect rightPart =
        CImageRect::FromPoints(run.ImageRect().TopSide().PointAt(614_fx), run.ImageRect().BottomRight());
    const auto upperRight = run.Extreme(rightPart, -80);
    if (run.IsItalic())
        run.PushRatio(DeltaY(upperRight, upperLeft), run.Width());

    const auto top = Between(upperLeft, upperRight);
    // Never false for outline: top runs from upperLeft to another place on its contour, so that contour has more than
    // one place, and the outline from the next one round to upperLeft is there.
    if (top && outline && outline.MaxConcavityDepth(180) < 409_fx * run.Width()) {
        if (top.ChordDeviationPos() < 1_px)
            return run.FirstWins();
        run.PushRatio(top.ChordDeviationPos(), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// A shallow bay in the top, its depth and opening in pens.
void RuleA1220(CDiffRun& run) {
    const auto top = run.Outline(-150, -30);
    if (top && top.ConcavityDepth(90, Bend::Left) < 256_fx * run.Height()) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(Pixels(top.MaxConcavityOpening(90)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How high the lower right lies.
void RuleA1221(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkBottom(run.Extreme(15)), run.Height());
}

// How far the right side's rightmost place lies from the line of that side, and the inset of the lower right.
void RuleA1222(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerRight = run.Extreme(50);
    if (const auto rightSide = Between(run.Extreme(-50), lowerRight)) {
        const CPlace rightmost = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 77);
        run.PushRatio(rightSide.FittedLine().DistanceToPoint(rightmost), run.Width());
    } else {
        run.PushUndefined();
    }
    const auto rightOfBottom = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -70);
    run.PushRatio(DeltaX(rightOfBottom, run.Extreme(75)), run.Width());
}

// The level of the top of the right half.
void RuleA1223(CDiffRun& run) {
    run.PushPair({RasterDistance, ContourDistance, OmnifontPairScore});
    const auto top = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -100);
    run.PushRatio(FromTop(run.ImageRect(), top), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {1214, RuleA1214, 18},        {1215, RuleA1215, 9},  {1216, RuleA1216, 10},
    {1217, WeightsThenDistances}, {1218, RuleA1218, 10}, {1219, RuleA1219, CFeatureCount(8).But(Font::Italic, 9)},
    {1220, RuleA1220, 6},         {1221, RuleA1221, 8},  {1222, RuleA1222, 6},
    {1223, RuleA1223, 4},
};

extern constexpr CDiffTable RulesA1214To1223 = Rows;

}  // namespace Draveth::Rules
