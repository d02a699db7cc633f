#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3586, RuleA3596, RuleA3597, RuleA3603, RuleA3604, RuleA3610, RuleA3611, RuleA3612, RuleA3613;

// Images under five pixels are not scored. How far the ink of the upper left lies right of that of the lower left, in
// pens.
void RuleB1538(CDiffRun& run) {
    if (run.Height() < 5_px)
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const CImagePoint upperInk =
        run.InkCentre(CImageRect::FromPoints(run.PointAt(0_fx, 0_fx), run.PointAt(512_fx, 409_fx)));
    const CImagePoint lowerInk =
        run.InkCentre(CImageRect::FromPoints(run.PointAt(0_fx, 819_fx), run.PointAt(512_fx, 1024_fx)));
    run.PushRatio(DeltaX(upperInk, lowerInk), pen);
    run.PushPair(DistancesThenWeights);
}

// All but one slot here take the steps of a rule of module A.
//
// Slots 1533, 1534, 1535, 1536, 1537, 1539, 1540, 1541 and 1542 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1533, RuleA3586, 7},
    {1534, RuleA3596, 19},
    {1535, RuleA3597, 5},
    {1536, RuleA3603, 10},
    {1537, RuleA3604, CFeatureCount(3).But(Font::Normal, 7).But(Font::Italic, 7).But(Font::Bold, 7)},
    {1538, RuleB1538, 8},
    {1539, RuleA3610, 9},
    {1540, RuleA3611, 8},
    {1541, RuleA3612, 11},
    {1542, RuleA3613, 8},
};

extern constexpr CDiffTable RulesB1533To1542 = Rows;

}  // namespace Draveth::Rules
