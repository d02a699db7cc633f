#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA817;

// A bay in the right side with its opening, whether a ray up from the bottom crosses a stroke of one piece, and the
// levels of the lower right and the inset of the upper right.
void RuleA840(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (const auto rightSide = Between(run.Extreme(run.TopHalf(), -50), run.Extreme(run.BottomHalf(), 50))) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), pen);
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), pen);
    } else {
        run.PushUndefined(2);
    }
    const auto entry = run.HitFromBottom(512_fx);
    const auto exit = run.ExitFromBottom(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (entry && exit)
        run.PushFlag(entry.SameContour(exit));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(10)), run.Height());
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// Whether there is a hole wider than a pixel above the lowest band, and how far the ink reaches below the base line.
void RuleA841(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(-90).LargestChildContourInRect(run.Rows(0_fx, 716_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
    run.PushRatio(run.Descent(), run.Height());
}

// The dents of the right side, a bay in the left side, and the dents of the right side of a piece that a ray from the
// right meets, when it is tall, starts near the top and is lower than the character.
void RuleA842(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    run.PushNumber(DentRatio(Between(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 30)), pen));
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), -170));
    run.PushNumber(ConcavityRatio(leftSide, 180, pen));
    run.PushPair(DistancesThenWeights);
    if (const auto hit = run.HitFromRight(563_fx)) {
        const auto piece = ContourOf(hit);
        const auto side = Between(piece.ExtremePixel(-30), piece.ExtremePixel(50));
        // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
        const CImageRect sideBox = side.BoundingRect();
        if (side && Height(sideBox) > 440_fx * height &&
            FromTop(run.ImageRect(), sideBox.TopLeft()) < 307_fx * height && ContourHeight(piece) + 1_px < height)
            return run.PushRatio(side.HullDeviation(Bend::Right), pen);
    }
    run.PushUndefined();
}

// How much deeper the right side's bay is than its tip.
void RuleA844(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -30), run.Extreme(run.BottomHalf(), 30));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180) - rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

namespace {

/// In bold type, when the left side has two tips: whether the stretch from its upper right to its tip on the left
/// drops far from its upper end to its lower left.
void PushDropToLeftTip(CDiffRun& run, const CSingleContourPart& leftSide) {
    if (!run.IsBold() || !leftSide || !leftSide.ConcavityPixel(180, Bend::Right) ||
        leftSide.ConcavityCount(0, 1_px, Bend::Left) != 2)
        return run.PushUndefined();
    const auto tip = leftSide.ConcavityPixel(180, Bend::Right);
    const CImageRect box = leftSide.BoundingRect();
    const auto upperRight = leftSide.ExtremePixelInRect(43, box.SubRect(307_fx, 0_fx, 1024_fx, 1024_fx));
    const auto drop = Between(upperRight, tip);
    if (!drop)
        return run.PushUndefined();
    const auto lowerLeft = drop.ExtremePixelInRect(170, drop.BoundingRect().SubRect(0_fx, 0_fx, 512_fx, 1024_fx));
    const auto upperEnd = drop.ExtremePixel(-30);
    run.PushFlag(DeltaY(upperEnd, lowerLeft) / run.PenWidth() > 542_fx);
}

}  // namespace

// The dents and bay of the right side, deep dents in italics, the levels of the tips of both sides against each other,
// the level of a bay in the upper left in typewriter type, and a drop to a left tip in bold type.
void RuleA845(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = run.Height();
    const CFixedNumber width = run.Width();
    const auto hit = run.HitFromRight(675_fx);
    if (const auto rightSide = Between(run.Extreme(run.TopHalf(), -30), hit)) {
        const CFixedNumber dents = rightSide.HullDeviation(Bend::Right);
        run.PushRatio(dents, pen);
        run.PushRatio(rightSide.MaxConcavityDepth(180), pen);
        if (run.IsItalic() && dents > 1_px)
            run.PushRatio(dents - 1_px, pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);

    const auto leftSide = run.Outline(155, -135);
    const auto lowerRight = Between(run.Extreme(run.Rows(307_fx, 1024_fx), -55), run.Extreme(75));
    if (leftSide && lowerRight && leftSide.ConcavityDepth(180, Bend::Right) > 276_fx * width) {
        const auto rightTip = lowerRight.ConcavityPixel(0, Bend::Right);
        const auto leftTip = leftSide.ConcavityPixel(180, Bend::Right);
        // Never without the left tip here: the left side's bay is deeper than a share of the width, so it has a deepest
        // pixel.
        if (rightTip && leftTip)
            run.PushRatio(Abs(DeltaY(rightTip, leftTip)), height);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto bay = run.IsTypewriter() && leftSide ? leftSide.ConcavityPixel(-15, Bend::Left) : CContourPixel();
    if (bay)
        run.PushRatio(run.FromInkTop(bay), height);
    else
        run.PushUndefined();
    PushDropToLeftTip(run, leftSide);
}

constexpr CDiffSlot Rows[] = {
    {840, RuleA840, 12}, {841, RuleA841, 9},  {842, RuleA842, 10}, {843, RuleA817, 6},  // the same rule
    {844, RuleA844, 8},  {845, RuleA845, 13},
};

extern constexpr CDiffTable RulesA0840To0845 = Rows;

}  // namespace Draveth::Rules
