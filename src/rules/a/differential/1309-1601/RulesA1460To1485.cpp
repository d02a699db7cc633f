#include "rules/shared/UpperLeftAndNotches.h"

namespace Draveth::Rules {

namespace {

/// How far a place lies right of the middle column, in widths less a pixel.
void PushFromMiddleColumn(CDiffRun& run, const CContourPixel& pixel) {
    const int middle = run.Center().X();
    run.PushRatio(Pixels(CPlace(pixel).X() - middle), run.Width() - 1_px);
}

/// The stretch between where rays from the left meet the ink at a fifth and at seven tenths of the height.
CSingleContourPart LeftOutlineBetweenRays(const CDiffRun& run) {
    const auto upperHit = run.HitFromLeft(204_fx);
    const auto lowerHit = run.HitFromLeft(716_fx);
    return Between(lowerHit, upperHit);
}

/// How much lower the left than the right of the lower half's bottom lies, in heights less a pixel.
void PushBottomTilt(CDiffRun& run) {
    const auto lowLeft = run.Extreme(run.BottomHalf(), 135);
    const auto lowRight = run.Extreme(run.BottomHalf(), 45);
    run.PushRatio(DeltaY(lowRight, lowLeft), run.Height() - 1_px);
}

}  // namespace

// Whether the right extreme lies just under the top, and the dip of a low top between the upper extremes, in pens.
void RuleA1460(CDiffRun& run) {
    run.PushPair(Weights);
    const auto right = run.Extreme(-10);
    run.PushFlag(run.FromInkTop(right) < 307_fx * run.PenWidth());
    const auto top = Between(run.Extreme(-130), run.Extreme(-50));
    if (top && BoxHeight(top) < 512_fx * run.Height())
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

CSingleContourPart PushBottomAndTopNotches(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftLow = run.Extreme(run.LeftHalf(), 120);
    const auto rightLow = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(rightLow, leftLow);
    if (bottom && BoxHeight(bottom) > pen)
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Right), run.Width() - 1_px);
    else
        run.PushUndefined();

    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(leftTop, rightTop);
    if (top) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Width() - 1_px);
        PushFromMiddleColumn(run, top.ExtremePixel(90));
    } else {
        run.PushUndefined(2);
    }
    return top;
}

// The notches from below of the bottom and the top between the halves, in widths, where the top's lowest point lies
// against the middle, and without a top the difference of the side margins of the upper extremes.
void RuleA1461(CDiffRun& run) {
    const auto top = PushBottomAndTopNotches(run);
    run.PushPair(Weights);

    if (!top) {
        const auto upperRight = run.Extreme(run.Columns(440_fx, 1024_fx), -70);
        const auto upperLeft = run.Extreme(run.Columns(0_fx, 563_fx), -110);
        run.PushRatio(run.FromInkLeft(upperLeft) - run.FromInkRight(upperRight), run.Width());
    } else {
        run.PushUndefined();
    }
}

