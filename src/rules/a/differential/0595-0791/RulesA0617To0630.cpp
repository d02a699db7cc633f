#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Whether a tall, wide bay in the contour's diameter stands at a slant down to the left.
bool HasLeaningDiameter(const CDiffRun& run, const CConnectedContour& piece, CImageSegment diameter) {
    return piece.HullDeviation() < Max(1_px, 102_fx * run.Width()) && diameter.LengthFixed() > 2_px &&
           AngleInSector(diameter.OrientAlong(135).Direction(), 110, 157);
}

/// One side with a bay under its top, against a plain other side that bulges, and a pen that thickens towards the
/// bayed end.
bool IsBayedAgainstBulge(CFixedNumber bayDepth, const CSingleContourPart& other, CFixedNumber bayedPen,
                         CFixedNumber otherPen, CFixedNumber height) {
    return bayDepth >= 99_fx * height && other.ChordDeviationNeg() > 1_px && other.ChordDeviationPos() < 1_px &&
           bayedPen >= 1484_fx * otherPen;
}

}  // namespace

// The pen against the width, the base line and the line's letters against the height.
void RuleA617(CDiffRun& run) {
    run.PushRatio(run.PenWidth(), run.Width());
    run.PushRatio(run.AboveBase(run.ImageRect().BottomLeft()), run.Height());
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Dents of the top piece beyond a share of the pen.
void RuleA618(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.ContourAt(-90).HullDeviation(563_fx * run.PenWidth()), run.Width());
}

// How far the bottom lies above the base line. Half a letter or more is the first reading.
void RuleA619(CDiffRun& run) {
    const CFixedNumber lift = run.AboveBase(run.Extreme(90));
    if (lift >= 512_fx * run.LetterHeight())
        return run.FirstWins();
    run.PushRatio(lift, run.LetterHeight());
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The sag of the top, and the proportions.
void RuleA620(CDiffRun& run) {
    const auto top = Between(run.Extreme(run.LeftHalf(), -100), run.Extreme(run.RightHalf(), -80));
    run.PushNumber(SagRatio(top, run.Height() - 1_px));
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushPair(Weights);
}

// The inset of the base's left end, and the number of holes.
void RuleA621(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    run.PushCount(run.ContourAt(180).HoleCountAll());
}

// The place on the line, the proportions and the upper right corner. A piece with a single hole is the second
// reading.
void RuleA623(CDiffRun& run) {
    run.PushNumber(run.MiddleAboveBase());
    run.PushRatio(run.Height(), run.Width());
    const auto top = run.Extreme(-80);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, top), run.Height());
    run.PushRatio(DeltaX(topRight, top), run.Height());
    if (ContourOf(top).HoleCount(2_px) == 1)
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

