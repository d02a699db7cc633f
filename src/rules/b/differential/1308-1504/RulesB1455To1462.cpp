#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

DiffRule RuleA3394;
DiffRule RuleA3395;
DiffRule RuleA3397;
DiffRule RuleA3399;
DiffRule RuleA3401;

// For a low piece holding both upper ends apart from the bottom, its height for its width and how far right of the
// arch from below in its underside the bay from above in its top lies, in its widths; for a low piece at the upper
// left on its own, its spread along the two diagonals.
void RuleB1457(CDiffRun& run) {
    PushLowUpperPiece(run);
    run.PushPair(DistancesThenWeights);
}

// How far right of the middle the top right lies. Over a tall bottom piece, for the other contours, holes included,
// lying more than a pen above it in a band under three tenths of the height, and then for the outer ones among them:
// how far their left end lies below the top right and the strokes right of the left piece, in its widths; with two
// pieces, the left piece's dents. Three pieces whose two upper ones match in level and size are the first reading.
void RuleB1459(CDiffRun& run) {
    const auto bottom = run.Extreme(90);
    const auto topRight = run.Extreme(-80);
    run.PushRatio(DeltaX(topRight, run.Center()), run.Width());
    const CConnectedContour body = ContourOf(bottom);
    CMultipleContourParts others = ContoursWithoutContourOf(body);
    if (ContourHeight(body) > 614_fx * run.Height() && others &&
        DeltaY(body.ExtremePixel(-90), others.ExtremePixel(-90)) > run.PenWidth() &&
        DeltaY(others.ExtremePixel(90), others.ExtremePixel(-90)) < 307_fx * run.Height()) {
        others.KeepOuterContours();
        const auto othersLeft = others.ExtremePixel(-170);
        const CConnectedContour leftPiece = ContourOf(others.ExtremePixel(170));
        const CConnectedContour rightPiece = ContourOf(others.ExtremePixel(10));
        const int pieceCount = run.CountContours(1_px);
        if (ContourHeight(leftPiece) > 1_px) {
            run.PushRatio(DeltaY(othersLeft, topRight), ContourWidth(leftPiece));
            run.PushCount(run.RayCrossings({leftPiece.BoundingRect().Center(), 0}));
        } else {
            run.PushUndefined(2);
        }
        if (pieceCount == 2)
            run.PushRatio(leftPiece.HullDeviation(2_px), ContourWidth(leftPiece));
        else
            run.PushUndefined();
        if (pieceCount == 3 && Abs(DeltaY(rightPiece.ExtremePixel(-90), leftPiece.ExtremePixel(-90))) <= 1_px &&
            Abs(ContourHeight(leftPiece) - ContourHeight(rightPiece)) <= 1_px &&
            Abs(ContourWidth(leftPiece) - ContourWidth(rightPiece)) <= 1_px)
            return run.FirstWins();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// How far apart the ends of a top wider than a pixel lie. Upper ends on three pieces are the first reading; with three
// contours they are sought again on all contours but the bottom one, holes included. For a piece holding both apart
// from the bottom and a pen and a half wide, in pens: the sag of its top, the arch of its underside and how much
// deeper that is than the bay of the top; a bay level with the arch, in a pen wider than two pixels and no taller
// than the piece, is the first reading.
void RuleB1462(CDiffRun& run) {
    PushArchesOfUpperEnds(run, ContoursWithoutContourOf);
}

// Module A's rules that take the same steps fill the other slots.
//
// Slots 1455, 1456, 1458, 1460 and 1461 have descriptions of their own, which ask what the rules of module A bound to
// them measure; they are bound so that the code is written once, and a change to one of those rules changes the slot
// here as well.
constexpr CDiffSlot Rows[] = {
    {1455, RuleA3394, 14}, {1456, RuleA3395, 12}, {1457, RuleB1457, 10},
    {1458, RuleA3397, 13}, {1459, RuleB1459, 11}, {1460, RuleA3399, 4, Sight::Blind},
    {1461, RuleA3401, 10}, {1462, RuleB1462, 11},
};

extern constexpr CDiffTable RulesB1455To1462 = Rows;

}  // namespace Draveth::Rules
