#include "rules/a/differential/3431-3605/LeftSide.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/RightPartMeasures.h"
#include "rules/shared/RightTopReach.h"

namespace Draveth::Rules {

namespace {

/// Whether a ray up and to the left from a pixel comes out of the ink on the same piece within a quarter of the
/// height: a short stroke.
void PushShortStrokeUpLeft(CDiffRun& run, const CContourPixel& from) {
    const auto strokeOut = run.Exit(from, -135);
    run.PushFlag(from.SameContour(strokeOut) && DeltaY(from, strokeOut) < 256_fx * run.Height());
}

}  // namespace

// Whether the right part's top is one piece; for a low wide piece there its aspect and whether it has a hole, how far
// below that hole the lower right piece's hole begins, the bay from below across the top, and the bay from the right
// below the upper left.
void RuleA3577(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topLeft = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -150);
    const auto topRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -75);
    const CConnectedContour topPiece = ContourOf(topRight);
    run.PushFlag(topLeft.SameContour(topRight));
    if (ContourHeight(topPiece) < 512_fx * run.Height() && ContourWidth(topPiece) > 1792_fx * run.PenWidth())
        run.PushRatio(ContourHeight(topPiece), ContourWidth(topPiece));
    else
        run.PushUndefined();
    const auto upperHole = topPiece.LargestChildContourInRect(run.Region(419_fx, 0_fx, 1024_fx, 563_fx));
    run.PushFlag(static_cast<bool>(upperHole));
    const auto lowerHole = run.ContourAt(70).LargestChildContourInRect(run.Region(307_fx, 153_fx, 1024_fx, 1024_fx));
    if (upperHole && lowerHole)
        run.PushRatio(Pixels(lowerHole.BoundingRect().top - upperHole.BoundingRect().bottom), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto top = Between(topLeft, topRight))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto strokeOut = run.ExitFromLeft(215_fx);
    if (const auto leftSide = Between(run.Extreme(-150), strokeOut))
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

void PushRightBayAndShortStroke(CDiffRun& run) {
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    const auto upperBottom = run.Extreme(run.TopHalf(), 80);
    if (const auto rightSide = Between(upperBottom, lowerRight)) {
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
        run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    PushShortStrokeUpLeft(run, lowerRight);
}

// The bay from the left between the upper half's bottom and the lower half's lower right with its opening, whether a
// short stroke rises to the left from that lower right, whether the lower right piece has a wide hole in the middle,
// and the height of its hole lower down against how far the bottom lies below the right part's top.
void RuleA3578(CDiffRun& run) {
    PushRightBayAndShortStroke(run);
    run.PushPair(DistancesThenWeights);
    const CConnectedContour lowerRightPiece = run.ContourAt(50);
    const auto middleHole = lowerRightPiece.LargestChildContourInRect(run.Region(378_fx, 194_fx, 1024_fx, 716_fx));
    run.PushFlag(middleHole && ContourWidth(middleHole) > 1024_fx);
    const auto hole = lowerRightPiece.LargestChildContourInRect(run.Region(378_fx, 194_fx, 1024_fx, 1024_fx));
    const auto bottomRight = run.Extreme(70);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const CFixedNumber drop = DeltaY(bottomRight, rightTop);
    if (hole && drop > 512_fx * run.Height())
        run.PushRatio(ContourHeight(hole), drop);
    else
        run.PushUndefined();
}

// How wide the hole of the lower right piece is.
void RuleA3580(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourWidth(hole), run.PenWidth());
    else
        run.PushUndefined();
}

// For a low wide piece at the upper right, how far its upper right and lower right lie inside its box's right; and how
// far its top lies inside the ink's right.
void RuleA3583(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const CConnectedContour piece = ContourOf(rightTop);
    if (ContourHeight(piece) < 512_fx * run.Height() && ContourWidth(piece) > 102_fx * run.Width()) {
        const CImageRect box = piece.BoundingRect();
        const auto upperRight = piece.ExtremePixel(-70);
        const auto lowerRight = piece.ExtremePixel(70);
        run.PushRatio(FromRight(box, upperRight), ContourWidth(piece));
        run.PushRatio(FromRight(box, lowerRight), ContourWidth(piece));
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkRight(rightTop), run.Width());
}

