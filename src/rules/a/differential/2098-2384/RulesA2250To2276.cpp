#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// The distances, then the pair score and the raster and contour weights.
constexpr CPairBlock DistancesThenWeightsWithoutOmnifont =
    Distances + CPairBlock{OmnifontPairScore, RasterWeight, ContourWeight};
/// The weights, then the raster pair distance.
constexpr CPairBlock WeightsThenPairDistance = Weights + RasterPairDistance;
/// The distances, the weights, then the raster pair distance.
constexpr CPairBlock DistancesWeightsPairDistance = DistancesThenWeights + RasterPairDistance;

/// How far the ink of a top band lies right of that of the band below it, and the ink of the bottom band right of
/// that of the band above it; neither for images of ten pixels or less.
void PushBandShifts(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    if (run.Height() > 10_px) {
        const CImagePoint top = run.InkCentre(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(102_fx)));
        const CImagePoint belowTop =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(204_fx), rect.RightSide().PointAt(307_fx)));
        run.PushRatio(DeltaX(top, belowTop), run.Width());
    } else {
        run.PushUndefined();
    }
    if (run.Height() > 10_px) {
        const CImagePoint aboveBottom =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(716_fx), rect.RightSide().PointAt(819_fx)));
        const CImagePoint bottom =
            run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(921_fx), rect.RightSide().PointAt(1024_fx)));
        run.PushRatio(DeltaX(bottom, aboveBottom), run.Width());
    } else {
        run.PushUndefined();
    }
}

}  // namespace

// The right bay of the upper right side, whether the image is narrow, where the left bay of the top lies, and
// whether the image is narrow inside its margins.
void RuleA2252(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.Rows(0_fx, 768_fx), 70);
    const auto topRight = run.Extreme(-85);
    const auto rightSide = Between(topRight, upperRight);
    const auto top = run.Extreme(-75);
    const auto lowerLeft = run.Extreme(110);
    const auto leftSide = Between(lowerLeft, top);
    run.PushPair(DistancesThenWeightsWithoutContour);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(run.Width() / pen < 3_px);
    const auto bay = leftSide ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    if (bay && leftSide.MaxConcavityDepth(180) > 358_fx * pen)
        run.PushRatio(run.FromInkTop(bay), run.Height());
    else
        run.PushUndefined();
    run.PushFlag((run.Width() - 2_px) / pen < 2764_fx);
}

