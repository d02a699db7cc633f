#include "rules/a/differential/1602-1906/Blocks.h"
#include "rules/a/differential/1602-1906/RightSide.h"
#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// Where a small stroke met high on the left has its top, and where the single notch in a low top lies.
void RuleA1716(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    const CImagePoint leftHigh = rect.LeftSide().PointAt(307_fx);
    const auto stroke = Between(run.Hit(leftHigh, 0), run.Exit(leftHigh, 0));
    if (stroke && BoxWidth(stroke) < 563_fx * run.Width() && BoxHeight(stroke) < 512_fx * run.Height() &&
        Pixels(stroke.BoundingRect().top - (rect.top + 1)) < 102_fx * run.Height())
        run.PushRatio(Pixels(CPlace(stroke.ExtremePixel(-110)).X() - (rect.left + 1)), run.Width());
    else
        run.PushUndefined();

    const auto top = run.Outline(-150, -30);
    CContourPixel notch;
    bool isSingleNotch = false;
    if (top && BoxHeight(top) < 215_fx * run.Height() &&
        top.ConcavityCount(90, 307_fx * run.PenWidth(), Bend::Left) == 1) {
        isSingleNotch = true;
        notch = top.ConcavityPixel(90, Bend::Left);
    }
    if (isSingleNotch && notch)
        run.PushRatio(Pixels(CPlace(notch).X() - (rect.left + 1)), run.Width());
    else
        run.PushUndefined();
}

// The bay from the right in the left side.
void RuleA1717(CDiffRun& run) {
    const auto leftSide = run.Outline(120, -120);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How the lowest point of the left half lies against the far left of the lower half.
void RuleA1718(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 170);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 100);
    run.PushRatio(DeltaY(leftBottom, lowerLeft), run.Height() - 1_px);
    run.PushRatio(DeltaX(leftBottom, lowerLeft), run.Width() - 1_px);
    run.PushPair(Weights);
}

// How low the right half's lower left lies against the base line, the dent from the top to it, and the slant of the
// lower right corner.
void RuleA1719(CDiffRun& run) {
    const auto rightLowLeft = run.Extreme(run.RightHalf(), 150);
    const auto topBottom = run.Extreme(run.TopHalf(), 80);
    const auto stretch = Between(topBottom, rightLowLeft);
    run.PushRatio(Pixels(CPlace(rightLowLeft).Y() - run.BaseRow()), run.Height());
    if (stretch)
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    PushLowerRightSlant(run, run.Height(), run.Width());
    run.PushPair(Weights);
}

// The strokes that a ray down from a little left of the middle of the top crosses.
void RuleA1720(CDiffRun& run) {
    run.PushCount(run.RayCrossings(run.RayFromTop(460_fx)));
    run.PushPair(Weights);
}

