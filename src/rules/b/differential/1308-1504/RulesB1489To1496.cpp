#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

DiffRule RuleA3477;
DiffRule RuleA3479;
DiffRule RuleA3483;
DiffRule RuleA3489;
DiffRule RuleA3494;
DiffRule RuleA3496;

// The hull of the right top's piece apart from the left and the lower right, and how much deeper the dip in its top
// is than the bay in its underside; then the corner of the upper right quarter.
void RuleB1491(CDiffRun& run) {
    PushRightTopHullAndDipThenShoulder(run, 614_fx);
    run.PushPair(DistancesThenWeights);
}

// The dents and the bottom bay of a low piece at the top apart from the right and the left, or where it joins the
// left, the foot under the stroke that a ray from the right crosses.
void RuleB1494(CDiffRun& run) {
    PushTopPieceOrFootOfRightStroke(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1489, 1490, 1492, 1493, 1495 and 1496 have descriptions of their own, which ask what the rules of module A
// bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1489, RuleA3477, 13}, {1490, RuleA3479, 6},
    {1491, RuleB1491, 11}, {1492, RuleA3483, 13},
    {1493, RuleA3489, 9},  {1494, RuleB1494, 8},
    {1495, RuleA3494, 12}, {1496, RuleA3496, CFeatureCount(5).But(Font::Bold, 9).But(Font::Normal, 10)},
};

extern constexpr CDiffTable RulesB1489To1496 = Rows;

}  // namespace Draveth::Rules
