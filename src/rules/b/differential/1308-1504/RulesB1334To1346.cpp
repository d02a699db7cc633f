#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

DiffRule RuleA3170, RuleA3173, RuleA3179, RuleA3180, RuleA3182, RuleA3183, RuleA3184, RuleA3188;

// The strokes that a ray from the top crosses at a quarter of the width.
void RuleB1335(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(256_fx)));
    run.PushPair(DistancesThenWeights);
}

// For a piece above the body, its dent from the hull, and how its left end lies against its right end and its top, in
// its heights and widths. A piece whose right end is its top is the first reading.
void RuleB1342(CDiffRun& run) {
    if (PushUpperPieceDentAndEnds(run))
        run.PushPair(DistancesThenWeights);
}

// Slots 1334, 1336, 1337, 1338, 1339, 1340, 1341, 1343, 1344, 1345 and 1346 have descriptions of their own, which ask
// what the rules of module A bound to them measure; they are bound so that the code is written once, and a change to
// one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1334, RuleA3170, 7}, {1335, RuleB1335, 8},  {1336, RuleA3173, 10}, {1337, RuleA3179, 6},  {1338, RuleA3180, 7},
    {1339, RuleA3182, 6}, {1340, RuleA3183, 10}, {1341, RuleA3184, 10}, {1342, RuleB1342, 10}, {1343, RuleA3188, 9},
    {1344, RuleA3182, 6}, {1345, RuleA3183, 10}, {1346, RuleA3184, 10},
};

extern constexpr CDiffTable RulesB1334To1346 = Rows;

}  // namespace Draveth::Rules
