#include <algorithm>

#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// A tip in the left side, between the lower and the upper left.
void RuleA1267(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(TipRatio(Between(run.Extreme(150), run.Extreme(-150)), 180, run.Width()));
}

// A tip in the right side, between the upper and the lower right.
void RuleA1268(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushNumber(TipRatio(Between(run.Extreme(-30), run.Extreme(55)), 0, run.Width()));
}

// Two tips facing each other low in the image, in pens, and how far apart, how wide and how alike they are; tips
// far apart in height are the first reading.
void RuleA1269(CDiffRun& run) {
    run.PushPair({OmnifontPairScore, RasterDistance, ContourDistance, FirstContourWeight, SecondContourWeight});
    const auto leftSide = Between(run.HitFromLeft(870_fx), run.HitFromLeft(614_fx));
    const auto lowRight = run.Extreme(run.Region(0_fx, 819_fx, 716_fx, 1024_fx), -10);
    const auto midRight = run.Extreme(run.Region(0_fx, 409_fx, 716_fx, 716_fx), 15);
    const auto rightSide = Between(midRight, lowRight);
    if (!leftSide || !rightSide)
        return run.PushUndefined(6);
    run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    const auto leftTip = leftSide.ConcavityPixel(-180, Bend::Right);
    const auto rightTip = rightSide.ConcavityPixel(0, Bend::Right);
    const int leftOpening = leftSide.MaxConcavityOpening(-180);
    const int rightOpening = rightSide.MaxConcavityOpening(0);
    run.PushFlag(rightSide.ConcavityCount(0, 716_fx, Bend::Right) > 1);
    if (rightTip && leftTip && leftOpening > 0 && rightOpening > 0) {
        const CFixedNumber wider = Pixels(std::max(leftOpening, rightOpening));
        run.PushRatio(Abs(DeltaY(leftTip, rightTip)), wider);
        run.PushRatio(Pixels(std::min(leftOpening, rightOpening)), wider);
        run.PushRatio(DeltaX(rightTip, leftTip), run.PenWidth());
        if (Abs(DeltaY(leftTip, rightTip)) > 1331_fx * wider)
            return run.FirstWins();
    } else {
        run.PushUndefined(3);
    }
}

// How much deeper a tip inside the left stroke is than one outside it, between rays from the left at 307/1024 and
// 716/1024 of the height; no tip outside is the first reading. Then a tip outside up to the top, in pens.
void RuleA1270(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageLine high = run.RayFromLeft(307_fx);
    const CImageLine low = run.RayFromLeft(716_fx);
    const auto inside = Between(run.Exit(high), run.Exit(low));
    const auto lowIn = run.Hit(low);
    const auto outside = Between(lowIn, run.Hit(high));
    if (inside && outside) {
        const CFixedNumber outerTip = Max(outside.ConcavityDepth(180, Bend::Right), 1024_fx);
        run.PushFlag(inside.ConcavityDepth(0, Bend::Right) / outerTip > 3072_fx);
        run.PushFlag(outside.ConcavityDepth(180, Bend::Right) == 0_px);
        if (outside.ConcavityDepth(180, Bend::Right) == 0_px)
            return run.FirstWins();
    } else {
        run.PushUndefined(2);
    }
    run.PushNumber(TipRatio(Between(lowIn, run.Extreme(-70)), 180, run.PenWidth()));
}

namespace {

/// A piece inside a hole of the piece under the top: its dents, how far it lies from that piece, and a tip in its
/// left side; a straight one of nearly the full height is the second reading. True when the rule has decided.
bool PushInnerPiece(CDiffRun& run, const CConnectedContour& outer, const CContourPixel& inner) {
    const CConnectedContour piece = ContourOf(inner);
    run.PushRatio(piece.HullDeviation(), run.Width());
    run.PushRatio(outer.DistanceToWholeContour(piece).LengthFixed(), run.PenWidth());
    const auto leftSide = Between(piece.ExtremePixel(70), piece.ExtremePixel(-70));
    run.PushNumber(TipRatio(leftSide, 180, run.PenWidth()));
    if (!leftSide)
        return false;
    const CImageRect box = piece.BoundingRect();
    if (leftSide.HullDeviation(Bend::Right, 1331_fx) / run.Width() == 0_px &&
        ContourHeight(piece) > 512_fx * run.Height() &&
        Pixels(box.top - run.ImageRect().top - 1) < 1536_fx * run.PenWidth() &&
        Pixels(run.ImageRect().bottom - 1 - box.bottom) < 1536_fx * run.PenWidth()) {
        run.SecondWins();
        return true;
    }
    return false;
}

}  // namespace

