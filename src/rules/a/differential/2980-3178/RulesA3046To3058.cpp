#include "rules/kit/DiffRun.h"
#include "rules/shared/LowPieceAboveTall.h"
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

// How far the upper right lies inside the ink's right, and the tips to the right of the outline from the top's left
// end to the upper right quarter's lower right.
void RuleA3046(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    run.PushRatio(run.FromInkRight(run.Extreme(-50)), run.PenWidth());
    const auto quarterLowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 512_fx), 50);
    const auto topLeft = run.Extreme(-100);
    if (const auto outline = Between(topLeft, quarterLowerRight))
        run.PushCount(outline.ConcavityCount(0, 2_px, Bend::Right));
    else
        run.PushUndefined();
}

// Whether the top half's upper right and the right half's lower right lie on different pieces, the tip to the right
// between them, and the holes of those pieces. A low piece above a tall one with a hole between them, or one piece
// with two holes at the right one above the other, is the second reading.
void RuleA3047(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushFlag(!upperRight.SameContour(lowerRight));
    if (const auto rightSide = Between(upperRight, lowerRight))
        run.PushRatio(rightSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    if (!upperRight.SameContour(lowerRight)) {
        const CConnectedContour upperPiece = ContourOf(upperRight);
        const CConnectedContour lowerPiece = ContourOf(lowerRight);
        if (IsLowPieceAboveTall(run, upperRight, lowerRight) &&
            upperPiece.HoleCount(1_px) + lowerPiece.HoleCount(1_px) > 0)
            return run.SecondWins();
        run.PushCount(upperPiece.HoleCount(0_fx) + lowerPiece.HoleCount(1_px));
    } else {
        const CConnectedContour piece = ContourOf(upperRight);
        const auto upperHole = piece.LargestChildContourInRect(FromTopToRightSide(run, 512_fx, 307_fx));
        const auto lowerHole = piece.LargestChildContourInRect(
            CImageRect::FromPoints(run.PointAt(512_fx, 307_fx), run.ImageRect().BottomRight()));
        if (upperHole && lowerHole &&
            DeltaY(lowerHole.BoundingRect().Center(), upperHole.BoundingRect().Center()) >
                run.PenWidth() + run.PenWidth() &&
            Abs(DeltaX(upperHole.BoundingRect().Center(), lowerHole.BoundingRect().Center())) <
                Max(2_px, run.PenWidth()))
            return run.SecondWins();
        run.PushCount(piece.HoleCount(0_fx));
    }
    run.PushPair(Distances + OmnifontPairScore);
}

// The holes of the piece that holds both the leftmost and the rightmost pixel, with the rays through the hole and the
// bay of the right side; or, when they lie on different pieces, the bay of the rightmost piece, its holes and how its
// upper right stands over a third piece. In bold type a rightmost piece with a flat left and one hole is the second
// reading and one with a shallow bay and two holes the first; a large hole, or a third piece well below the
// rightmost, decides as well, and more than three pieces leave the pair unscored: then it is true. Module B's 1277 is
// this alone; module A's 3049 goes on from it.
bool SettlesOrMeasuresEndPieces(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto rightmost = run.Extreme(0);
    if (leftmost.SameContour(rightmost)) {
        const CConnectedContour piece = ContourOf(leftmost);
        const int holes = piece.HoleCount(1_px);
        run.PushCount(holes);
        CConnectedContour hole;
        if (holes == 1)
            hole = piece.LargestChildContourInRect(piece.BoundingRect());
        else if (holes > 1)
            hole = piece.LargestChildContourInRect(piece.BoundingRect().RightHalf());
        if (holes == 0 || !hole || DeltaX(hole.BoundingRect().Center(), run.ImageRect().Center()) <= 0_fx) {
            run.PushUndefined(4);
        } else {
            run.PushRatio(ContourHeight(hole), run.PenWidth());
            if (const auto rightSide = Between(run.Extreme(run.RightHalf(), -45), run.Extreme(run.RightHalf(), 45)))
                run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), run.PenWidth());
            else
                run.PushUndefined();
            const CImagePoint holeCentre = hole.BoundingRect().Center();
            if (holes == 1)
                run.PushCount(run.RayCrossings({holeCentre, 90}));
            else
                run.PushCount(run.RayCrossings({holeCentre, -90}) + run.RayCrossings({holeCentre, 90}));
            // Never false: the leftmost and the rightmost ink lie on one contour, which then crosses every column of
            // the ink, so a ray up from the paper below meets it.
            if (const auto fromBelow = run.HitFromBottom(675_fx))
                run.PushRatio(DeltaY(fromBelow, hole.ExtremePixel(90)), run.PenWidth());
            else
                run.PushUndefined();
        }
        run.PushUndefined(7);
    } else {
        run.PushUndefined(5);
        const CConnectedContour rightPiece = ContourOf(rightmost);
        const auto upperRight = rightPiece.ExtremePixel(-45);
        const auto lowerRight = rightPiece.ExtremePixel(45);
        const auto rightSide = Between(upperRight, lowerRight);
        const bool isShallow = rightSide && rightSide.MaxConcavityDepth(180) < run.PenWidth();
        if (isShallow && run.IsBold()) {
            if (rightSide.MaxConcavityDepth(180) == 0_fx && rightPiece.HoleCount(1_px) == 1)
                return run.SecondWins(), true;
            if (rightSide.MaxConcavityDepth(180) > 0_fx && rightPiece.HoleCount(1_px) == 2)
                return run.FirstWins(), true;
        }
        if (isShallow) {
            run.PushRatio(rightSide.MaxConcavityDepth(180), run.PenWidth());
            const int holes = rightPiece.HoleCount(1_px);
            run.PushCount(holes);
            const auto hole =
                holes == 1 ? rightPiece.LargestChildContourInRect(rightPiece.BoundingRect()) : CConnectedContour();
            // Never false: the one hole over a pixel is the longest of the piece's holes, and it lies inside the
            // piece's box.
            if (holes == 1 && hole) {
                run.PushRatio(ContourHeight(hole), ContourHeight(rightPiece));
                if (ContourHeight(hole) > ContourHeight(rightPiece) * 716_fx)
                    return run.SecondWins(), true;
            } else {
                run.PushUndefined();
            }
        } else {
            run.PushUndefined(3);
        }
        if (rightSide && DeltaX(rightPiece.BoundingRect().Center(), rightSide.ExtremePixel(180)) > 0_fx) {
            run.PushRatio(Pixels(rightSide.MaxConcavityOpening(180)), ContourHeight(rightPiece));
            const int holes = rightPiece.HoleCount(1_px);
            run.PushCount(holes);
            const auto hole =
                holes == 1 ? rightPiece.LargestChildContourInRect(rightPiece.BoundingRect()) : CConnectedContour();
            // Never false: the one hole over a pixel is the longest of the piece's holes, and it lies inside the
            // piece's box.
            if (holes == 1 && hole)
                run.PushRatio(ContourHeight(hole), ContourHeight(rightPiece));
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(3);
        }
        // Never true: both are extreme pixels of one piece, so the count of pieces is never asked.
        if (!upperRight.SameContour(lowerRight) && run.CountContours(2_px) == 3) {
            const CConnectedContour thirdPiece = ContourOf(lowerRight);
            const CImageRect rightBox = rightPiece.OuterRect();
            const CImageRect thirdBox = thirdPiece.OuterRect();
            const auto rightLower = rightPiece.ExtremePixelInRect(60, rightBox.RightHalf());
            const auto thirdUpper =
                thirdPiece.ExtremePixelInRect(-45, CImageRect::FromPoints(thirdBox.PointAtFraction(614_fx, 0_fx),
                                                                          thirdBox.PointAtFraction(1024_fx, 1024_fx)));
            if (DeltaY(thirdUpper, rightLower) > Max(3_px, run.PenWidth() + run.PenWidth()))
                return run.FirstWins(), true;
            run.PushRatio(DeltaY(thirdUpper, rightLower), run.Height());
        } else {
            run.PushUndefined();
        }
        if (run.CountContours(2_px) > 3)
            return run.NoScore(), true;
    }
    run.PushPair(Weights);
    return false;
}

