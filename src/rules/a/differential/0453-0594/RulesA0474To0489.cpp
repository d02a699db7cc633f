#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

CFixedNumber HeightByWidth(const CConnectedContour& contour) {
    return (ContourHeight(contour) + 1_px) / (ContourWidth(contour) + 1_px);
}

/// A side with a real bay in a direction, opposite one that is smoothly rounded.
bool IsOpenOnOneSide(const CSingleContourPart& open, const CSingleContourPart& closed, int direction) {
    return open.ConcavityDepth(direction, Bend::Left) >= 2_px && open.MaxConcavityOpening(direction) >= 2 &&
           closed.ConcavityDepth(180 - direction, Bend::Left) == 0_fx && closed.HullDeviation(Bend::Right) < 1_px &&
           closed.ChordDeviationNeg() > 0_fx;
}

/// The insets of the top and of the bottom, and the size and place of a hole in the middle.
void PushBoldRing(CDiffRun& run) {
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(100)), run.Width());
    const auto hole = run.ContourAt(-50).LargestChildContourInRect(run.Region(215_fx, 215_fx, 788_fx, 788_fx));
    run.PushFlag(hole && hole.ContourHeight() > 1 && hole.ContourWidth() > 1);
    run.PushNumber(hole ? Distance(hole.BoundingRect().Center(), run.Center()) : Unmeasured);
}

/// Whether the character is two tall and narrow pieces side by side.
bool IsTwoUprights(const CDiffRun& run) {
    const auto isUpright = [&](const CConnectedContour& piece) {
        return run.IsTaller(piece, 819_fx) && piece.ContourHeight() > piece.ContourWidth();
    };
    const auto leftmost = run.Extreme(180);
    const auto rightPiece = DetachedContour(run.Extreme(0), leftmost);
    return rightPiece && isUpright(rightPiece) && isUpright(ContourOf(leftmost));
}

/// The sag of the base of a tall piece at the right that is detached from the upper left.
CFixedNumber DetachedBaseSag(const CDiffRun& run, const CContourPixel& upperLeft) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto piece = DetachedContour(lowerRight, upperLeft);
    if (!piece || !run.IsTaller(piece, 716_fx))
        return Unmeasured;
    return SagRatio(Between(lowerRight, piece.ExtremePixel(135)), ContourHeight(piece));
}

}  // namespace

// A dot under a stem or over it; else only the classifiers' weights.
void RuleA474(CDiffRun& run) {
    if (!run.DecideByDot())
        run.PushPair(Weights);
}

// The same with their distances too.
void RuleA475(CDiffRun& run) {
    if (!run.DecideByDot())
        run.PushPair(DistancesThenWeights);
}

// Whether the top piece has a hole.
void RuleA476(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.ContourAt(-90).HasHoles());
}

