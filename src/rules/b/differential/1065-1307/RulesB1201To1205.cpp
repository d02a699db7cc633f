#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

DiffRule RuleA2860, RuleA2865, RuleB1196;

// In normal type, with two pieces, the mark of its own above and right of the middle, as the mark rules weigh it.
// Otherwise the bays of the right side of a single piece, and the piece at the upper right, or the upper right of the
// pieces beside a tall left one: a tiny one is the first reading, a long slanting one the second; else its length in
// its pens and its thickness, and in bold type its slant.
void RuleB1201(CDiffRun& run) {
    if (run.IsNormal()) {
        if (run.CountContours(1024_fx) < 2)
            return;
        return PushUpperRightMark(run);
    }
    const auto leftmost = run.Extreme(180);
    auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto top = run.Extreme(-100);
    const auto rightSide = Between(top, lowerRight);
    if (run.CountContours(1024_fx) == 1 && rightSide) {
        run.PushCount(rightSide.ConcavityCount(0, 2048_fx, Bend::Right));
        run.PushCount(rightSide.ConcavityCount(-180, 2048_fx, Bend::Left));
    } else {
        run.PushUndefined(2);
    }

    const auto leftPiece = ContourOf(leftmost);
    if (ContourHeight(leftPiece) > 512_fx * run.Height()) {
        const auto others = OtherOuterContours(leftPiece);
        if (others)
            upperRight = others.ExtremePixel(-80);
    }

    const int markFeatures = run.IsBold() ? 3 : 2;
    if (upperRight.SameContour(leftmost) || upperRight.SameContour(lowerRight)) {
        run.PushUndefined(markFeatures);
    } else {
        const auto mark = ContourOf(upperRight);
        if (ContourHeight(mark) <= 2048_fx)
            return run.FirstWins();
        if (ContourWidth(mark) < 2048_fx) {
            run.PushUndefined(markFeatures);
        } else {
            const CFixedNumber markPen = run.PenWidthInRect(mark.BoundingRect());
            const CImageSegment diameter = mark.ContourDiameter();
            const int direction = diameter.Direction();
            const CFixedNumber along = mark.ExtentAlong(direction) + 1024_fx;
            const CFixedNumber across = mark.ExtentAlong(NormalizeAngle(direction + 90)) + 1024_fx;
            run.PushRatio(diameter.LengthFixed(), markPen);
            run.PushRatio(across, along);
            if ((AngleInSector(direction, 5, 60) || AngleInSector(direction, -175, -120)) && along >= 2 * across)
                return run.SecondWins();
            if (run.IsBold())
                run.PushRatio(mark.ExtentAlong(45) + 1024_fx, mark.ExtentAlong(-45) + 1024_fx);
        }
    }
    run.PushPair(Weights);
}

// Not for images under ten pixels. A short piece of its own at the upper right apart from the stroke that a ray from
// the right meets, or a deep bay between them, is the second reading. Else the pieces, the bays between the two and
// their openings, how much lower the upper right lies than the right top, and the level of the right bay, in heights.
void RuleB1203(CDiffRun& run) {
    if (run.Height() < 10240_fx)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto fromRight = run.HitFromRight(512_fx);
    const auto piece = ContourOf(upperRight);
    if (ContourHeight(piece) >= 2048_fx && ContourHeight(piece) < 256_fx * run.Height() && fromRight &&
        !upperRight.SameContour(fromRight))
        return run.SecondWins();
    run.PushCount(run.CountContours(2048_fx));

    const auto rightSide = Between(upperRight, fromRight);
    if (!rightSide) {
        run.PushUndefined(6);
    } else {
        if (rightSide.ConcavityDepth(180, Bend::Left) > pen)
            return run.SecondWins();
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height());
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Height());
        run.PushRatio(Pixels(rightSide.ConcavityOpening(0, Bend::Right)), run.Height());
        const CImageRect rect = run.ImageRect();
        const auto rightTop =
            run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(675_fx), rect.RightSide().PointAt(665_fx)), -80);
        if (rightTop)
            run.PushRatio(DeltaY(upperRight, rightTop), run.Height());
        else
            run.PushUndefined();
        const auto bay = rightSide.ConcavityPixel(0, Bend::Right);
        if (bay) {
            const CImageRect box = rightSide.BoundingRect();
            run.PushRatio(DeltaY(box.Center(), bay), Height(box) + 1024_fx);
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1201, RuleB1201, CFeatureCount(8).But(Font::Normal, 6).But(Font::Bold, 9)},
    {1202, RuleA2860, 8},
    {1203, RuleB1203, 14},
    {1204, RuleA2865, 6},
    {1205, RuleB1196, 8},
};
extern constexpr CDiffTable RulesB1201To1205 = Rows;

}  // namespace Draveth::Rules
