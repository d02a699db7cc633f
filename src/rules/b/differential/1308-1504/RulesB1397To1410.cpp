#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3307;
DiffRule RuleA3308;
DiffRule RuleA3309;
DiffRule RuleA3310;
DiffRule RuleA3314;
DiffRule RuleA3315;
DiffRule RuleA3319;
DiffRule RuleA3321;
DiffRule RuleA3322;
DiffRule RuleA3323;
DiffRule RuleA3324;
DiffRule RuleA3327;

// Upper ends on different pieces are the first reading. For a low top piece holding both upper ends, apart from the
// bottom, its dips from above in its top and from below in its underside, added in its heights; for one piece through
// the upper ends and the bottom, how its top sags between them.
void RuleB1409(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    // Never true: here the upper ends lie on different pieces and the right one lies on the bottom's, so the left does
    // not.
    if (!upperRight.SameContour(upperLeft) && !(upperRight.SameContour(bottom) && upperLeft.SameContour(bottom)))
        return run.FirstWins();
    if (upperRight.SameContour(upperLeft) && !upperRight.SameContour(bottom)) {
        const CConnectedContour top = ContourOf(upperRight);
        const auto right = top.ExtremePixel(10);
        const auto left = top.ExtremePixel(170);
        const auto upperSide = Between(left, right);
        const auto underside = Between(right, left);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && underside && ContourHeight(top) > 1_px && run.IsLower(top, 409_fx))
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left) + underside.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(top));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    // Never false: past the check above both upper ends lie on one piece, so the left lies on the bottom's with the
    // right.
    if (upperRight.SameContour(bottom) && upperLeft.SameContour(bottom)) {
        if (const auto top = Between(upperLeft, upperRight))
            run.PushRatio(top.ChordDeviationPos(), BoxWidth(top) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill most of these slots.
//
// Slots 1397, 1398, 1399, 1400, 1401, 1402, 1403, 1405, 1406, 1407, 1408 and 1410 have descriptions of their own, which
// ask what the rules of module A bound to them measure; they are bound so that the code is written once, and a change
// to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1397, RuleA3307, 13}, {1398, RuleA3308, 6},
    {1399, RuleA3309, 8},  {1400, RuleA3310, 10},
    {1401, RuleA3314, 5},  {1402, RuleA3315, 9},
    {1403, RuleA3319, 7},  {1405, RuleA3321, 6},
    {1406, RuleA3322, 10}, {1407, RuleA3323, CFeatureCount(10).But(Font::Italic, 9)},
    {1408, RuleA3324, 9},  {1409, RuleB1409, 9},
    {1410, RuleA3327, 8},
};

extern constexpr CDiffTable RulesB1397To1410 = Rows;

}  // namespace Draveth::Rules
