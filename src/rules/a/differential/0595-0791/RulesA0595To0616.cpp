#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// A plain left side, a plain top and right side, and a single tall piece without holes.
bool IsPlainTallPiece(const CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide,
                      const CSingleContourPart& top, const CConnectedContour& piece) {
    const CFixedNumber limit = Max(2_px, run.PenWidth());
    const CFixedNumber leftBay = leftSide.ConcavityDepth(0, Bend::Left);
    return run.IsTaller(piece, 819_fx) && leftBay < limit && leftBay > 0_fx && rightSide.ChordDeviationPos() < limit &&
           top.ConcavityDepth(90, Bend::Left) < 3_px && piece.HoleCount(1_px) == 0;
}

/// A deep, wide bay in the left side facing a plain right side that bulges, in a tall character.
bool IsBayOnTheLeft(const CDiffRun& run, const CSingleContourPart& leftSide, const CSingleContourPart& rightSide) {
    return leftSide.ConcavityDepth(0, Bend::Left) >= 2_px && Pixels(leftSide.MaxConcavityOpening(0)) >= 2_px &&
           rightSide.ConcavityDepth(180, Bend::Left) == 0_fx && rightSide.HullDeviation(Bend::Right) < 1_px &&
           rightSide.ChordDeviationNeg() > 0_fx && run.Height() / run.Width() > 1126_fx;
}

/// The same the other way round, whatever the proportions.
bool IsBayOnTheRight(const CSingleContourPart& leftSide, const CSingleContourPart& rightSide) {
    return leftSide.ConcavityDepth(0, Bend::Left) == 0_fx && rightSide.ConcavityDepth(180, Bend::Left) >= 2_px &&
           Pixels(rightSide.MaxConcavityOpening(180)) >= 2_px && leftSide.HullDeviation(Bend::Right) < 1_px &&
           leftSide.ChordDeviationNeg() > 0_fx;
}

/// The dents of one diagonal side, when the other diagonal has a deep bay.
CFixedNumber DentBesideBay(const CDiffRun& run, const CSingleContourPart& dented, const CSingleContourPart& bayed,
                           int bayDirection) {
    if (!dented || !bayed || bayed.ConcavityDepth(bayDirection, Bend::Left) <= 215_fx * run.Width())
        return Unmeasured;
    return dented.HullDeviation(Bend::Right, 1_px) / run.Width();
}

}  // namespace

DiffRule RuleA617;

// Dents of the left side and the top, and bays in the upper right; true when a tall piece without holes whose sides are
// nearly plain settles the pair as the second reading. Module B's rule of slot 84 measures the same.
bool SettlesAsPlainTallPiece(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(run.TopHalf(), -135);
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 135), topLeft);
    run.PushNumber(DentRatio(leftSide, pen));

    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto rightSide = Between(upperRight, run.Extreme(run.BottomHalf(), 30));
    if (rightSide) {
        run.PushCount(rightSide.ConcavityCount(180, 2_px, Bend::Left));
        run.PushCount(rightSide.ConcavityCount(0, 2_px, Bend::Right));
        run.PushRatio(rightSide.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
    } else {
        run.PushUndefined(3);
    }
    const auto top = Between(topLeft, upperRight);
    run.PushNumber(DentRatio(top, pen));

    const auto piece = ContourOf(topLeft);
    if (leftSide && rightSide && top && IsPlainTallPiece(run, leftSide, rightSide, top, piece)) {
        run.SecondWins();
        return true;
    }
    return false;
}

// The measures above, and whether an italic's lower left lies near the ink's left edge.
void RuleA595(CDiffRun& run) {
    if (SettlesAsPlainTallPiece(run))
        return;
    run.PushPair(DistancesThenWeights);
    if (run.IsItalic())
        run.PushFlag(run.FromInkLeft(run.Extreme(110)) / run.PenWidth() < 215_fx);
    else
        run.PushUndefined();
}

// The level of the top's right end.
void RuleA596(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkTop(run.Extreme(-15)), run.Height());
}

// In italics: a dent in the right side, the inset of the upper right, and the height of a lower hole.
void RuleA598(CDiffRun& run) {
    run.PushPair(Weights);
    if (!run.IsItalic())
        return run.PushUndefined(3);

    const auto rightSide =
        Between(run.Extreme(run.Rows(0_fx, 768_fx), 100), run.Extreme(run.Rows(215_fx, 1024_fx), -100));
    run.PushNumber(DentRatio(rightSide, run.PenWidth()));
    run.PushRatio(run.FromInkRight(run.Extreme(-77)), run.Width());
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(102_fx, 215_fx, 1024_fx, 1024_fx));
    run.PushNumber(hole ? ContourHeight(hole) / run.PenWidth() : Unmeasured);
}

