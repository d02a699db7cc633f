#include "classify/structural/rules/RuleContext.h"
#include "rules/kit/DiffRun.h"
#include "rules/kit/Strokes.h"
#include "rules/shared/UpperLeftAndNotches.h"

namespace Draveth::Rules {

DiffRule RuleB563;

namespace {

/// The omnifont and raster distances, the pair score, then the contour distance.
constexpr CPairBlock TwoDistancesScoreContour = {OmnifontDistance, RasterDistance, OmnifontPairScore, ContourDistance};

/// The rectangle from a point of the left side down to the bottom right corner.
CImageRect FromLeftSideDown(const CImageRect& rect, CFixedNumber fraction) {
    return CImageRect::FromPoints(rect.LeftSide().PointAt(fraction), rect.BottomRight());
}

}  // namespace

// How far the ink of the lower part lies right of that of a band near the top, and how much wider the bottom is at
// its right than at its left, in pens. In the normal font a bottom no wider at the right is the second reading, one
// far wider the first. Italic is not measured.
void RuleA1443(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const CImagePoint lowCentre = run.InkCentre(FromLeftSideDown(rect, 716_fx));
    const CImagePoint bandCentre =
        run.InkCentre(CImageRect::FromPoints(rect.LeftSide().PointAt(204_fx), rect.RightSide().PointAt(256_fx)));
    Check(bandCentre.IsDefined());
    Check(lowCentre.IsDefined());
    run.PushRatio(DeltaX(lowCentre, bandCentre), run.Width());

    const auto lowRight = run.Extreme(rect.BottomHalf(), 0);
    const CImageRect bottom = FromLeftSideDown(rect, 716_fx);
    const auto bottomLeft = run.Extreme(bottom, 180);
    const auto bottomTop = run.Extreme(bottom, -100);
    CContourPixel lowTop;
    if (bottomTop.SameContour(lowRight)) {
        lowTop = run.Exit(bottomTop, 0);
        if (!lowTop.SameContour(lowRight))
            lowTop = run.Extreme(rect.BottomHalf(), -85);
    } else {
        lowTop = run.Extreme(rect.BottomHalf(), -85);
    }

    if (run.IsNormal()) {
        const CFixedNumber rightWidth = DeltaX(lowRight, lowTop);
        const CFixedNumber leftWidth = DeltaX(bottomTop, bottomLeft);
        if (leftWidth >= rightWidth)
            return run.SecondWins();
        if (leftWidth < 512_fx * rightWidth && rightWidth > 1536_fx * pen)
            return run.FirstWins();
    }
    run.PushRatio(DeltaX(lowRight, lowTop) - DeltaX(bottomTop, bottomLeft), pen);
    run.PushRatio(DeltaX(lowRight, lowTop), pen);
    run.PushPair(TwoDistancesScoreContour);
}

// How far the right outline of the upper part reaches out of its bay facing right, in pens.
void RuleA1444(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topRight = run.Extreme(run.Rows(0_fx, 215_fx), 70);
    const auto upperRight = run.Extreme(run.Rows(0_fx, 665_fx), 70);
    const auto rightOutline = Between(topRight, upperRight);
    if (rightOutline)
        run.PushRatio(rightOutline.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the lower left point of the top right outline lies below the ink's top, in heights.
void RuleA1446(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto right = run.Extreme(-15);
    const auto top = run.Extreme(-70);
    const auto topRight = Between(top, right);
    if (topRight)
        run.PushRatio(run.FromInkTop(topRight.ExtremePixel(130)), run.Height());
    else
        run.PushUndefined();
}

namespace {

/// The tangent of the left bowl against the bottom's left end, the offsets of the corners, and the rise of the left
/// outline, for a character whose outline from the left half's bottom up to the top left may be missing. The first
/// reading wins where the tangent stands right of that end.
bool SettlesOnLeftBowl(CDiffRun& run, const CSingleContourPart& leftOutline, const CContourPixel& leftBottom,
                       const CContourPixel& bottomLeft, const CContourPixel& lowRight, CFixedNumber pen, bool isPlain) {
    if (!leftOutline) {
        run.PushUndefined(isPlain ? 3 : 2);
        return false;
    }
    const CImageLine tangent = leftOutline.VerticalTangent(614_fx);
    if (!run.IsItalic() && tangent.IsDefined() &&
        Pixels(tangent.origin.X() - CPlace(bottomLeft).X()) > Max(1_px, 512_fx * pen)) {
        run.FirstWins();
        return true;
    }
    if (tangent.IsDefined()) {
        run.PushRatio(DeltaX(leftBottom, tangent.origin), pen);
        if (isPlain)
            run.PushRatio(DeltaX(lowRight, bottomLeft), run.Height() - 1_px);
    } else {
        run.PushUndefined(isPlain ? 2 : 1);
    }
    run.PushRatio(leftOutline.ConcavityDepth(-90, Bend::Left), run.Height());
    return false;
}

/// The right outline from the top band down to the bottom band: how high its lower left lies, the bay of the stretch
/// below it, and whether a flat bottom stroke runs wide. A wide flat foot under a bay close to the left is the first
/// reading.
bool SettlesOnFoot(CDiffRun& run, const CSingleContourPart& rightOutline, CFixedNumber pen) {
    if (!rightOutline) {
        run.PushUndefined(3);
        return false;
    }
    const CImageRect box = rightOutline.BoundingRect();
    const auto lowerLeft = rightOutline.ExtremePixelInRect(165, box.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx));
    run.PushRatio(run.FromInkBottom(lowerLeft), run.Height());
    const auto foot = Between(rightOutline.ExtremePixel(115), run.Extreme(120));
    const auto sole = Between(rightOutline.ExtremePixel(155), rightOutline.ExtremePixel(-15));
    if (!foot) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(foot.ConcavityDepth(0, Bend::Right), run.Width());
    if (sole && BoxHeight(sole) <= 1_px) {
        run.PushFlag(BoxWidth(sole) > 440_fx * run.Width());
        if (!run.IsItalic() && BoxWidth(sole) > 512_fx * run.Width() && pen > 1_px &&
            Pixels(foot.BoundingRect().bottom - CPlace(foot.ExtremePixel(10)).Y()) < 716_fx * pen &&
            run.FromInkLeft(foot.ExtremePixel(110)) < 337_fx * (run.Width() - 1_px)) {
            run.FirstWins();
            return true;
        }
    } else {
        run.PushUndefined();
    }
    return false;
}

/// How high above the ink's bottom the lower left of the stick down through the lower part ends, where the stick is
/// long and narrow.
void PushStickFoot(CDiffRun& run) {
    const CPlace start = run.Extreme(run.Rows(512_fx, 1024_fx), -110);
    run.Context().TouchImage();
    const CImageStick stick = FindStick(run, {.direction = 90, .startPoint = start, .side = true});
    if (stick && Pixels(static_cast<int>(stick.Length())) > 768_fx * run.Height() &&
        static_cast<int>(stick.BandWidth()) >= 1 && stick.BandWidth() * 5.0 < run.ImageRect().Width())
        run.PushRatio(run.FromInkBottom(InkOf(stick).Extreme(143)), run.Height());
    else
        run.PushUndefined();
}

}  // namespace

// The hole of the top left, the left bowl's tangent, the bays of the left side and the bottom left corner, a flat
// stroke low down, the stick down through the lower part and the turn at the bottom left. Five shapes settle the
// pair; a character under 10 pixels high is not measured.
void RuleA1447(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();

    const CFixedNumber pen = run.PenWidth();
    const auto topLeft = run.Extreme(-100);
    if (ContourOf(topLeft).HoleCount(3_px) == 1)
        return run.SecondWins();

    const CImageRect rect = run.ImageRect();
    const auto leftBottom = run.Extreme(rect.LeftHalf(), 100);
    const auto bottomLeft = run.Extreme(FromLeftSideDown(rect, 819_fx), 170);
    const auto rightBottom = run.Extreme(rect.RightHalf(), 70);
    const auto lowRight = run.Extreme(rect.BottomHalf(), 10);
    const auto leftOutline = Between(leftBottom, topLeft);
    const bool isPlain = !run.IsBold() && !run.IsItalic();
    if (SettlesOnLeftBowl(run, leftOutline, leftBottom, bottomLeft, lowRight, pen, isPlain))
        return;

    run.PushRatio(DeltaY(leftBottom, bottomLeft), run.Height() - 1_px);
    run.PushRatio(DeltaY(rightBottom, lowRight), pen);
    run.PushRatio(DeltaX(lowRight, rightBottom), pen);

    const auto lowerLeft = run.Extreme(135);
    run.PushRatio(Distance(lowRight, lowerLeft) + 1_px, run.Width() - 1_px);

    const auto beforeTurn = lowerLeft.Prev(2);
    const auto afterTurn = lowerLeft.Next(2);
    const CImagePoint side = rect.LeftSide().PointAt(256_fx);
    const auto hit = run.Hit(side, 0);
    const auto exit = run.Exit(side, 0);
    const auto upperStroke = Between(hit, exit);
    if (CPlace(beforeTurn).Y() == CPlace(lowerLeft).Y() && CPlace(lowerLeft).X() <= CPlace(afterTurn).X() &&
        upperStroke && upperStroke.ConcavityDepth(0, Bend::Right) == 0_fx &&
        upperStroke.ConcavityDepth(180, Bend::Right) == 0_fx && leftOutline &&
        leftOutline.ConcavityDepth(-90, Bend::Left) == 0_fx)
        return run.FirstWins();

    run.PushPair(DistancesThenWeights);

    const auto bottomTop = run.Extreme(run.Region(0_fx, 665_fx, 512_fx, 1024_fx), -110);
    const auto bottomRight = run.Extreme(run.Region(0_fx, 665_fx, 563_fx, 1024_fx), 30);
    const auto bottomOutline = Between(bottomRight, bottomTop);
    if (bottomOutline) {
        run.PushFlag(bottomOutline.ConcavityDepth(180, Bend::Right) / pen > 563_fx);
        run.PushRatio(bottomOutline.DistanceToPoint(run.PointAt(0_fx, 1024_fx)), pen);
    } else {
        run.PushUndefined(2);
    }

    const CPlace right = run.Extreme(70);
    const CPlace left = run.Extreme(100);
    run.PushRatio(DeltaX(right, left), run.Width());

    const auto upperRight = run.Extreme(run.Rows(0_fx, 358_fx), -30);
    const auto lowerRight = run.Extreme(run.Rows(665_fx, 1024_fx), -30);
    if (SettlesOnFoot(run, Between(upperRight, lowerRight), pen))
        return;

    if (run.IsNormal() || run.IsItalic())
        PushStickFoot(run);

    const CImagePoint lowerSide = rect.LeftSide().PointAt(768_fx);
    const auto lowerHit = run.Hit(lowerSide, 0);
    const auto middleExit = run.Exit(rect.LeftSide().PointAt(563_fx), 0);
    const auto inner = Between(middleExit, lowerHit);
    if (inner && run.CountContours(1_px) == 1 && inner.ConcavityDepth(90, Bend::Left) == 0_fx &&
        inner.ConcavityDepth(0, Bend::Right) / run.Height() < 128_fx &&
        inner.DistanceToPoint(inner.BoundingRect().PointAtFraction(0_fx, 1024_fx)) != 0_fx)
        return run.SecondWins();

    if (run.IsBold()) {
        run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
        run.PushRatio(run.FromInkBottom(run.Extreme(run.Rows(665_fx, 1024_fx), 165)), pen);
    } else {
        run.PushUndefined(2);
    }
}

// The height in pens.
void RuleA1449(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.Height(), run.PenWidth());
}

// How far the upper right extreme lies inside the left, in widths.
void RuleA1450(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutContour);
    run.PushRatio(run.FromInkLeft(run.Extreme(-80)), run.Width());
}

