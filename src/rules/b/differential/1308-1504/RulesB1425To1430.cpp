#include "rules/shared/StrokeDownFromTop.h"
#include "rules/shared/TopPieces.h"
#include "rules/shared/TopSteps.h"

namespace Draveth::Rules {

DiffRule RuleA3354;
DiffRule RuleA3355;

// For one piece through both upper ends and the bottom, how far the bay from above between the upper ends lies right
// of the middle. Upper ends on different pieces are the first reading. For a piece at the upper right apart from the
// bottom, in its own pens: how thick the stroke down from the middle of the top is, a thin one being the first
// reading, and how much lower its upper left lies than its upper right; and how far the bay in its top lies right of
// the arch of its underside, in its widths.
void RuleB1425(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    const CConnectedContour piece = ContourOf(upperRight);
    const CFixedNumber unit = run.Width() - 1_px;
    if (upperLeft.SameContour(upperRight) && bottom.SameContour(upperRight)) {
        const auto top = Between(upperLeft, upperRight);
        const CContourPixel bay = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
        if (top && bay)
            run.PushRatio(DeltaX(bay, run.Center()), unit);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (!upperRight.SameContour(upperLeft))
        return run.FirstWins();
    if (!bottom.SameContour(upperRight)) {
        const CFixedNumber pen = run.PenWidthInRect(piece.OuterRect());
        const auto pieceUpperLeft = piece.ExtremePixel(-135);
        const auto pieceUpperRight = piece.ExtremePixel(-45);
        const auto pieceLowerRight = piece.ExtremePixel(45);
        const auto pieceLowerLeft = piece.ExtremePixel(135);
        const auto top = Between(pieceUpperLeft, pieceUpperRight);
        const auto underside = Between(pieceLowerRight, pieceLowerLeft);
        if (PushStrokeDownFromTop(run, pen))
            return;
        run.PushRatio(DeltaY(pieceUpperLeft, pieceUpperRight), pen);
        const CContourPixel bay = top && underside ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
        const CContourPixel arch = top && underside ? underside.ConcavityPixel(-90, Bend::Left) : CContourPixel();
        if (top && underside && bay && arch)
            run.PushRatio(DeltaX(bay, arch), ContourWidth(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// Upper ends on different pieces are the first reading. For a piece holding both apart from the bottom, the bays from
// above in its top and from below in its underside and how the two sag, in its heights: a flat piece twice as wide as
// high is the second reading, bays from both sides the first. For one piece through the upper ends and the bottom, how
// its top sags; a top with a deep bay that has sides, or a hole in the upper half of the piece with a bay from above,
// is the first reading.
void RuleB1426(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto upperLeft = run.Extreme(-120);
    const auto bottom = run.Extreme(90);
    const CConnectedContour piece = ContourOf(upperRight);
    const auto top = Between(upperLeft, upperRight);
    if (!upperRight.SameContour(upperLeft))
        return run.FirstWins();
    if (!bottom.SameContour(upperRight)) {
        const auto underside = Between(piece.ExtremePixel(60), piece.ExtremePixel(120));
        if (top && underside) {
            if (underside.HullDeviation(Bend::Right) + top.HullDeviation(Bend::Right) == 0_fx &&
                ContourWidth(piece) > 1536_fx * ContourHeight(piece))
                return run.SecondWins();
            if (top.MaxConcavityDepth(90) > 1_px && underside.MaxConcavityDepth(-90) > 1_px)
                return run.FirstWins();
            run.PushRatio(top.MaxConcavityDepth(90), ContourHeight(piece));
            run.PushRatio(underside.MaxConcavityDepth(-90), ContourHeight(piece));
            run.PushRatio(top.ChordDeviationPos(), ContourHeight(piece));
            run.PushRatio(underside.ChordDeviationPos(), ContourHeight(piece));
        } else {
            run.PushUndefined(4);
        }
    } else {
        run.PushUndefined(4);
    }
    if (bottom.SameContour(upperRight) && top) {
        run.PushRatio(top.ChordDeviationPos(), BoxWidth(top) + 1_px);
        if (top.ConcavityDepth(90, Bend::Left) > 2_px && top.ConcavityDepth(180, Bend::Left) > 0_fx &&
            top.ConcavityDepth(0, Bend::Left) > 0_fx)
            return run.FirstWins();
        const auto hole = piece.LargestChildContourInRect(piece.BoundingRect().TopHalf());
        if (hole && hole.AsStretch().ConcavityDepth(90, Bend::Left) > 0_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Outside italics, for a low piece at the upper left apart from the bottom and more than two pixels high: its height
// for its width where it is also wider than two pixels, and its spread along the two diagonals where the upper right
// lies on another piece.
void RuleB1427(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const auto upperLeft = run.Extreme(-135);
    const auto upperRight = run.Extreme(-45);
    const auto bottom = run.Extreme(90);
    const CConnectedContour piece = ContourOf(upperLeft);
    if (!bottom.SameContour(upperLeft) && ContourHeight(piece) > 2_px && ContourWidth(piece) > 2_px &&
        run.IsLower(piece, 337_fx))
        run.PushRatio(ContourHeight(piece) + 1_px, ContourWidth(piece) + 1_px);
    else
        run.PushUndefined();
    if (!upperRight.SameContour(upperLeft) && !bottom.SameContour(upperLeft) && ContourHeight(piece) > 2_px &&
        run.IsLower(piece, 337_fx))
        run.PushRatio(piece.ExtentAlong(-45) + 1_px, piece.ExtentAlong(45) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bays from the left in the left side. Two low pieces of like length at the upper left and the upper right, apart
// from each other and from the bottom, are the first reading. The bay from above in a top that falls less than a pen
// to the right, in pens, and the holes of the bottom piece.
void RuleB1430(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -120);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), -120);
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto bottom = run.Extreme(90);
    if (const auto leftSide = Between(lowerLeft, upperLeft))
        run.PushCount(leftSide.ConcavityCount(0, 0_fx, Bend::Left));
    else
        run.PushUndefined();
    if (LieOnThreePieces(upperLeft, upperRight, bottom) && AreLikeLowPieces(run, upperLeft, upperRight))
        return run.FirstWins();
    const auto top = Between(upperLeft, upperRight);
    if (top && DeltaY(upperRight, upperLeft) < run.PenWidth())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushCount(ContourOf(bottom).HoleCountAll());
    run.PushPair(DistancesThenWeights);
}

// Module A's rules that take the same steps fill the other slots.
//
// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1425, RuleB1425, 11}, {1426, RuleB1426, 12}, {1427, RuleB1427, CFeatureCount(9).But(Font::Italic, 0)},
    {1428, RuleA3354, 11}, {1429, RuleA3355, 10}, {1430, RuleB1430, 10},
};

extern constexpr CDiffTable RulesB1425To1430 = Rows;

}  // namespace Draveth::Rules
