#include "rules/kit/DiffRun.h"
#include "rules/shared/PieceUnderCorner.h"
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

// The holes of the piece that reaches lowest to the right in the right half, and whether it holds one in the lower
// half. Italic type is left unscored.
void RuleA3011(CDiffRun& run) {
    if (run.IsItalic())
        return run.NoScore();
    const CConnectedContour rightPiece = ContourOf(run.Extreme(run.RightHalf(), 60));
    run.PushCount(rightPiece.HoleCount(1_px));
    run.PushFlag(rightPiece.LargestChildContourInRect(run.BottomHalf()).HasContour());
    run.PushPair(Weights);
}

// The tip pointing left in the lower left outline and how far its ends spread across the width, and, under a deep bay
// in the top, how high its lower left pixel lies in the top's box.
void RuleA3012(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (const auto lowerLeft = run.Outline(150, -110)) {
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.Width());
        const auto leftEnd = lowerLeft.ExtremePixel(170);
        const auto topEnd = lowerLeft.ExtremePixel(-100);
        run.PushRatio(DeltaX(topEnd, leftEnd), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto top = run.Outline(-15, 15);
    if (top && top.ConcavityDepth(180, Bend::Left) > run.Width() * 215_fx) {
        const auto topLeft = top.ExtremePixel(165);
        run.PushRatio(FromBottom(top.BoundingRect(), topLeft), Max(BoxHeight(top), 1_px));
    } else {
        run.PushUndefined();
    }
}

// A hole in the right part of the top piece, the bay from the left in the top, and the bay from above in the lower
// outline up to the right third's lower left pixel.
void RuleA3013(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto hole =
        ContourOf(run.Extreme(-30)).LargestChildContourInRect(run.Region(337_fx, 102_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    if (const auto top = run.Outline(-30, 30))
        run.PushRatio(top.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    const auto rightFoot = run.Extreme(run.Columns(665_fx, 1024_fx), 110);
    if (const auto bottom = Between(run.Extreme(35), rightFoot))
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

/// What rays from the upper right, or down through the top of the rightmost piece, come out into, in the lower half's
/// pens. A small piece tucked under the upper right is the second reading. True when the pair is settled.
bool SettlesOrPushesUpperRightRays(CDiffRun& run, CFixedNumber lowerPen) {
    const auto rightmost = run.Extreme(0);
    const auto leftmost = run.Extreme(180);
    const auto lowerRight = run.Extreme(45);
    if (rightmost.SameContour(leftmost)) {
        if (PushCornerRaysOrSettle(run, lowerRight, lowerPen, Winner::Second))
            return true;
    } else {
        const CConnectedContour rightPiece = ContourOf(rightmost);
        const CImagePoint rightTop = rightPiece.OuterRect().TopSide().PointAt(512_fx);
        const auto downIn = run.Hit(rightTop, 90);
        const auto downOut = run.Exit(rightTop, 90);
        // Never false, `downIn`, `downOut`: the rightmost ink is on an outer contour, so the ray sets out from the row
        // above its piece, down a column that the piece crosses, and comes into ink and out of it.
        if (downIn && downOut && run.CountContours(2_px) == 2 && ContourWidth(rightPiece) > run.Width() * 337_fx &&
            ContourHeight(rightPiece) > run.Height() * 337_fx) {
            // Never false: a ray from a pixel of ink comes out of it, the frame keeping paper all round the ink.
            if (const auto fromBelow = run.Exit(lowerRight, -135))
                run.PushFlag(downOut.SameContour(fromBelow));
            else
                run.PushUndefined();
            const CConnectedContour below = ContourOf(downOut);
            if (!run.IsItalic() && !downIn.SameContour(downOut) &&
                (rightPiece.DistanceToWholeContour(below).LengthFixed() > 1_px ||
                 rightPiece.DistanceToWholeContour(below).LengthFixed() >= Distance(downIn, downOut)) &&
                Pixels(below.OuterRect().Diagonal().Length()) > 4_px && ContourHeight(below) < run.Height() * 512_fx &&
                DeltaY(rightPiece.OuterRect().PointAtFraction(512_fx, 614_fx), below.ExtremePixel(90)) >= 0_fx)
                return run.SecondWins(), true;
            run.PushRatio(Distance(downIn, downOut), lowerPen);
            run.PushFlag(rightPiece.HasHoleLargerThan(3_px));
        } else {
            run.PushUndefined(3);
        }
    }
    return false;
}

// What rays from the upper right, or down through the top of the rightmost piece, come out into, and a horizontal
// stroke that a ray from the left cuts out, with its bays; then the bay of the lower left and, in italic type, the bay
// and lean of the right side. A small piece tucked under the upper right, a wide hole at the right, a narrow stroke
// with deep bays at the left or a right side leaning far is the second reading.
void RuleA3014(CDiffRun& run) {
    const CFixedNumber lowerPen = run.PenWidthInRect(run.BottomHalf());
    if (SettlesOrPushesUpperRightRays(run, lowerPen))
        return;

    const auto hole = ContourOf(run.Extreme(0)).LargestChildContourInRect(run.Region(358_fx, 102_fx, 1024_fx, 716_fx));
    if (hole && ContourHeight(hole) >= 3_px && ContourWidth(hole) > run.PenWidth() &&
        run.FromInkLeft(hole.BoundingRect().TopRight()) > run.Width() * 665_fx)
        return run.SecondWins();

    const auto upperLeft = run.Extreme(run.LeftHalf(), -80);
    const CImagePoint leftSide = run.ImageRect().LeftSide().PointAt(665_fx);
    const auto strokeOut = run.Exit(leftSide, 0);
    const auto strokeIn = run.Hit(leftSide, 0);
    const auto topLeft = run.Extreme(-100);
    // Never false: the ray sets out from the paper round the ink, so it meets ink before it can come out of it.
    if (strokeOut && strokeIn && DeltaX(run.ImageRect().Center(), strokeOut) > 0_fx) {
        run.PushRatio(DeltaX(topLeft, strokeIn), lowerPen);
        run.PushRatio(DeltaX(upperLeft, strokeOut), lowerPen);
        if (const auto stroke = Between(strokeOut, strokeIn)) {
            run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), lowerPen);
            run.PushRatio(stroke.MaxConcavityDepth(180), lowerPen);
            if (BoxWidth(stroke) < run.Width() * 563_fx && stroke.ConcavityDepth(0, Bend::Right) > lowerPen * 716_fx &&
                DeltaX(stroke.ExtremePixel(110), strokeIn) > lowerPen * 563_fx &&
                FromBottom(stroke.BoundingRect(), stroke.ExtremePixel(150)) > lowerPen * 563_fx)
                return run.SecondWins();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }

    run.PushPair(DistancesThenWeights);

    const auto lowerLeftTop = run.Extreme(run.Rows(716_fx, 1024_fx), -100);
    const auto leftFoot = run.Extreme(run.Columns(0_fx, 307_fx), 87);
    if (const auto lowerLeft = Between(leftFoot, lowerLeftTop))
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (!run.IsItalic())
        return;

    const auto rightSideTop = run.Extreme(run.Columns(716_fx, 1024_fx), -77);
    const auto rightSideFoot = run.Extreme(run.Columns(716_fx, 1024_fx), 37);
    const auto rightSide = Between(rightSideTop, rightSideFoot);
    if (rightSide && BoxWidth(rightSide) < run.Width() * 716_fx && BoxHeight(rightSide) > run.Height() * 307_fx &&
        rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth() * 1331_fx) {
        const auto bayTop = rightSide.ConcavityPixel(0, Bend::Left);
        const auto bayBottom = rightSide.ConcavityPixel(90, Bend::Right);
        if (bayTop && bayBottom && DeltaY(bayBottom, bayTop) > lowerPen &&
            FromTop(rightSide.BoundingRect(), bayBottom) > BoxHeight(rightSide) * 460_fx) {
            const CFixedNumber lean = DeltaX(bayTop, bayBottom);
            const CFixedNumber sideWidth = Width(rightSide.BoundingRect());
            run.PushRatio(lean, sideWidth);
            if (lean > sideWidth * FixedFromDouble(0.21))
                return run.SecondWins();
        } else {
            run.PushUndefined();
        }
        if (rightSide.ConcavityDepth(-90, Bend::Left) <= 1_px) {
            if (const auto notch = rightSide.ConcavityPixel(-155, Bend::Left))
                run.PushRatio(DeltaY(notch, rightSideTop), lowerPen);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    } else {
        run.PushUndefined(2);
    }
}

// How far the lower left pixel lies across the width, and the bay from the left in the top.
void RuleA3015(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    if (const auto top = run.Outline(-15, 15))
        run.PushRatio(top.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How far the lower left and the upper left pixels lie across the width, and the bay from the left in the top.
void RuleA3016(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkLeft(run.Extreme(-77)), run.Width());
    if (const auto top = run.Outline(-15, 15))
        run.PushRatio(top.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// A stretch of the right outline and its bay from the left, a hole in the right part against the top of the right
// columns, and how far the piece at the top right keeps to its hull. A top right piece that keeps to it is the first
// reading.
void RuleA3017(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightSide = Between(run.Extreme(run.Columns(665_fx, 1024_fx), -30), run.Extreme(10));
    run.PushFlag(rightSide.HasContour());
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth()) {
        const auto lowerLeft = rightSide.ExtremePixel(165);
        run.PushRatio(FromBottom(rightSide.BoundingRect(), lowerLeft), Max(BoxHeight(rightSide), 1_px));
        run.PushFlag(rightSide.ConcavityDepth(180, Bend::Left) / run.Width() > 512_fx);
    } else {
        run.PushUndefined(2);
    }
    const auto hole =
        ContourOf(run.Extreme(30)).LargestChildContourInRect(run.Region(358_fx, 102_fx, 1024_fx, 1024_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    const auto rightTop = run.Extreme(run.Columns(716_fx, 1024_fx), -77);
    if (hole)
        run.PushFlag(-FromTop(hole.BoundingRect(), rightTop) / run.PenWidth() < 1024_fx);
    else
        run.PushUndefined();
    const CConnectedContour topPiece = ContourOf(rightTop);
    const auto topPieceTop = BetweenExtremes(topPiece, -175, -30);
    if (ContourHeight(topPiece) > run.Height() * 307_fx && ContourWidth(topPiece) < run.Width() * 716_fx &&
        ContourWidth(topPiece) > run.Width() * 307_fx && topPieceTop) {
        const CFixedNumber hullThreshold = run.LineScale() * 716_fx;
        run.PushFlag(topPiece.HullDeviation(hullThreshold) / run.PenWidth() < 307_fx);
        if (topPiece.HullDeviation(hullThreshold) / run.PenWidth() == 0_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// How far the lowest pixel of the right part lies above the bottom, and the top of the right edge below the top.
void RuleA3018(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto rightTop = run.Extreme(run.Columns(788_fx, 1024_fx), -70);
    const auto rightBottom = run.Extreme(run.Columns(563_fx, 1024_fx), 90);
    // Never false: these columns take in those where the right top was found.
    if (rightTop && rightBottom) {
        run.PushRatio(run.FromInkBottom(rightBottom), run.Height());
        run.PushRatio(run.FromInkTop(rightTop), run.Height());
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {3011, RuleA3011, CFeatureCount(6).But(Font::Italic, 0)},
    {3012, RuleA3012, 8},
    {3013, RuleA3013, 8},
    {3014, RuleA3014, CFeatureCount(15).But(Font::Italic, 17)},
    {3015, RuleA3015, 7},
    {3016, RuleA3016, 8},
    {3017, RuleA3017, 11},
    {3018, RuleA3018, 8},
};

extern constexpr CDiffTable RulesA3011To3018 = Rows;

}  // namespace Draveth::Rules