// How far the lower right extreme lies inside the right, in widths.
void RuleA1463(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// How much lower the left half's bottom lies than the right half's, and the deepest notch of the right outline from
// the left, in pens. Italic has the distances too.
void RuleA1464(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftLow = run.Extreme(run.LeftHalf(), 120);
    const auto rightLow = run.Extreme(run.RightHalf(), 60);
    run.PushRatio(DeltaY(leftLow, rightLow), run.Height());
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto rightOutline = Between(rightTop, rightLow);
    if (rightOutline)
        run.PushRatio(rightOutline.MaxConcavityDepth(180), pen);
    else
        run.PushUndefined();
    run.PushPair(run.IsItalic() ? DistancesThenWeights : Weights);
}

// The deepest notch from above of the top half's top, in heights.
void RuleA1465(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.TopHalf(), -120);
    const auto topRight = run.Extreme(run.TopHalf(), -60);
    const auto top = Between(topLeft, topRight);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(-90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The bottom between a left and a right band, where the top's lowest point lies between its ends, how far the bottom
// of the top's dip lies from a bay low in the bottom, and how far the outline drops where a ray down the middle meets
// it.
void RuleA1466(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftBottom = run.Extreme(run.Columns(0_fx, 378_fx), 77);
    const auto rightBottom = run.Extreme(run.Columns(604_fx, 1024_fx), 100);
    const auto bottom = Between(rightBottom, leftBottom);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 2_px)
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Right), run.Width());
    else
        run.PushUndefined();

    const auto leftTop = run.Extreme(run.LeftHalf(), -60);
    const auto rightTop = run.Extreme(run.RightHalf(), -120);
    const auto top = Between(leftTop, rightTop);
    if (top) {
        const auto lowest = top.ExtremePixel(90);
        if (CPlace(rightTop).X() == CPlace(lowest).X())
            run.PushRatio(DeltaX(lowest, leftTop), pen);
        else
            run.PushRatio(DeltaX(lowest, leftTop), DeltaX(rightTop, lowest));
    } else {
        run.PushUndefined();
    }

    run.PushPair(DistancesThenWeights);

    if (bottom && top && bottom.ConcavityDepth(-90, Bend::Left) > 102_fx * run.Height()) {
        auto turn = bottom.ConcavityPixel(77, Bend::Right);
        if (!turn)
            turn = bottom.ExtremePixel(-65);
        const auto rise = Between(turn, bottom.ExtremePixel(130));
        const auto dip = top.ConcavityPixel(90, Bend::Left);
        if (rise && dip && DeltaX(turn, run.PointAt(378_fx, 0_fx)) >= 1_px) {
            const auto bay = rise.ConcavityPixel(-100, Bend::Left);
            if (bay && FromTop(bottom.BoundingRect(), bay) < 563_fx * BoxHeight(bottom))
                run.PushRatio(DeltaX(dip, bay), run.Width());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined();
    }

    const auto middleHit = run.Hit(run.PointAt(512_fx, 0_fx), 90);
    const auto leftBandTop = run.Extreme(run.Columns(0_fx, 215_fx), -30);
    if (!run.IsItalic() && middleHit && leftBandTop && FromTop(run.ImageRect(), middleHit) > 215_fx * run.Height() &&
        !middleHit.SameContour(leftBandTop)) {
        const auto before = middleHit.Prev(3);
        if (DeltaX(middleHit, before) > 1_px)
            run.PushRatio(DeltaY(before, middleHit), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// Whether the bottom rises twice, the dip of the top, and where the right end of the upper left contour lies in the
// top left quarter. A tall character whose upper left contour holds a large hole is the second reading.
void RuleA1468(CDiffRun& run) {
    run.PushPair(Weights);
    const auto leftBottom = run.Extreme(run.Columns(0_fx, 440_fx), 110);
    const auto bottom = Between(run.Extreme(70), leftBottom);
    if (bottom)
        run.PushFlag(bottom.ConcavityCount(-90, 1024_fx, Bend::Left) == 2);
    else
        run.PushUndefined();

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto upperLeft = ContourOf(run.Extreme(-130));
    const auto quarterRight = upperLeft.ExtremePixelInRect(-10, run.Region(0_fx, 0_fx, 512_fx, 512_fx));
    if (quarterRight && run.Height() < 2150_fx * run.Width())
        run.PushRatio(run.FromInkTop(quarterRight), run.Height());
    else
        run.PushUndefined();

    const auto hole = upperLeft.LargestChildContourInRect(run.ImageRect());
    if (hole && run.Height() > 1740_fx * run.Width() && BoxHeight(upperLeft) > 921_fx * run.Height() &&
        ContourHeight(hole) > 665_fx * run.Height() && ContourWidth(hole) > 215_fx * run.Width())
        return run.SecondWins();
}

// How high the lower left extreme lies above the ink's bottom, in heights.
void RuleA1469(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushRatio(run.FromInkBottom(run.Extreme(170)), run.Height());
}

// How far the top between the halves reaches up at its tip, in its own height and a pixel. Italic and bold have the
// weight differences too.
void RuleA1470(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto top = Between(leftTop, rightTop);
    if (top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), BoxHeight(top) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenScore);
    if (run.IsItalic() || run.IsBold())
        run.PushPair(WeightDifferences);
}

// The tip from below and the number of rises of the bottom between the halves, and where the dip of the top lies
// against the middle.
void RuleA1471(CDiffRun& run) {
    const auto leftLow = run.Extreme(run.LeftHalf(), 110);
    const auto rightLow = run.Extreme(run.RightHalf(), 70);
    const auto bottom = Between(rightLow, leftLow);
    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) > 0_fx) {
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Right), BoxHeight(bottom) + 1_px);
        run.PushCount(bottom.ConcavityCount(-90, 0_fx, Bend::Left));
    } else {
        run.PushUndefined(2);
    }

    const auto leftTop = run.Extreme(run.LeftHalf(), -110);
    const auto rightTop = run.Extreme(run.RightHalf(), -70);
    const auto top = Between(leftTop, rightTop);
    const auto dip = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (top && dip)
        PushFromMiddleColumn(run, dip);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// Whether the contour through the right extreme holds a hole right of the left third, how far the top of a tall
// bottom lies below the ink's top, and how far the lowest point of the top lies below it.
void RuleA1472(CDiffRun& run) {
    run.PushPair(Weights);
    run.PushFlag(ContourOf(run.Extreme(0)).LargestChildContourInRect(run.Columns(358_fx, 1024_fx)).HasContour());

    const auto leftLowRight = run.Extreme(run.Columns(0_fx, 563_fx), 70);
    const auto bottom = Between(leftLowRight, run.Extreme(110));
    const bool isTallBottom = bottom && BoxHeight(bottom) > 358_fx * run.Height();
    if (isTallBottom)
        run.PushRatio(run.FromInkTop(bottom.ExtremePixel(-90)), run.Height());
    else
        run.PushUndefined();

    const auto top = Between(run.Extreme(-130), run.Extreme(-70));
    if (top && BoxHeight(top) > 215_fx * run.Height() && isTallBottom)
        run.PushRatio(DeltaY(top.ExtremePixel(90), bottom.ExtremePixel(-90)), run.Height());
    else
        run.PushUndefined();
}

