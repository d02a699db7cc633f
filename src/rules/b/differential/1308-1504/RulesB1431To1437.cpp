#include "rules/shared/TopPieces.h"
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

DiffRule RuleA3357;
DiffRule RuleA3361;
DiffRule RuleA3364;
DiffRule RuleA3367;
DiffRule RuleA3368;

// Settles the pair without features. Two low pieces of like length at the upper ends, apart from each other and from
// the bottom, are the first reading. For a piece holding both upper ends apart from the bottom and wider than the pen,
// a bay from above of half a pen over a straight underside is the second reading, and a bay from above level with an
// arch from below the first. For one piece through the upper ends and the bottom, a deep bay from above with sides in
// the stretch from the upper right round to the upper left is the first reading.
void RuleB1432(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    const auto top = Between(upperLeft, upperRight);
    const auto roundBelow = Between(upperRight, upperLeft);
    if (LieOnThreePieces(upperRight, upperLeft, bottom) && AreLikeLowPieces(run, upperRight, upperLeft))
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft) && !bottom.SameContour(upperRight) &&
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        ContourWidth(ContourOf(upperRight)) > run.PenWidth() && top && roundBelow) {
        if (top.ConcavityDepth(90, Bend::Left) >= 512_fx * run.PenWidth() &&
            roundBelow.ConcavityDepth(-90, Bend::Left) == 0_fx)
            return run.SecondWins();
        const auto bay = top.ConcavityPixel(90, Bend::Left);
        const auto arch = roundBelow.ConcavityPixel(-90, Bend::Left);
        if (bay && arch && CPlace(bay).Y() == CPlace(arch).Y())
            return run.FirstWins();
    }
    if (upperRight.SameContour(upperLeft) && upperRight.SameContour(bottom) && roundBelow &&
        roundBelow.ConcavityDepth(90, Bend::Left) > 2_px && roundBelow.ConcavityDepth(180, Bend::Left) > 0_fx &&
        roundBelow.ConcavityDepth(0, Bend::Left) > 0_fx)
        return run.FirstWins();
}

// For a piece at the top apart from the bottom and at least three pixels high, in its heights: its dent, how much
// lower its left end lies than its right end and how far right of the top, and how its underside sags. A top that is
// also the piece's right end is the second reading.
void RuleB1434(CDiffRun& run) {
    const auto top = run.Extreme(-95);
    const auto bottom = run.Extreme(90);
    if (SettlesByTallTopPieceOrPushesIt(run, top, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1431, 1433, 1435, 1436 and 1437 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {1431, RuleA3357, 15}, {1432, RuleB1432, 0}, {1433, RuleA3361, 10}, {1434, RuleB1434, 11},
    {1435, RuleA3364, 14}, {1436, RuleA3367, 6}, {1437, RuleA3368, 10},
};

extern constexpr CDiffTable RulesB1431To1437 = Rows;

}  // namespace Draveth::Rules
