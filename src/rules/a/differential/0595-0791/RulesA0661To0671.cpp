#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Whether the character is more than four of the line's strokes wide.
bool IsWide(const CDiffRun& run) {
    return run.Width() / run.LineScale() > 4_px;
}

/// The extreme pixel in a band of the stretch between a tip and another pixel, when the tip lies near the middle.
CContourPixel ExtremeBesideTip(const CDiffRun& run, const CSingleContourPart& stretch, const CContourPixel& tip,
                               int direction, CImageRect band) {
    if (!stretch || run.FromMiddleRow(tip) >= 153_fx * run.Height())
        return {};
    return stretch.ExtremePixelInRect(direction, band);
}

/// Whether the right side is a clean column at the right with more than one tip: a tall right edge that runs
/// straight, with the side's rightmost place less than a pixel beyond it.
bool HasStraightRightEdge(const CDiffRun& run, const CSingleContourPart& side) {
    const auto edge = run.Outline(-10, 10);
    if (run.IsItalic() || !edge || BoxHeight(edge) <= 512_fx * run.Height())
        return false;
    const CImageLine tangent = edge.VerticalTangent(153_fx);
    return tangent.IsDefined() && DeltaX(side.ExtremePixel(0), tangent.origin) < 1_px &&
           side.ConcavityCount(0, 512_fx, Bend::Right) > 1;
}

/// Whether the left side runs down nearly straight while the right side has a single short tip.
bool IsStraightLeftAgainstTip(const CDiffRun& run, const CSingleContourPart& side, const CSingleContourPart& left) {
    const CFixedNumber pen = run.PenWidth();
    return Abs(DeltaX(left.ExtremePixel(143), left.ExtremePixel(-143))) < 174_fx * run.Width() &&
           left.ConcavityCount(180, 512_fx, Bend::Right) == 0 &&
           side.ConcavityCount(0, 174_fx * pen, Bend::Right) == 1 &&
           side.ConcavityDepth(0, Bend::Right) < Max(1536_fx * run.LineScale(), 716_fx * pen);
}

/// The levels of the left side's ends, found across a diagonal of the character.
void PushLeftEnds(CDiffRun& run, const CSingleContourPart& left) {
    const CImageRect rect = run.ImageRect();
    const CImageLine diagonal =
        CImageLine::FromSegment({rect.PointAtFraction(1024_fx, 1024_fx), rect.PointAtFraction(512_fx, 0_fx)});
    const int across = Max(NormalizeAngle(diagonal.Direction() + 90), -10);
    const CImageRect box = left.BoundingRect();
    run.PushRatio(run.FromInkTop(left.ExtremePixelInRect(across, box.SubRect(0_fx, 0_fx, 1024_fx, 358_fx))),
                  run.Height());
    run.PushRatio(run.FromInkBottom(left.ExtremePixelInRect(-across, box.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx))),
                  run.Height());
}

}  // namespace

