#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA803;

// The opening of a single bay in a narrow right side, a notch in a low upper left, and a large round hole, which is the
// second reading.
void RuleA846(CDiffRun& run) {
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    run.PushPair(Weights);
    // Each box is taken before its stretch is tested, so a missing stretch ends the rule.
    const auto rightSide = run.Outline(-30, 30);
    const CImageRect rightSideBox = rightSide.BoundingRect();
    if (rightSide && Width(rightSideBox) < 563_fx * width && rightSide.ConcavityDepth(180, Bend::Left) >= 1_px &&
        rightSide.ConcavityCount(180, 716_fx, Bend::Left) == 1)
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), height);
    else
        run.PushUndefined();
    const auto upperLeft = Between(run.Extreme(-120), run.Extreme(run.Columns(0_fx, 563_fx), -30));
    const CImageRect upperLeftBox = upperLeft.BoundingRect();
    if (upperLeft && Height(upperLeftBox) < 307_fx * height)
        run.PushRatio(upperLeft.ConcavityDepth(90, Bend::Left), width);
    else
        run.PushUndefined();
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.ImageRect());
    if (hole && ContourHeight(hole) > 563_fx * height && ContourWidth(hole) > 563_fx * width &&
        hole.HullDeviation() < 102_fx * width)
        run.SecondWins();
}

namespace {

/// Where a ray up from the bottom meets ink below the middle of the lower half: in italics a tip on the left of one
/// piece, and the dents of a separate piece with its distance from the piece that the ray meets first.
void PushPieceOverBottom(CDiffRun& run) {
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    const CImagePoint lowerMiddle = run.BottomHalf().Center();
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (!entry || !exit || DeltaY(entry, lowerMiddle) <= 0_fx) {
        if (run.IsItalic())
            run.PushUndefined();
        return run.PushUndefined(2);
    }
    const auto piece = ContourOf(entry);
    if (run.IsItalic()) {
        const auto leftSide = Between(run.Extreme(run.BottomHalf(), 150), run.Extreme(run.TopHalf(), -150));
        if (entry.SameContour(exit) && leftSide)
            run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.Width());
        else
            run.PushUndefined();
    }
    if (entry.SameContour(exit))
        return run.PushUndefined(2);
    const auto other = ContourOf(exit);
    run.PushRatio(other.HullDeviation(), ContourWidth(other));
    run.PushRatio(piece.DistanceToWholeContour(other).LengthFixed(), run.PenWidth());
}

}  // namespace

// The dents of the upper right against its height, a separate piece over the bottom, and the dents of a lower hole.
void RuleA847(CDiffRun& run) {
    const auto upperRight = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.Rows(0_fx, 665_fx), 45));
    if (upperRight)
        run.PushRatio(upperRight.HullDeviation(Bend::Right), BoxHeight(upperRight) + 1_px);
    else
        run.PushUndefined();
    PushPieceOverBottom(run);
    run.PushPair(Weights);
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Rows(307_fx, 1024_fx));
    const CFixedNumber pen = run.PenWidth();
    if (hole && ContourHeight(hole) > pen)
        run.PushRatio(hole.HullDeviation(), pen);
    else
        run.PushUndefined();
}

// The level of a bay in the right side deeper than a pen.
void RuleA848(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightSide = run.Outline(-30, 30);
    if (rightSide && rightSide.ConcavityPixel(180, Bend::Left) &&
        rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth())
        run.PushRatio(run.FromInkTop(rightSide.ConcavityPixel(180, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

// Whether there is a hole in the middle band, the width of the upper left, the dents of a lower hole, and a notch in
// the right side.
void RuleA849(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto middleHole = run.ContourAt(-170).LargestChildContourInRect(run.Rows(215_fx, 768_fx));
    run.PushFlag(middleHole && ContourHeight(middleHole) > 1_px);
    if (const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 665_fx), 110), run.Extreme(-110)))
        run.PushRatio(BoxWidth(upperLeft), run.Width());
    else
        run.PushUndefined();
    const auto lowerHole = run.ContourAt(-170).LargestChildContourInRect(run.Rows(307_fx, 1024_fx));
    if (lowerHole && ContourHeight(lowerHole) > 256_fx * run.Height())
        run.PushRatio(lowerHole.HullDeviation(), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(run.Rows(0_fx, 563_fx), 70));
    run.PushNumber(BayRatio(rightSide, -165, run.Width()));
}

// Decides only: a deep bay in the right side below the middle is the second reading.
void RuleA850(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45));
    if (!rightSide)
        return;
    const auto bay = rightSide.ConcavityPixel(180, Bend::Left);
    if (bay && rightSide.ConcavityDepth(180, Bend::Left) > 512_fx * run.Width() && DeltaY(bay, run.Center()) > 1_px)
        run.SecondWins();
}