// Dents in the top, or the proportions of a small piece detached at its right.
void RuleA478(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto topLeft = run.Extreme(run.TopHalf(), -100);
    const auto topRight = run.Extreme(run.TopHalf(), -80);
    run.PushNumber(DentRatio(Between(topLeft, topRight), run.PenWidth(), 1_px));
    const auto mark = DetachedContour(topRight, topLeft);
    run.PushNumber(mark && run.IsLower(mark, 307_fx) ? HeightByWidth(mark) : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// The number of pieces, and the inset of the base from the right.
void RuleA479(CDiffRun& run) {
    run.PushPair({OmnifontDistance, RasterDistance, OmnifontPairScore, OmnifontWeight, RasterWeight});
    run.PushCount(run.CountContours(1_px));
    run.PushRatio(FromRight(run.ImageRect(), run.Extreme(77)), run.PenWidth());
}

// The heights of two pieces one above the other, or the levels of the bays in the sides of a single one.
void RuleA481(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (const auto upper = DetachedContour(top, bottom); upper && run.CountContours(1_px) == 2) {
        const CFixedNumber lowerHeight = ContourHeight(ContourOf(bottom));
        run.PushRatio(ContourHeight(upper), lowerHeight);
        run.PushRatio(lowerHeight, run.Height() - 1_px);
        if (ContourHeight(upper) > 3 * lowerHeight)
            return run.FirstWins();
        if (ContourHeight(upper) < 1228_fx * lowerHeight)
            return run.SecondWins();
    } else {
        run.PushUndefined(2);
    }

    if (const auto rightSide = Between(top, bottom)) {
        run.PushNumber(BayLevel(run, rightSide, 180));
        run.PushNumber(BayLevel(run, Between(bottom, top), 0));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// The proportions of a tall top piece.
void RuleA482(CDiffRun& run) {
    const auto piece = run.ContourAt(-80);
    run.PushNumber(run.IsTaller(piece, 614_fx) ? HeightByWidth(piece) : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// Notches in the top and the bottom. A narrow shape without any is the second reading, two tall pieces the first.
void RuleA483(CDiffRun& run) {
    const auto top = run.Outline(-135, -45);
    const auto bottom = run.Outline(45, 135);
    const CFixedNumber notches = top && bottom ? EndNotches(top, bottom) : Unmeasured;
    run.PushNumber(top && bottom ? notches / run.Height() : Unmeasured);
    run.PushNumber(ConcavityRatio(top, 90, run.Height()));
    run.PushNumber(ConcavityRatio(bottom, -90, run.Height()));
    if (notches == 0_fx && run.Height() > 1536_fx * run.Width())
        return run.SecondWins();
    if (run.CountContours(614_fx * run.Height()) == 2)
        return run.FirstWins();
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// Dents all round, a bold character's hole, and the density. A shape that is open on one side is the first reading.
void RuleA484(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(130);
    run.PushRatio(ContourOf(lowerLeft).HullDeviation(819_fx), run.Height() - 1_px);
    const auto allRound = Between(lowerLeft.Next(1), lowerLeft);
    run.PushNumber(allRound ? SideBays(allRound) / run.Width() : Unmeasured);

    const auto leftSide = run.Outline(130, -130);
    const auto rightSide = run.Outline(-50, 50);
    if (leftSide && rightSide &&
        run.ContourAt(-43).DistanceToPoint(run.ImageRect().TopRight()) / run.Width() < 215_fx) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right, 1_px) + rightSide.HullDeviation(Bend::Right, 1_px),
                      run.Width());
        if (IsOpenOnOneSide(leftSide, rightSide, 0) || IsOpenOnOneSide(rightSide, leftSide, 180))
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
    run.PushNumber(ConcavityRatio(run.Outline(50, 130), 90, run.Height()));
    run.PushPair(DistancesThenWeights);

    if (run.IsBold())
        PushBoldRing(run);
    else
        run.PushUndefined(4);
    run.PushNumber(run.InkDensity());
}

// Notches in the top and the bottom, the lift above the base line, the number of pieces and the aspect ratio.
void RuleA485(CDiffRun& run) {
    run.PushNumber(ConcavityRatio(run.Outline(-135, -45), 90, run.Width()));
    run.PushNumber(ConcavityRatio(run.Outline(45, 135), -90, run.Width()));
    run.PushNumber(run.MiddleAboveBase());
    run.PushCount(run.CountContours(2_px));
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(run.IsItalic() || run.IsBold() ? DistancesThenWeights : Weights);
}

// A bay in the base.
void RuleA487(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushNumber(BayRatio(run.Outline(70, 110), -90, run.Height()));
}

// The two notches of a shape with a stroke on either side. An upright one that lacks a notch, or two upright pieces,
// are the first reading; notches that pass each other, or a flat single piece, the second.
void RuleA488(CDiffRun& run) {
    const CImageRect left = run.LeftHalf();
    const CImageRect right = run.RightHalf();
    run.PushRatio(DeltaY(run.Extreme(left, -135), run.Extreme(right, -45)), run.Height() - 1_px);

    const auto isFlatEnd = [&](const CSingleContourPart& end) {
        return end && end.ChordDeviationPos() == 0_fx && run.Height() >= run.Width();
    };
    const auto top = Between(run.Extreme(left, -50), run.Extreme(right, -60));
    const auto bottom = Between(run.Extreme(right, 135), run.Extreme(left, 120));
    if (isFlatEnd(top) || isFlatEnd(bottom))
        return run.FirstWins();

    if (top && bottom) {
        run.PushRatio(Abs(top.ChordDeviationPos() - bottom.ChordDeviationPos()), run.Height() - 1_px);
        const auto floor = top.ExtremePixel(100);
        const auto ceiling = bottom.ExtremePixel(-80);
        if (DeltaY(floor, ceiling) > 2_px)
            return run.SecondWins();
        run.PushRatio(DeltaX(floor, ceiling), run.Width() - 1_px);
        const auto topBay = top.ConcavityPixel(90, Bend::Left);
        const auto bottomBay = bottom.ConcavityPixel(-90, Bend::Left);
        run.PushNumber(topBay && bottomBay ? DeltaX(topBay, bottomBay) / (run.Width() - 1_px) : Unmeasured);
    } else {
        run.PushUndefined(3);
    }

    if (run.Height() < 409_fx * run.Width() && run.CountContours(2_px) == 1)
        return run.SecondWins();
    if (IsTwoUprights(run))
        return run.FirstWins();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The slant and place of the left stroke, the sags of top and base, two bays in the base, and the right side's length.
void RuleA489(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    run.PushNumber(DetachedBaseSag(run, upperLeft));
    run.PushRatio(DeltaX(run.Extreme(run.LeftHalf(), 120), upperLeft), run.Width() - 1_px);
    const auto topRight = Between(run.Extreme(run.RightHalf(), -120), run.Extreme(run.RightHalf(), -60));
    run.PushNumber(SagRatio(topRight, run.Height()));
    const auto stemRight = run.ExitFromLeft(512_fx);
    const CFixedNumber leftOfCenter = stemRight ? DeltaX(run.Center(), stemRight) : 0_fx;
    run.PushNumber(leftOfCenter > 0_fx ? leftOfCenter / run.Width() : Unmeasured);
    run.PushPair(Weights);

    run.PushFlag(FromLeft(run.ImageRect(), run.Extreme(110)) / run.Width() > 358_fx);
    if (const auto base = run.Outline(70, 150))
        run.PushFlag(base.ConcavityCount(-90, 256_fx * run.Height(), Bend::Left) == 2);
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(run.Extreme(10), run.Extreme(-10)), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {474, RuleA474, 4, Sight::Blind},
    {475, RuleA475, 7, Sight::Blind},
    {476, RuleA476, 8},
    {477, RuleA475, 7, Sight::Blind},
    {478, RuleA478, CFeatureCount(9).But(Font::Italic, 0)},
    {479, RuleA479, 7},
    {480, RuleA475, 7, Sight::Blind},
    {481, RuleA481, 11},
    {482, RuleA482, 8},
    {483, RuleA483, 11},
    {484, RuleA484, 16},
    {485, RuleA485, CFeatureCount(9).But(Font::Italic, 12).But(Font::Bold, 12)},
    {486, DistancesThenWeights},
    {487, RuleA487, 8},
    {488, RuleA488, 12},
    {489, RuleA489, 11},
};

extern constexpr CDiffTable RulesA0474To0489 = Rows;

}  // namespace Draveth::Rules
