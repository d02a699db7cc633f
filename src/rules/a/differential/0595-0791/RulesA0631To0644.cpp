#include "rules/kit/DiffRun.h"
#include "rules/shared/LeftStrokeEdges.h"

namespace Draveth::Rules {

namespace {

/// Whether both ends of the left side are corners of their contour's box: the top left and the bottom left.
bool HasSquareLeftCorners(const CContourPixel& topLeft, const CContourPixel& bottomLeft) {
    const auto piece = ContourOf(topLeft);
    return DeltaY(topLeft, piece.ExtremePixel(-90)) == 0_fx && DeltaX(topLeft, piece.ExtremePixel(180)) == 0_fx &&
           DeltaY(piece.ExtremePixel(90), bottomLeft) == 0_fx && DeltaX(bottomLeft, piece.ExtremePixel(180)) == 0_fx;
}

/// The stroke that a ray from the left meets at a level: its first stretch of contour, up to where it leaves it.
CSingleContourPart StrokeFromLeft(const CDiffRun& run, CFixedNumber level) {
    return Between(run.HitFromLeft(level), run.ExitFromLeft(level));
}

/// Where the ink leans in a tall single piece: the centre of the top band against that of the middle, and the bays
/// of a stroke across the middle.
void PushLeanOfTallPiece(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect topBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx));
    const CImageRect middleBand =
        CImageRect::FromPoints(rect.LeftSide().PointAt(409_fx), rect.RightSide().PointAt(614_fx));
    run.PushRatio(DeltaX(run.InkCentre(topBand), run.InkCentre(middleBand)), run.Width() - 1_px);

    const bool isHeavy = run.IsBold() || (run.IsItalic() && run.PenWidth() > 5_px);
    const CFixedNumber level = isHeavy ? 409_fx : 358_fx;
    const auto stroke = StrokeFromLeft(run, level);
    run.PushNumber(stroke ? SideBays(stroke) / (run.Width() - 1_px) : Unmeasured);
}

}  // namespace

// The sag of the right side.
void RuleA631(CDiffRun& run) {
    run.PushNumber(SagRatio(run.Outline(-80, 80), run.Width()));
    run.PushPair(Weights);
}

// How straight the left side is, whether its ends are square corners, and where the corners of the left lie.
void RuleA633(CDiffRun& run) {
    const auto topLeft = run.Extreme(-120);
    const auto bottomLeft = run.Extreme(120);
    if (const auto leftSide = Between(bottomLeft, topLeft)) {
        run.PushFlag(leftSide.ChordDeviationNeg() == 0_fx);
        run.PushRatio(leftSide.ChordDeviationNeg(), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    if (topLeft.SameContour(bottomLeft))
        run.PushFlag(HasSquareLeftCorners(topLeft, bottomLeft));
    else
        run.PushUndefined();

    const CFixedNumber height = run.Height() - 1_px;
    const CFixedNumber width = run.Width() - 1_px;
    const auto top = run.Extreme(-95);
    const auto leftTop = run.Extreme(-175);
    run.PushRatio(DeltaY(leftTop, top), height);
    run.PushRatio(DeltaX(top, leftTop), width);
    run.PushRatio(DeltaY(run.Extreme(175), leftTop), height);
    const auto bottom = run.Extreme(100);
    const auto leftBottom = run.Extreme(170);
    run.PushRatio(DeltaY(leftBottom, bottom), height);
    run.PushRatio(DeltaX(bottom, leftBottom), width);
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkTop(leftTop), run.PenWidth());
}

// The bay and the tip of the stroke that a ray from the lower left meets, and the slant of the right side.
void RuleA634(CDiffRun& run) {
    const CFixedNumber width = run.Width() - 1_px;
    const auto stroke = StrokeFromLeft(run, 716_fx);
    run.PushNumber(BayRatio(stroke, 180, width));
    run.PushNumber(TipRatio(stroke, 180, width));
    run.PushRatio(DeltaX(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45)), width);
    run.PushPair(WeightsThenDistances);
}

// Whether a small top piece is detached. In a single piece more than ten pixels high: how the ink leans, and the
// bays of the middle stroke.
void RuleA635(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto upper = ContourOf(top);
    run.PushFlag(!top.SameContour(bottom) && ContourWidth(upper) >= 2_px && ContourHeight(upper) >= 2_px &&
                 run.IsLower(upper, 307_fx));
    if (top.SameContour(bottom) && run.Height() > 10_px)
        PushLeanOfTallPiece(run);
    else
        run.PushUndefined(2);
    run.PushPair(Weights);
}

// The sag of the right side.
void RuleA636(CDiffRun& run) {
    run.PushNumber(SagRatio(run.Outline(-90, 90), run.Width()));
    run.PushPair(DistancesThenWeights);
}

