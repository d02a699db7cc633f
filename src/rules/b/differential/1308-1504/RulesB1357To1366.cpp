#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

DiffRule RuleA3207, RuleA3214, RuleA3217, RuleA3222, RuleA3223, RuleA3224, RuleA3229;

// Where the ends of a piece above the body lie: its top and bottom both hollowed from below by three pixels, its top
// without a notch from above, is the first reading, and a notch of more than a pixel the second. Otherwise the bay
// from below in its bottom.
void RuleB1359(CDiffRun& run) {
    if (const CUpperPieceSides sides = PushUpperPieceOffsets(run); !sides.isApart) {
        run.PushUndefined(6);
    } else {
        if (AreHollowedFromBelow(sides, 3_px))
            return run.FirstWins();
        if (sides.upper && sides.upper.MaxConcavityDepth(90) > 1_px)
            return run.SecondWins();
        run.PushUndefined();
        PushLowerSideBay(run, sides);
    }
    run.PushPair(Weights);
}

// Under eight pixels tall there is nothing to say. How much lower the upper right lies than the upper left, in pens,
// the pieces, and for two pieces, of which a low one stands above the body, how much lower its left end lies than its
// right end, in its heights.
void RuleB1365(CDiffRun& run) {
    if (PushTopEndsAndLowPieceSlope(run))
        run.PushPair(Weights);
}

// In bold type, the notch from above between the upper left and the upper right, in pens. Two small, round pieces of
// like size above a tall body are the first reading; one small piece above the body holding both with a hole is the
// second, and one inked at its middle that lies to one side of the middle the first. Otherwise that piece's height
// against its width, and the pieces.
void RuleB1366(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    if (run.IsBold()) {
        if (const auto between = Between(upperLeft, upperRight))
            run.PushRatio(between.MaxConcavityDepth(90), run.PenWidth());
        else
            run.PushUndefined();
    }
    if (!PushRoundMarksOrPieceShape(run, upperLeft, upperRight, bottom))
        return;
    if (run.IsNormal())
        run.PushPair(Weights);
    else
        run.PushPair(DistancesAroundPairScore);
}

// Slots 1357, 1358, 1360, 1361, 1362, 1363 and 1364 have descriptions of their own, which ask what the rules of module
// A bound to them measure; they are bound so that the code is written once, and a change to one of those rules changes
// the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1357, RuleA3214, 9},  {1358, RuleA3207, 12},
    {1359, RuleB1359, 11}, {1360, RuleA3217, 7},
    {1361, RuleA3222, 5},  {1362, RuleA3223, 8},
    {1363, RuleA3224, 14}, {1364, RuleA3229, 6},
    {1365, RuleB1365, 7},  {1366, RuleB1366, CFeatureCount(6).But(Font::Bold, 7)},
};

extern constexpr CDiffTable RulesB1357To1366 = Rows;

}  // namespace Draveth::Rules
