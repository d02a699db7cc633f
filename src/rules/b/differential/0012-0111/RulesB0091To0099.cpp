#include "rules/b/differential/0012-0111/OpenSides.h"

namespace Draveth::Rules {

DiffRule RuleA613, RuleA615, RuleA617, RuleA619, RuleA620, RuleA623;

// Dents in both sides, and the proportions. A real bay in one side facing a plain rounded other side is the first
// reading.
void RuleB092(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto leftSide = Between(bottom, top);
    const auto rightSide = Between(top, bottom);
    if (SettleByOpenSide(run, leftSide, rightSide))
        return;
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(DistancesThenWeights);
}

// The place on the line, the proportions, the height against the letters of the line, and the dents of the lower
// piece.
void RuleB099(CDiffRun& run) {
    run.PushNumber(run.MiddleAboveBase());
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    run.PushRatio(run.ContourAt(90).HullDeviation(614_fx), run.Width());
    run.PushPair(DistancesThenWeights);
}

// Slots 91, 96, 97 and 98 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
// Slot 93 and module A's slot 615 are one rule, written once in module A; a change to it changes both.
// Slots 94 and 95 and module A's slot 616 are one rule, which module A writes as that of its slot 617; a change to it
// changes them all.
constexpr CDiffSlot Rows[] = {
    {91, RuleA613, 5}, {92, RuleB092, 9}, {93, RuleA615, 5},  {94, RuleA617, 10}, {95, RuleA617, 10},
    {96, RuleA619, 9}, {97, RuleA620, 6}, {98, RuleA623, 11}, {99, RuleB099, 11},
};

extern constexpr CDiffTable RulesB0091To0099 = Rows;

}  // namespace Draveth::Rules