// The inset of the lower left corner.
void RuleA624(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The place on the line, the proportions, the dents of the lower piece and of the two sides of a narrow single
// piece, and how thin the lower piece is across a diameter that leans down to the left.
void RuleA625(CDiffRun& run) {
    run.PushNumber(run.MiddleAboveBase());
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    const auto piece = run.ContourAt(90);
    run.PushRatio(piece.HullDeviation(614_fx), run.Width());
    run.PushPair(DistancesThenWeights);

    const auto upperLeft = run.Extreme(run.Rows(0_fx, 512_fx), -150);
    const auto lowerLeft = run.Extreme(run.Rows(512_fx, 1024_fx), 150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto rightSide = Between(upperLeft, lowerLeft);
    // Never false for the right side alone: both sides run between the same two pixels, so each is empty only when the
    // other is.
    if (run.Width() + 1_px < run.Height() && run.CountContours(1_px) == 1 && leftSide && rightSide) {
        run.PushNumber(DentRatio(rightSide, run.Width()));
        run.PushNumber(DentRatio(leftSide, run.Width()));
    } else {
        run.PushUndefined(2);
    }

    const CImageSegment diameter = piece.ContourDiameter();
    if (HasLeaningDiameter(run, piece, diameter)) {
        const int across = NormalizeAngle(diameter.Direction() + 90);
        run.PushRatio(diameter.LengthFixed(), Max(piece.ExtentAlong(across), 1_px));
    } else {
        run.PushUndefined();
    }
}

// The pen of the top against that of the bottom, bays under the ends of a tall character, the proportions and the
// density. A bay under one end, with a plain bulging other side and a thicker pen at that end, is the first reading.
void RuleA626(CDiffRun& run) {
    run.PushPair({OmnifontDistance, OmnifontPairScore});
    const CFixedNumber upperPen = run.PenWidthInRect(run.Rows(0_fx, 440_fx));
    const CFixedNumber lowerPen = run.PenWidthInRect(run.Rows(583_fx, 1024_fx));
    if (lowerPen > 0_fx)
        run.PushRatio(upperPen, lowerPen);
    else
        run.PushUndefined();

    const auto leftSide = run.Outline(95, -95);
    const auto rightSide = run.Outline(-85, 85);
    if (leftSide && rightSide && run.Height() >= 1300_fx * run.Width()) {
        const CFixedNumber leftBay = leftSide.ConcavityDepth(-15, Bend::Left);
        const CFixedNumber rightBay = rightSide.ConcavityDepth(165, Bend::Left);
        run.PushRatio(leftBay, run.Height());
        run.PushRatio(rightBay, run.Height());
        if (IsBayedAgainstBulge(leftBay, rightSide, upperPen, lowerPen, run.Height()) ||
            IsBayedAgainstBulge(rightBay, leftSide, lowerPen, upperPen, run.Height()))
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.Height(), run.Width());
    run.PushNumber(run.InkDensity());
    run.PushFlag(run.Height() < 6_px);
}

// Outside italics: dents in the left side.
void RuleA627(CDiffRun& run) {
    if (!run.IsItalic())
        run.PushNumber(DentRatio(run.Outline(120, -120), run.Width()));
    run.PushPair(WeightsThenDistances);
}

// How far the upper left stretch leaves its chord either way.
void RuleA628(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, ContourDistance, FirstContourWeight, SecondContourWeight});
    if (const auto upperLeft = run.Outline(-175, -95))
        run.PushRatio(upperLeft.ChordDeviationNeg() + upperLeft.ChordDeviationPos(), run.PenWidth());
    else
        run.PushUndefined();
}

// The height of the left side, the proportions, and in a character wide against its pen, how both diagonal halves of
// the left side swell. Printed and italic type add the distances.
void RuleA629(CDiffRun& run) {
    run.PushRatio(DeltaY(run.Extreme(170), run.Extreme(-170)), run.Height());
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
    if (run.IsPrinter() || run.IsItalic())
        run.PushPair(Distances);

    const auto upperLeft = run.Outline(175, -110);
    const auto lowerLeft = run.Outline(110, -175);
    if (upperLeft && lowerLeft && run.Width() / run.PenWidth() > 2150_fx) {
        run.PushNumber(BulgeRatio(upperLeft, Pixels(upperLeft.Length())));
        run.PushNumber(BulgeRatio(lowerLeft, Pixels(lowerLeft.Length())));
    } else {
        run.PushUndefined(2);
    }
}

// The height against the line's letters, the height of the right side, and the tips and bay of the right side.
void RuleA630(CDiffRun& run) {
    run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    run.PushRatio(DeltaY(run.Extreme(run.BottomHalf(), 10), run.Extreme(run.TopHalf(), -10)), run.Height());
    if (const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45))) {
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Right) + rightSide.ConcavityDepth(90, Bend::Right),
                      run.Height());
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Left), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {617, RuleA617, 10},
    {618, RuleA618, 5},
    {619, RuleA619, 9},
    {620, RuleA620, 6},
    {621, RuleA621, 9},
    {622, DistancesThenOwnRaster},
    {623, RuleA623, 11},
    {624, RuleA624, 5},
    {625, RuleA625, 14},
    {626, RuleA626, 8},
    {627, RuleA627, CFeatureCount(8).But(Font::Italic, 7)},
    {628, RuleA628, 5},
    {629, RuleA629, CFeatureCount(8).But(Font::Printer, 11).But(Font::Italic, 11)},
    {630, RuleA630, 11},
};

extern constexpr CDiffTable RulesA0617To0630 = Rows;

}  // namespace Draveth::Rules