// How far the ink reaches below the base line, in letter heights, and for a single piece the bays on both sides of the
// stroke that a ray from the left meets low down.
void RuleA1451(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    Check(rect.LeftSide().end.IsDefined());
    run.PushRatio(run.Descent(), run.LetterHeight());

    const CImagePoint side = rect.LeftSide().PointAt(716_fx);
    const auto hit = run.Hit(side, 0);
    const auto exit = run.Exit(side, 0);
    const auto stroke = Between(exit, hit);
    if (stroke && run.CountContours(1_px) == 1)
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Left) + stroke.ConcavityDepth(0, Bend::Left),
                      run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The deepest concavities of the lower left outline and of the right outline from the top band down, in widths.
void RuleA1452(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto bottomLeft = run.Extreme(run.Rows(788_fx, 1024_fx), 150);
    const auto leftOutline = Between(bottomLeft, leftTop);
    if (leftOutline)
        run.PushRatio(leftOutline.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();

    const auto topRight = run.Extreme(run.Rows(0_fx, 174_fx), -30);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    const auto rightOutline = Between(topRight, lowRight);
    if (rightOutline)
        run.PushRatio(rightOutline.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The outer contours larger than a tenth of the height.
void RuleA1454(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushCount(run.CountContours(102_fx * run.Height()));
}

// The contours, whether the contour at the upper right of the middle is taller than two thirds of the height, and the
// bay of the inside of the left stroke, in pens.
void RuleA1455(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushCount(run.CountContours(2_px));
    const auto middleRight = run.Extreme(run.Region(512_fx, 358_fx, 1024_fx, 665_fx), -65);
    if (middleRight)
        run.PushFlag(BoxHeight(ContourOf(middleRight)) / run.Height() > 665_fx);
    else
        run.PushUndefined();

    const auto lowerExit = run.ExitFromLeft(716_fx);
    const auto upperExit = run.ExitFromLeft(215_fx);
    const auto inner = Between(upperExit, lowerExit);
    if (inner)
        run.PushRatio(inner.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the ink reaches well below the base line.
void RuleA1456(CDiffRun& run) {
    run.PushFlag(Pixels(run.ImageRect().bottom - run.BaseRow()) > 174_fx * run.Height());
}

// The slope and depth of the upper bowl, the notch between its two sides with its offset from the middle, and where
// the dip in the top lies between the upper extremes. A deep notch in the normal font is the first reading.
void RuleA1457(CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const auto leftLow = run.Extreme(rect.LeftHalf(), 110);
    const auto rightLow = run.Extreme(rect.RightHalf(), 70);
    const auto bowl = Between(rightLow, leftLow);
    if (bowl) {
        const auto leftTop = bowl.ExtremePixelInRect(-120, rect.LeftHalf());
        const auto rightTop = bowl.ExtremePixelInRect(-60, rect.RightHalf());
        run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
        run.PushRatio(bowl.ConcavityDepth(90, Bend::Right), run.Height());
        const auto notch = Between(rightTop, leftTop);
        if (notch && BoxWidth(notch) > 3_px && notch.ConcavityDepth(90, Bend::Right) > 1_px) {
            run.PushRatio(notch.ConcavityDepth(90, Bend::Right), run.PenWidth());
            if (run.IsNormal() && notch.ConcavityDepth(90, Bend::Right) / run.PenWidth() > 512_fx)
                return run.FirstWins();
            const auto bottom = notch.ConcavityPixel(90, Bend::Right);
            // Never false: the notch is deeper than a pixel, so it has a deepest pixel.
            if (bottom) {
                const int middle = run.Center().X();
                run.PushRatio(Pixels(CPlace(bottom).X() - middle), run.Width());
            } else {
                run.PushUndefined();
            }
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }

    run.PushPair(WeightsThenDistances);

    const auto top = Between(run.Extreme(-110), run.Extreme(-70));
    if (top && top.ConcavityDepth(90, Bend::Left) > 174_fx * run.Height() && BoxWidth(top) > 665_fx * run.Width()) {
        const auto dip = top.ConcavityPixel(90, Bend::Left);
        const CImageRect lowerPart = run.Rows(307_fx, 1024_fx);
        const auto lowerLeft = run.Extreme(lowerPart, -110);
        const auto lowerRight = run.Extreme(lowerPart, -70);
        const CFixedNumber span = DeltaX(lowerRight, lowerLeft);
        // Never without the dip: the top's bay is deeper than a share of the height, so it has a deepest pixel.
        if (dip && span > 512_fx * run.Width())
            run.PushRatio(DeltaX(dip, lowerLeft), span);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The depth of the bowl between the lower extremes of the halves and of the deepest notch between their upper ones,
// in heights.
void RuleA1458(CDiffRun& run) {
    const auto leftLow = run.Extreme(run.LeftHalf(), 120);
    const auto rightLow = run.Extreme(run.RightHalf(), 60);
    const auto bottom = Between(rightLow, leftLow);
    if (bottom && BoxHeight(bottom) > 0_fx)
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Right), run.Height());
    else
        run.PushUndefined();

    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto top = Between(leftTop, rightTop);
    if (top && BoxHeight(top) > 2_px)
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The width between the lower extremes of the halves against that between the upper ones, and the deepest notches of
// the top and the bottom in their own heights.
void RuleA1459(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    const auto rightTop = run.Extreme(run.RightHalf(), -60);
    const auto leftLow = run.Extreme(run.LeftHalf(), 120);
    const auto rightLow = run.Extreme(run.RightHalf(), 60);
    run.PushRatio(DeltaX(rightLow, leftLow) + 1_px, DeltaX(rightTop, leftTop) + 1_px);

    const auto top = Between(leftTop, rightTop);
    if (top && BoxHeight(top) > 1_px)
        run.PushRatio(top.MaxConcavityDepth(-90), BoxHeight(top));
    else
        run.PushUndefined();
    const auto bottom = Between(rightLow, leftLow);
    if (bottom && BoxHeight(bottom) > 1_px)
        run.PushRatio(bottom.MaxConcavityDepth(90), BoxHeight(bottom));
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1443, RuleA1443, 7},
    {1444, RuleA1444, 8},
    {1445, DistancesThenWeights},
    {1446, RuleA1446, 8},
    {1447, RuleA1447, CFeatureCount(22).But(Font::Normal, 23).But(Font::Bold, 21)},
    {1448, DistancesThenWeights},
    {1449, RuleA1449, 8},
    {1450, RuleA1450, 6},
    {1451, RuleA1451, 6},
    {1452, RuleA1452, 9},
    {1453, RuleB563, 8},  // the rule of module B's slot 563
    {1454, RuleA1454, 11},
    {1455, RuleA1455, 10},
    {1456, RuleA1456, 1},
    {1457, RuleA1457, 12},
    {1458, RuleA1458, 6},
    {1459, RuleA1459, 7},
};

extern constexpr CDiffTable RulesA1443To1459 = Rows;

}  // namespace Draveth::Rules