// For a tall wide piece at the right half's lower right apart from its top, the bay from the left of its right side
// and its opening; then whether a short stroke rises to the left from the lower right.
void RuleA3584(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto rightLowerRight = run.Extreme(run.RightHalf(), 60);
    bool measured = false;
    if (!rightTop.SameContour(rightLowerRight)) {
        const CConnectedContour piece = ContourOf(rightLowerRight);
        if (ContourHeight(piece) > 512_fx * run.Height() && ContourWidth(piece) > 307_fx * run.Height()) {
            if (const auto rightSide = Between(piece.ExtremePixel(-30), piece.ExtremePixel(45))) {
                run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), ContourWidth(piece));
                run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), ContourHeight(piece));
                measured = true;
            }
        }
    }
    if (!measured)
        run.PushUndefined(2);
    PushShortStrokeUpLeft(run, run.Extreme(45));
    run.PushPair(DistancesThenWeights);
}

// Whether the right part's top is one piece, how wide it is, whether its left end lies within three tenths of the
// ink's right, and for a low wide piece at the top how far its lower right lies inside its box's right.
void RuleA3585(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto topLeft = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto topRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -70);
    run.PushFlag(topLeft.SameContour(topRight));
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    run.PushFlag(run.FromInkRight(topLeft) / run.Width() < 307_fx);
    const CConnectedContour piece = ContourOf(topRight);
    if (ContourHeight(piece) < 358_fx * run.Height() && ContourWidth(piece) > 215_fx * run.Width()) {
        const auto lowerRight = piece.ExtremePixel(70);
        run.PushRatio(FromRight(piece.BoundingRect(), lowerRight), run.Width());
    } else {
        run.PushUndefined();
    }
}

// Four pieces apart at the right half's tops, the bottom and the leftmost pixel are the second reading. For a top
// piece apart from the rest, its aspect and the level of its ends; for a right top apart on the leftmost piece, how far
// its piece reaches along the rising diagonal against the falling one, the second reading where it reaches no less.
void RuleA3586(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -110);
    const auto topRight = run.Extreme(run.RightHalf(), -50);
    const auto bottom = run.Extreme(90);
    const auto leftmost = run.Extreme(180);
    if (!topLeft.SameContour(topRight) && !topLeft.SameContour(bottom) && !topRight.SameContour(bottom) &&
        !topLeft.SameContour(leftmost))
        return run.SecondWins();
    if (topLeft.SameContour(topRight) && !topLeft.SameContour(bottom) && !topLeft.SameContour(leftmost)) {
        const CConnectedContour top = ContourOf(topLeft);
        const auto leftEnd = top.ExtremePixel(175);
        const auto rightEnd = top.ExtremePixel(5);
        run.PushRatio(ContourHeight(top), ContourWidth(top));
        run.PushRatio(DeltaY(leftEnd, rightEnd), ContourWidth(top));
    } else {
        run.PushUndefined(2);
    }
    if (PushRightTopReachOrSettle(run, topLeft, topRight, bottom, leftmost, Winner::Second))
        return;
    run.PushPair(Weights);
}

// How many bays the left side has.
void RuleA3587(CDiffRun& run) {
    PushLeftSideBays(run, 150, 1024_fx);
}

