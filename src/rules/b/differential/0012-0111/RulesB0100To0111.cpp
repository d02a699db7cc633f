#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftStrokeEdges.h"

namespace Draveth::Rules {

DiffRule RuleA627, RuleA630, RuleA631, RuleA634, RuleA635, RuleA636, RuleA639;

// The height of the left side and the proportions, and how far the right and the left sides of a tall shape lean.
// Printed and italic type add the distances and the height against the letters of the line.
void RuleB102(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaY(run.Extreme(170), run.Extreme(-170)), run.Height());
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(Weights);
    if (run.IsPrinter() || run.IsItalic()) {
        run.PushPair(Distances + OmnifontPairScore);
        run.PushRatio(run.Height(), run.LetterHeight());
    }

    const auto rightSide = Between(run.Extreme(-35), run.Extreme(35));
    if (rightSide && BoxHeight(rightSide) > 716_fx * run.Height())
        run.PushRatio(DeltaY(rightSide.ExtremePixel(160), rightSide.ExtremePixel(-160)), pen);
    else
        run.PushUndefined();
    const auto leftSide = Between(run.Extreme(95), run.Extreme(-95));
    if (leftSide && BoxHeight(leftSide) > 870_fx * run.Height())
        run.PushRatio(DeltaY(leftSide.ExtremePixel(155), leftSide.ExtremePixel(-155)), pen);
    else
        run.PushUndefined();
}

// How straight the left side is, whether its ends are square corners, and where the corners of the left lie.
void RuleB105(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto bottomLeft = run.Extreme(120);
    if (const auto leftSide = Between(bottomLeft, topLeft)) {
        run.PushFlag(leftSide.ChordDeviationNeg() == 0_fx);
        run.PushRatio(leftSide.ChordDeviationNeg(), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    if (topLeft.SameContour(bottomLeft)) {
        const auto piece = ContourOf(topLeft);
        run.PushFlag(
            DeltaY(topLeft, piece.ExtremePixel(-90)) == 0_fx && DeltaX(topLeft, piece.ExtremePixel(180)) == 0_fx &&
            DeltaY(bottomLeft, piece.ExtremePixel(90)) == 0_fx && DeltaX(bottomLeft, piece.ExtremePixel(180)) == 0_fx);
    } else {
        run.PushUndefined();
    }

    const CFixedNumber height = run.Height() - 1_px;
    const CFixedNumber width = run.Width() - 1_px;
    const auto top = run.Extreme(-95);
    const auto leftTop = run.Extreme(-175);
    const auto leftBelowTop = run.Extreme(175);
    run.PushRatio(DeltaY(leftTop, top), height);
    run.PushRatio(DeltaX(top, leftTop), width);
    run.PushRatio(DeltaY(leftBelowTop, leftTop), height);
    const auto bottom = run.Extreme(100);
    const auto leftBottom = run.Extreme(170);
    run.PushRatio(DeltaY(leftBottom, bottom), height);
    run.PushRatio(DeltaX(bottom, leftBottom), width);
    run.PushPair(DistancesThenWeights);
}

// How far the upper right corner drops, and the bay in the right side.
void RuleB109(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    run.PushRatio(DeltaY(run.Extreme(run.TopHalf(), -5), top), run.Height());
    if (const auto rightSide = Between(top, run.Extreme(80))) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
        run.PushNumber(OpeningRatio(rightSide, 180, run.Height()));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// The left side between two rays: its dents, its deepest place and how far that lies from the middle, and the bay of
// the inner edge. A left side without a tip, or a short straight inner edge, is the first reading.
void RuleB110(CDiffRun& run) {
    PushLeftStrokeEdgesOrSettle(run);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {100, RuleA627, CFeatureCount(8).But(Font::Italic, 7)},
    {101, Weights},
    {102, RuleB102, CFeatureCount(8).But(Font::Printer, 13).But(Font::Italic, 13)},
    {103, RuleA630, 11},
    {104, RuleA631, 5},
    {105, RuleB105, 15},
    {106, RuleA634, 10},
    {107, RuleA635, 7},
    {108, RuleA636, 8},
    {109, RuleB109, 7},
    {110, RuleB110, 12},
    {111, RuleA639, 12},
};

extern constexpr CDiffTable RulesB0100To0111 = Rows;

}  // namespace Draveth::Rules