// The deepest notch from below in the top half's bottom.
void RuleA1722(CDiffRun& run) {
    const auto upperBottom = Between(run.Extreme(run.TopHalf(), 60), run.Extreme(run.TopHalf(), 120));
    if (upperBottom)
        run.PushRatio(upperBottom.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The width of the bottom, the gap between the two left strokes and the notch between the tops of one piece, and
// which extremes lie on one piece. Module B's 708 goes on from it.
void RuleA1723(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -60);
    const auto rightTop = run.Extreme(run.RightHalf(), -95);
    const auto rightBottom = run.Extreme(run.RightHalf(), 45);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 135);
    run.PushRatio(DeltaX(rightBottom, leftBottom), run.Width() - 1_px);
    if (leftTop.Point() != rightTop.Point() && leftTop.SameContour(rightTop)) {
        const auto leftOfLeftTop = run.Extreme(run.LeftHalf(), -120);
        const auto behindBottom = run.Exit(CPlace(leftBottom), -45);
        const auto outer = Between(leftBottom, leftOfLeftTop);
        const auto inner = Between(leftTop, behindBottom);
        if (outer && inner)
            run.PushRatio(outer.DistanceTo(inner).LengthFixed(), run.PenWidthInRect(run.LeftHalf()));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (leftTop.Point() != rightTop.Point() && leftTop.SameContour(rightTop)) {
        const auto top = Between(leftTop, rightTop);
        run.PushRatio(top.MaxConcavityDepth(90), BoxHeight(top) + 1_px);
    } else {
        run.PushUndefined();
    }
    run.PushFlag(leftTop.SameContour(rightTop));
    run.PushFlag(leftTop.SameContour(leftBottom));
    run.PushFlag(rightTop.SameContour(rightBottom));
    run.PushPair(DistancesThenWeights);
}

// Except for an italic face, three pieces with a small one at the upper right and a lower left ending no higher than
// the lower right's are the second reading; otherwise the pieces longer than two pixels.
void RuleA1724(CDiffRun& run) {
    if (!run.IsItalic()) {
        const auto upperRight = run.Extreme(run.TopHalf(), -45);
        const auto lowerLeft = run.Extreme(run.LeftHalf(), 120);
        const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
        const CConnectedContour upperPiece = ContourOf(upperRight);
        const CConnectedContour leftPiece = ContourOf(lowerLeft);
        const CConnectedContour lowerPiece = ContourOf(lowerRight);
        if (!upperRight.SameContour(lowerLeft) && !upperRight.SameContour(lowerRight) &&
            !lowerRight.SameContour(lowerLeft) && ContourHeight(upperPiece) < 512_fx * ContourHeight(lowerPiece) &&
            DeltaY(leftPiece.ExtremePixel(90), lowerPiece.ExtremePixel(90)) < run.PenWidth())
            return run.SecondWins();
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// The dent from the top to the right half's lower left when the top lies well right, the slant of the lower right
// corner, the letter height, the span of the lower corners, how near a tall top comes to the lower right, and how
// far in from the left the upper left lies.
void RuleA1725(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto rightLowLeft = run.Extreme(run.RightHalf(), 150);
    const auto topBottom = run.Extreme(run.TopHalf(), 80);
    const auto stretch = Between(topBottom, rightLowLeft);
    if (stretch && Pixels(CPlace(topBottom).X() - rect.left) > 563_fx * run.Width())
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    PushLowerRightSlant(run, run.Height(), run.Width());
    run.PushRatio(run.LetterHeight(), run.Height());
    run.PushPair(DistancesThenWeights);

    const auto lowLeft = run.Extreme(run.BottomHalf(), 170);
    const auto rightLow = run.Extreme(run.RightHalf(), 100);
    run.PushRatio(Distance(lowLeft, rightLow), run.Width());
    const auto top = run.Outline(-110, -70);
    if (top && BoxHeight(top) > 583_fx * run.Height())
        run.PushRatio(top.DistanceToPoint(CPlace(run.Extreme(35))), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(run.Extreme(-130)).X() - (rect.left + 1)), run.Width());
}

// How far in from the right the right side's upper half reaches left, and the height of a low top piece.
void RuleA1726(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    PushUpperRightReach(run);
    const CConnectedContour topPiece = run.ContourAt(-30);
    if (ContourHeight(topPiece) < 768_fx * run.Height())
        run.PushRatio(ContourHeight(topPiece), run.Height());
    else
        run.PushUndefined();
}

// The notch in the top, and where a tall hole of a piece that takes the whole height begins, in pens.
void RuleA1727(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const CImageRect rect = run.ImageRect();
    const auto top = run.Outline(-120, -70);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const CConnectedContour piece = run.ContourAt(-90);
    const CConnectedContour hole = piece.LargestChildContourInRect(piece.BoundingRect());
    if (ContourHeight(piece) > 921_fx * run.Height() && hole && ContourHeight(hole) > 358_fx * run.Height())
        run.PushRatio(Pixels(CPlace(hole.ExtremePixel(-90)).Y() - (rect.top + 1)), run.PenWidth());
    else
        run.PushUndefined();
}

// How far in from the right the lower right lies, and how high the lower left lies.
void RuleA1728(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(70)).X()), run.Width());
    run.PushRatio(Pixels(rect.bottom - CPlace(run.Extreme(175)).Y()), run.Width());
}

// The dent of the left side from the bottom up, and how low the bottom lies against the base line.
void RuleA1729(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto leftSide = Between(run.Extreme(90), run.Hit(rect.LeftSide().PointAt(614_fx), 0));
    if (leftSide)
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(CPlace(run.Extreme(90)).Y() - run.BaseRow()), run.Height());
    run.PushPair(Weights);
}

// The notch and the dent between the top and the right half's lower left, and the slant of the lower right corner;
// a deep notch over a single lower right corner is the second reading.
void RuleA1730(CDiffRun& run) {
    const auto rightLowLeft = run.Extreme(run.RightHalf(), 150);
    const auto topBottom = run.Extreme(run.TopHalf(), 80);
    const auto stretch = Between(topBottom, rightLowLeft);
    if (stretch)
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    if (stretch)
        run.PushRatio(stretch.HullDeviation(Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto lowRight = run.Extreme(run.BottomHalf(), 10);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    run.PushRatio(DeltaY(rightBottom, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowRight, rightBottom), run.Width() - 1_px);
    // Never false, `DeltaX(lowRight, rightBottom) == 0_fx`: on one row each extreme lies in the other's half too, and
    // each search would have taken the other had it lain further right.
    if (stretch && stretch.ConcavityDepth(-90, Bend::Left) > 1_px && DeltaY(rightBottom, lowRight) == 0_fx &&
        DeltaX(lowRight, rightBottom) == 0_fx)
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {1716, RuleA1716, 9},  {1717, RuleA1717, 5},
    {1718, RuleA1718, 6},  {1719, RuleA1719, 8},
    {1720, RuleA1720, 5},  {1721, DistancesThenOwnRaster},
    {1722, RuleA1722, 5},  {1723, RuleA1723, 13},
    {1724, RuleA1724, 5},  {1725, RuleA1725, 14},
    {1726, RuleA1726, 7},  {1727, RuleA1727, 7},
    {1728, RuleA1728, 7},  {1729, RuleA1729, 6},
    {1730, RuleA1730, 11}, {1731, WeightDifferences + OmnifontPairScore + Distances},
};

extern constexpr CDiffTable RulesA1716To1731 = Rows;

}  // namespace Draveth::Rules
