#include "rules/shared/LowerStrokes.h"

namespace Draveth::Rules {

DiffRule RuleA2610;
DiffRule RuleA2623;
DiffRule RuleA2624;
DiffRule RuleA2625;
DiffRule RuleA2632;
DiffRule RuleA2633;
DiffRule RuleA2634;

// In pens: the bottom of the lower right stroke against the base line and, where it has no bay from below, its bay
// from above; how far the bottom of the left side lies right of the left, across the width; the bays of the lower
// right and lower left strokes against each other, and how far the bottom of the one lies below that of the other.
void RuleB1116(CDiffRun& run) {
    const CSingleContourPart lowerRight = PushLowerRightStroke(run);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(95)), run.Width());
    PushLowerStrokesCompared(run, lowerRight);
    run.PushPair(DistancesThenWeights + CPairBlock{FirstRasterWeight, SecondRasterWeight});
}

// Slots 1114, 1117, 1118, 1119, 1120, 1121, 1122 and 1123 have descriptions of their own, which ask what the rules of
// module A bound to them measure; they are bound so that the code is written once, and a change to one of those rules
// changes the slot here as well.
//
// Slot 1117 pushes the three distances before the weights for bold faces only, as its own steps do; the list of slots
// whose classifier block changes with the font leaves it out, and the slot's own steps are the ones followed.
constexpr CDiffSlot Rows[] = {
    {1114, RuleA2610, 5},  {1115, CPairBlock()},
    {1116, RuleB1116, 14}, {1117, RuleA2623, CFeatureCount(6).But(Font::Bold, 9)},
    {1118, RuleA2624, 11}, {1119, RuleA2625, 8},
    {1120, RuleA2634, 5},  {1121, RuleA2632, 8},
    {1122, RuleA2633, 8},  {1123, RuleA2634, 5},
};
extern constexpr CDiffTable RulesB1114To1123 = Rows;

}  // namespace Draveth::Rules
