#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA1684, RuleA1687, RuleA1690, RuleA1693, RuleA1697, RuleA1699, RuleA1706;
bool SettlesPiecesOverBodyOrMeasures(CDiffRun& run);
bool SettlesOnTopPieceOrMeasures(CDiffRun& run);

// How far the ink of the top half lies right of that of the bottom half, how the bays on the two sides of the first
// stroke met at mid-height differ, and the deepest notch in the top, in widths.
void RuleB691(CDiffRun& run) {
    const CImagePoint upperInk = run.InkCentre(run.TopHalf());
    const CImagePoint lowerInk = run.InkCentre(run.BottomHalf());
    run.PushRatio(DeltaX(upperInk, lowerInk), run.Width());
    const CImagePoint leftMiddle = run.ImageRect().LeftSide().PointAt(512_fx);
    const auto stroke = Between(run.Hit(leftMiddle, 0), run.Exit(leftMiddle, 0));
    if (stroke)
        run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto top = Between(run.Extreme(-135), run.Extreme(-45));
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Along the middle row: where the notch in the top of the stretch between its lower corners lies, and how far in the
// right corner lies against how far in the left one does.
void RuleB694(CDiffRun& run) {
    run.PushPair(WeightDifferences + OmnifontPairScore + Distances);
    const CImageRect rect = run.ImageRect();
    const CImageRect middleRow = RectBetween(rect.PointAtFraction(0_fx, 512_fx), rect.PointAtFraction(1024_fx, 512_fx));
    const auto rightEnd = run.Extreme(middleRow, 45);
    const auto leftEnd = run.Extreme(middleRow, 135);
    const auto stretch = Between(rightEnd, leftEnd);
    const CContourPixel notch = stretch ? stretch.ConcavityPixel(90, Bend::Right) : CContourPixel();
    if (notch) {
        run.PushRatio(FromLeft(rect, notch), run.Width());
        run.PushRatio(FromLeft(rect, rightEnd), FromRight(rect, leftEnd));
    } else {
        run.PushUndefined(2);
    }
}

// Two pieces above a tall one are the second reading; otherwise how far they reach down into it, the notch in a top
// of one piece, and how far the lower right lies right of the lower left: the opening of module A's 1704.
void RuleB695(CDiffRun& run) {
    SettlesPiecesOverBodyOrMeasures(run);
}

// Nothing for a very low image. The proportions; where a tall piece at the top makes the top wider than the bottom
// and the ink of the upper band a share of that of the lower band; a plain first stroke in a narrow enough image is
// the first reading, and a flat mark over a tall body the second: the opening of module A's 1707.
void RuleB697(CDiffRun& run) {
    if (SettlesOnTopPieceOrMeasures(run))
        return;
    run.PushPair(DistancesThenWeights);
}

// A bottom level with both lower corners of one piece is the first reading, a small piece well below the body of a
// character that reaches below the base line the second; otherwise the width of that piece, how low the bottom lies
// against the base line and the lower corners, and how far the image reaches below the base line, in pens.
void RuleB698(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect lowerBand = CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.RightSide().end);
    const auto lowerLeft = run.Extreme(lowerBand, 160);
    const auto lowerRight = run.Extreme(lowerBand, 20);
    const auto bottom = run.Extreme(90);
    const auto lowerTop = run.Extreme(run.BottomHalf(), -90);
    if (lowerTop.SameContour(bottom) && CPlace(bottom).Y() == CPlace(lowerLeft).Y() &&
        CPlace(bottom).Y() == CPlace(lowerRight).Y())
        return run.FirstWins();
    if (!lowerTop.SameContour(bottom)) {
        const CConnectedContour lowPiece = ContourOf(bottom);
        const CConnectedContour upperPiece = ContourOf(lowerTop);
        if (ContourHeight(lowPiece) > 3_px && ContourHeight(lowPiece) < 409_fx * run.Height() &&
            Abs(DeltaX(lowPiece.OuterRect().Center(), upperPiece.OuterRect().Center())) < ContourWidth(lowPiece) &&
            DeltaY(lowPiece.OuterRect().Center(), upperPiece.OuterRect().Center()) > ContourHeight(lowPiece) &&
            Pixels(rect.bottom - run.BaseRow()) > run.PenWidth())
            return run.SecondWins();
        run.PushRatio(BoxWidth(lowPiece), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(Pixels(CPlace(bottom).Y() - run.BaseRow()), run.Height());
    run.PushRatio(DeltaY(bottom, lowerLeft), run.Width());
    run.PushRatio(DeltaY(bottom, lowerRight), run.Width());
    run.PushPair(
        {OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight, ContourWeight, OmnifontDistance});
    run.PushRatio(Pixels(rect.bottom - run.BaseRow()), run.PenWidth());
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {685, RuleA1684, 7},
    {686, RuleA1687, 7},
    {687, {OmnifontDistance, OmnifontPairScore, RasterDistance, OmnifontPairScore}},
    {688, CPairBlock{OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance} + Weights},
    {689, RuleA1690, 6},
    {690, RuleA1693, 10},
    {691, RuleB691, 10},
    {692, RuleA1697, 6},
    {693, RuleA1699, 6},
    {694, RuleB694, 9},
    {695, RuleB695, 11},
    {696, RuleA1706, 6},
    {697, RuleB697, 10},
    {698, RuleB698, 11},
};

extern constexpr CDiffTable RulesB0685To0698 = Rows;

}  // namespace Draveth::Rules
