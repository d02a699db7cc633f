#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA714, RuleA716, RuleA717, RuleA718, RuleA719, RuleA720, RuleA721, RuleA723, RuleA724, RuleA725, RuleA726;

// The distances of the outline and of the whole, and the depth of a bay in the left side.
void RuleB160(CDiffRun& run) {
    run.PushPair({ContourDistance, OmnifontDistance});
    const auto leftSide = run.Outline(110, -110);
    if (leftSide && BoxHeight(leftSide) > 563_fx * run.Height()) {
        Check(run.Width() != 0_fx);
        run.PushRatio(leftSide.ConcavityDepth(5, Bend::Left), run.Width());
    } else {
        run.PushUndefined();
    }
}

// Slots 153, 154, 155, 156, 157, 159, 161, 162, 163 and 164 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well. Slot 152 and module A's slot 714 are one rule, written once in module A; a change to
// it changes both.
constexpr CDiffSlot Rows[] = {
    {152, RuleA714, 9},
    {153, RuleA716, 9},
    {154, RuleA717, 6},
    {155, RuleA718, 5},
    {156, RuleA719, 9},
    {157, RuleA720, 6},
    {158, DistancesThenWeightsWithoutContour},
    {159, RuleA721, 9},
    {160, RuleB160, 3},
    {161, RuleA723, 6},
    {162, RuleA724, 6},
    {163, RuleA725, 10},
    {164, RuleA726, 19},
};

extern constexpr CDiffTable RulesB0152To0164 = Rows;

}  // namespace Draveth::Rules
