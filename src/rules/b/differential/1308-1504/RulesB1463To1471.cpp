#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftSideBay.h"
#include "rules/shared/StrokeDownFromTop.h"
#include "rules/shared/TwinMarksOverBody.h"

namespace Draveth::Rules {

DiffRule RuleA3404;
DiffRule RuleA3412;
DiffRule RuleA3416;
DiffRule RuleA3418;
DiffRule RuleA3420;

// A deep and open bay from the right in the left side is the second reading; else its depth in pens and the strokes a
// ray down from a quarter of the top crosses.
void RuleB1464(CDiffRun& run) {
    if (!PushLeftBayAndTopRayOrSettle(run))
        return;
    run.PushPair(Weights);
}

// Two like marks over the halves of a tall body are the second reading. For a piece holding both tops over the
// lowest one, its dip in the top against its bay in the underside, in pens; and the number of pieces.
void RuleB1469(CDiffRun& run) {
    PushUpperPieceDipOrSettle(run, false);
}

// Outside italic type, two upper pieces apart are the first reading. A single upper piece over the lowest one gives
// the stroke down from the middle of the top, a thin one being the first reading, how far apart its dips lie and the
// slopes and insets of its ends, in its width.
void RuleB1470(CDiffRun& run) {
    const auto rightTop = run.Extreme(-60);
    const auto leftTop = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    if (!run.IsItalic() && !rightTop.SameContour(leftTop))
        return run.FirstWins();
    if (!PushUpperPieceStrokeAndEnds(run, rightTop, leftTop, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// The large holes of the piece of the left half's lower left; for a tall one that holds neither top of the right half
// nor of the left, how its upper left falls off to its left end and the dip in its top.
void RuleB1471(CDiffRun& run) {
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const CConnectedContour piece = ContourOf(leftBottom);
    const CFixedNumber pieceHeight = ContourHeight(piece);
    run.PushCount(piece.HoleCount(3_px));

    if (!leftBottom.SameContour(rightTop) && !leftTop.SameContour(rightTop) && pieceHeight > 512_fx * run.Height())
        PushPieceFallAndTopDip(run, piece, piece.BoundingRect());
    else
        run.PushUndefined(3);
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill the other slots.
//
// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1463, RuleA3404, 7}, {1464, RuleB1464, 6}, {1465, RuleA3412, 9},  {1466, RuleA3416, 9},  {1467, RuleA3418, 10},
    {1468, RuleA3420, 6}, {1469, RuleB1469, 9}, {1470, RuleB1470, 13}, {1471, RuleB1471, 11},
};

extern constexpr CDiffTable RulesB1463To1471 = Rows;

}  // namespace Draveth::Rules