// A bay in a narrow right side.
void RuleA851(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto rightSide = run.Outline(-50, 50);
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect rightSideBox = rightSide.BoundingRect();
    if (rightSide && Width(rightSideBox) < 563_fx * run.Width())
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The dents of a lower hole, the inset of the lower right, and whether there is a lower hole.
void RuleA852(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CFixedNumber pen = run.PenWidth();
    const auto hole = run.ContourAt(90).LargestChildContourInRect(run.Rows(358_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 215_fx * run.Height())
        run.PushRatio(hole.HullDeviation(), pen);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(77)), pen);
    run.PushFlag(hole.HasContour());
}

// Deep dents in a bottom without a notch, the level of a single deep bay in the left side, and the inset of the lower
// right.
void RuleA853(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushPair(WeightsThenDistances);
    const auto bottom = run.Outline(50, 150);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) < 256_fx * run.Height())
        run.PushRatio(bottom.HullDeviation(Bend::Right, 1_px), pen);
    else
        run.PushUndefined();
    const auto leftSide = run.Outline(130, -150);
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 563_fx * run.Width() &&
        // Never false: the bay is deeper than a share of the width, so it has a deepest pixel.
        leftSide.ConcavityPixel(0, Bend::Left) && leftSide.ConcavityCount(0, 2_px, Bend::Left) == 1)
        run.PushRatio(run.FromInkTop(leftSide.ConcavityPixel(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(70)), pen);
}

// The length of the left side.
void RuleA855(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto leftSide = run.Outline(130, -110))
        run.PushRatio(Pixels(leftSide.Length()), run.Height());
    else
        run.PushUndefined();
}

// The number of bays facing the lower left in the right side.
void RuleA856(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto rightSide = run.Outline(-70, 70))
        run.PushCount(rightSide.ConcavityCount(165, 1_px, Bend::Left));
    else
        run.PushUndefined();
}

// Where the bottom lies against the lower right corner.
void RuleA857(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto bottom = run.Extreme(80);
    run.PushRatio(DeltaY(bottom, lowerRight), run.Height());
    run.PushRatio(DeltaX(lowerRight, bottom), run.Height());
    run.PushPair(Weights);
}

// The bulge of the upper left, the bulge beyond the dents of the lower left with its opening, and where the lower
// right lies against the right half's bottom.
void RuleA859(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-85);
    if (const auto upperLeft = Between(run.Extreme(run.TopHalf(), 135), top))
        run.PushRatio(upperLeft.ChordDeviationNeg(), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto lowerLeft = Between(top, run.Extreme(run.BottomHalf(), 120));
    if (lowerLeft && lowerLeft.HullDeviation(Bend::Right) < 1536_fx) {
        run.PushRatio(lowerLeft.ChordDeviationNeg() - lowerLeft.HullDeviation(Bend::Right), pen);
        run.PushRatio(Pixels(lowerLeft.MaxConcavityOpening(0)), pen);
    } else {
        run.PushUndefined(2);
    }
    const CImageRect rect = run.ImageRect();
    const CImageRect lowBand = CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.BottomRight());
    const auto lowerRight = run.Extreme(lowBand, 10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaY(rightBottom, lowerRight), pen);
    run.PushRatio(DeltaX(lowerRight, rightBottom), pen);
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {846, RuleA846, 6},          {847, RuleA847, CFeatureCount(8).But(Font::Italic, 9)},
    {848, RuleA848, 8},          {849, RuleA849, 11},
    {850, RuleA850, 0},          {851, RuleA851, 8},
    {852, RuleA852, 10},         {853, RuleA853, 10},
    {854, WeightsThenDistances}, {855, RuleA855, 8},
    {856, RuleA856, 8},          {857, RuleA857, 6},
    {858, RuleA803, 5},  // the same rule
    {859, RuleA859, 12},
};

extern constexpr CDiffTable RulesA0846To0859 = Rows;

}  // namespace Draveth::Rules