// How high the lower left corner lies, in pens.
void RuleA599(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(run.Extreme(165)), run.PenWidth());
}

// Whether a tall piece of dense ink is free of dents.
void RuleA600(CDiffRun& run) {
    run.PushPair(Weights);
    const auto piece = run.ContourAt(-77);
    if (run.IsTaller(piece, 890_fx) && run.InkDensity() > 440_fx)
        run.PushFlag(piece.HullDeviation() / run.PenWidth() < 1024_fx);
    else
        run.PushUndefined();
}

// Dents in the left side beyond a threshold. Outside bold type, a plain left side is the second reading.
void RuleA601(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (const auto leftSide = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.BottomHalf(), 45))) {
        const CFixedNumber dents = leftSide.HullDeviation(Bend::Right, 819_fx);
        if (!run.IsBold() && dents < Max(2_px, 768_fx * pen))
            return run.SecondWins();
        run.PushRatio(dents, run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Dents in the right side, and in a short low stretch at the upper left.
void RuleA602(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(DentRatio(run.Outline(-70, 70), run.Width()));
    const auto upperLeft =
        Between(run.Extreme(run.Rows(0_fx, 358_fx), 110), run.Extreme(run.Columns(0_fx, 512_fx), -77));
    const bool isLowAndLong = upperLeft && BoxHeight(upperLeft) < 358_fx * run.Height() &&
                              Pixels(upperLeft.Length()) > 1331_fx * run.PenWidth();
    run.PushNumber(isLowAndLong ? DentRatio(upperLeft, run.Height()) : Unmeasured);
}

// Whether the right side is nearly free of dents.
void RuleA604(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (const auto rightSide = run.Outline(-77, 50))
        run.PushFlag(rightSide.HullDeviation(Bend::Right) / run.Width() < 102_fx);
    else
        run.PushUndefined();
}

// The number of tips on the right side.
void RuleA605(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(run.Rows(0_fx, 307_fx), 0), run.Extreme(run.Rows(716_fx, 1024_fx), 50));
    if (rightSide)
        run.PushCount(rightSide.ConcavityCount(0, 1_px, Bend::Right));
    else
        run.PushUndefined();
}

// Whether there is a hole in the middle band, and the number and level of bays in the left side.
void RuleA606(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Rows(307_fx, 768_fx));
    run.PushFlag(hole.HasContour());
    const auto leftSide = run.Outline(150, -150);
    if (!leftSide)
        return run.PushUndefined(2);
    run.PushCount(leftSide.ConcavityCount(0, 2_px, Bend::Left));
    if (const auto bay = leftSide.ConcavityPixel(0, Bend::Left))
        run.PushRatio(Abs(DeltaY(run.ImageRect().LeftSide().PointAt(440_fx), bay)), run.Height());
    else
        run.PushUndefined();
}

// Bays in the left side and the top, the number of pieces, the slant of the lower left, and tips in a low left stretch
// and in a right one.
void RuleA607(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 135), upperLeft);
    if (leftSide && leftSide.MaxConcavityDepth(0) > 1_px) {
        run.PushRatio(leftSide.MaxConcavityDepth(0), pen);
        run.PushRatio(Pixels(leftSide.MaxConcavityOpening(0)), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(2_px));
    run.PushNumber(ConcavityRatio(Between(upperLeft, run.Extreme(run.RightHalf(), -80)), 90, pen));

    const auto bottomLeft = run.Extreme(run.LeftHalf(), 100);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    run.PushRatio(DeltaX(bottomLeft, lowerLeft), pen);
    run.PushRatio(DeltaY(bottomLeft, lowerLeft), pen);
    run.PushPair(DistancesThenWeights);

    const auto lowLeft =
        Between(run.Extreme(run.Columns(0_fx, 358_fx), 30), run.Extreme(run.Rows(665_fx, 1024_fx), -100));
    const bool isLow = lowLeft && BoxHeight(lowLeft) < 440_fx * run.Height();
    run.PushNumber(isLow ? TipRatio(lowLeft, 180, run.Width()) : Unmeasured);
    const auto lowRight =
        Between(run.Extreme(run.Rows(768_fx, 1024_fx), -70), run.Extreme(run.Columns(716_fx, 1024_fx), 150));
    run.PushNumber(TipRatio(lowRight, 0, run.Width()));
}

