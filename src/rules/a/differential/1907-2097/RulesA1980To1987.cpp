#include "rules/shared/LeftRayStrokes.h"
#include "rules/shared/StackedPieces.h"

namespace Draveth::Rules {

// Where the top begins, and the proportions.
void RuleA1980(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkLeft(run.Extreme(-100)), run.Width());
    run.PushRatio(run.Height(), run.Width());
}

// A tip at the upper right, and how the contour runs from the top's left end.
void RuleA1981(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    if (const auto rightSide = Between(topRight, lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), pen);
    else
        run.PushUndefined();
    const auto topLeft = run.Extreme(run.TopHalf(), -100);
    const auto beforeTopLeft = topLeft.Prev(5);
    run.PushRatio(DeltaX(topLeft, beforeTopLeft), pen);
    run.PushPair(DistancesThenWeights);
}

// How low the top's right end lies, the height of the top piece, and how far right the top lies.
void RuleA1982(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkTop(run.Extreme(-15)), run.Height());
    run.PushRatio(ContourHeight(run.ContourAt(-90)), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(-77)), run.Width());
}

// Where the top begins, from the rectangle's side.
void RuleA1983(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-110)), run.Width());
}

// On a tall single piece: the sag of its upper left, a bay in its right side and the dents of its left. A small
// upright piece well above a tall one is the second reading.
void RuleA1984(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom) && IsSmallUprightPieceAboveTall(run, top, bottom, 1_px))
        return run.SecondWins();
    PushUpperRightOfTallPiece(run, top.SameContour(bottom));
    run.PushPair(DistancesThenWeights);
}

// The holes of a tall piece, how the strokes that two low rays from the left meet lie, and the tips of the lower one.
// A deep tip at the left of the upper stroke, not above the lower ray, is the second reading; a slim single piece
// without holes whose strokes have no such bays or notches is the first.
void RuleA1985(CDiffRun& run) {
    MeasureLeftRayStrokes(run, true);
}

// A notch in the top, how far left of the middle the top's left end lies, and the holes of its piece.
void RuleA1986(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto topRight = run.Extreme(-60);
    const auto topLeft = run.Extreme(-120);
    if (const auto top = Between(topLeft, topRight))
        run.PushRatio(top.MaxConcavityDepth(90), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(topLeft, run.Center()), pen);
    run.PushCount(ContourOf(topLeft).HoleCount(Max(pen, 3_px)));
    run.PushPair(Weights);
}

// How far the low band's top reaches right of where it begins.
void RuleA1987(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect lowBand = run.Rows(716_fx, 1024_fx);
    const auto topRight = run.Extreme(lowBand, -77);
    const auto topLeft = run.Extreme(lowBand, -100);
    run.PushRatio(DeltaX(topRight, topLeft), run.Height());
}

constexpr CDiffSlot Rows[] = {
    {1980, RuleA1980, 9},  {1981, RuleA1981, 9}, {1982, RuleA1982, 10}, {1983, RuleA1983, 8},
    {1984, RuleA1984, 10}, {1985, RuleA1985, 8}, {1986, RuleA1986, 7},  {1987, RuleA1987, 7},
};
extern constexpr CDiffTable RulesA1980To1987 = Rows;

}  // namespace Draveth::Rules