// How the left side and the right side swell, and where the corners of the left side lie.
void RuleA2253(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto leftHigh = run.Extreme(-175);
    const auto topLeft = run.Extreme(-100);
    const auto leftLow = run.Extreme(175);
    const auto bottomLeft = run.Extreme(100);
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto rightSide = Between(upperRight, lowerRight);
    const CImagePoint centre = run.Center();
    if (leftSide)
        run.PushRatio(leftSide.ChordDeviationNeg(), pen);
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(centre, leftHigh), run.Height());
    run.PushRatio(DeltaX(topLeft, leftHigh), pen);
    run.PushRatio(DeltaY(bottomLeft, leftLow), run.Height());
    run.PushRatio(DeltaX(bottomLeft, leftLow), pen);
    run.PushRatio(DeltaY(leftLow, leftHigh), pen);
    run.PushRatio(Abs(DeltaY(centre, leftHigh)), pen);
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationPos(), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// In italic, the deep left bay of a tall middle.
void RuleA2255(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (!run.IsItalic())
        return;
    const auto lowerTop = run.Extreme(run.Rows(215_fx, 1024_fx), -100);
    const auto upperBottom = run.Extreme(run.Rows(0_fx, 768_fx), 100);
    const auto middle = Between(upperBottom, lowerTop);
    if (middle && BoxHeight(middle) > 307_fx * run.Height() && middle.ConcavityDepth(180, Bend::Right) > 1_px)
        run.PushRatio(middle.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// How the ink of the top and of the bottom shifts sideways.
void RuleA2256(CDiffRun& run) {
    PushBandShifts(run);
    run.PushPair(Weights);
}

// The same shifts, with the distances.
void RuleA2257(CDiffRun& run) {
    PushBandShifts(run);
    run.PushPair(DistancesThenWeights);
}

// How far the lower right lies right of the upper right, the opening of the right side's bay between two rays from
// the right, and the dent of the low stroke they meet.
void RuleA2258(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(rect.TopHalf(), -30);
    const auto lowerRight = run.Extreme(rect.BottomHalf(), 30);
    const CImageLine upperRay = run.RayFromRight(153_fx);
    const CImageLine lowerRay = run.RayFromRight(870_fx);
    const auto upperOut = run.Exit(upperRay);
    const auto lowerOut = run.Exit(lowerRay);
    const auto lowerIn = run.Hit(lowerRay);
    const auto between = Between(lowerOut, upperOut);
    const auto lowStroke = Between(lowerIn, lowerOut);
    run.PushRatio(DeltaX(lowerRight, upperRight), pen);
    if (between)
        run.PushRatio(Pixels(between.MaxConcavityOpening(180)), pen);
    else
        run.PushUndefined();
    if (lowStroke)
        run.PushRatio(lowStroke.HullDeviation(Bend::Right, NoThreshold), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesWeightsPairDistance);
}

// Whether the top and the bottom lie on different pieces, whether the two sides come within half a pen of each other
// high up, and how far the leftmost lies from the middle.
void RuleA2259(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto leftSide = Between(bottom.Next(3), top.Prev(3));
    const auto rightSide = Between(top.Next(3), bottom.Prev(3));
    const auto leftmost = run.Extreme(180);
    const CImagePoint centre = run.Center();
    run.PushFlag(!top.SameContour(bottom));
    if (leftSide && rightSide) {
        const CImageSegment gap = leftSide.DistanceTo(rightSide);
        run.PushFlag(1_px + gap.LengthFixed() < 512_fx * run.PenWidth() &&
                     DeltaY(gap.start, top) < 409_fx * run.Height());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(Abs(DeltaY(centre, leftmost)), run.Height());
    run.PushPair(Weights);
}

// The bay of the upper right side and the left bay of the middle of the left side.
void RuleA2260(CDiffRun& run) {
    const auto upperRight = run.Extreme(-35);
    const auto lowerRight = run.Extreme(35);
    const auto rightSide = Between(upperRight, lowerRight);
    const CImageRect middle = run.Rows(307_fx, 716_fx);
    const auto middleUpperLeft = run.Extreme(middle, -135);
    const auto middleLowerLeft = run.Extreme(middle, 135);
    const auto leftSide = Between(middleLowerLeft, middleUpperLeft);
    run.PushPair(DistancesThenWeightsWithoutOmnifont);
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// Where the bays of the left and the right side lie from the middle, the bay under the top, and how far the lower
// right lies inside the right side.
void RuleA2261(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-135);
    const auto lowerLeft = run.Extreme(135);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const CImageRect upperPart = run.Rows(0_fx, 358_fx);
    const auto upperBottomLeft = run.Extreme(upperPart, 110);
    const auto upperBottomRight = run.Extreme(upperPart, 50);
    const auto upperBottom = Between(upperBottomLeft, upperBottomRight);
    const auto lowerRight = run.Extreme(50);
    const auto upperRight = run.Extreme(-50);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto bottomRight = run.Extreme(85);
    const CImagePoint centre = run.Center();
    run.PushPair(DistancesThenWeightsWithoutContour);
    const auto leftBay = leftSide ? leftSide.ConcavityPixel(180, Bend::Right) : CContourPixel();
    if (leftBay)
        run.PushRatio(Abs(DeltaY(leftBay, centre)), run.Height());
    else
        run.PushUndefined();
    if (upperBottom)
        run.PushRatio(upperBottom.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    const auto rightBay = rightSide ? rightSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
    if (rightBay)
        run.PushRatio(Abs(DeltaY(rightBay, centre)), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(bottomRight), run.Width());
}

// A single deep bay in the right side is the second reading; else the right side's bays.
void RuleA2262(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(rect.TopHalf(), -60);
    const auto lowerRight = run.Extreme(rect.BottomHalf(), 60);
    const auto rightSide = Between(upperRight, lowerRight);
    const CFixedNumber widthLess = run.Width() - 1_px;
    if (rightSide) {
        if (rightSide.ConcavityDepth(0, Bend::Right) > Max(307_fx * widthLess, 2_px) &&
            rightSide.ConcavityCount(0, 1_px, Bend::Right) == 1)
            return run.SecondWins();
        run.PushRatio(rightSide.MaxConcavityDepth(0), widthLess);
        run.PushRatio(rightSide.ConcavityDepth(90, Bend::Left), widthLess);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(WeightsThenPairDistance);
}

// The bays of the upper stroke that a ray from the left meets, and the left bay of the right side below it.
void RuleA2263(CDiffRun& run) {
    const CImageLine upperRay = run.RayFromLeft(256_fx);
    const CImageLine lowerRay = run.RayFromLeft(768_fx);
    const auto upperIn = run.Hit(upperRay);
    const auto upperOut = run.Exit(upperRay);
    const auto lowerOut = run.Exit(lowerRay);
    const auto upperStroke = Between(upperIn, upperOut);
    const auto between = Between(upperOut, lowerOut);
    const CFixedNumber widthLess = run.Width() - 1_px;
    if (upperStroke)
        run.PushRatio(upperStroke.ConcavityDepth(0, Bend::Right) - upperStroke.ConcavityDepth(180, Bend::Right),
                      widthLess);
    else
        run.PushUndefined();
    if (between)
        run.PushRatio(between.ConcavityDepth(180, Bend::Left), widthLess);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The pieces taller than three tenths of the height, and the aspect ratio.
void RuleA2264(CDiffRun& run) {
    run.PushCount(run.CountContours(307_fx * run.Height()));
    run.PushRatio(run.Height(), run.Width());
    run.PushPair(Weights);
}

// How the right side swells, and where the corners of the right side lie.
void RuleA2265(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(-45);
    const auto lowerRight = run.Extreme(45);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto rightHigh = run.Extreme(-5);
    const auto topRight = run.Extreme(-80);
    const auto rightLow = run.Extreme(5);
    const auto bottomRight = run.Extreme(80);
    const CImagePoint centre = run.Center();
    if (rightSide)
        run.PushRatio(rightSide.ChordDeviationNeg(), pen);
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(centre, rightHigh), run.Height());
    run.PushRatio(DeltaX(rightHigh, topRight), pen);
    run.PushRatio(DeltaY(bottomRight, rightLow), run.Height());
    run.PushRatio(DeltaX(rightLow, bottomRight), pen);
    run.PushPair(DistancesThenWeights);
}

// The aspect ratio, without the raster measures.
void RuleA2266(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.Height(), run.Width());
}

// The holes of the bottom piece.
void RuleA2267(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.ContourAt(90).HoleCount(1_px));
}

// The aspect ratio of an image dense with ink.
void RuleA2272(CDiffRun& run) {
    run.PushPair(Weights);
    if (run.InkDensity() > 849_fx)
        run.PushRatio(run.Height(), run.Width());
    else
        run.PushUndefined();
}

// The aspect ratio and the pen against the height.
void RuleA2273(CDiffRun& run) {
    run.PushPair({ContourDistance, OmnifontPairScore});
    run.PushRatio(run.Height(), run.Width());
    run.PushRatio(run.PenWidth(), run.Height());
}

// The width in pens, with the first reading's own raster weight.
void RuleA2274(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.Width(), run.PenWidth());
}

// The swelling and the openings of a left side with few bays, how far the leftmost lies from the middle, and how far
// the base line lies above the bottom of a tall image.
void RuleA2276(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto topLeft = run.Extreme(-100);
    const auto bottomLeft = run.Extreme(100);
    const auto leftSide = Between(bottomLeft, topLeft);
    const auto leftmost = run.Extreme(180);
    const CImagePoint centre = run.Center();
    if (leftSide && leftSide.ConcavityCount(180, 1_px, Bend::Right) < 3) {
        const CFixedNumber opening = Pixels(leftSide.ConcavityOpening(180, Bend::Right)) / run.PenWidth();
        run.PushRatio(leftSide.ChordDeviationNeg(), run.Height());
        run.PushFlag(opening > 512_fx);
        run.PushFlag(opening > 2048_fx);
    } else {
        run.PushUndefined(3);
    }
    run.PushRatio(Abs(DeltaY(centre, leftmost)), run.Height());
    run.PushPair(DistancesThenWeights);
    if (run.Height() > 1331_fx * run.LetterHeight())
        run.PushRatio(Pixels(rect.bottom - run.BaseRow()), run.Height());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2250, DistancesThenWeights},  // the rule of several other slots
    {2251, DistancesThenWeights},
    {2252, RuleA2252, 9},
    {2253, RuleA2253, 15},
    {2254, DistancesThenWeightsWithoutContour},
    {2255, RuleA2255, CFeatureCount(7).But(Font::Italic, 8)},
    {2256, RuleA2256, 6},
    {2257, RuleA2257, 9},
    {2258, RuleA2258, 11},
    {2259, RuleA2259, 7},
    {2260, RuleA2260, 8},
    {2261, RuleA2261, 9},
    {2262, RuleA2262, 7},
    {2263, RuleA2263, 6},
    {2264, RuleA2264, 6},
    {2265, RuleA2265, 12},
    {2266, RuleA2266, 6},
    {2267, RuleA2267, 8},
    {2268, Weights},  // the rule of several other slots
    {2269, Weights},
    {2270, Weights},
    {2271, Weights},
    {2272, RuleA2272, 5},
    {2273, RuleA2273, 4},
    {2274, RuleA2274, 7},
    {2275, DistancesThenOwnRaster},
    {2276, RuleA2276, 12},
};
extern constexpr CDiffTable RulesA2250To2276 = Rows;

}  // namespace Draveth::Rules