// Under a piece with a hole: the dents from it to the bottom, and a piece inside, which may settle the pair; then
// but in printer type how far the bottom lies below the lower right, and how the ink of the halves compares.
void RuleA1271(CDiffRun& run) {
    const auto top = run.HitFromTop(665_fx);
    if (top && ContourOf(top).HasHoleLargerThan(204_fx * run.Height())) {
        const CConnectedContour outer = ContourOf(top);
        const auto down = Between(top, run.HitFromBottom(512_fx));
        run.PushNumber(down ? down.HullDeviation(Bend::Right) / run.Width() : Unmeasured);
        const auto inner = run.ExitFromLeft(512_fx);
        if (inner && !inner.SameContour(top)) {
            if (PushInnerPiece(run, outer, inner))
                return;
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(4);
    }
    if (!run.IsPrinter()) {
        const CImagePoint lowOnLeft = run.ImageRect().LeftSide().PointAt(614_fx);
        const auto lowerRight = run.Extreme(CImageRect::FromPoints(lowOnLeft, run.ImageRect().BottomRight()), 10);
        run.PushRatio(DeltaY(run.Extreme(80), lowerRight), run.Width());
        const int topInk = run.BlackPixelCount(run.TopHalf());
        const int bottomInk = run.BlackPixelCount(run.BottomHalf());
        run.PushNumber(bottomInk > 0 ? IntDivideToFixed(topInk, bottomInk) : Unmeasured);
    }
    run.PushPair(DistancesThenWeights);
}

namespace {

/// The dents and the opening of the right wall of the piece under the top, from the height of its upper right down
/// to the middle of its lower half; deep dents with a deep bay in its right side are the first reading. True when the
/// rule has decided.
bool PushRightWall(CDiffRun& run, const CConnectedContour& piece) {
    const auto upperRight = piece.ExtremePixel(-60);
    const auto rightSide = Between(piece.ExtremePixel(60), upperRight);
    if (!rightSide) {
        run.PushUndefined(2);
        return false;
    }
    const int lowMiddle = piece.OuterRect().BottomHalf().Center().y;
    const int right = run.ImageRect().right;
    const auto wall = Between(run.Hit(CImagePoint::Make(right, upperRight.Y()), 180),
                              run.Hit(CImagePoint::Make(right, lowMiddle), 180));
    if (!wall) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(wall.HullDeviation(Bend::Right, 1024_fx), run.PenWidth());
    run.PushRatio(Pixels(wall.ConcavityOpening(0, Bend::Right)), run.Height());
    if (wall.HullDeviation(Bend::Right) > 819_fx * run.PenWidth() &&
        rightSide.MaxConcavityDepth(180) > 819_fx * run.PenWidth()) {
        run.FirstWins();
        return true;
    }
    return false;
}

}  // namespace

// Whether the top piece has a hole, and the right wall of a piece under it, which may settle the pair.
void RuleA1272(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    run.PushFlag(ContourOf(top).HasHoleLargerThan(204_fx * run.Height()));
    const auto under = run.ExitFromTop(512_fx);
    if (under && !under.SameContour(top)) {
        if (PushRightWall(run, ContourOf(under)))
            return;
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(ScoreDistancesWeights);
}

// A bay in the lower left and how far it swells, and the slant of the lower left corner.
void RuleA1273(CDiffRun& run) {
    const CFixedNumber innerWidth = run.Width() - 1_px;
    const CFixedNumber innerHeight = run.Height() - 1_px;
    const auto lowerLeft = Between(run.Extreme(run.BottomHalf(), 45), run.Extreme(run.LeftHalf(), 135));
    run.PushNumber(BayRatio(lowerLeft, -90, innerHeight));
    run.PushNumber(BulgeRatio(lowerLeft, innerWidth));
    const auto bottomLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaX(leftBottom, bottomLeft), innerWidth);
    run.PushRatio(DeltaY(leftBottom, bottomLeft), innerHeight);
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1267, RuleA1267, 5},
    {1268, RuleA1268, 5},
    {1269, RuleA1269, 11},
    {1270, RuleA1270, 10},
    {1271, RuleA1271, CFeatureCount(13).But(Font::Printer, 11)},
    {1272, RuleA1272, 10},
    {1273, RuleA1273, 8},
};

extern constexpr CDiffTable RulesA1267To1273 = Rows;

}  // namespace Draveth::Rules