// The right side between two rays from the right: its bay, where its tip lies and how the upper left swells; the bay of
// its inner edge; the height of its straight part; the levels of the lower and upper ends; and whether the left side
// runs straight against a single tip, which marks the character for a closer look. A right side without a tip in a
// wide character, a short straight inner edge, or a straight right edge with several tips are the first reading.
void RuleA661(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    const auto upperHit = run.HitFromRight(307_fx);
    const auto lowerHit = run.HitFromRight(624_fx);
    const auto side = Between(upperHit, lowerHit);
    const auto inner = Between(run.ExitFromRight(624_fx), run.ExitFromRight(307_fx));

    const auto tip = side ? side.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (side) {
        run.PushRatio(side.MaxConcavityDepth(0), width);
        if (tip) {
            run.PushRatio(run.FromMiddleRow(tip), width);
            const auto upperLeft = Between(run.Extreme(-110), tip);
            const bool isUpright = Abs(DeltaX(run.Extreme(150), run.Extreme(-150))) < 153_fx * run.Width();
            if (isUpright && upperLeft)
                run.PushRatio(upperLeft.ChordDeviationNeg() + upperLeft.ChordDeviationPos(), width);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
        const auto upperRight = run.Extreme(run.Rows(0_fx, 563_fx), 15);
        if (!tip && DeltaX(upperHit, lowerHit) == 0_fx && IsWide(run) && side.ContainsPixel(upperRight))
            return run.FirstWins();
    } else {
        run.PushUndefined(3);
    }

    const auto bay = inner ? inner.ConcavityPixel(0, Bend::Left) : CContourPixel();
    run.PushNumber(bay ? run.FromMiddleRow(bay) / width : Unmeasured);
    if (side && inner && inner.HullDeviation(Bend::Left) == 0_fx && side.ConcavityDepth(180, Bend::Left) == 0_fx) {
        const CFixedNumber height = DeltaY(side.ExtremePixel(5), side.ExtremePixel(-5));
        if (height + 1_px > 2 * run.PenWidth() && IsWide(run))
            return run.FirstWins();
        run.PushRatio(height, run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(WeightsThenDistances);

    if (side) {
        const CImageRect lowBand = run.Rows(665_fx, 1024_fx);
        const auto low = ExtremeBesideTip(run, Between(tip, run.Extreme(110)), tip, 11, lowBand);
        run.PushNumber(low ? run.FromInkBottom(low) / run.Height() : Unmeasured);
        const CImageRect highBand = run.Rows(0_fx, 378_fx);
        const auto high = ExtremeBesideTip(run, Between(run.Extreme(-110), tip), tip, -11, highBand);
        if (high)
            run.PushFlag(run.FromInkTop(high) / run.Height() > 204_fx);
        else
            run.PushUndefined();
        if (HasStraightRightEdge(run, side))
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }

    const auto left = Between(run.Extreme(run.Rows(788_fx, 1024_fx), 175), run.Extreme(run.Rows(0_fx, 215_fx), -175));
    if (side && left && IsStraightLeftAgainstTip(run, side, left)) {
        run.MarkSelected();
        PushLeftEnds(run, left);
    } else {
        run.PushUndefined(2);
    }

    if (run.IsItalic() && side && side.ConcavityDepth(0, Bend::Right) >= 2_px)
        run.PushNumber(DentRatio(side, run.Width()));
    else
        run.PushUndefined();
}

// A plain stem is the first reading.
void RuleA662(CDiffRun& run) {
    if (run.IsPlainStem(run.ContourAt(0)))
        return run.FirstWins();
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// The tip of the left side, and how far from the middle it lies.
void RuleA663(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftSide = run.Outline(150, -150);
    if (!leftSide)
        return run.PushUndefined(2);
    run.PushNumber(TipRatio(leftSide, 180, run.Width()));
    const auto tip = leftSide.ConcavityPixel(180, Bend::Right);
    run.PushNumber(tip ? run.FromMiddleRow(tip) / run.Height() : Unmeasured);
}

// Dents in the outline from the upper left corner round by the right to the lower left one, on the bottom piece alone
// when the top is another, and the bays of the stroke that a ray from the lower left meets.
void RuleA665(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto bottomLeft = run.Extreme(120);
    const auto rim = topLeft.SameContour(bottomLeft) ? Between(topLeft, bottomLeft)
                                                     : Between(ContourOf(bottomLeft).ExtremePixel(-120), bottomLeft);
    run.PushNumber(DentRatio(rim, run.PenWidth()));
    const auto stroke = Between(run.ExitFromLeft(716_fx), run.HitFromLeft(716_fx));
    run.PushNumber(stroke ? (stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0)) / run.PenWidth()
                          : Unmeasured);
    run.PushPair(Weights);
}

// How close the ink comes to the lower right corner, the opening of a tip in the right side, and a tip on the left.
void RuleA667(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.ContourAt(35).DistanceToPoint(run.ImageRect().BottomRight()), run.Width());
    const auto rightSide = run.Outline(-30, 30);
    run.PushNumber(rightSide ? Pixels(rightSide.ConcavityOpening(0, Bend::Right)) / run.PenWidth() : Unmeasured);
    const CImageRect middle = run.Rows(256_fx, 768_fx);
    run.PushNumber(TipRatio(Between(run.Extreme(middle, 150), run.Extreme(middle, -150)), 180, run.PenWidth()));
}

// The upper right corner, and dents in the base.
void RuleA668(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, top), run.PenWidth());
    run.PushRatio(DeltaX(topRight, top), run.PenWidth());
    const CImageRect lower = run.BottomHalf();
    run.PushNumber(DentRatio(Between(run.Extreme(lower, -80), run.Extreme(lower, 135)), run.Width()));
    run.PushPair(Weights);
}

// Bays in the right and the left side.
void RuleA669(CDiffRun& run) {
    run.PushNumber(BayRatio(run.Outline(-90, 90), 180, run.Width()));
    run.PushNumber(BayRatio(run.Outline(90, -90), 0, run.Width()));
    run.PushPair(Weights);
}

// A bay in the left side.
void RuleA670(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(BayRatio(run.Outline(150, -150), 0, run.Width()));
}

// The inset of the base's left end in a single wide piece, and dents at the top.
void RuleA671(CDiffRun& run) {
    run.PushPair(Weights);
    if (run.CountContours(512_fx * run.Width()) == 1)
        run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    else
        run.PushUndefined();
    run.PushNumber(DentRatio(run.Outline(-150, -30), run.Height()));
}

constexpr CDiffSlot Rows[] = {
    {661, RuleA661, 17}, {662, RuleA662, 4, Sight::Blind},
    {663, RuleA663, 9},  {664, Weights},
    {665, RuleA665, 6},  {666, WeightsThenDistances},
    {667, RuleA667, 10}, {668, RuleA668, 7},
    {669, RuleA669, 6},  {670, RuleA670, 5},
    {671, RuleA671, 6},
};

extern constexpr CDiffTable RulesA0661To0671 = Rows;

}  // namespace Draveth::Rules
