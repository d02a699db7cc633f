#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1210, RuleA1215, RuleA1216, RuleA1219;
void PushSideBulgesAndCorners(CDiffRun& run);

// The dents of the top and of the bottom in pens and their deepest bays, and how far the piece at the lower right
// lies from the lower right corner, in pens.
void RuleB442(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto upperLeft = run.Extreme(run.TopHalf(), -120);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 120);
    if (const auto top = Between(upperLeft, upperRight)) {
        run.PushRatio(top.HullDeviation(Bend::Right), pen);
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), 1_px);
    } else {
        run.PushUndefined(2);
    }
    if (const auto bottom = Between(lowerRight, lowerLeft)) {
        run.PushRatio(bottom.HullDeviation(Bend::Right), pen);
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(EachWeight + CPairBlock{RasterDistance, ContourDistance});

    const auto lowerRightPiece = run.ContourAt(45);
    run.PushRatio(lowerRightPiece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), pen);
}

// The bulges of both sides, the slants of the corners and how high they lie; how far the lowest piece lies from the
// bottom under the tangent of the right outside, against the same under the left; the bulges of a tall hole's sides.
void RuleB443(CDiffRun& run) {
    PushSideBulgesAndCorners(run);

    const auto leftOutside = Between(run.Extreme(150), run.Extreme(-150));
    const auto rightOutside = Between(run.Extreme(-30), run.Extreme(30));
    // Never false: a stretch of the ink spans fewer rows than the frame, which keeps paper above and below the ink.
    if (leftOutside && Height(leftOutside.BoundingRect()) < run.Height() && rightOutside &&
        // Never false: a stretch of the ink spans fewer rows than the frame, which keeps paper above and below the ink.
        Height(rightOutside.BoundingRect()) < run.Height()) {
        const int bottomRow = run.ImageRect().bottom;
        const CImagePoint belowLeft = CImagePoint::Make(leftOutside.VerticalTangent(153_fx).origin.x, bottomRow);
        const CImagePoint belowRight = CImagePoint::Make(rightOutside.VerticalTangent(153_fx).origin.x, bottomRow);
        const auto lowPiece = run.ContourAt(90);
        const CFixedNumber toLeft = lowPiece.DistanceToPoint(belowLeft);
        const CFixedNumber toRight = lowPiece.DistanceToPoint(belowRight);
        run.PushRatio(toRight, Max(toLeft, 1_px));
    } else {
        run.PushUndefined();
    }

    const auto inside = run.Hit(run.Center(), -180);
    const auto leftPiece = run.ContourAt(-180);
    if (inside && ContourOf(inside).IsInside(leftPiece) &&
        Height(ContourOf(inside).BoundingRect()) > 563_fx * run.Height()) {
        const auto hole = ContourOf(inside);
        const auto upperLeftOfHole = hole.ExtremePixel(-120);
        const auto lowerLeftOfHole = hole.ExtremePixel(120);
        const auto upperRightOfHole = hole.ExtremePixel(-60);
        const auto lowerRightOfHole = hole.ExtremePixel(60);
        const auto holeLeft = Between(upperLeftOfHole, lowerLeftOfHole);
        const auto holeRight = Between(lowerRightOfHole, upperRightOfHole);
        run.PushRatio(holeLeft.ChordDeviationPos(), run.Width());
        run.PushRatio(holeRight.ChordDeviationPos(), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {441, RuleA1210, 9},
    {442, RuleB442, 14},
    {443, RuleB443, 19},
    {444, RuleA1215, 9},
    {445, RuleA1216, 10},
    {446, DistancesThenWeightsWithoutContour},
    {447, RuleA1219, CFeatureCount(8).But(Font::Italic, 9)},
};

extern constexpr CDiffTable RulesB0441To0447 = Rows;

}  // namespace Draveth::Rules
