#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The outline above the first stroke that a level ray meets, and the one below it.
CSingleContourPart HeadAbove(const CDiffRun& run, CFixedNumber level) {
    return Between(run.HitFromLeft(level), run.ExitFromLeft(level));
}
CSingleContourPart FootBelow(const CDiffRun& run, CFixedNumber level) {
    return Between(run.ExitFromLeft(level), run.HitFromLeft(level));
}

/// How much farther a stretch sticks out in a direction than in the opposite one.
CFixedNumber TipSurplus(const CSingleContourPart& stretch, int direction) {
    return stretch.ConcavityDepth(direction, Bend::Right) - stretch.ConcavityDepth(180 - direction, Bend::Right);
}

bool IsStemOverDot(const CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto stem = DetachedContour(run.Extreme(-90), bottom);
    if (!stem || run.CountContours(1_px) != 2)
        return false;
    const auto dot = ContourOf(bottom);
    return run.AreBodyAndDot(stem, dot) && dot.ExtremePixel(-90).Y() > stem.ExtremePixel(90).Y();
}

/// How far the head of a stem sticks out to one side, and the bays in its foot. With no tip on that side it is the
/// first reading.
void JudgeSideOfStem(CDiffRun& run, int side) {
    if (run.Extreme(-90).SameContour(run.Extreme(90))) {
        const CFixedNumber width = run.Width() - 1_px;
        const auto head = HeadAbove(run, 256_fx);
        run.PushNumber(head ? TipSurplus(head, side) / width : Unmeasured);
        const auto foot = FootBelow(run, 614_fx);
        run.PushNumber(foot ? SideBays(foot) / width : Unmeasured);
        if (head && foot && head.ConcavityDepth(side, Bend::Right) == 0_fx &&
            foot.ConcavityDepth(side, Bend::Right) <= 1_px)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

/// Whether a stem's head lacks a tip to the left, how dented it is, and the width of the base.
void PushStemHead(CDiffRun& run, const CSingleContourPart& head, CPlace top, CPlace baseLeft) {
    if (!head || head.ExtremePixel(-90).Point() != top)
        return run.PushUndefined(3);
    run.PushFlag(!head.ConcavityPixel(180, Bend::Right));
    run.PushRatio(head.HullDeviation(Bend::Right, 819_fx), run.PenWidth());
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 60), baseLeft), run.PenWidth());
}

/// Whether a stem's foot has no bays or two level ones, and how far the right one sinks behind the straight side.
void PushStemFoot(CDiffRun& run, const CSingleContourPart& foot, CPlace baseLeft) {
    if (!foot || foot.ExtremePixel(120).Point() != baseLeft)
        return run.PushUndefined(2);

    const auto rightBay = foot.ConcavityPixel(180, Bend::Left);
    const auto leftBay = foot.ConcavityPixel(0, Bend::Left);
    if (!rightBay && !leftBay)
        run.PushFlag(true);
    else if (rightBay && leftBay && Abs(DeltaY(leftBay, rightBay)) <= 512_fx * run.PenWidth())
        run.PushFlag(false);
    else
        run.PushUndefined();

    if (run.IsBold() || !rightBay || !leftBay)
        return run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-30), rightBay);
    const CImageLine straight = rightSide ? rightSide.VerticalTangent(307_fx) : CImageLine();
    run.PushNumber(straight.IsDefined() ? DeltaX(straight.origin, rightBay) : Unmeasured);
}

/// Whether the stem is at most a pixel wider above its middle than below.
bool IsEvenStem(const CSingleContourPart& head, const CSingleContourPart& foot) {
    return DeltaX(head.LastPoint(), head.FirstPoint()) - DeltaX(foot.FirstPoint(), foot.LastPoint()) <= 1_px;
}

