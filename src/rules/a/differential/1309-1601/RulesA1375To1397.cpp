#include "geometry/Angle.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperLeftAndNotches.h"

namespace Draveth::Rules {

// How deep the notch in the top between the upper left and upper right extremes is, in heights.
void RuleA1375(CDiffRun& run) {
    const auto top = Between(run.Extreme(-120), run.Extreme(-60));
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushPair(ScoreDistancesWeights);
}

// The pen against the width, the offsets of the bottom and right extremes in pens, and the bays of the stroke that a
// ray from the right meets low down.
void RuleA1376(CDiffRun& run) {
    run.PushRatio(run.PenWidth(), run.Width());
    const CPlace bottom = run.Extreme(85);
    const CPlace right = run.Extreme(10);
    run.PushRatio(DeltaY(bottom, right), run.PenWidth());
    run.PushRatio(DeltaX(right, bottom), run.PenWidth());

    const CImagePoint side = run.ImageRect().RightSide().PointAt(819_fx);
    const auto hit = run.Hit(side, 180);
    const auto exit = run.Exit(side, 180);
    const auto stroke = Between(hit, exit);
    if (stroke)
        run.PushRatio(stroke.MaxConcavityDepth(180) - stroke.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// Upright: how far the right extreme of the top band lies below the ink's top and the upper right extreme inside the
// right. Italic: how far the lower left outline swells beyond its mean line, and the top and bay of the left outline
// below the top.
void RuleA1377(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    if (!run.IsItalic()) {
        const CPlace topBandRight = run.Extreme(run.Rows(0_fx, 358_fx), -10);
        run.PushRatio(run.FromInkTop(topBandRight), run.Height());
        const CPlace upperRight = run.Extreme(-70);
        run.PushRatio(run.FromInkRight(upperRight), run.Width());
        return run.PushUndefined(3);
    }

    const auto lowUpperRight = run.Extreme(run.Rows(215_fx, 1024_fx), -70);
    const auto highLowerRight = run.Extreme(run.Rows(0_fx, 768_fx), 70);
    const auto rightOutline = Between(lowUpperRight, highLowerRight);
    if (rightOutline && Pixels(rightOutline.BoundingRect().top - run.ImageRect().top) > 2_px) {
        const CImageLine line = rightOutline.FittedLine();
        const auto outermost = rightOutline.ExtremePixel(NormalizeAngle(line.Direction() - 90));
        run.PushRatio(-line.DistanceToPoint(CPlace(outermost)), run.PenWidth());
    } else {
        run.PushUndefined();
    }

    const auto lowUpperLeft = run.Extreme(run.Rows(215_fx, 1024_fx), -100);
    const auto upperOutline = Between(lowUpperLeft, lowUpperRight);
    if (upperOutline) {
        const CPlace crest = upperOutline.ExtremePixel(-25);
        run.PushRatio(FromTop(upperOutline.BoundingRect(), crest), run.PenWidth());
        run.PushRatio(upperOutline.ConcavityDepth(0, Bend::Right), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// How far the middle of the rectangle lies below the middle of the chord between the two right extremes, and how far
// the upper and lower right extremes lie inside the right.
void RuleA1380(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = run.Extreme(10);
    const auto upperRight = run.Extreme(-10);
    // Never false for the second: both are extremes of the whole ink, so both are found or neither.
    if (lowerRight && upperRight && Segment(upperRight, lowerRight).LengthFixed() > 307_fx * run.Height()) {
        const CPlace middle = run.Center();
        const CPlace chordMiddle = Segment(upperRight, lowerRight).InterpolatePoint(512_fx);
        run.PushRatio(DeltaY(middle, chordMiddle), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushRatio(run.FromInkRight(run.Extreme(-70)), run.Width());
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// The offsets between the lower right and right half extremes and between the lower left and left half extremes, and
// the tips of the stroke that a ray from the right meets below the middle.
void RuleA1382(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CPlace lowRight = run.Extreme(rect.BottomHalf(), 10);
    const CPlace rightHalfLow = run.Extreme(rect.RightHalf(), 80);
    const CPlace lowLeft = run.Extreme(rect.BottomHalf(), 170);
    const CPlace leftHalfLow = run.Extreme(rect.LeftHalf(), 100);

    run.PushRatio(DeltaX(lowRight, rightHalfLow), run.Width() - 1_px);
    run.PushRatio(DeltaY(rightHalfLow, lowRight), run.Height() - 1_px);
    run.PushRatio(DeltaX(lowLeft, leftHalfLow), run.Width() - 1_px);
    run.PushRatio(DeltaY(leftHalfLow, lowLeft), run.Height() - 1_px);

    const CImagePoint side = rect.RightSide().PointAt(614_fx);
    const auto hit = run.Hit(side, 180);
    const auto exit = run.Exit(side, 180);
    const auto stroke = Between(hit, exit);
    if (stroke)
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right) - stroke.ConcavityDepth(0, Bend::Right),
                      run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far the right outline from the upper right down to the lower left leaves its hull, in heights.
void RuleA1385(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    const auto upperRight = run.Extreme(run.Rows(215_fx, 1024_fx), -50);
    const auto lowerLeft = run.Extreme(run.Rows(716_fx, 1024_fx), 110);
    const auto outline = Between(upperRight, lowerLeft);
    if (outline)
        run.PushRatio(outline.HullDeviation(Bend::Right, -1024_fx), run.Height());
    else
        run.PushUndefined();
}

// How far the right outline below the top band leaves its hull, counting every retreat deeper than a pixel, in pens.
void RuleA1387(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto upperRight = run.Extreme(run.Rows(133_fx, 1024_fx), -77);
    const auto outline = Between(upperRight, run.Extreme(77));
    if (outline)
        run.PushRatio(outline.HullDeviation(Bend::Right, 1024_fx), run.PenWidth());
    else
        run.PushUndefined();
}

// The bay of the right outline between the upper and lower right extremes in widths, and the width in pens.
void RuleA1388(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const auto rightOutline = Between(run.Extreme(-30), run.Extreme(30));
    if (rightOutline)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.Width(), run.PenWidth());
}

// How far the lower left extreme lies inside the left, in widths.
void RuleA1389(CDiffRun& run) {
    run.PushPair(OwnRasterThenDistances);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The number of contours, the bay of the left outline from the upper half's lower left extreme up to the top left,
// and how far the top and bottom extremes lie inside the right, in pens.
void RuleA1390(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushCount(run.CountContours(3_px));
    const auto topLeft = run.Extreme(-100);
    const auto upperHalfLeft = run.Extreme(run.Rows(0_fx, 512_fx), 110);
    const auto leftOutline = Between(upperHalfLeft, topLeft);
    if (leftOutline)
        run.PushRatio(leftOutline.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(-87)), run.PenWidth());
    run.PushRatio(run.FromInkRight(run.Extreme(87)), run.PenWidth());
}

// Whether the upper and lower right extremes lie on one contour, and how far the right outline between them leaves
// its hull.
void RuleA1391(CDiffRun& run) {
    const auto upperRight = run.Extreme(-80);
    const auto lowerRight = run.Extreme(80);
    run.PushFlag(upperRight.SameContour(lowerRight));
    const auto outline = Between(upperRight, lowerRight);
    if (outline)
        run.PushRatio(outline.HullDeviation(Bend::Right, -1024_fx), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The bay of the right outline from a ray a little below the middle down to the lower right extreme, in widths.
void RuleA1392(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    const CImagePoint side = run.ImageRect().RightSide().PointAt(583_fx);
    const auto hit = run.Hit(side, 180);
    const auto lowerOutline = Between(hit, run.Extreme(77));
    if (lowerOutline)
        run.PushRatio(lowerOutline.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// A tall upper contour over a short one on or below the base line is the second reading. For one outline, how far
// the bays of the left stroke lie above the base line and how deep they are.
void RuleA1393(CDiffRun& run) {
    const auto upperRight = run.Extreme(-80);
    const auto lowerRight = run.Extreme(80);
    const int baseRow = run.BaseRow();

    if (!upperRight.SameContour(lowerRight)) {
        const auto upper = ContourOf(upperRight);
        const auto lower = ContourOf(lowerRight);
        if (ContourHeight(upper) > 614_fx * run.Height() && ContourHeight(lower) < 307_fx * run.Height() &&
            DeltaY(lower.ExtremePixel(-90), upper.ExtremePixel(90)) >= 0_fx &&
            Pixels(CPlace(lower.ExtremePixel(-90)).Y() - baseRow) >= 0_fx)
            return run.SecondWins();
        run.PushUndefined(4);
    } else {
        const CImagePoint side = run.ImageRect().LeftSide().PointAt(675_fx);
        const auto hit = run.Hit(side, 0);
        const auto exit = run.Exit(side, 0);
        const auto stroke = Between(exit, hit);
        if (stroke) {
            if (stroke.ConcavityDepth(0, Bend::Left) > 0_fx)
                run.PushRatio(run.AboveBase(stroke.ConcavityPixel(0, Bend::Left)), run.PenWidth());
            else
                run.PushUndefined();
            if (stroke.ConcavityDepth(180, Bend::Left) > 0_fx)
                run.PushRatio(run.AboveBase(stroke.ConcavityPixel(180, Bend::Left)), run.PenWidth());
            else
                run.PushUndefined();
            run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left),
                          run.Width() - 1_px);
            run.PushRatio(stroke.ConcavityDepth(90, Bend::Left), run.PenWidth());
        } else {
            run.PushUndefined(4);
        }
    }
    run.PushPair(Weights);
}

// Whether a small contour, more than two pixels high, stands apart at the top; for one outline, its holes.
void RuleA1395(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const auto upper = ContourOf(top);
    run.PushFlag(!top.SameContour(bottom) && ContourHeight(upper) < 307_fx * run.Height() &&
                 ContourHeight(upper) > 2_px);
    if (top.SameContour(bottom))
        run.PushCount(upper.HoleCount(2_px));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenScore);
}

// The bay of the upper right outline, and, for a character under 1.65 widths high, where a bay under the top between
// the halves lies and how wide its left shoulder is.
void RuleA1396(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto upperLowRight = run.Extreme(run.Rows(0_fx, 716_fx), 70);
    const auto rightOutline = Between(run.Extreme(-70), upperLowRight);
    if (rightOutline)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();

    const auto leftTop = run.Extreme(run.Columns(0_fx, 512_fx), -110);
    const auto rightTop = run.Extreme(run.Columns(512_fx, 1024_fx), -70);
    const auto top = Between(leftTop, rightTop);
    if (top && run.Height() < 1689_fx * run.Width()) {
        const auto bay = top.ConcavityPixel(100, Bend::Left);
        const CFixedNumber depth = top.ConcavityDepth(90, Bend::Left);
        // Never false, `leftTop`: the top stretch begins at it, so it is there.
        if (depth > 174_fx * run.Height() && depth < 716_fx * run.Height() && leftTop && bay) {
            const auto shoulder = Between(leftTop, bay);
            // Never false: a bay's deepest pixel lies between the ends of its stretch, so the part up to it is there.
            if (shoulder)
                run.PushRatio(DeltaX(bay, shoulder.ExtremePixel(-70)), run.Width());
            else
                run.PushUndefined();
            run.PushRatio(run.FromInkLeft(bay), run.Width());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
}

// The bay of the right half; a bay opening to the left between the top and bottom bands right of the middle; and,
// for a wide top outline, where a dent between two of its extremes lies. In italic, a dent far to the left of its box
// is the first reading.
void RuleA1397(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto upperRight = run.Extreme(rect.RightHalf(), -45);
    const auto lowerRight = run.Extreme(rect.RightHalf(), 45);
    const auto rightOutline = Between(upperRight, lowerRight);
    if (rightOutline)
        run.PushRatio(rightOutline.ConcavityDepth(180, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);

    const auto topBandRight = run.Extreme(run.Rows(0_fx, 358_fx), -30);
    const auto bottomBandRight = run.Extreme(run.Rows(716_fx, 1024_fx), 30);
    const auto side = Between(topBandRight, bottomBandRight);
    if (side && run.FromInkLeft(topBandRight) > 512_fx * run.Width() &&
        run.FromInkLeft(bottomBandRight) > 512_fx * run.Width() && BoxWidth(side) < 563_fx * run.Width()) {
        const auto bay = side.ConcavityPixel(180, Bend::Left);
        if (bay && side.ConcavityDepth(180, Bend::Left) > 102_fx * run.Width() &&
            side.ConcavityCount(180, 102_fx * run.Width(), Bend::Left) == 1) {
            const CPlace leftSidePoint = run.PointAt(0_fx, 399_fx);
            run.PushRatio(Abs(DeltaY(leftSidePoint, bay)), run.Height());
        } else {
            run.PushUndefined();
        }
        run.PushRatio(DeltaX(topBandRight, bottomBandRight), run.Width());
    } else {
        run.PushUndefined(2);
    }

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && BoxWidth(top) > 665_fx * run.Width() &&
        top.DistanceToPoint(run.PointAt(0_fx, 1024_fx)) > 358_fx * Pixels(rect.Diagonal().Length()) &&
        top.ConcavityDepth(90, Bend::Left) > 194_fx * run.Height()) {
        const CImageRect topBox = top.BoundingRect();
        const auto leftCrest = top.ExtremePixelInRect(-65, topBox.SubRect(0_fx, 0_fx, 440_fx, 1024_fx));
        const auto rightCrest = top.ExtremePixelInRect(-105, topBox.SubRect(522_fx, 0_fx, 1024_fx, 1024_fx));
        const auto dent = Between(leftCrest, rightCrest);
        if (dent && DeltaX(rightCrest, leftCrest) > 1_px &&
            run.FromInkLeft(dent.BoundingRect().TopLeft()) < 307_fx * run.Width() &&
            Height(dent.BoundingRect()) < 768_fx * run.Height() &&
            dent.ConcavityDepth(90, Bend::Left) > run.PenWidth()) {
            const CImageRect dentBox = dent.BoundingRect();
            const CPlace dentBottom = dent.ExtremePixel(100);
            const CFixedNumber span = Max(Width(dentBox) - 1_px, 1_px);
            run.PushRatio(FromLeft(dentBox, dentBottom) - 1_px, span);
            if (run.IsItalic() && FromLeft(dentBox, dentBottom) / (Width(dentBox) + 1_px) < 358_fx)
                return run.FirstWins();
        } else {
            run.PushUndefined();
        }
        run.PushRatio(run.FromInkLeft(top.ExtremePixel(70)), run.Width());
        run.PushRatio(run.FromInkLeft(top.ExtremePixel(105)), run.Width());
    } else {
        run.PushUndefined(3);
    }
}

constexpr CDiffSlot Rows[] = {
    {1375, RuleA1375, 8},
    {1376, RuleA1376, 11},
    {1377, RuleA1377, CFeatureCount(12).But(Font::Italic, 10)},
    {1378, Weights},
    {1379, Weights},
    {1380, RuleA1380, 10},
    {1381, WeightsThenOmnifontAndRasterDistances},
    {1382, RuleA1382, 9},
    {1383, OwnRasterThenDistances},
    {1384, OwnRasterThenDistances},
    {1385, RuleA1385, 7},
    {1386, DistancesThenWeights},
    {1387, RuleA1387, 8},
    {1388, RuleA1388, 7},
    {1389, RuleA1389, 7},
    {1390, RuleA1390, 9},
    {1391, RuleA1391, 6},
    {1392, RuleA1392, 6},
    {1393, RuleA1393, 8},
    {1394, WeightsThenDistances},
    {1395, RuleA1395, 6},
    {1396, RuleA1396, 10},
    {1397, RuleA1397, 10},
};

extern constexpr CDiffTable RulesA1375To1397 = Rows;

}  // namespace Draveth::Rules
