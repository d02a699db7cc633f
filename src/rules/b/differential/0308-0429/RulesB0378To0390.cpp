#include "rules/shared/UpperCornersAndBays.h"

namespace Draveth::Rules {

DiffRule RuleA1114, RuleA1115, RuleA1116, RuleA1117, RuleA1118, RuleA1119, RuleA1122, RuleA1127;

// The number of broad pieces where the lower corners lie on one; in printer type how far apart the upper left and the
// upper right corners of one piece lie.
void RuleB385(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.LeftHalf(), 135);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    if (lowerLeft.SameContour(lowerRight))
        run.PushCount(run.CountContours(run.PenWidth() * 614_fx));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
    const auto topLeft = run.Extreme(-110);
    const auto topRight = run.Extreme(-80);
    if (run.IsPrinter() && topLeft.SameContour(topRight)) {
        const CFixedNumber apart = Distance(topLeft, topRight);
        run.PushRatio(apart, run.PenWidth());
        run.PushRatio(apart, run.Height());
    } else {
        run.PushUndefined(2);
    }
}

// A low top piece with one hole is the second reading. Then how the upper corners lie, and the bays that face each
// other across the top piece's upper half, where a piece with neither and one hole is the first reading; two holes
// one above the other over a thin middle are the second reading: the opening of module A's 1129.
void RuleB388(CDiffRun& run) {
    if (PushUpperCornersAndBaysOrSettle(run))
        run.PushPair(DistancesThenWeights);
}

// A small separate upper left mark over a tall piece is the second reading; in bold type how far the upper right lies
// right of the upper left of one piece.
void RuleB390(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -125);
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(bottom)) {
        const auto mark = ContourOf(upperLeft);
        const auto body = ContourOf(bottom);
        if (ContourHeight(mark) > 3_px && ContourHeight(mark) < run.Height() * 409_fx &&
            ContourHeight(body) > run.Height() * 716_fx)
            return run.SecondWins();
    }
    if (run.IsBold()) {
        if (upperLeft.SameContour(bottom)) {
            const CPlace upperRight = run.Extreme(run.TopHalf(), -55);
            run.PushRatio(DeltaX(upperRight, upperLeft), run.Width());
        } else {
            run.PushUndefined();
        }
    }
    run.PushPair(Weights);
}

// Slots 378, 379, 380, 381, 382, 383, 384 and 386 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {378, RuleA1114, 9},
    {379, RuleA1115, CFeatureCount(7).But(Font::Italic, 10)},
    {380, RuleA1116, 8},
    {381, RuleA1117, 5},
    {382, RuleA1118, CFeatureCount(8).But(Font::Normal, 10).But(Font::Bold, 10)},
    {383, RuleA1119, 14},
    {384, RuleA1122, 9},
    {385, RuleB385, 10},
    {386, RuleA1127, 5},
    {387, {OmnifontDistance, RasterDistance}},
    {388, RuleB388, 10},
    {389, {OmnifontDistance, RasterDistance}},  // the same as slot 387
    {390, RuleB390, CFeatureCount(4).But(Font::Bold, 5)},
};

extern constexpr CDiffTable RulesB0378To0390 = Rows;

}  // namespace Draveth::Rules