/// A deep and wide bay in the left side of a thick upright stroke.
bool HasWideLeftBay(const CDiffRun& run) {
    const auto start = run.Extreme(run.Rows(716_fx, 1024_fx), -100);
    const auto side = Between(start, run.Extreme(-150));
    const CFixedNumber pen = run.PenWidth();
    return !run.IsItalic() && pen > 2560_fx && side && side.BoundingRect().bottom == start.Y() &&
           side.ConcavityDepth(0, Bend::Left) > 716_fx * pen &&
           Pixels(side.ConcavityOpening(0, Bend::Left)) > 256_fx * run.Height();
}

/// How far a tail to the right reaches beyond the straight side of a lone upright stem, the bay in the left side, and
/// the density.
void PushTailedStem(CDiffRun& run, const CSingleContourPart& foot) {
    const auto rightSide = Between(run.Extreme(-70), run.ExitFromLeft(768_fx));
    const auto leftSide = run.Outline(110, -110);
    if (run.CountContours(1_px) != 1 || run.IsItalic() || !rightSide || !leftSide)
        return run.PushUndefined(3);

    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CImageLine straight = rightSide.VerticalTangent(102_fx);
    const CImageRect box = rightSide.BoundingRect();
    const bool hasTail = straight.IsDefined() && run.FromInkLeft(box.TopLeft()) > 307_fx * innerWidth &&
                         run.FromInkRight(box.TopRight()) > 102_fx * run.Width() && foot &&
                         foot.ConcavityDepth(0, Bend::Right) > 215_fx * run.Width();
    if (!hasTail)
        return run.PushUndefined(3);

    run.MarkSelected();
    run.PushRatio(DeltaX(foot.ExtremePixel(21), straight.origin), innerWidth);
    run.PushNumber(BayRatio(leftSide, 0, innerWidth));
    run.PushNumber(run.InkDensity());
}

/// How much of a corner is missing, across in widths and up or down in pens. The corner is given by the extreme pixels
/// at its end and at its side, which lie at the right and at the top unless the signs mirror that.
void PushCornerCut(CDiffRun& run, CPlace end, CPlace side, int signX, int signY) {
    run.PushRatio(signX * DeltaX(side, end), run.Width());
    run.PushRatio(signY * DeltaY(side, end), run.PenWidth());
}