// Whether the upper left extreme lies in the bottom three tenths, and how far it lies below the ink's top.
void RuleA1473(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushFlag(run.FromInkBottom(run.Extreme(-165)) / run.Height() < 307_fx);
    run.PushRatio(run.FromInkTop(run.Extreme(-165)), run.Height());
}

// The deepest notches of the right and the left side of the upper part, from the right and from the left, in widths
// less a pixel.
void RuleA1474(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topRight = run.Extreme(run.TopHalf(), 80);
    const auto right = Between(rightTop, topRight);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto topLeft = run.Extreme(run.TopHalf(), 100);
    const auto left = Between(topLeft, leftTop);
    if (right && left) {
        run.PushRatio(right.MaxConcavityDepth(0), run.Width() - 1_px);
        run.PushRatio(left.MaxConcavityDepth(180), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How far the lower left extreme lies inside the left, in widths.
void RuleA1476(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// How much lower the top of a left band lies than that of a right band, in heights, and how far the lower left extreme
// lies inside the left, in widths.
void RuleA1478(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto leftTop = run.Extreme(run.Columns(0_fx, 460_fx), -90);
    const auto rightTop = run.Extreme(run.Columns(665_fx, 1024_fx), -90);
    run.PushRatio(DeltaY(leftTop, rightTop), run.Height());
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// How far the lower left extreme lies right of the upper left one, in widths.
void RuleA1480(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CPlace lowerLeft = run.Extreme(110);
    const CPlace upperLeft = run.Extreme(-130);
    run.PushRatio(DeltaX(lowerLeft, upperLeft), run.Width());
}

// How far the upper left extreme lies inside the left, and whether the bottom between the lower extremes rises above
// half the height.
void RuleA1482(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-110)), run.Width());
    const auto leftLowRight = run.Extreme(run.Columns(0_fx, 563_fx), 70);
    const auto bottom = Between(run.Extreme(70), leftLowRight);
    if (bottom)
        run.PushFlag(BoxHeight(bottom) > 512_fx * run.Height());
    else
        run.PushUndefined();
}

// The deepest notch of the left outline between two rays from the left, and the tilt of the lower half's bottom, in
// heights less a pixel.
void RuleA1483(CDiffRun& run) {
    const auto leftOutline = LeftOutlineBetweenRays(run);
    if (leftOutline)
        run.PushRatio(leftOutline.MaxConcavityDepth(180), run.Height() - 1_px);
    else
        run.PushUndefined();
    PushBottomTilt(run);
    run.PushPair(DistancesThenWeights);
}

// The bays of the left outline between two rays from the left that are deeper than the pen and its tip, the tilt of
// the lower half's bottom, and the offsets at the upper left.
void RuleA1484(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftOutline = LeftOutlineBetweenRays(run);
    if (leftOutline) {
        run.PushCount(leftOutline.ConcavityCount(0, Max(pen, 2_px), Bend::Left));
        run.PushRatio(leftOutline.ConcavityDepth(180, Bend::Right), run.Height() - 1_px);
    } else {
        run.PushUndefined(2);
    }
    PushBottomTilt(run);
    PushUpperLeftOffsets(run);
    run.PushPair(DistancesThenWeights);
}

// How far the bottom rises between the lower extremes, in heights, whether the contour through the upper left holds a
// hole wider than a pixel in the top left quarter, and its holes larger than two pixels.
void RuleA1485(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom)
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto upperLeft = ContourOf(run.Extreme(-150));
    const auto hole = upperLeft.LargestChildContourInRect(run.Region(0_fx, 0_fx, 512_fx, 512_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1_px);
    run.PushCount(upperLeft.HoleCount(2_px));
}

constexpr CDiffSlot Rows[] = {
    {1460, RuleA1460, 6},
    {1461, RuleA1461, 8},
    {1462, Weights},
    {1463, RuleA1463, 8},
    {1464, RuleA1464, CFeatureCount(6).But(Font::Italic, 9)},
    {1465, RuleA1465, 8},
    {1466, RuleA1466, 11},
    {1467, Weights},
    {1468, RuleA1468, 7},
    {1469, RuleA1469, 5},
    {1470, RuleA1470, CFeatureCount(5).But(Font::Italic, 8).But(Font::Bold, 8)},
    {1471, RuleA1471, 7},
    {1472, RuleA1472, 7},
    {1473, RuleA1473, 8},
    {1474, RuleA1474, 6},
    {1475, DistancesThenOwnRaster},
    {1476, RuleA1476, 7},
    {1477, DistancesThenOwnRaster},
    {1478, RuleA1478, 8},
    {1479, DistancesThenOwnRaster},
    {1480, RuleA1480, 7},
    {1481, Weights},
    {1482, RuleA1482, 8},
    {1483, RuleA1483, 9},
    {1484, RuleA1484, 12},
    {1485, RuleA1485, 9},
};

extern constexpr CDiffTable RulesA1460To1485 = Rows;

}  // namespace Draveth::Rules
