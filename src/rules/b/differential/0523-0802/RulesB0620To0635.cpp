#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1558, RuleA1560, RuleA1561, RuleA1565, RuleA1569, RuleA1572, RuleA1573, RuleA1575, RuleA1581, RuleA1583,
    RuleA1587;

// The holes of a wide upper left contour when it is the only large piece.
void RuleB625(CDiffRun& run) {
    const auto upperLeft = ContourOf(run.Extreme(-130));
    if (ContourWidth(upperLeft) > 716_fx * run.Width() && run.CountContours(3072_fx) == 1)
        run.PushCount(upperLeft.HoleCount(3072_fx));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The contour that a ray across the middle from the left comes out on, when it is not the one it went in on: its bay
// seen from the lower right and how far the lowest pixel lies below its bottom, in the left half's pens; then how far
// the lowest pixel lies below the base line, and the aspect ratio. A bay as deep as the pen is the first reading.
void RuleB634(CDiffRun& run) {
    const auto leftHit = run.HitFromLeft(512_fx);
    const auto leftExit = run.ExitFromLeft(512_fx);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (leftHit && leftExit && !leftHit.SameContour(leftExit)) {
        const CFixedNumber leftPen = run.PenWidthInRect(run.LeftHalf());
        const auto inner = Between(leftExit, leftExit.Prev(1));
        // Never false: the exit is on a hole's contour, which has ink on both sides of the hole, so more than one
        // pixel, and the one before it is another.
        if (inner) {
            const CFixedNumber bay = inner.ConcavityDepth(-120, Bend::Right);
            if (bay >= leftPen)
                return run.FirstWins();
            run.PushRatio(bay, leftPen);
            run.PushRatio(DeltaY(run.Extreme(90), inner.ExtremePixel(90)), leftPen);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(-run.AboveBase(run.Extreme(90)), run.Height() - 1024_fx);
    run.PushRatio(run.Width(), run.Height());
    run.PushPair(DistancesThenWeights);
}

// Slots 620, 622, 623, 624, 626, 627, 628, 629, 632, 633 and 635 have descriptions of their own, which ask what the
// rules of module A bound to them measure; they are bound so that the code is written once, and a change to one of
// those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {620, RuleA1558, 12},
    {621, {RasterDistance, OmnifontDistance, OmnifontPairScore}},
    {622, RuleA1560, 6},
    {623, RuleA1561, 6},
    {624, RuleA1565, 9},
    {625, RuleB625, 8},
    {626, RuleA1569, 5},
    {627, RuleA1572, 10},
    {628, RuleA1573, 14},
    {629, RuleA1575, 9},
    {630, DistancesThenEachWeightWithoutContour},
    {631, DistancesThenEachWeightWithoutContour},
    {632, RuleA1581, 9},
    {633, RuleA1583, 6},
    {634, RuleB634, 11},
    {635, RuleA1587, 10},
};

extern constexpr CDiffTable RulesB0620To0635 = Rows;

}  // namespace Draveth::Rules
