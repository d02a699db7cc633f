#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

/// Bays in the left side, and how far the piece above the bottom middle lies from it in pens; a piece round the
/// centre, met from above and from below by rays through the middle, is the first reading. True when it has decided.
bool PushLeftBaysOrSettleByCentre(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(135), run.Extreme(-135));
    run.PushNumber(ConcavityRatio(leftSide, 0, run.Width() - 1_px));
    const CImageLine up = run.RayFromBottom(512_fx);
    const auto lowIn = run.Hit(up);
    const auto lowOut = run.Exit(up);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (lowIn && lowOut && !lowIn.SameContour(lowOut) && leftSide)
        run.PushRatio(leftSide.DistanceToContourOf(ContourOf(lowOut)).LengthFixed(), run.PenWidth());
    else
        run.PushUndefined();
    const CImageLine down = run.RayFromTop(512_fx);
    const auto highIn = run.Hit(down);
    const auto highOut = run.Exit(down);
    // Never false past the first: a ray that meets ink leaves it, the frame keeping paper round the ink, and the rays
    // up and down the middle run in one column, so both meet ink or neither.
    if (lowIn && lowOut && highIn && highOut && !highIn.SameContour(highOut) && !lowIn.SameContour(lowOut) &&
        lowOut.SameContour(highOut) && DeltaY(run.Center(), highOut) > 512_fx * run.PenWidth() &&
        DeltaY(lowOut, run.Center()) > 512_fx * run.PenWidth()) {
        run.FirstWins();
        return true;
    }
    return false;
}

// Bays in the left side, and how far the piece above the bottom middle lies from it in pens; a piece round the
// centre, met from above and from below by rays through the middle, is the first reading.
void RuleA1274(CDiffRun& run) {
    if (!PushLeftBaysOrSettleByCentre(run))
        run.PushPair(DistancesThenWeights);
}