// The holes of the piece that holds both the leftmost and the rightmost pixel, with the rays through the hole and the
// bay of the right side; or, when they lie on different pieces, the bay of the rightmost piece, its holes and how its
// upper right stands over a third piece; then whether the lower right piece has two holes one above the other. In
// bold type a rightmost piece with a flat left and one hole is the second reading and one with a shallow bay and two
// holes the first; a large hole, or a third piece well below the rightmost, decides as well, and more than three
// pieces leave the pair unscored.
void RuleA3049(CDiffRun& run) {
    if (SettlesOrMeasuresEndPieces(run))
        return;
    const CConnectedContour lowerRightPiece = run.ContourAt(50);
    const auto middleHole = lowerRightPiece.LargestChildContourInRect(run.Region(512_fx, 307_fx, 1024_fx, 716_fx));
    const auto lowerHole = lowerRightPiece.LargestChildContourInRect(run.Region(512_fx, 512_fx, 1024_fx, 1024_fx));
    run.PushFlag(middleHole && ContourHeight(middleHole) > 1_px && lowerHole && ContourHeight(lowerHole) > 1_px &&
                 !middleHole.SameContour(lowerHole));
}

// How far the left half's upper right and the top half's upper left lie below the left half's top. A stroke at the
// left, cut by a low ray, with a bay from the right and none from the left is the first reading.
void RuleA3050(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftUpperRight = run.Extreme(run.LeftHalf(), -30);
    const auto topUpperLeft = run.Extreme(run.TopHalf(), -150);
    run.PushRatio(DeltaY(leftUpperRight, leftTop), run.PenWidth());
    run.PushRatio(DeltaY(topUpperLeft, leftTop), run.PenWidth());
    const auto strokeIn = run.HitFromLeft(768_fx);
    const auto strokeOut = run.ExitFromLeft(768_fx);
    if (const auto stroke = Between(strokeOut, strokeIn); stroke && stroke.MaxConcavityDepth(180) == 0_fx &&
                                                          stroke.MaxConcavityDepth(0) > run.PenWidth() &&
                                                          stroke.MaxConcavityDepth(0) > 2_px)
        return run.FirstWins();
    run.PushPair(DistancesThenWeights);
}

