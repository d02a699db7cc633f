#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

// The aspect ratio, and how far the base line lies below the bottom.
void RuleA2277(CDiffRun& run) {
    run.PushRatio(run.Height(), run.Width());
    run.PushRatio(Pixels(run.BaseRow() - run.ImageRect().bottom), run.Height());
    run.PushPair(DistancesThenWeights);
}

// How a tall bottom piece departs from its hull, and the bays of the lower left side.
void RuleA2278(CDiffRun& run) {
    const auto bottomPiece = run.ContourAt(90);
    const auto lowerLeft = run.Extreme(-110);
    const auto bottomLeft = run.Extreme(130);
    const auto leftSide = Between(bottomLeft, lowerLeft);
    run.PushPair(DistancesThenWeights);
    if (run.IsTaller(bottomPiece, 512_fx))
        run.PushRatio(bottomPiece.HullDeviation(1_px), run.Width());
    else
        run.PushUndefined();
    if (leftSide)
        run.PushCount(leftSide.ConcavityCount(180, 1_px, Bend::Right));
    else
        run.PushUndefined();
}

// The width in pens, and whether the top joins its left.
void RuleA2280(CDiffRun& run) {
    const auto topRight = run.Extreme(-80);
    const auto topLeft = run.Extreme(-100);
    const auto top = Between(topLeft, topRight);
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(run.Width(), run.PenWidth());
    run.PushFlag(bool(top));
}

// A small top piece over a tall one is the second reading; in one piece, the left bay of the upper right and how far
// the top lies right of its end, in strokes.
void RuleA2281(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto topPiece = ContourOf(top);
        const auto bottomPiece = ContourOf(bottom);
        if (run.IsLower(topPiece, 337_fx) && ContourHeight(topPiece) > 1_px && run.IsTaller(bottomPiece, 614_fx))
            return run.SecondWins();
    }
    if (top.SameContour(bottom)) {
        const CFixedNumber stroke = run.PenWidthInRect(run.ImageRect());
        const auto upperEnd = run.Extreme(run.ImageRect().TopHalf(), 80);
        const auto upperRight = Between(top, upperEnd);
        if (upperRight) {
            run.PushRatio(upperRight.MaxConcavityDepth(180), stroke);
            run.PushRatio(DeltaX(top, upperEnd), stroke);
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeightsWithoutContour);
}