// A bay in a narrow right side, and in pens a tip in it pointing down to the left.
void RuleA1275(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (rightSide && BoxWidth(rightSide) < 512_fx * run.Width()) {
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
        run.PushRatio(rightSide.ConcavityDepth(150, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

namespace {

/// What the holes of the upper piece and a deep bay in its right side say of a piece a little above its centre.
struct CUpperPiece {
    CConnectedContour contour;
    CConnectedContour upperHole;
    CConnectedContour lowerHole;
    CSingleContourPart rightSide;
    bool isDeep;
};

/// The stretch below the bay of the right side: its dents, a tip in it and the height of its right above the bottom.
/// A hole high in the upper piece, right of the bay and above the centre, is the second reading. True when the rule
/// has decided.
bool PushBelowBay(CDiffRun& run, const CUpperPiece& upper, const CSingleContourPart& belowBay) {
    run.PushRatio(belowBay.HullDeviation(Bend::Right), run.PenWidth());
    run.PushRatio(belowBay.ConcavityDepth(180, Bend::Right), run.Width() - 1_px);
    run.PushRatio(run.FromInkBottom(belowBay.ExtremePixel(-10)), run.Height());
    if (upper.upperHole && ContourHeight(upper.upperHole) > 2_px) {
        const CImagePoint holeCentre = upper.upperHole.BoundingRect().Center();
        if (run.Center().y > holeCentre.y && holeCentre.x > CPlace(upper.rightSide.ExtremePixel(180)).X() &&
            upper.rightSide.ConcavityDepth(-90, Bend::Left) <= 2048_fx && upper.contour.HoleCount(1024_fx) == 1) {
            run.SecondWins();
            return true;
        }
    }
    return false;
}

/// Where the middle of the gap between the right side and the hole of the piece on the right lies below the top, for
/// a piece with one hole and a narrow right side.
void PushGapLevel(CDiffRun& run) {
    const CConnectedContour piece = ContourOf(run.Extreme(50));
    const auto hole = piece.LargestChildContourInRect(run.Region(102_fx, 102_fx, 921_fx, 921_fx));
    const auto rightSide = Between(run.Extreme(-50), run.Extreme(50));
    if (piece.HoleCount(2048_fx) == 1 && hole && ContourHeight(hole) > 153_fx * run.Height() && rightSide &&
        BoxWidth(rightSide) < 563_fx * run.Width())
        run.PushRatio(run.FromInkTop(rightSide.DistanceToContourOf(hole).InterpolatePoint(512_fx)), run.Height());
    else
        run.PushUndefined();
}

}  // namespace

// Holes in the upper piece and a deep bay in the right side, which may settle the pair; the stretch below the bay and
// the dents of the right side; in bold type the height against the letter height and the level of a gap.
void RuleA1276(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -45);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto lowLeft = run.Exit(lowerRight, -135);
    CUpperPiece upper{ContourOf(upperRight), {}, {}, Between(upperRight, lowerRight), false};
    const CImageRect box = upper.contour.BoundingRect();
    upper.upperHole = upper.contour.LargestChildContourInRect(box.TopHalf());
    upper.lowerHole = upper.contour.LargestChildContourInRect(box.BottomHalf());
    const auto belowBay = Between(lowLeft, lowerRight);
    upper.isDeep = upper.rightSide && upper.rightSide.ConcavityDepth(180, Bend::Left) > 409_fx * run.Width();

    if (run.IsBold())
        run.PushRatio(run.Height() - 1_px, run.LetterHeight());
    if (!upper.upperHole && upper.lowerHole && upper.isDeep && upper.contour.HoleCount(0_fx) == 1)
        return run.FirstWins();
    if (upper.isDeep && belowBay) {
        if (PushBelowBay(run, upper, belowBay))
            return;
    } else {
        run.PushUndefined(3);
    }
    if (upper.rightSide && upper.rightSide.ConcavityDepth(180, Bend::Left) < Max(2048_fx, 512_fx * run.PenWidth()) &&
        upper.contour.HoleCount(2048_fx) == 2)
        run.PushRatio(upper.rightSide.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (run.IsBold()) {
        run.PushPair(WeightsThenDistances);
        PushGapLevel(run);
    } else {
        run.PushPair(Weights);
        run.PushUndefined();
    }
}

// The dents of the left side, between the lower and the upper left.
void RuleA1277(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto leftSide = Between(run.Extreme(150), run.Extreme(-150));
    run.PushNumber(leftSide ? leftSide.HullDeviation(Bend::Right) / run.Width() : Unmeasured);
}

// How far right of the left the top lies.
void RuleA1278(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(-87)), run.Width());
}

// The holes of the top piece but in bold and italic type, and the slant from the top to the left of the top half.
void RuleA1279(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const CConnectedContour topPiece = ContourOf(top);
    if (!run.IsBold() && !run.IsItalic())
        run.PushCount(topPiece.HoleCount(3072_fx));
    const auto left = run.Extreme(run.TopHalf(), -170);
    run.PushRatio(DeltaY(left, top), run.Height());
    run.PushRatio(DeltaX(top, left), run.Width());
    run.PushPair(ScoreDistancesWeights);
}

// The holes of the top piece but in bold type, and the dents from the top to the upper left.
void RuleA1281(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const CConnectedContour topPiece = ContourOf(top);
    if (!run.IsBold())
        run.PushCount(topPiece.HoleCount(3072_fx));
    const auto upperLeft = Between(top, run.Extreme(run.TopHalf(), -135));
    run.PushNumber(upperLeft ? upperLeft.HullDeviation(Bend::Right) / run.Width() : Unmeasured);
    run.PushPair(DistancesThenWeights);
}

// But in italics the number of pieces; the bays of the bottom, the left side and the top; in italics the offsets of
// the lower left.
void RuleA1282(CDiffRun& run) {
    const int pieces = run.CountContours(2048_fx);
    if (!run.IsItalic())
        run.PushCount(pieces);
    const auto bottom = Between(run.Extreme(run.RightHalf(), 45), run.Extreme(run.LeftHalf(), 135));
    run.PushNumber(ConcavityRatio(bottom, -90, run.Height()));
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushNumber(ConcavityRatio(Between(leftBottom, leftTop), 180, run.Height()));
    const auto top = Between(run.Extreme(run.LeftHalf(), -135), run.Extreme(run.RightHalf(), -45));
    run.PushNumber(ConcavityRatio(top, 90, run.Height()));
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    if (run.IsItalic()) {
        run.PushRatio(DeltaX(leftBottom, bottomLeft), run.Height());
        run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Height());
    }
    run.PushPair(RasterFirstThenWeights);
}

// How far right of the left the lower left lies, and a bay from the right of the right strip to it.
void RuleA1283(CDiffRun& run) {
    run.PushPair(CPairBlock{RasterDistance, ContourDistance} + OwnRasterWeights);
    const auto lowerLeft = run.Extreme(110);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    const auto right = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), 70);
    run.PushNumber(BayRatio(Between(right, lowerLeft), -90, run.Height()));
}

constexpr CDiffSlot Rows[] = {
    {1274, RuleA1274, 9},
    {1275, RuleA1275, 9},
    {1276, RuleA1276, CFeatureCount(9).But(Font::Bold, 13)},
    {1277, RuleA1277, 8},
    {1278, RuleA1278, 8},
    {1279, RuleA1279, CFeatureCount(10).But(Font::Bold, 9).But(Font::Italic, 9)},
    {1280, ScoreDistancesWeights},
    {1281, RuleA1281, CFeatureCount(9).But(Font::Bold, 8)},
    {1282, RuleA1282, CFeatureCount(11).But(Font::Italic, 12)},
    {1283, RuleA1283, 8},
};

extern constexpr CDiffTable RulesA1274To1283 = Rows;

}  // namespace Draveth::Rules