/// The narrowest place between the two sides. A thin one, low down and between level bays, is the first reading.
void JudgeWaist(CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide, CPlace bottom) {
    const CFixedNumber pen = run.PenWidthInRect(run.ImageRect());
    const CImageSegment waist = leftSide.DistanceTo(rightSide);
    const CFixedNumber waistWidth = waist.LengthFixed() + 1_px;
    const CImagePoint middle = waist.PointAt(512_fx);
    const auto leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    const auto rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    const bool areBaysLevel = leftBay && rightBay && Abs(DeltaY(rightBay, leftBay)) < pen;
    if (waistWidth < 614_fx * pen && DeltaY(bottom, middle) < 256_fx * run.Height() && areBaysLevel &&
        Abs(DeltaY(leftBay, middle)) < pen)
        return run.FirstWins();

    run.PushFlag(areBaysLevel);
    run.PushRatio(waistWidth, pen);
    run.PushRatio(DeltaY(bottom, middle), run.Height());
    const bool hasOneWideBay = Pixels(rightSide.ConcavityOpening(180, Bend::Left)) > 215_fx * run.Height() &&
                               rightSide.ConcavityCount(180, 512_fx, Bend::Left) == 1;
    run.PushNumber(hasOneWideBay ? run.FromInkBottom(rightBay) / run.Height() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

/// The bulge of a right side, and the width, level and number of its tips.
void PushRightTips(CDiffRun& run, const CSingleContourPart& side) {
    run.PushNumber(BulgeRatio(side, run.Width()));
    run.PushRatio(Pixels(side.ConcavityOpening(0, Bend::Right)), run.PenWidth());
    const auto tip = side.ConcavityPixel(0, Bend::Right);
    if (!tip || side.ConcavityDepth(0, Bend::Right) <= 1_px)
        return run.PushUndefined(2);
    run.PushRatio(run.FromMiddleRow(tip), run.Height());
    run.PushCount(side.ConcavityCount(0, 512_fx, Bend::Right));
}

/// The narrowest place between the sides of a single piece, and how they curve to the right.
void PushSideCurves(CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    const auto leftSide = Between(bottom.Next(3), top.Prev(3));
    const auto rightSide = Between(top.Next(3), bottom.Prev(3));
    if (!leftSide || !rightSide)
        return run.PushUndefined(3);
    run.PushRatio(leftSide.DistanceTo(rightSide).LengthFixed(), run.PenWidth());
    run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
    run.PushRatio(rightSide.MaxConcavityDepth(0) - leftSide.MaxConcavityDepth(180), run.Width());
}

}  // namespace

// A stem over a dot, or a single stem, with or without a tip to the right of its head.
void RuleA464(CDiffRun& run) {
    const auto head = HeadAbove(run, 256_fx);
    if (IsStemOverDot(run) && head && TipSurplus(head, 0) <= 1_px)
        return run.FirstWins();
    JudgeSideOfStem(run, 0);
}

// Any stem over a dot, or a single stem with or without a tip to the left of its head.
void RuleA465(CDiffRun& run) {
    if (IsStemOverDot(run))
        return run.FirstWins();
    JudgeSideOfStem(run, 180);
}

// A bay in the upper right side, the insets of the top, and whether the base is wide.
void RuleA466(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = Between(run.Extreme(-30), run.Extreme(run.Rows(0_fx, 665_fx), 70));
    run.PushNumber(BayRatio(upperRight, 180, run.Width()));
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    run.PushFlag(DeltaX(run.Extreme(70), run.Extreme(110)) / run.Height() > 307_fx);
}

// Bays in the upper right side, and the level at which the upper half reaches farthest left.
void RuleA467(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = Between(run.Extreme(-77), run.Extreme(run.Rows(0_fx, 665_fx), 70));
    run.PushNumber(BayRatio(upperRight, 180, run.PenWidth()));
    run.PushNumber(DentRatio(upperRight, run.PenWidth(), 1_px));
    run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 512_fx), -175)), run.Height());
}

// The lower left corner, a dot under the stem, and the stem's head and foot. An even stem with a flag to the left and
// a plain square foot is the second reading, and so is one with a wide bay on its left.
void RuleA468(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto bottom = run.Extreme(100);
    run.PushRatio(DeltaX(bottom, lowerLeft), pen);
    run.PushRatio(DeltaY(bottom, lowerLeft), pen);

    const auto baseLeft = run.Extreme(120);
    if (const auto upper = DetachedContour(top, baseLeft)) {
        run.PushFlag(run.AreBodyAndDot(upper, ContourOf(baseLeft)));
        run.PushUndefined(5);
    } else {
        run.PushUndefined();
        const auto head = HeadAbove(run, 337_fx);
        const auto foot = FootBelow(run, 614_fx);
        PushStemHead(run, head, top, baseLeft);
        PushStemFoot(run, foot, baseLeft);
        if (head && foot && SideBays(foot) == 0_fx && TipSurplus(head, 180) > 0_fx && bottom.Y() == lowerLeft.Y() &&
            IsEvenStem(head, foot))
            return run.SecondWins();
    }
    run.PushPair(WeightsThenDistances);
    if (HasWideLeftBay(run))
        run.SecondWins();
}

