#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

// The height of a large lower right hole against how high the right top stands, the bays over and under a low right
// piece, and the height of that piece's high hole.
void RuleA3475(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const auto hole =
        ContourOf(run.Extreme(35)).LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -87);
    // Never false: a hole needs ink at least three columns wide, and then these columns take in the ink's rightmost
    // one.
    if (hole && rightTop)
        run.PushRatio(ContourHeight(hole), Max(FromBottom(run.ImageRect(), rightTop), 1_px));
    else
        run.PushUndefined();
    const auto piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -55));
    const auto lowerLeft = piece.ExtremePixel(130);
    const auto lowerRight = piece.ExtremePixel(50);
    const auto bottom = Between(lowerRight, lowerLeft);
    if (ContourHeight(piece) < run.Height() * 358_fx && bottom) {
        const CFixedNumber height = Max(ContourHeight(piece), 1_px);
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), height);
        run.PushRatio(bottom.ConcavityDepth(90, Bend::Right), height);
    } else {
        run.PushUndefined(2);
    }
    const auto highHole = piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 563_fx));
    if (highHole)
        run.PushRatio(ContourHeight(highHole), run.PenWidth());
    else
        run.PushUndefined();
}

// The corners of a low right top piece, how far the left top stands right of a low stroke on the left, and the bay
// of the top left.
void RuleA3477(CDiffRun& run) {
    if (run.Height() < 10_px)
        return run.NoScore();
    PushRightTopCorners(run);
    const auto lowLeft = run.HitFromLeft(716_fx);
    const auto leftTop = run.Extreme(run.LeftHalf(), -95);
    if (!lowLeft)
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(leftTop, lowLeft), run.PenWidth());
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    if (const auto top = Between(leftTop, topRight))
        run.PushRatio(top.ConcavityDepth(-90, Bend::Left), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The height of a large hole of the lower right piece.
void RuleA3478(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto hole =
        ContourOf(run.Extreme(70)).LargestChildContourInRect(run.Region(215_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

// The bay of the lower right and the holes of its piece; a tall hole in its lower right makes the second reading win.
void RuleA3479(CDiffRun& run) {
    const auto bottomRight = run.Extreme(run.BottomHalf(), -45);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    if (const auto side = Between(bottomRight, lowerRight))
        run.PushRatio(side.MaxConcavityDepth(180), run.Height() - 1_px);
    else
        run.PushUndefined();
    const auto piece = ContourOf(lowerRight);
    run.PushCount(piece.HoleCount(0_fx));
    const CImageRect lowerPart = CImageRect::FromPoints(run.PointAt(460_fx, 307_fx), run.ImageRect().RightSide().end);
    const auto hole = piece.LargestChildContourInRect(lowerPart);
    if (hole && ContourHeight(hole) > run.Height() * 337_fx)
        return run.SecondWins();
    run.PushPair(Weights);
}

void PushRightTopHullAndDipThenShoulder(CDiffRun& run, CFixedNumber reach) {
    const CFixedNumber pen = run.PenWidth();
    const auto left = run.Extreme(180);
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, reach), -60);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    if (rightTop && !rightTop.SameContour(left) && !lowRight.SameContour(rightTop)) {
        const auto piece = ContourOf(rightTop);
        run.PushRatio(piece.HullDeviation(NoThreshold), pen);
        const auto pieceLeft = piece.ExtremePixel(180);
        const auto pieceRight = piece.ExtremePixel(0);
        const auto top = Between(pieceLeft, pieceRight);
        const auto underside = Between(pieceRight, pieceLeft);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (top && underside)
            run.PushRatio(top.MaxConcavityDepth(90) - underside.MaxConcavityDepth(-90), ContourHeight(piece) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    PushRightShoulder(run);
}

// The hull and the bays over and under the right top's piece when it stands apart, the right shoulder, then a small
// right top piece's size, bays and the place of its bay; where a ray from that piece meets another piece that misses
// the upper left, the second reading wins.
void RuleA3481(CDiffRun& run) {
    PushRightTopHullAndDipThenShoulder(run, 716_fx);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto smallPiece = ContourOf(run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -90));
    const CImageRect box = smallPiece.BoundingRect();
    if (ContourHeight(smallPiece) >= run.Height() * 512_fx) {
        run.PushUndefined(5);
    } else {
        run.PushRatio(ContourWidth(smallPiece), run.Width());
        run.PushRatio(ContourHeight(smallPiece), run.Width());
        const auto pieceRight = smallPiece.ExtremePixel(10);
        const auto pieceLeft = smallPiece.ExtremePixel(170);
        const auto top = Between(pieceLeft, pieceRight);
        if (top && Width(top.BoundingRect()) < run.Width() * 512_fx) {
            run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), 1_px);
            const auto bayBottom = top.ConcavityPixel(-90, Bend::Right);
            if (!bayBottom)
                run.PushUndefined();
            else
                run.PushRatio(Abs(DeltaX(bayBottom, box.Center())), Max(ContourWidth(smallPiece), 1_px));
        } else {
            run.PushUndefined(3);
        }
    }
    const auto leftward = run.Hit(box.Center(), 180);
    if (ContourHeight(smallPiece) < run.Height() * 307_fx && ContourWidth(smallPiece) < run.Width() * 358_fx &&
        leftward && !ContourOf(leftward).ContainsPixel(run.Extreme(-170)) &&
        !ContourOf(leftward).SameContour(smallPiece))
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {3475, RuleA3475, 11}, {3476, DistancesThenWeightsWithoutRaster}, {3477, RuleA3477, 13}, {3478, RuleA3478, 6},
    {3479, RuleA3479, 6},  {3480, WeightsThenDistancesWithoutRaster}, {3481, RuleA3481, 14},
};

extern constexpr CDiffTable RulesA3475To3481 = Rows;

}  // namespace Draveth::Rules