// A small piece over a tall one is the second reading, a tall one over a small one the first; in one piece, two sides
// that nearly meet high up are the second reading, else the gap between them and where it lies.
void RuleA2282(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    if (!top.SameContour(bottom)) {
        const auto topPiece = ContourOf(top);
        const auto bottomPiece = ContourOf(bottom);
        if (run.IsLower(topPiece, 307_fx) && ContourHeight(topPiece) > 1_px && run.IsTaller(bottomPiece, 614_fx))
            return run.SecondWins();
        if (run.IsLower(bottomPiece, 307_fx) && run.IsTaller(topPiece, 614_fx))
            return run.FirstWins();
    }
    if (top.SameContour(bottom)) {
        const CFixedNumber stroke = run.PenWidthInRect(rect);
        const CImageRect upperHalf = rect.TopHalf();
        const CImageRect lowerHalf = rect.BottomHalf();
        const auto upperLeft = run.Extreme(upperHalf, -170);
        const auto upperRight = run.Extreme(upperHalf, -10);
        const auto lowerLeft = run.Extreme(lowerHalf, 170);
        const auto lowerRight = run.Extreme(lowerHalf, 10);
        const auto leftSide = Between(lowerLeft, upperLeft);
        const auto rightSide = Between(upperRight, lowerRight);
        if (leftSide && rightSide) {
            const CImageSegment gap = leftSide.DistanceTo(rightSide);
            const CImagePoint middle = gap.PointAt(512_fx);
            if (1_px + gap.LengthFixed() < 512_fx * stroke && DeltaY(middle, top) < 256_fx * run.Height())
                return run.SecondWins();
            run.PushRatio(1_px + gap.LengthFixed(), stroke);
            run.PushRatio(DeltaY(bottom, middle), run.Height());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    run.PushCount(run.CountContours(1_px));
    run.PushPair(WithoutRaster(WithoutContour(Weights)));
}

// The holes of the lower right piece longer than three pixels.
void RuleA2283(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushCount(run.ContourAt(50).HoleCount(3_px));
}

// The holes of the lower right piece, the aspect ratio inside the margins, and the strokes a ray down the middle
// crosses.
void RuleA2284(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.ImageRect().BottomHalf(), 80);
    const CImageLine ray = run.RayFromTop(512_fx);
    run.PushCount(ContourOf(lowerRight).HoleCount(2_px));
    run.PushRatio(run.Height() - 1_px, run.Width() - 1_px);
    run.PushCount(run.RayCrossings(ray));
    run.PushPair(Weights);
}

// The bays of the lower top, in strokes. Italic has no score.
void RuleA2285(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CFixedNumber stroke = run.PenWidthInRect(run.ImageRect());
    const CImageRect lowerHalf = run.ImageRect().BottomHalf();
    const auto topRight = run.Extreme(lowerHalf, -80);
    const auto topLeft = run.Extreme(lowerHalf, -100);
    const auto lowerTop = Between(topRight, topLeft);
    if (lowerTop) {
        run.PushRatio(lowerTop.MaxConcavityDepth(0), stroke);
        run.PushRatio(lowerTop.MaxConcavityDepth(180), stroke);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How a tall lower right piece departs from its hull, and the pieces longer than two pixels.
void RuleA2286(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.ImageRect().BottomHalf(), 80);
    const auto piece = ContourOf(lowerRight);
    if (run.IsTaller(piece, 614_fx))
        run.PushRatio(piece.HullDeviation(1_px), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// A tall narrow image is the first reading in the normal type; else the bays of the two sides and how they lie, and in
// the normal type whether two long sides have single bays facing each other, which above the base line is the second
// reading.
void RuleA2287(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    if (run.IsNormal() && run.Height() > 17_px && run.Width() - 1_px <= 3_px)
        return run.FirstWins();
    const auto upperLeft = run.Extreme(-150);
    const auto lowerLeft = run.Extreme(150);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto lowerRight = run.Extreme(30);
    const auto upperRight = run.Extreme(-30);
    const auto rightSide = Between(upperRight, lowerRight);
    run.PushPair(DistancesThenWeights);
    const auto leftBay = leftSide ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    const auto rightBay = rightSide ? rightSide.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (leftSide && rightSide && leftBay && rightBay) {
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), pen);
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), pen);
        run.PushFlag(DeltaY(leftBay, rightBay) < 307_fx * run.Height());
        run.PushFlag(DeltaY(leftBay, rightBay) > 0_fx);
        run.PushFlag(rightSide.ConcavityCount(0, 0_fx, Bend::Right) > 2);
        run.PushFlag(leftSide.ConcavityCount(180, 0_fx, Bend::Right) > 2);
    } else {
        run.PushUndefined(6);
    }
    if (!run.IsNormal())
        return;

    const CImageRect upperPart = run.Rows(0_fx, 890_fx);
    const CImageRect lowerPart = run.Rows(174_fx, 1024_fx);
    const auto upperLeftBottom = run.Extreme(upperPart, 100);
    const auto upperRightBottom = run.Extreme(upperPart, 77);
    const auto lowerLeftTop = run.Extreme(lowerPart, -100);
    const auto lowerRightTop = run.Extreme(lowerPart, -77);
    const auto longLeft = Between(upperLeftBottom, lowerLeftTop);
    const auto longRight = Between(lowerRightTop, upperRightBottom);
    if (!(longLeft && BoxHeight(longLeft) > 665_fx * run.Height() && longRight &&
          BoxHeight(longRight) > 665_fx * run.Height())) {
        run.PushUndefined();
        return;
    }
    const auto leftFacing = longLeft.ConcavityPixel(180, Bend::Right);
    const auto rightFacing = longRight.ConcavityPixel(0, Bend::Right);
    const CFixedNumber leftOpening = Pixels(longLeft.ConcavityOpening(180, Bend::Right));
    const CFixedNumber rightOpening = Pixels(longRight.ConcavityOpening(0, Bend::Right));
    const auto leftHigh = longLeft.ConcavityPixel(-175, Bend::Right);
    const auto rightLow = longRight.ConcavityPixel(7, Bend::Right);
    if (leftFacing && rightFacing && longLeft.ConcavityCount(180, 512_fx, Bend::Right) == 1 &&
        longRight.ConcavityCount(0, 512_fx, Bend::Right) == 1 &&
        FromBottom(rect, rightFacing) > 440_fx * run.Height() && FromTop(rect, leftFacing) > 440_fx * run.Height() &&
        leftHigh && rightLow && DeltaY(leftHigh, rightLow) < leftOpening + rightOpening &&
        DeltaY(leftFacing, rightFacing) >= 1_px && DeltaY(leftFacing, rightFacing) < 307_fx * run.Height() &&
        307_fx * pen < leftOpening && leftOpening < 1740_fx * pen && 307_fx * pen < rightOpening &&
        rightOpening < 1740_fx * pen && DeltaX(rightFacing, leftFacing) > 665_fx + pen) {
        if (Pixels(rect.bottom - 1 - run.BaseRow()) < pen)
            return run.SecondWins();
        run.PushFlag(true);
    } else {
        run.PushUndefined();
    }
}

// How the top piece departs from its hull, in strokes; italic allows more.
void RuleA2288(CDiffRun& run) {
    const CFixedNumber stroke = run.PenWidthInRect(run.ImageRect());
    const auto topPiece = run.ContourAt(-90);
    const CFixedNumber threshold = run.IsItalic() ? 3_px : 2_px;
    run.PushRatio(topPiece.HullDeviation(threshold), stroke);
    run.PushPair(DistancesThenWeights);
}