// The height of the upper right corner and a bay in the right side; outside italics the tip at the upper left, the
// descent and the level of the upper right end; in italics whether that tip is long; in bold a bay of the right side.
void RuleA637(CDiffRun& run) {
    const auto top = run.Extreme(-75);
    run.PushRatio(DeltaY(run.Extreme(run.TopHalf(), -5), top), run.Height());
    const auto rightSide = Between(top, run.Extreme(run.Rows(716_fx, 1024_fx), -5));
    if (rightSide) {
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.Width());
        run.PushNumber(OpeningRatio(rightSide, 0, run.Height()));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);

    const auto upperLeft = Between(run.Extreme(run.Rows(0_fx, 440_fx), 100), top);
    const bool isDeep = run.Height() > 1228_fx * run.LetterHeight();
    if (!run.IsItalic() && upperLeft) {
        run.PushNumber(TipRatio(upperLeft, 180, run.PenWidth()));
        run.PushRatio(Pixels(upperLeft.ConcavityOpening(180, Bend::Right)), run.PenWidth());
        run.PushNumber(isDeep ? (run.Descent() + 1_px) / run.PenWidth() : Unmeasured);
        run.PushRatio(run.FromInkTop(run.Extreme(run.Rows(0_fx, 512_fx), 5)), run.Height());
    } else {
        run.PushUndefined(4);
    }
    if (run.IsItalic() && upperLeft) {
        run.PushFlag(upperLeft.ConcavityDepth(180, Bend::Right) > run.LineScale());
        run.PushNumber(isDeep ? (run.Descent() + 1_px) / run.PenWidth() : Unmeasured);
    } else {
        run.PushUndefined(2);
    }
    run.PushNumber(rightSide && run.IsBold() ? BayRatio(rightSide, 180, run.Width()) : Unmeasured);
}

// The left side between two rays: its dents, its deepest place and how far that lies from the middle, and the bay of
// the inner edge. A left side without a tip, a short straight inner edge, or a long tip on the left are the first
// reading. Then the bay in a low top.
void RuleA638(CDiffRun& run) {
    if (!PushLeftStrokeEdgesOrSettle(run))
        return;

    const auto leftSide = run.Outline(120, -120);
    if (!run.IsItalic() && leftSide &&
        leftSide.ConcavityDepth(180, Bend::Right) > Max(run.PenWidth(), 440_fx * run.Width()) &&
        leftSide.HullDeviation(Bend::Right) < 102_fx * run.Width())
        return run.FirstWins();
    const auto top = Between(run.Extreme(-70), run.Extreme(run.Rows(0_fx, 337_fx), 70));
    const bool isLow = top && BoxHeight(top) < 512_fx * run.Height();
    run.PushNumber(isLow ? BayRatio(top, -90, run.Width()) : Unmeasured);
}

// How far the leftmost place lies from the middle, the sag and the bay of the left side, and the proportions.
void RuleA639(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-100);
    const auto topRight = run.Extreme(-80);
    const auto bottom = run.Extreme(100);
    const auto bottomRight = run.Extreme(80);
    run.PushRatio(run.FromMiddleRow(run.Extreme(180)), run.Height());
    const auto side = Between(topRight, bottomRight);
    run.PushNumber(SagRatio(side, run.Width()));
    run.PushNumber(OpeningRatio(side, 180, pen));
    run.PushNumber(BulgeRatio(Between(bottomRight, topRight), pen));
    run.PushRatio(DeltaX(topRight, bottomRight), pen);
    run.PushRatio(DeltaX(top, bottom), run.Width());
    run.PushRatio(run.Width(), run.Height());
    run.PushRatio(pen, run.Width());
    run.PushPair(Weights);
}

// A plain stem is the first reading.
void RuleA641(CDiffRun& run) {
    if (run.IsPlainStem(run.ContourAt(180)))
        return run.FirstWins();
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// A top piece with a single hole is the second reading; otherwise how the ink divides between the halves.
void RuleA642(CDiffRun& run) {
    if (run.ContourAt(-100).HoleCount(3_px) == 1)
        return run.SecondWins();
    const int ink = run.BlackPixelCount(run.ImageRect());
    const int lower = run.BlackPixelCount(run.BottomHalf());
    const int upper = run.BlackPixelCount(run.TopHalf());
    run.PushNumber(IntDivideToFixed(Abs(upper - lower), ink));
    run.PushPair(Weights);
}

// How high the top of the lower right corner lies.
void RuleA643(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto corner = run.Extreme(run.Region(665_fx, 512_fx, 1024_fx, 1024_fx), -70);
    run.PushNumber(corner ? run.FromInkBottom(corner) / run.Height() : Unmeasured);
}

// The slant of the right side, the opening of its inner edge, and the dents of the lower right stroke.
void RuleA644(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    run.PushRatio(DeltaX(run.Extreme(run.BottomHalf(), 30), run.Extreme(run.TopHalf(), -30)), pen);
    const auto lowerExit = run.ExitFromRight(870_fx);
    run.PushNumber(OpeningRatio(Between(lowerExit, run.ExitFromRight(153_fx)), 180, pen));
    run.PushNumber(DentRatio(Between(run.HitFromRight(870_fx), lowerExit), pen));
    run.PushPair(DistancesThenWeights + RasterPairDistance);
}

constexpr CDiffSlot Rows[] = {
    {631, RuleA631, 5},
    {632, DistancesThenWeights},
    {633, RuleA633, 16},
    {634, RuleA634, 10},
    {635, RuleA635, 7},
    {636, RuleA636, 8},
    {637, RuleA637, 14},
    {638, RuleA638, 13},
    {639, RuleA639, 12},
    {640, Weights},
    {641, RuleA641, 4, Sight::Blind},
    {642, RuleA642, 5},
    {643, RuleA643, 7},
    {644, RuleA644, 11},
};

extern constexpr CDiffTable RulesA0631To0644 = Rows;

}  // namespace Draveth::Rules
