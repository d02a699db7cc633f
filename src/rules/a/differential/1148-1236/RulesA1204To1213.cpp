#include "rules/a/differential/1148-1236/Blocks.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

void PushLeftSideBends(CDiffRun& run, const CConnectedContour& piece);

namespace {

/// How far a piece's top lies below another's bottom.
CFixedNumber DropBelow(const CConnectedContour& lower, const CConnectedContour& upper) {
    return DeltaY(lower.ExtremePixel(-90), upper.ExtremePixel(90));
}

/// Whether the top is a small piece of its own, as tall as half its width, wholly above a tall bottom piece, and the
/// two are the only ones.
bool IsSmallPieceOverTallOne(const CDiffRun& run, const CContourPixel& top, const CContourPixel& bottom) {
    if (top.SameContour(bottom))
        return false;
    const auto upper = ContourOf(top);
    const auto lower = ContourOf(bottom);
    return DropBelow(lower, upper) > 0_fx && run.IsLower(upper, 307_fx) && run.IsTaller(lower, 614_fx) &&
           run.CountContours(1_px) == 2 && ContourHeight(upper) > 512_fx * ContourWidth(upper);
}

/// Two upper pieces and a body, each found by an extreme pixel.
struct CMarksAndBody {
    CContourPixel right;
    CContourPixel left;
    CContourPixel body;
    CConnectedContour rightMark;
    CConnectedContour leftMark;
    CConnectedContour bodyPiece;
};

/// Whether two small pieces of like length lie wholly above a tall third, and there are just three.
bool AreTwoMarksOverBody(const CDiffRun& run, const CMarksAndBody& marks, int pieces) {
    if (marks.right.SameContour(marks.left) || marks.right.SameContour(marks.body) ||
        marks.left.SameContour(marks.body) || pieces != 3)
        return false;
    if (!run.IsLower(marks.rightMark, 307_fx) || !run.IsLower(marks.leftMark, 307_fx) ||
        !run.IsTaller(marks.bodyPiece, 614_fx))
        return false;
    const int rightLength = marks.rightMark.Length();
    const int leftLength = marks.leftMark.Length();
    return Pixels(Abs(rightLength - leftLength)) < 512_fx * Pixels(Min(rightLength, leftLength)) &&
           DropBelow(marks.bodyPiece, marks.rightMark) > 0_fx && DropBelow(marks.bodyPiece, marks.leftMark) > 0_fx;
}

/// The lean of a piece apart from the bottom, and how its left side swells and sinks.
void PushLeftPiece(CDiffRun& run, const CConnectedContour& piece) {
    run.PushRatio(DeltaX(piece.ExtremePixel(90), piece.ExtremePixel(-90)), ContourHeight(piece));
    PushLeftSideBends(run, piece);
}

}  // namespace

/// How far the left side of a piece swells and sinks, against its height.
void PushLeftSideBends(CDiffRun& run, const CConnectedContour& piece) {
    const auto leftSide = BetweenExtremes(piece, 100, -100);
    if (leftSide) {
        const CFixedNumber height = BoxHeight(leftSide);
        run.PushRatio(leftSide.ChordDeviationNeg(), height);
        run.PushRatio(leftSide.ChordDeviationPos(), height);
    } else {
        run.PushUndefined(2);
    }
}

// A small piece over a tall one is the second reading; otherwise a shallow bay in the right of a single piece.
void RuleA1205(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (IsSmallPieceOverTallOne(run, top, bottom))
        return run.SecondWins();
    CFixedNumber shallowBay = Unmeasured;
    if (top.SameContour(bottom)) {
        if (const auto rightSide = Between(top, run.Extreme(run.TopHalf(), 10))) {
            const CFixedNumber depth = rightSide.ConcavityDepth(180, Bend::Left);
            if (depth < 512_fx * run.Width())
                shallowBay = depth / (run.Width() - 1_px);
        }
    }
    run.PushNumber(shallowBay);
    run.PushPair(WeightsThenRasterComparison);
}

