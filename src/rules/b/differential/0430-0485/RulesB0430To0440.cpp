#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1189, RuleA1190, RuleA1195, RuleA1199, RuleA1202, RuleA1203, RuleA1205, RuleA1206, RuleA1209;
void PushLeftSideBends(CDiffRun& run, const CConnectedContour& piece);

// The dents of the bottom against the width, and how far the lower left corner lies below the base line.
void RuleB433(CDiffRun& run) {
    const auto bottom = Between(run.Extreme(run.BottomHalf(), 10), run.Extreme(run.BottomHalf(), 170));
    run.PushNumber(DentRatio(bottom, run.Width() - 1_px));
    const CFixedNumber heightLessOne = run.Height() - 1_px;
    const int lowerLeftRow = CPlace(run.ImageRect().LeftSide().end).Y();
    run.PushRatio(Pixels(lowerLeftRow - run.BaseRow()), heightLessOne);
    run.PushPair(WeightsThenDistances);
}

// Apart from the bottom, the upper right piece's height between its extremes and how its left side swells and sinks;
// on a single piece, the dents of the upper left in pens. Classifiers that agree on every distance settle the pair.
void RuleB439(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    const bool isOnePiece = upperRight.SameContour(bottom);
    if (!isOnePiece) {
        const auto piece = ContourOf(upperRight);
        run.PushRatio(DeltaY(piece.ExtremePixel(90), piece.ExtremePixel(-90)), ContourHeight(piece));
        PushLeftSideBends(run, piece);
    } else {
        run.PushUndefined(3);
    }
    if (isOnePiece) {
        const CFixedNumber pen = run.PenWidth();
        const auto upperLeft = Between(run.Extreme(-135), run.Extreme(run.TopHalf(), 45));
        run.PushNumber(upperLeft ? upperLeft.HullDeviation(Bend::Right) / pen : Unmeasured);
    } else {
        run.PushUndefined();
    }

    if (run.DecideByDistances())
        return;
    run.PushPair(Weights);
}

// Slots 430, 431, 432, 434, 435, 436, 437, 438 and 440 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {430, RuleA1189, 10},
    {431, RuleA1190, 9},
    {432, RuleA1195, 8},
    {433, RuleB433, 9},
    {434, RuleA1199, 7},
    {435, RuleA1202, 6},
    {436, RuleA1203, 9},
    {437, RuleA1205, 8},
    {438, RuleA1206, 5},
    {439, RuleB439, 8},
    {440, RuleA1209, CFeatureCount(8).But(Font::Printer, 0)},
};

extern constexpr CDiffTable RulesB0430To0440 = Rows;

}  // namespace Draveth::Rules