// How far the lower left pixel lies across the width.
void RuleA3051(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The dents of the left side, how far the right half's top lies below the left half's, and the dents of the stroke
// from where a middle ray meets ink up to the left half's upper right, with how far the left half's top lies right of
// that meeting.
void RuleA3053(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 120);
    if (const auto leftSide = Between(leftBottom, leftTop))
        run.PushRatio(leftSide.HullDeviation(Bend::Right, NoThreshold), run.Width() - 1_px);
    else
        run.PushUndefined();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);
    const auto strokeIn = run.HitFromLeft(512_fx);
    const auto leftUpperRight = run.Extreme(run.LeftHalf(), -30);
    if (const auto stroke = Between(strokeIn, leftUpperRight))
        run.PushRatio(stroke.HullDeviation(Bend::Right, 819_fx * 1024_fx), run.PenWidth());
    else
        run.PushUndefined();
    if (strokeIn)
        run.PushRatio(DeltaX(leftTop, strokeIn), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// How wide the bay from the left in the top opens, in heights.
void RuleA3054(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    if (const auto top = run.Outline(-30, 30))
        run.PushRatio(Pixels(top.ConcavityOpening(180, Bend::Left)), run.Height());
    else
        run.PushUndefined();
}

// A hole in the middle right of the upper right piece, whether the piece at the top of the right third is low, and how
// far the upper right edge lies below that piece's top.
void RuleA3055(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushFlag(HasHoleTallerThan(run.ContourAt(-30), run.Region(358_fx, 153_fx, 1024_fx, 665_fx), 1_px));
    const auto rightThirdTop = run.Extreme(run.Columns(665_fx, 1024_fx), -70);
    run.PushFlag(ContourHeight(ContourOf(rightThirdTop)) < run.Height() * 307_fx);
    const auto upperRightEdge = run.Extreme(-10);
    run.PushRatio(DeltaY(upperRightEdge, rightThirdTop), run.Height());
}

// Whether the piece at the top of the right third is low, how far below its top a hole of the lower right piece
// begins, and whether it reaches the very top.
void RuleA3056(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightThirdTop = run.Extreme(run.Columns(665_fx, 1024_fx), -77);
    run.PushFlag(ContourHeight(ContourOf(rightThirdTop)) < run.Height() * 358_fx);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(440_fx, 102_fx, 1024_fx, 788_fx));
    if (hole && ContourWidth(hole) > 1_px)
        run.PushRatio(-FromTop(hole.BoundingRect(), rightThirdTop), run.Height());
    else
        run.PushUndefined();
    run.PushFlag(run.FromInkTop(rightThirdTop) / run.Height() < 51_fx);
}

// How far the lower right lies inside the ink's right, and holes of the upper right piece in a higher and a lower
// window at the right, with how high the lower one ends.
void RuleA3057(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
    const CConnectedContour piece = run.ContourAt(30);
    const auto upperHole = piece.LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 870_fx));
    const auto lowerHole = piece.LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    run.PushFlag(upperHole.HasContour());
    run.PushFlag(lowerHole.HasContour());
    if (upperHole && lowerHole)
        run.PushRatio(run.FromInkBottom(lowerHole.BoundingRect().BottomLeft()), run.Height());
    else
        run.PushUndefined();
}

// How far below the top of the right part a hole of the rightmost piece begins, whether that top lies on the lower
// right piece, and the bay from the left between the top's left end and it.
void RuleA3058(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 808_fx));
    const auto rightTop = run.Extreme(run.Columns(563_fx, 1024_fx), -77);
    if (hole)
        run.PushRatio(-FromTop(hole.BoundingRect(), rightTop), run.Height());
    else
        run.PushUndefined();
    run.PushFlag(rightTop.SameContour(run.Extreme(30)));
    if (const auto top = Between(run.Extreme(-110), rightTop))
        run.PushRatio(top.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3046, RuleA3046, 7},
    {3047, RuleA3047, 7},
    {3048, WithoutRaster(WeightsThenDistances)},
    {3049, RuleA3049, 17},
    {3050, RuleA3050, 9},
    {3051, RuleA3051, 6},
    {3052, DistancesThenSecondRaster},
    {3053, RuleA3053, 11},
    {3054, RuleA3054, 6},
    {3055, RuleA3055, 8},
    {3056, RuleA3056, 8},
    {3057, RuleA3057, 9},
    {3058, RuleA3058, 8},
};

extern constexpr CDiffTable RulesA3046To3058 = Rows;

}  // namespace Draveth::Rules
