#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The raster and contour distances, the omnifont distance, the pair score, and each reading's omnifont weight.
constexpr CPairBlock DistancesScoreOwnOmnifont = {RasterDistance,    ContourDistance,     OmnifontDistance,
                                                  OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight};

/// How far a point lies below the middle row, the half taken as the frame takes it.
CFixedNumber BelowMiddle(const CImageRect& rect, CPlace place) {
    return Pixels(place.Y() - (rect.top + rect.bottom) / 2);
}

/// Whether a direction lies in the arc from -70 to -21 degrees.
bool PointsUpAndRight(int direction) {
    return ((direction + 70) % 360 + 360) % 360 <= 49;
}

}  // namespace

// The upper left and upper right corners against the tops of their sides, the bay between the lower ends of the top
// half, and the heights and bays of the upper and lower sides.
void RuleA2233(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect upperHalf = rect.TopHalf();
    const auto upperLeft = run.Extreme(upperHalf, -170);
    const auto leftTop = run.Extreme(run.Columns(0_fx, 768_fx), -100);
    const auto upperRight = run.Extreme(upperHalf, -10);
    const auto rightTop = run.Extreme(rect.RightHalf(), -80);
    const auto rightEnd = run.Extreme(upperHalf, 80);
    const auto leftEnd = run.Extreme(upperHalf, 100);
    const auto upperBottom = Between(rightEnd, leftEnd);
    const CImageRect upperPart = run.Rows(0_fx, 563_fx);
    const auto upperLeftSide = run.Extreme(upperPart, -175);
    const auto upperRightSide = run.Extreme(upperPart, -5);
    const auto upperSide = Between(upperLeftSide, upperRightSide);
    const CImageRect lowerPart = run.Rows(665_fx, 1024_fx);
    const auto lowerLeftSide = run.Extreme(lowerPart, 170);
    const auto lowerRightSide = run.Extreme(lowerPart, 30);
    const auto lowerSide = Between(lowerRightSide, lowerLeftSide);
    const CFixedNumber widthLess = run.Width() - 1_px;
    const CFixedNumber heightLess = run.Height() - 1_px;
    run.PushRatio(DeltaY(upperLeft, leftTop), heightLess);
    run.PushRatio(DeltaX(leftTop, upperLeft), widthLess);
    run.PushRatio(DeltaY(upperRight, rightTop), heightLess);
    run.PushRatio(DeltaX(upperRight, rightTop), widthLess);
    if (upperBottom)
        run.PushRatio(upperBottom.ConcavityDepth(180, Bend::Right), widthLess);
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (upperSide) {
        run.PushRatio(BoxHeight(upperSide), run.PenWidth());
        run.PushFlag(upperSide.HullDeviation(Bend::Right, NoThreshold) > 102_fx * run.Width());
    } else {
        run.PushUndefined(2);
    }
    if (lowerSide)
        run.PushRatio(lowerSide.ConcavityDepth(90, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// The first reading's raster weight alone, and the bay of the right side.
void RuleA2236(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Columns(563_fx, 1024_fx), -35);
    const auto lowerRight = run.Extreme(70);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushPair(OwnRasterThenDistances);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Whether a wide and tall upper piece has a wide hole in the middle, marking such an image; and the bay in the top of
// the right side.
void RuleA2238(CDiffRun& run) {
    const CImageRect upperPart = run.Rows(0_fx, 440_fx);
    const auto upperLeft = run.Extreme(upperPart, 100);
    const auto piece = ContourOf(upperLeft);
    const auto hole = piece.LargestChildContourInRect(run.Rows(153_fx, 716_fx));
    const auto upperRight = run.Extreme(upperPart, 70);
    const auto lowerRight = run.Extreme(run.Rows(768_fx, 1024_fx), 70);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushPair(WeightsThenDistances);
    if (ContourWidth(piece) > 768_fx * run.Width() && run.IsTaller(piece, 512_fx)) {
        run.MarkSelected();
        run.PushFlag(hole && ContourWidth(hole) > 174_fx * run.Width() && ContourHeight(hole) > 1_px);
    } else {
        run.PushUndefined();
    }
    // Never false for the height: the upper right lies above 0.43 of the height and the lower right below 0.75, so the
    // stretch between them spans more than one row.
    if (rightSide && BoxHeight(rightSide) > 0_fx &&
        rightSide.HullDeviation(Bend::Right, NoThreshold) > 215_fx * run.Width())
        run.PushRatio(rightSide.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// Where the lower left lies, the openings of the bays of the left and right sides, a hole low in the bottom piece and
// the bay of the lower right; in italic the height of the top piece and the dent of the upper right, in bold a hole in
// the top piece.
void RuleA2239(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerLeft = run.Extreme(110);
    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeftSide = run.Extreme(150);
    const auto leftSide = Between(lowerLeftSide, upperLeft);
    const auto lowerRight = run.Extreme(30);
    const auto upperRight = run.Extreme(-30);
    const auto rightSide = Between(upperRight, lowerRight);
    // The rectangle stands upside down, as its corners are given.
    const CImageRect belowBottom = RectBetween(run.PointAt(0_fx, 1024_fx), run.PointAt(1024_fx, 440_fx));
    const auto lowHole = run.ContourAt(90).LargestChildContourInRect(belowBottom);
    const auto lowTop = run.Extreme(run.Rows(768_fx, 1024_fx), -100);
    const auto lowerRightTop = run.Extreme(run.Rows(563_fx, 1024_fx), -77);
    const auto lowerRightSide = Between(lowerRightTop, lowTop);
    run.PushPair(Weights);
    run.PushRatio(run.FromInkLeft(lowerLeft), run.Width());
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 512_fx * pen)
        run.PushRatio(Pixels(leftSide.ConcavityOpening(0, Bend::Left)), run.Height());
    else
        run.PushUndefined();
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 512_fx * pen) {
        run.PushRatio(Pixels(rightSide.ConcavityOpening(180, Bend::Left)), run.Height());
        if (run.IsBold())
            run.PushRatio(rightSide.ConcavityDepth(90, Bend::Left), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    // Never true: the rectangle below the bottom stands upside down, so it contains no corner of any hole.
    run.PushFlag(lowHole && ContourWidth(lowHole) > 1_px);
    if (lowerRightSide && lowerRightSide.ConcavityDepth(0, Bend::Right) > 512_fx * pen)
        run.PushRatio(lowerRightSide.ConcavityDepth(180, Bend::Right), pen);
    else
        run.PushUndefined();
    if (run.IsItalic()) {
        const auto topPiece = run.ContourAt(-90);
        const auto upperRightEnd = run.Extreme(-30);
        const auto upperRightTop = run.Extreme(-77);
        const auto upperRightSide = Between(upperRightTop, upperRightEnd);
        if (run.CountContours(pen) > 1)
            run.PushRatio(ContourHeight(topPiece), run.Height());
        else
            run.PushUndefined();
        if (upperRightSide && Pixels(upperRightSide.Length()) > pen)
            run.PushRatio(upperRightSide.HullDeviation(Bend::Right, NoThreshold), pen);
        else
            run.PushUndefined();
    }
    if (run.IsBold()) {
        const auto topHole = run.ContourAt(-90).LargestChildContourInRect(run.Rows(0_fx, 440_fx));
        run.PushFlag(topHole && ContourWidth(topHole) > 1_px);
    }
}

// The first reading's raster weight alone, and whether the lower left lies far to the right.
void RuleA2240(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(run.Rows(512_fx, 1024_fx), -130);
    run.PushPair(OwnRasterThenDistances);
    run.PushFlag(run.FromInkLeft(lowerLeft) / run.Width() > 440_fx);
}

// How far the bottom left lies above the bottom, the width of the bottom, and where the top lies.
void RuleA2241(CDiffRun& run) {
    const auto lowerLeft = run.Extreme(165);
    const auto bottomLeft = run.Extreme(110);
    const auto bottomRight = run.Extreme(70);
    const auto top = run.Extreme(-80);
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(lowerLeft), run.Height());
    run.PushRatio(DeltaX(bottomRight, bottomLeft), run.Width());
    run.PushRatio(run.FromInkLeft(top), run.Width());
}

// The direction of a low top piece's diameter, which when it rises to the right of a piece without dents is the second
// reading; and where the left side of a low upper part lies and how deep its bays are.
void RuleA2242(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(-90);
    const auto topPiece = ContourOf(top);
    const CImageSegment diameter = topPiece.ContourDiameter();
    const auto upperRight = run.Extreme(run.Rows(0_fx, 583_fx), 87);
    const auto topLeft = run.Extreme(-100);
    const auto upperSide = Between(topLeft, upperRight);
    run.PushPair(WeightsThenDistances);
    // Never false, `diameter.start.IsDefined()` and `diameter.end.IsDefined()`: a contour of one or two pixels spans
    // them, and a longer one turns at two corners at least, between which the longest chord is taken.
    if (run.IsLower(topPiece, 358_fx) && ContourHeight(topPiece) > 716_fx * pen && diameter.start.IsDefined() &&
        diameter.end.IsDefined() && diameter.LengthFixed() > Max(3_px, pen)) {
        const int direction = diameter.OrientAlong(-70).Direction();
        run.PushCount(direction);
        if (PointsUpAndRight(direction) && topPiece.HullDeviation(NoThreshold) < 1740_fx * pen)
            return run.SecondWins();
    } else {
        run.PushUndefined();
    }
    if (upperSide && BoxHeight(upperSide) < 665_fx * run.Height()) {
        const auto leftmost =
            upperSide.ExtremePixelInRect(175, upperSide.BoundingRect().SubRect(0_fx, 153_fx, 1024_fx, 1024_fx));
        const auto rightTop = run.Extreme(-70);
        const auto leftTop = run.Extreme(-100);
        const CFixedNumber rightBay = upperSide.ConcavityDepth(0, Bend::Right);
        run.PushRatio(DeltaX(rightTop, leftmost), run.Width());
        run.PushRatio(DeltaX(leftTop, leftmost), pen);
        run.PushRatio(DeltaX(upperRight, leftmost), run.Width());
        run.PushRatio(rightBay, pen);
        if (rightBay > 1_px)
            run.PushRatio(upperSide.ConcavityDepth(180, Bend::Left), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(5);
    }
}

// Where the left side's leftmost lies and its direction to the upper right, the bays of the left side between rays
// from the left and from the bottom, and the bays of a low upper part. Images lower than eight pixels have no score.
void RuleA2245(CDiffRun& run) {
    if (run.Height() < 8_px)
        return run.NoScore();
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const auto upperHit = run.HitFromLeft(409_fx);
    const auto lowerHit = run.HitFromLeft(870_fx);
    const auto bottomHit = run.Hit(rect.BottomSide().PointAt(512_fx), -90);
    const auto leftmost =
        run.Extreme(CImageRect::FromPoints(rect.LeftSide().PointAt(204_fx), rect.RightSide().PointAt(716_fx)), -177);
    const auto upperRight = run.Extreme(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(563_fx)), 10);
    const auto leftSide = Between(lowerHit, upperHit);
    const auto lowerLeft = Between(bottomHit, lowerHit);
    const auto upperLeft = run.Extreme(run.Rows(0_fx, 716_fx), 100);
    const auto upperBottom = run.Extreme(run.Region(0_fx, 0_fx, 716_fx, 716_fx), 77);
    const auto upperPart = Between(upperBottom, upperLeft);
    // Never false once the leftmost pixel is found: the upper region reaches down past the ink's first row.
    if (leftmost && upperRight && CPlace(leftmost) != CPlace(upperRight)) {
        run.PushRatio(BelowMiddle(rect, leftmost), run.Height());
        run.PushCount(Direction(leftmost, upperRight));
    } else {
        run.PushUndefined(2);
    }
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(135), pen);
    else
        run.PushUndefined();
    if (lowerLeft && DeltaY(bottomHit, lowerHit) > 0_fx)
        run.PushRatio(lowerLeft.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushPair(Weights);
    if (upperPart && BoxHeight(upperPart) < 358_fx * run.Height()) {
        const CFixedNumber rightBay = upperPart.ConcavityDepth(0, Bend::Right);
        const auto lowLeft = upperPart.ExtremePixel(165);
        const auto bottomLeft = upperPart.ExtremePixel(110);
        run.PushRatio(rightBay, run.Width());
        run.PushFlag(rightBay == 0_fx);
        run.PushRatio(Pixels(rect.bottom - lowLeft.Y()), pen);
        run.PushRatio(FromLeft(upperPart.BoundingRect(), bottomLeft), run.Width());
    } else {
        run.PushUndefined(4);
    }
}

// The bays of the left stroke between two rays and of the right one: the right bay not above the left one is the
// first reading (but in bold), the left one a pen below it with deep bays the second; else where they lie.
void RuleA2246(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageLine upperRay = run.RayFromLeft(153_fx);
    const CImageLine lowerRay = run.RayFromLeft(819_fx);
    const auto upperIn = run.Hit(upperRay);
    const auto upperOut = run.Exit(upperRay);
    const auto lowerIn = run.Hit(lowerRay);
    const auto lowerOut = run.Exit(lowerRay);
    const auto leftStroke = Between(lowerIn, upperIn);
    const auto rightStroke = Between(upperOut, lowerOut);
    bool isMeasured = false;
    if (leftStroke && rightStroke) {
        const auto leftBay = leftStroke.ConcavityPixel(180, Bend::Right);
        const auto rightBay = rightStroke.ConcavityPixel(0, Bend::Right);
        if (leftBay && rightBay && CPlace(leftBay) != CPlace(rightBay)) {
            if (!run.IsBold() && DeltaY(rightBay, leftBay) >= 0_fx)
                return run.FirstWins();
            if (DeltaY(leftBay, rightBay) >= run.PenWidth() && leftStroke.MaxConcavityDepth(180) > 1_px &&
                rightStroke.MaxConcavityDepth(0) > 1_px)
                return run.SecondWins();
            run.PushRatio(BelowMiddle(rect, leftBay), run.Width() - 1_px);
            run.PushCount(Direction(leftBay, rightBay));
            isMeasured = true;
        }
    }
    if (!isMeasured)
        run.PushUndefined(2);
    run.PushPair(Weights);
}

// The height of the upper left side, and the pieces longer than three pixels.
void RuleA2248(CDiffRun& run) {
    const auto topLeft = run.Extreme(-95);
    const auto upperLeft = run.Extreme(-170);
    const auto upperSide = Between(upperLeft, topLeft);
    run.PushPair(DistancesThenEachWeight);
    run.PushCount(run.CountContours(3_px));
    if (upperSide)
        run.PushRatio(BoxHeight(upperSide), run.PenWidth());
    else
        run.PushUndefined();
}

// The widths of the top and the bottom and the height of the right side in pens, the base line, and how much nearer
// the bottom piece comes to the lower left corner than to the lower right.
void RuleA2249(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-95);
    const auto topRight = run.Extreme(-85);
    const auto bottomLeft = run.Extreme(95);
    const auto bottomRight = run.Extreme(85);
    const auto rightLow = run.Extreme(10);
    const auto rightHigh = run.Extreme(-10);
    const int baseRow = run.BaseRow();
    const auto bottomPiece = run.ContourAt(90);
    const CFixedNumber toLowerRight = bottomPiece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx));
    const CFixedNumber toLowerLeft = bottomPiece.DistanceToPoint(run.PointAt(0_fx, 1024_fx));
    run.PushPair(DistancesThenEachWeight);
    run.PushRatio(DeltaX(topRight, topLeft), pen);
    run.PushRatio(DeltaX(bottomRight, bottomLeft), pen);
    run.PushRatio(DeltaY(rightLow, rightHigh), pen);
    run.PushRatio(Pixels(rect.bottom - 1 - baseRow), pen);
    run.PushRatio(toLowerLeft - toLowerRight, pen);
}

constexpr CDiffSlot Rows[] = {
    {2233, RuleA2233, 12},
    {2234, OwnRasterThenDistances},  // the rule of several other slots
    {2235, OwnRasterThenDistances},
    {2236, RuleA2236, 7},
    {2237, OwnRasterThenDistances},
    {2238, RuleA2238, 9},
    {2239, RuleA2239, CFeatureCount(10).But(Font::Bold, 11).But(Font::Italic, 12)},
    {2240, RuleA2240, 7},
    {2241, RuleA2241, 7},
    {2242, RuleA2242, 13},
    {2243, OwnRasterThenDistances},
    {2244, OwnRasterThenDistances},
    {2245, RuleA2245, 12},
    {2246, RuleA2246, 6},
    {2247, DistancesScoreOwnOmnifont},
    {2248, RuleA2248, 12},
    {2249, RuleA2249, 15},
};
extern constexpr CDiffTable RulesA2233To2249 = Rows;

}  // namespace Draveth::Rules
