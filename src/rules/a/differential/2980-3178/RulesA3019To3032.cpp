#include "rules/a/differential/2980-3178/TopNotchGap.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

// How much higher the top of the right part rises than the top of the left part.
void RuleA3019(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftTop = run.Extreme(run.Columns(0_fx, 563_fx), -100);
    const auto rightTop = run.Extreme(run.Columns(716_fx, 1024_fx), -77);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height());
}

// The upper right corner against the top of the left half, the tips and the hull of the outline from it down to the
// lower right, and a hole in the right part: whether it is there, and how far it lies from the bottom and the right.
void RuleA3020(CDiffRun& run) {
    const auto upperRight = run.Extreme(FromTopToLowerRight(run, 614_fx), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto leftTop = run.Extreme(run.LeftHalf(), -120);
    run.PushRatio(DeltaY(upperRight, leftTop), run.Height() - 1_px);
    if (const auto rightSide = Between(upperRight, lowerRight)) {
        const auto upperTip = rightSide.ConcavityPixel(60, Bend::Right);
        const auto lowerTip = rightSide.ConcavityPixel(-60, Bend::Right);
        if (upperTip && lowerTip && rightSide.ConcavityDepth(180, Bend::Left) > run.PenWidth() * 1536_fx)
            run.PushRatio(Distance(upperTip, lowerTip), run.PenWidth());
        else
            run.PushUndefined();
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto hole = ContourOf(lowerRight).LargestChildContourInRect(FromTopToLowerRight(run, 409_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
    if (hole)
        run.PushRatio(FromBottom(run.ImageRect(), hole.ExtremePixel(90)), run.PenWidth());
    else
        run.PushUndefined();
    if (hole)
        run.PushRatio(FromRight(run.ImageRect(), hole.ExtremePixel(0)), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The number of pieces, and how high the lower end of the top of the lower right piece lies when that top has a single
// bay from the left and reaches low.
void RuleA3021(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushCount(run.CountContours(2_px));
    const CConnectedContour lowerRight = run.ContourAt(50);
    const auto top = BetweenExtremes(lowerRight, -30, 30);
    if (top && top.ConcavityCount(180, 2_px, Bend::Left) == 1 &&
        FromBottom(run.ImageRect(), top.ExtremePixel(165)) < run.Height() * 460_fx)
        run.PushRatio(FromBottom(run.ImageRect(), top.ExtremePixel(-150)), run.Height());
    else
        run.PushUndefined();
}

// The holes of the lowest piece.
void RuleA3022(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeight);
    run.PushCount(run.ContourAt(90).HoleCount(2_px));
}

// The bays from the right in the upper left of a narrow lower left piece, and the bay from below in the top.
void RuleA3023(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour lowerLeft = run.ContourAt(150);
    const auto rightSide = BetweenExtremes(lowerLeft, -10, 50);
    if (ContourWidth(lowerLeft) < run.Width() * 768_fx && rightSide)
        run.PushCount(rightSide.ConcavityCount(-170, 1_px, Bend::Left));
    else
        run.PushUndefined();
    if (const auto top = run.Outline(-15, 15))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Where a ray from the middle of the left side enters and leaves the first stroke against the top and the upper left
// of the left half, and the bays of that stroke, in pens, then the classifiers' block. Module B's 1260 is this alone;
// module A's 3025 goes on from it.
void PushStrokeFromLeftMiddle(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -80);
    const auto strokeOut = run.ExitFromLeft(512_fx);
    const auto strokeIn = run.HitFromLeft(512_fx);
    const auto topLeft = run.Extreme(-100);
    // Never false: the ray sets out from the paper round the ink, so it meets ink before it can come out of it.
    if (strokeOut && strokeIn && DeltaX(run.ImageRect().Center(), strokeOut) > 0_fx) {
        run.PushRatio(DeltaX(topLeft, strokeIn), run.PenWidth());
        run.PushRatio(DeltaX(upperLeft, strokeOut), run.PenWidth());
        if (const auto stroke = Between(strokeOut, strokeIn)) {
            run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.PenWidth());
            run.PushRatio(stroke.MaxConcavityDepth(180), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(4);
    }
    run.PushPair(DistancesThenWeights);
}

// Where a ray from the middle of the left side enters and leaves the first stroke against the top and the upper left,
// and the bays of that stroke; then how far a top pixel lies right of where a lower ray leaves the first stroke.
void RuleA3025(CDiffRun& run) {
    PushStrokeFromLeftMiddle(run);
    const auto top = run.Extreme(run.Rows(0_fx, 153_fx), -30);
    const auto lowerStrokeOut = run.ExitFromLeft(716_fx);
    if (lowerStrokeOut && top && run.FromInkLeft(lowerStrokeOut) < run.Width() * 378_fx &&
        run.FromInkLeft(top) < run.Width() * 512_fx)
        run.PushRatio(DeltaX(top, lowerStrokeOut), run.Width());
    else
        run.PushUndefined();
}

// How far the upper left lies right of where a low ray leaves the first stroke, and a hole of the upper right piece
// against the right part's lower right pixels.
void RuleA3026(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto strokeOut = run.ExitFromLeft(716_fx);
    const auto upperLeft = run.Extreme(run.Columns(0_fx, 512_fx), -77);
    if (strokeOut)
        run.PushRatio(DeltaX(upperLeft, strokeOut), run.Width());
    else
        run.PushUndefined();
    const auto hole =
        ContourOf(run.Extreme(30)).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 1024_fx));
    const auto lowerRight = run.Extreme(run.Columns(563_fx, 1024_fx), 45);
    const auto rightFoot = run.Extreme(run.Columns(563_fx, 1024_fx), 70);
    if (hole) {
        run.PushRatio(hole.DistanceToPoint(CPlace(lowerRight)), run.Width());
        run.PushRatio(-FromRight(hole.BoundingRect(), rightFoot), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// The holes of the lower right piece, and the outline between where rays from the right and from below meet ink. A
// ray from the right that crosses four strokes of a single piece is the second reading.
void RuleA3027(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto lowerRight = run.Extreme(60);
    const CConnectedContour lowerRightPiece = ContourOf(lowerRight);
    run.PushCount(lowerRightPiece.HoleCount(run.PenWidth()));
    if (leftmost.SameContour(lowerRight)) {
        if (run.RayCrossings(run.RayFromRight(675_fx)) == 8)
            return run.SecondWins();
        const auto fromBelow = run.HitFromBottom(675_fx);
        const auto fromRight = run.HitFromRight(675_fx);
        if (const auto between = Between(fromRight, fromBelow))
            run.PushRatio(between.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
        run.PushUndefined(3);
    } else {
        run.PushUndefined();
        const CImageRect pieceBox = lowerRightPiece.OuterRect();
        const auto fromBelow = run.Hit(CImagePoint::Make(pieceBox.Center().x, run.ImageRect().bottom), -90);
        const int rightRow = pieceBox.PointAtFraction(1024_fx, 675_fx).y;
        const auto fromRight = run.Hit(CImagePoint::Make(run.ImageRect().right, rightRow), 180);
        const auto between = Between(fromRight, fromBelow);
        const bool startsAtTop = between && between.ExtremePixel(-90).Point() == fromRight.Point();
        if (startsAtTop)
            run.PushRatio(between.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
        if (startsAtTop)
            run.PushRatio(between.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
        run.PushCount(run.RayCrossings(run.RayFromRight(675_fx)));
    }
    run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
}

// Whether the upper right piece has a hole wider than two pixels at the lower right.
void RuleA3028(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushFlag(HasHoleWiderThan(run.ContourAt(-30), run.Region(215_fx, 307_fx, 1024_fx, 1024_fx), 2_px));
}

// A small piece over a tall one in the right half: how far its right edge lies from the bottom band's top, and its
// width over its height; the bays and the lean of the outline from the top half to the bottom band, the bay of the
// upper left, and where the bottom band's top lies. The small piece just above the tall one and no farther right than
// the bottom's top is the first reading.
void RuleA3029(CDiffRun& run) {
    const auto top = run.Extreme(run.TopHalf(), -30);
    const auto bottomTop = run.Extreme(run.Rows(583_fx, 1024_fx), -80);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(180);
    if (!rightTop.SameContour(rightBottom) && !rightTop.SameContour(leftmost)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CConnectedContour lowerPiece = ContourOf(rightBottom);
        if (ContourHeight(upperPiece) > 2_px && ContourHeight(upperPiece) < run.Height() * 307_fx &&
            ContourHeight(lowerPiece) > run.Height() * 614_fx &&
            DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 1_px &&
            FromRight(upperPiece.BoundingRect(), bottomTop) < run.PenWidth())
            return run.FirstWins();
        run.PushRatio(FromRight(upperPiece.BoundingRect(), bottomTop), run.PenWidth());
        run.PushRatio(ContourWidth(upperPiece), Max(ContourHeight(upperPiece), 1_px));
    } else {
        run.PushUndefined(2);
    }
    if (const auto side = Between(top, bottomTop)) {
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(side.ConcavityDepth(0, Bend::Right), run.PenWidth());
        run.PushRatio(DeltaX(top, bottomTop), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
    const auto upperLeft = run.Outline(-165, -95);
    if (upperLeft && BoxWidth(upperLeft) > run.Width() * 440_fx)
        run.PushRatio(upperLeft.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(bottomTop), run.Width());
    run.PushFlag(DeltaX(bottomTop, run.Extreme(-95)) / run.PenWidth() < 0_fx);
}

// The bay and the lean of the outline from the top half to the bottom band, the bay from the right below the top of
// the right half, and the bays of the stroke that a ray from the middle of the right side cuts out. A small piece above
// the rest in the right half is the first reading.
void RuleA3030(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(180);
    if (!rightTop.SameContour(rightBottom) && !rightTop.SameContour(leftmost)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CConnectedContour lowerPiece = ContourOf(rightBottom);
        if (ContourHeight(upperPiece) > 2_px && ContourHeight(upperPiece) < run.Height() * 307_fx &&
            DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) > 0_fx)
            return run.FirstWins();
    }
    const auto top = run.Extreme(run.TopHalf(), -30);
    const auto bottomTop = run.Extreme(run.Rows(665_fx, 1024_fx), -80);
    if (const auto side = Between(top, bottomTop)) {
        run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaX(top, bottomTop), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (const auto rightSide = Between(rightTop, bottomTop))
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.PenWidth());
    else
        run.PushUndefined();
    const auto strokeIn = run.HitFromRight(512_fx);
    const auto strokeOut = run.ExitFromRight(512_fx);
    const auto stroke = Between(strokeIn, strokeOut);
    if (stroke && BoxWidth(stroke) < run.Width() * 512_fx) {
        run.PushRatio(stroke.MaxConcavityDepth(0) - stroke.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(stroke.MaxConcavityDepth(-90), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Where the top and the bottom of the right half lie on different pieces, the hull of the top one and the bay from
// above between its sides, in pens. Module B's 1264 pushes these too.
void PushTopPieceHullAndBay(CDiffRun& run, const CContourPixel& rightTop, const CContourPixel& rightBottom) {
    if (!rightTop.SameContour(rightBottom)) {
        const CConnectedContour topPiece = ContourOf(rightTop);
        run.PushRatio(topPiece.HullDeviation(NoThreshold), run.PenWidth());
        if (const auto upperSide = BetweenExtremes(topPiece, 0, 180))
            run.PushRatio(upperSide.MaxConcavityDepth(-90), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// The piece at the top of the right half: its hull, the bay from above between its sides, where a notch of its top
// lies in its box, and how wide its lower side is against its upper side, its width and the pen; then how far apart
// the notch of its top and a bay of the upper outline lie.
void RuleA3032(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 90);
    PushTopPieceHullAndBay(run, rightTop, rightBottom);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour topPiece = ContourOf(rightTop);
    const auto pieceTop = BetweenExtremes(topPiece, -165, -30);
    CContourPixel notch;
    if (ContourHeight(topPiece) < run.Height() * 358_fx && pieceTop &&
        (notch = pieceTop.ConcavityPixel(-90, Bend::Left)) && ContourWidth(topPiece) > 3_px)
        run.PushRatio(Abs(DeltaX(notch, topPiece.BoundingRect().Center())), ContourWidth(topPiece));
    else
        run.PushUndefined();
    const CFixedNumber upperSpan = DeltaX(topPiece.ExtremePixel(-65), topPiece.ExtremePixel(-120));
    const CFixedNumber lowerSpan = DeltaX(topPiece.ExtremePixel(75), topPiece.ExtremePixel(115));
    if (ContourHeight(topPiece) < run.Height() * 358_fx && ContourWidth(topPiece) > 3_px &&
        ContourHeight(topPiece) > 1_px) {
        run.PushRatio(lowerSpan, Max(upperSpan, 1_px));
        run.PushRatio(lowerSpan, ContourWidth(topPiece));
        run.PushRatio(lowerSpan, run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    PushTopNotchGap(run, pieceTop);
}

constexpr CDiffSlot Rows[] = {
    {3019, RuleA3019, 6},
    {3020, RuleA3020, 10},
    {3021, RuleA3021, 7},
    {3022, RuleA3022, 11},
    {3023, RuleA3023, 7},
    {3024, DistancesThenSecondRaster},
    {3025, RuleA3025, 12},
    {3026, RuleA3026, 8},
    {3027, RuleA3027, 9},
    {3028, RuleA3028, 6},
    {3029, RuleA3029, 15},
    {3030, RuleA3030, 12},
    {3031, CPairBlock{ContourDistance, OmnifontDistance} + SecondRasterWeights},
    {3032, RuleA3032, 12},
};

extern constexpr CDiffTable RulesA3019To3032 = Rows;

}  // namespace Draveth::Rules