// How a tall piece of the lower left top departs from its hull.
void RuleA2290(CDiffRun& run) {
    const auto lowerTop = run.Extreme(run.ImageRect().BottomHalf(), -80);
    const auto piece = ContourOf(lowerTop);
    if (run.IsTaller(piece, 614_fx))
        run.PushRatio(piece.HullDeviation(1_px), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How the ink of the top and of the bottom shifts sideways, on every image.
void RuleA2293(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint top = run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(102_fx)));
    const CImagePoint belowTop =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(204_fx), rect.RightSide().PointAt(307_fx)));
    const CImagePoint aboveBottom =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.RightSide().PointAt(819_fx)));
    const CImagePoint bottom =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(921_fx), rect.RightSide().PointAt(1024_fx)));
    run.PushRatio(DeltaX(top, belowTop), run.Width());
    run.PushRatio(DeltaX(bottom, aboveBottom), run.Width());
    run.PushPair(Weights);
}

// How far the ink of the top band lies right of that of the bottom band.
void RuleA2295(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImagePoint top = run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(153_fx)));
    const CImagePoint bottom =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(870_fx), rect.BottomRight()));
    run.PushRatio(DeltaX(top, bottom), run.Width());
    run.PushPair(DistancesThenWeights);
}

// How far the upper left lies below the top.
void RuleA2296(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-170);
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkTop(upperLeft), run.Height());
}

// Whether the top piece is low, where the bays of the right and the left side lie from the middle, the bay of the
// bottom, and how far the bottom right lies inside the right side.
void RuleA2297(CDiffRun& run) {
    const auto topPiece = run.ContourAt(-90);
    const auto lowerRight = run.Extreme(80);
    const auto upperRight = run.Extreme(-50);
    const auto rightSide = Between(upperRight, lowerRight);
    const CImageRect lowerPart = run.Rows(665_fx, 1024_fx);
    const auto lowRight = run.Extreme(lowerPart, -50);
    const auto lowLeft = run.Extreme(lowerPart, -150);
    const auto lowTop = Between(lowRight, lowLeft);
    const auto bottomRight = run.Extreme(85);
    const auto upperLeft = run.Extreme(-130);
    const auto lowerLeft = run.Extreme(130);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const CImagePoint centre = run.Center();
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushFlag(run.IsLower(topPiece, 440_fx));
    const auto rightBay = rightSide ? rightSide.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (rightBay)
        run.PushRatio(Abs(DeltaY(rightBay, centre)), run.Height());
    else
        run.PushUndefined();
    if (lowTop)
        run.PushRatio(lowTop.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(bottomRight), run.Width());
    const auto leftBay = leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    if (leftBay)
        run.PushRatio(Abs(DeltaY(leftBay, centre)), run.Height());
    else
        run.PushUndefined();
}

// In one piece, the dent of the low stroke that a ray from the left meets; and the right side against the middle.
void RuleA2298(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto rightHigh = run.Extreme(-5);
    const CImagePoint centre = run.Center();
    if (top.SameContour(bottom)) {
        const CImageLine ray = run.RayFromLeft(768_fx);
        const auto entry = run.Hit(ray);
        const auto exit = run.Exit(ray);
        const auto stroke = Between(exit, entry);
        if (stroke)
            run.PushRatio(stroke.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushRatio(DeltaY(centre, rightHigh), run.Height());
    run.PushPair(DistancesThenWeights);
}

// The pieces taller than three tenths of the height, and the aspect ratio, with the weights first.
void RuleA2299(CDiffRun& run) {
    run.PushCount(run.CountContours(307_fx * run.Height()));
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(WeightsThenDistances);
}

constexpr CDiffSlot Rows[] = {
    {2277, RuleA2277, 9},
    {2278, RuleA2278, 9},
    {2279, DistancesThenWeights},
    {2280, RuleA2280, 7},
    {2281, RuleA2281, 7},
    {2282, RuleA2282, 5},
    {2283, RuleA2283, 6},
    {2284, RuleA2284, 7},
    {2285, RuleA2285, CFeatureCount(9).But(Font::Italic, 0)},
    {2286, RuleA2286, 6},
    {2287, RuleA2287, CFeatureCount(13).But(Font::Normal, 14)},
    {2288, RuleA2288, 8},
    {2289, RuleA2286, 6},
    {2290, RuleA2290, 5},
    {2291, DistancesThenWeightsWithoutContour},  // the rule of several other slots
    {2292, DistancesThenWeights},                // the rule of several other slots
    {2293, RuleA2293, 6},
    {2294, DistancesThenWeightsWithoutContour},
    {2295, RuleA2295, 8},
    {2296, RuleA2296, 8},
    {2297, RuleA2297, 10},
    {2298, RuleA2298, 9},
    {2299, RuleA2299, 9},
};
extern constexpr CDiffTable RulesA2277To2299 = Rows;

}  // namespace Draveth::Rules