// For a low piece at the top of the right part, the bay from above along its right and lower sides and how far their
// ends lie apart in height; whether it has a hole, and for a tall one the bay from above in the upper right part.
void RuleA3588(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -90);
    const CConnectedContour piece = ContourOf(rightTop);
    const auto lowerSide = Between(piece.ExtremePixel(55), piece.ExtremePixel(165));
    if (BoxHeight(piece) < 358_fx * run.Height() && lowerSide) {
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaY(lowerSide.FirstPoint(), lowerSide.LastPoint()), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 768_fx))));
    const CImageRect upperRightPart = run.Region(512_fx, 0_fx, 1024_fx, 716_fx);
    const auto lowerLeft = Between(run.Extreme(upperRightPart, 165), run.Extreme(upperRightPart, 65));
    if (lowerLeft && ContourHeight(piece) > 512_fx * run.Height())
        run.PushRatio(lowerLeft.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// How far the right part's lower right and the lower part's right lie inside the ink; for a narrow tall piece at the
// lower right that does not hold the upper right, how far that right lies above the bottom in its height; and for the
// hole of that piece, how far it lies from the right side and inside the ink's right.
void RuleA3589(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightLowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 77);
    const auto lowerRight = run.Extreme(run.Rows(512_fx, 1024_fx), 15);
    const CConnectedContour piece = ContourOf(lowerRight);
    const CImageRect box = piece.BoundingRect();
    run.PushRatio(run.FromInkRight(rightLowerRight), run.Width());
    run.PushRatio(run.FromInkBottom(lowerRight), run.Height());
    if (ContourWidth(piece) < 716_fx * run.Width() && Height(box) >= 1024_fx &&
        !piece.ContainsPixel(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -70)) &&
        ContourHeight(piece) > 307_fx * run.Height())
        run.PushRatio(run.FromInkBottom(lowerRight), Height(box));
    else
        run.PushUndefined();
    const auto rightSide = Between(lowerRight, rightLowerRight);
    const auto hole = piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx));
    if (rightSide && hole && ContourHeight(hole) > 215_fx * run.Height())
        run.PushRatio(rightSide.DistanceToPoint(hole.ExtremePixel(55).Point()), run.PenWidth());
    else
        run.PushUndefined();
    if (hole && ContourWidth(hole) < 665_fx * run.Width() && Width(box) > 215_fx * run.Width())
        run.PushRatio(Pixels(run.ImageRect().right - 1 - hole.BoundingRect().right), Width(box));
    else
        run.PushUndefined();
}

// Whether the right part has a hole near its top, and the bay from the right at the upper left.
void RuleA3590(CDiffRun& run) {
    PushUpperHoleAndLeftBay(run, 307_fx);
}

// How far the right part's lower right lies inside the ink's right, how high the lower right lies against the right
// part's top, and for a small piece at the top where its left end lies below its top.
void RuleA3592(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightLowerRight = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), 77);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto lowerRight = run.Extreme(15);
    run.PushRatio(run.FromInkRight(rightLowerRight), run.Width());
    const CFixedNumber topHeight = Max(run.FromInkBottom(rightTop), 1_px);
    run.PushRatio(run.FromInkBottom(lowerRight), topHeight);
    const CConnectedContour piece = ContourOf(rightTop);
    if (ContourHeight(piece) < 307_fx * run.Height() && ContourWidth(piece) < 563_fx * run.Width() &&
        ContourHeight(piece) > 1024_fx) {
        const auto leftEnd = piece.ExtremePixel(-170);
        run.PushRatio(FromTop(piece.BoundingRect(), leftEnd), ContourHeight(piece));
    } else {
        run.PushUndefined();
    }
}

constexpr CDiffSlot Rows[] = {
    {3577, RuleA3577, 11},
    {3578, RuleA3578, 12},
    {3579, DistancesThenWeights},
    {3580, RuleA3580, 7},
    {3581, DistancesThenSecondRaster},
    {3582, DistancesThenSecondRaster},
    {3583, RuleA3583, 8},
    {3584, RuleA3584, 10},
    {3585, RuleA3585, 9},
    {3586, RuleA3586, 7},
    {3587, RuleA3587, 6},
    {3588, RuleA3588, 9},
    {3589, RuleA3589, 10},
    {3590, RuleA3590, 7},
    {3591, DistancesThenWeightsWithoutRaster},
    {3592, RuleA3592, 8},
};

extern constexpr CDiffTable RulesA3577To3592 = Rows;

}  // namespace Draveth::Rules