// In a single piece, the bays on both sides of the top, in pens.
void RuleA1206(CDiffRun& run) {
    if (run.Extreme(-90).SameContour(run.Extreme(90))) {
        const auto top = Between(run.Extreme(run.TopHalf(), -175), run.Extreme(run.TopHalf(), -5));
        run.PushNumber(top ? SideBays(top) / run.PenWidth() : Unmeasured);
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// The lean and the left side of an upper right piece apart from the bottom, or the dents of a single piece's upper
// left. Classifiers that agree on every distance settle the pair.
void RuleA1208(CDiffRun& run) {
    const auto upperRight = run.Extreme(-60);
    const auto bottom = run.Extreme(90);
    const bool isOnePiece = upperRight.SameContour(bottom);
    if (!isOnePiece)
        PushLeftPiece(run, ContourOf(upperRight));
    else
        run.PushUndefined(3);
    if (isOnePiece) {
        const auto upperLeft = Between(run.Extreme(-135), run.Extreme(run.TopHalf(), 45));
        run.PushNumber(upperLeft ? upperLeft.HullDeviation(Bend::Right) / run.PenWidth() : Unmeasured);
    } else {
        run.PushUndefined();
    }

    if (run.DecideByDistances())
        return;
    run.PushPair(Weights);
}

// Two marks over a body are the second reading. Printer type says nothing. Otherwise a bay in the right side, the
// number of pieces and the slant of the lower right.
void RuleA1209(CDiffRun& run) {
    if (run.IsPrinter())
        return run.NoScore();
    CMarksAndBody marks;
    marks.right = run.Extreme(run.RightHalf(), -60);
    marks.left = run.Extreme(run.LeftHalf(), -120);
    const int pieces = run.CountContours(1_px);
    const auto rightOfTop = run.Extreme(run.TopHalf(), -45);
    const auto rightOfBottom = run.Extreme(run.BottomHalf(), 45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const auto right = run.Extreme(run.RightHalf(), 80);
    marks.body = right;
    marks.rightMark = ContourOf(marks.right);
    marks.leftMark = ContourOf(marks.left);
    marks.bodyPiece = ContourOf(right);
    if (AreTwoMarksOverBody(run, marks, pieces))
        return run.SecondWins();
    run.PushNumber(BayRatio(Between(rightOfTop, rightOfBottom), 180, run.Width() - 1_px));
    run.PushCount(pieces);
    run.PushRatio(DeltaY(right, lowerRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(lowerRight, right), run.Width() - 1_px);
    run.PushPair(Weights);
}

// The bays of the right and of the left side seen from the right, in pens.
void RuleA1210(CDiffRun& run) {
    const auto rightSide = Between(run.Extreme(run.TopHalf(), -20), run.Extreme(run.BottomHalf(), 20));
    run.PushNumber(rightSide ? rightSide.MaxConcavityDepth(0) / run.PenWidth() : Unmeasured);
    const auto leftSide = Between(run.Extreme(run.BottomHalf(), 170), run.Extreme(run.TopHalf(), -170));
    run.PushNumber(leftSide ? leftSide.MaxConcavityDepth(0) / run.PenWidth() : Unmeasured);
    run.PushPair(WeightsThenOmnifontTwice);
}

// The dents and the direction of the top and of the bottom, and the holes of a piece that fills the character.
void RuleA1211(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    const auto upperLeft = run.Extreme(run.TopHalf(), -120);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 30);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 120);
    if (const auto top = Between(upperLeft, upperRight)) {
        run.PushRatio(top.HullDeviation(Bend::Right), run.PenWidth());
        run.PushCount(Direction(upperLeft, upperRight));
    } else {
        run.PushUndefined(2);
    }
    if (const auto bottom = Between(lowerRight, lowerLeft)) {
        run.PushRatio(bottom.HullDeviation(Bend::Right), run.PenWidth());
        run.PushCount(Direction(lowerRight, lowerLeft));
    } else {
        run.PushUndefined(2);
    }
    const auto piece = run.ContourAt(180);
    if (run.IsTaller(piece, 870_fx) && ContourWidth(piece) > 870_fx * run.Width())
        run.PushCount(piece.HoleCount(5_px));
    else
        run.PushUndefined();
    run.PushPair(Weights + CPairBlock{RasterDistance, ContourDistance, OmnifontDistance});
}

// How far the upper left piece lies from the upper left corner, in pens.
void RuleA1212(CDiffRun& run) {
    run.PushPair(WeightsThenRasterFirst);
    run.PushRatio(run.ContourAt(-130).DistanceToPoint(run.PointAt(0_fx, 0_fx)), run.PenWidth());
}

constexpr CDiffSlot Rows[] = {
    {1204, OwnRasterWeightsThenDistances},
    {1205, RuleA1205, 8},
    {1206, RuleA1206, 5},
    {1207, WeightsThenOmnifontTwice},
    {1208, RuleA1208, 8},
    {1209, RuleA1209, CFeatureCount(8).But(Font::Printer, 0)},
    {1210, RuleA1210, 9},
    {1211, RuleA1211, 12},
    {1212, RuleA1212, 8},
    {1213, {OmnifontPairScore, OmnifontWeight, RasterWeight, RasterDistance, OmnifontDistance}},
};

extern constexpr CDiffTable RulesA1204To1213 = Rows;

}  // namespace Draveth::Rules
