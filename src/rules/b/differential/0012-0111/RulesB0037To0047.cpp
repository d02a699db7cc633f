#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA490, RuleA492, RuleA493, RuleA506, RuleA507, RuleA508, RuleA510, RuleA512;

// The sag of a tall detached base at the right, the slant of the left stroke, the sag of the top right, and how far
// the left stroke stays left of the middle.
void RuleB037(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    if (const auto piece = DetachedContour(lowerRight, upperLeft); piece && run.IsTaller(piece, 716_fx))
        run.PushNumber(SagRatio(Between(lowerRight, piece.ExtremePixel(135)), ContourHeight(piece)));
    else
        run.PushUndefined();

    run.PushRatio(DeltaX(run.Extreme(run.LeftHalf(), 120), upperLeft), run.Width() - 1_px);
    const auto topRight = Between(run.Extreme(run.RightHalf(), -120), run.Extreme(run.RightHalf(), -60));
    run.PushNumber(SagRatio(topRight, run.Height()));

    const auto stemRight = run.ExitFromLeft(512_fx);
    const CFixedNumber leftOfCenter = stemRight ? DeltaX(run.Center(), stemRight) : 0_fx;
    run.PushNumber(leftOfCenter > 0_fx ? leftOfCenter / run.Width() : Unmeasured);
    run.PushPair(Weights);
}

// How round the upper corners and the sides are, and the number of large pieces.
void RuleB039(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    const auto topRight = run.Extreme(run.RightHalf(), -80);
    const auto rightTop = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaX(rightTop, topRight), width);
    run.PushRatio(DeltaY(rightTop, topRight), width);
    const auto topLeft = run.Extreme(run.LeftHalf(), -100);
    const auto leftTop = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaX(topLeft, leftTop), width);
    run.PushRatio(DeltaY(leftTop, topLeft), width);

    run.PushNumber(BulgeRatio(Between(topRight, run.Extreme(run.RightHalf(), 80)), width));
    run.PushNumber(BulgeRatio(Between(run.Extreme(run.LeftHalf(), 100), topLeft), width));
    run.PushCount(run.CountContours(512_fx * run.Height()));
    run.PushPair(WithoutRaster(Weights));
}

// Height, without its last row, against the letters of the line.
void RuleB042(CDiffRun& run) {
    run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    run.PushPair(WeightsThenDistances);
}

// Slots 38, 40, 41, 43, 44, 45, 46 and 47 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {37, RuleB037, 8},
    {38, RuleA490, 10},
    {39, RuleB039, 10},
    {40, RuleA492, CFeatureCount(6).But(Font::Italic, 9).But(Font::Bold, 9)},
    {41, RuleA493, CFeatureCount(10).But(Font::Bold, 0)},
    {42, RuleB042, 8},
    {43, RuleA506, 11},
    {44, RuleA507, 11},
    {45, RuleA508, 8},
    {46, RuleA510, 8},
    {47, RuleA512, 8},
};

extern constexpr CDiffTable RulesB0037To0047 = Rows;

}  // namespace Draveth::Rules