// A bay in the lower right side.
void RuleA608(CDiffRun& run) {
    const auto lowerRight = Between(run.HitFromRight(768_fx), run.Extreme(run.RightHalf(), 100));
    run.PushNumber(ConcavityRatio(lowerRight, 0, run.PenWidth()));
    run.PushPair(DistancesThenWeights);
}

// Deep dents in the left side, and a bay in the top.
void RuleA609(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(run.LeftHalf(), -100);
    run.PushNumber(DentRatio(Between(run.Extreme(run.LeftHalf(), 100), topLeft), pen, 512_fx));
    run.PushNumber(ConcavityRatio(Between(topLeft, run.Extreme(run.RightHalf(), -80)), 90, pen));
    run.PushPair(DistancesThenWeights);
}

// Whether there is a hole at the lower right, and the level of the lower left corner.
void RuleA610(CDiffRun& run) {
    run.PushPair({OmnifontWeight, ContourWeight, OmnifontDistance, ContourDistance});
    run.PushFlag(HasHoleTallerThan(run.ContourAt(50), run.Region(440_fx, 215_fx, 1024_fx, 1024_fx), 2_px));
    run.PushRatio(run.FromInkBottom(run.Extreme(155)), run.Height());
}

// The number of pieces.
void RuleA613(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// Dents in both sides, the proportions, and the length of the top piece's contour. A deep bay in one side facing a
// plain bulging other side is the first reading. In bold type: the dents of each diagonal beside a bay in the other.
void RuleA614(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto leftSide = Between(bottom, top);
    const auto rightSide = Between(top, bottom);
    // Never false for the right side alone: both sides run between the same two pixels, so each is empty only when the
    // other is.
    if (leftSide && rightSide) {
        run.PushRatio(leftSide.HullDeviation(Bend::Right, 1_px) + rightSide.HullDeviation(Bend::Right, 1_px),
                      run.Width());
        if (IsBayOnTheLeft(run, leftSide, rightSide) || IsBayOnTheRight(leftSide, rightSide))
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushRatio(Pixels(run.ContourAt(-90).Length()), run.PenWidth());
    run.PushPair(DistancesThenWeights);

    const auto lowerRight = run.ContourAt(50);
    if (lowerRight.HullDeviation(808_fx) > 1_px)
        run.PushUndefined();
    else
        run.PushRatio(Pixels(lowerRight.Length()), Pixels(run.ImageRect().Diagonal().Length()));

    if (!run.IsBold())
        return run.PushUndefined();
    const auto rising = run.Outline(-77, 77);
    const auto falling = run.Outline(100, -100);
    run.PushNumber(DentBesideBay(run, rising, falling, -10));
    run.PushNumber(DentBesideBay(run, falling, rising, -170));
}

// How far the base line lies below the character, and the distances.
void RuleA615(CDiffRun& run) {
    run.PushRatio(run.AboveBase(run.ImageRect().BottomLeft()), run.Height() - 1_px);
    run.PushPair(Distances + OmnifontPairScore);
}

constexpr CDiffSlot Rows[] = {
    {595, RuleA595, 13},
    {596, RuleA596, 8},
    {597, Weights},
    {598, RuleA598, 7},
    {599, RuleA599, 5},
    {600, RuleA600, 5},
    {601, RuleA601, 8},
    {602, RuleA602, 6},
    {603, DistancesThenWeights},
    {604, RuleA604, 8},
    {605, RuleA605, 8},
    {606, RuleA606, 10},
    {607, RuleA607, 15},
    {608, RuleA608, 8},
    {609, RuleA609, 9},
    {610, RuleA610, 6},
    {611, DistancesThenWeights},
    {612, Weights},
    {613, RuleA613, 5},
    {614, RuleA614, CFeatureCount(12).But(Font::Bold, 13)},
    {615, RuleA615, 5},   // also module B's rule of slot 93
    {616, RuleA617, 10},  // the rule of slot 617, which module B's slots 94 and 95 run as well
};

extern constexpr CDiffTable RulesA0595To0616 = Rows;

}  // namespace Draveth::Rules