// Tips of a stem's head and foot, and the shapes of three corners. A head without tips is the first reading, a foot
// that only turns to the right the second.
void RuleA469(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto stemLeft = run.HitFromLeft(614_fx);
    const auto stemRight = run.ExitFromLeft(614_fx);
    const auto upperLeft = Between(stemLeft, top);
    const auto upperRight = Between(top, stemRight);
    if (Between(stemLeft, stemRight) && upperLeft && upperRight) {
        const CFixedNumber tips =
            upperLeft.ConcavityDepth(180, Bend::Right) + upperRight.ConcavityDepth(0, Bend::Right);
        run.PushRatio(tips, pen);
        if (tips == 0_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    const auto foot = Between(stemRight, stemLeft);
    const bool standsOnFoot = top.SameContour(run.Extreme(90)) && foot;
    if (standsOnFoot) {
        run.PushRatio(TipSurplus(foot, 0), run.Width());
        run.PushRatio(SideBays(foot), run.Width());
        if (foot.ConcavityDepth(0, Bend::Right) >= Max(2_px, 512_fx * pen) &&
            foot.ConcavityDepth(180, Bend::Right) == 0_fx)
            return run.SecondWins();
        const auto leftTip = foot.ConcavityPixel(180, Bend::Right);
        const auto rightTip = foot.ConcavityPixel(0, Bend::Right);
        run.PushNumber(leftTip && rightTip ? DeltaY(rightTip, leftTip) / pen : Unmeasured);
    } else {
        run.PushUndefined(3);
    }

    PushCornerCut(run, run.Extreme(run.RightHalf(), -80), run.Extreme(run.TopHalf(), -10), 1, 1);
    PushCornerCut(run, run.Extreme(run.LeftHalf(), -100), run.Extreme(run.TopHalf(), -170), -1, 1);
    if (standsOnFoot)
        PushCornerCut(run, run.Extreme(run.RightHalf(), 80), run.Extreme(run.BottomHalf(), 10), 1, -1);
    else
        run.PushUndefined(2);
    run.PushPair(Weights);
    PushTailedStem(run, foot);
}

// A bay in the right side, and the width in pens.
void RuleA470(CDiffRun& run) {
    run.PushPair({RasterDistance, ContourDistance, OmnifontDistance, OmnifontPairScore});
    run.PushNumber(BayRatio(run.Outline(-35, 35), 177, run.Width()));
    run.PushRatio(run.Width(), run.PenWidth());
}

// A dot under a stem or over it, or the waist of a single piece.
void RuleA471(CDiffRun& run) {
    if (run.DecideByDot())
        return;
    const auto bottom = run.Extreme(90);
    if (run.Extreme(-90).SameContour(bottom)) {
        const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
        const auto rightSide = Between(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 20));
        if (leftSide && rightSide)
            return JudgeWaist(run, leftSide, rightSide, bottom);
    }
    run.PushUndefined(4);
    run.PushPair(DistancesThenWeights);
}

// A dot under a stem, or the tips in the right side of a single piece.
void RuleA472(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(80);
    if (const auto upper = DetachedContour(top, bottom))
        run.PushFlag(run.AreBodyAndDot(upper, ContourOf(bottom)));
    else
        run.PushUndefined();

    if (const auto rightSide = Between(top, bottom))
        PushRightTips(run, rightSide);
    else
        run.PushUndefined(4);
    run.PushPair(DistancesThenWeights);
}

// The sides of a single piece. A hole means the second reading, a dot that keeps under its stem the first.
void RuleA473(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto upper = ContourOf(top);
    if (upper.HoleCount(3_px) > 0)
        return run.SecondWins();

    const auto bottom = run.Extreme(90);
    if (const auto lower = DetachedContour(bottom, top)) {
        if (run.AreBodyAndDot(upper, lower) &&
            DeltaX(lower.ExtremePixel(0), upper.ExtremePixel(0)) < 768_fx * ContourWidth(upper))
            return run.FirstWins();
        run.PushUndefined(3);
    } else {
        PushSideCurves(run, top, bottom);
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {464, RuleA464, 9},  {465, RuleA465, 9}, {466, RuleA466, 11}, {467, RuleA467, 10}, {468, RuleA468, 15},
    {469, RuleA469, 17}, {470, RuleA470, 6}, {471, RuleA471, 11}, {472, RuleA472, 12}, {473, RuleA473, 7},
};

extern constexpr CDiffTable RulesA0464To0473 = Rows;

}  // namespace Draveth::Rules
