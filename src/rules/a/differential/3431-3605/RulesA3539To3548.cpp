#include "rules/kit/PairBlock.h"
#include "rules/shared/RightPartMeasures.h"
#include "rules/shared/RightRegions.h"

namespace Draveth::Rules {

// Of the lower right piece: how tall a hole at the right is, whether it has holes in the middle and at the lower right
// and whether they are one, and its bay from the left when it is tall; how far the lower right lies inside the ink's
// right.
void RuleA3539(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto piece = run.ContourAt(30);
    const auto rightHole = piece.LargestChildContourInRect(run.Region(440_fx, 102_fx, 1024_fx, 1024_fx));
    if (rightHole)
        run.PushRatio(ContourHeight(rightHole), run.Height());
    else
        run.PushUndefined();
    const auto middleHole = piece.LargestChildContourInRect(run.Region(440_fx, 133_fx, 1024_fx, 716_fx));
    run.PushFlag(middleHole && ContourHeight(middleHole) > 1_px);
    const auto lowerHole = piece.LargestChildContourInRect(run.Region(512_fx, 440_fx, 1024_fx, 1024_fx));
    run.PushFlag(lowerHole && ContourHeight(lowerHole) > 1_px);
    if (middleHole && lowerHole)
        run.PushFlag(lowerHole.SameContour(middleHole));
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());

    const CImageRect box = piece.BoundingRect();
    const auto lowerRight = piece.ExtremePixelInRect(30, box.BottomHalf());
    const auto upperRight = piece.ExtremePixelInRect(-30, box.TopHalf());
    const auto rightSide = Between(upperRight, lowerRight);
    if (ContourHeight(piece) > 512_fx * run.Height() && rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Of the lower right piece: how tall its hole at the lower right is, how high that hole ends when it is the only one,
// and whether it has two; the bay from the left in the right side of the lower part.
void RuleA3540(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto piece = run.ContourAt(70);
    const auto hole = piece.LargestChildContourInRect(run.Region(358_fx, 215_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 2_px)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    if (piece.HoleCount(2_px) == 1 && hole)
        run.PushRatio(run.FromInkBottom(hole.BoundingRect().BottomLeft()), run.Height());
    else
        run.PushUndefined();
    run.PushFlag(piece.HoleCount(2_px) == 2);

    const auto rightSide = Between(run.Extreme(run.Region(0_fx, 378_fx, 1024_fx, 1024_fx), -25), run.Extreme(30));
    if (rightSide)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// Four pieces, the top, the upper right and the lower right of the right half and the leftmost, all apart, with the
// first two low, are the second reading. Otherwise, of the piece that joins the right half's top and upper right apart
// from its lower right and the left, how tall it is for its width and how its right end lies against its left.
void RuleA3541(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(180);
    if (!top.SameContour(upperRight) && !top.SameContour(lowerRight) && !upperRight.SameContour(lowerRight) &&
        !top.SameContour(leftmost) && ContourHeight(ContourOf(top)) < 307_fx * run.Height() &&
        ContourHeight(ContourOf(upperRight)) < 307_fx * run.Height())
        return run.SecondWins();

    if (top.SameContour(upperRight) && !top.SameContour(lowerRight) && !top.SameContour(leftmost)) {
        const auto piece = ContourOf(top);
        run.PushRatio(ContourHeight(piece), ContourWidth(piece));
        if (ContourHeight(piece) > 2_px)
            run.PushRatio(DeltaY(piece.ExtremePixel(10), piece.ExtremePixel(170)), ContourHeight(piece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// An open deep bay under the right half's top, or its top, upper right and bottom on three pieces, is the second
// reading; a deep bay from above in the bottom of the piece of the top and upper right is the first. Otherwise those
// bays, the corner of the upper right quarter, the count of pieces, the width of the top, of a low top piece, and
// whether the top and the upper right are one piece.
void RuleA3544(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(run.RightHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    const auto underTop = Between(top, upperRight);
    if (underTop) {
        if (underTop.MaxConcavityDepth(90) >= 256_fx * pen && Pixels(underTop.MaxConcavityOpening(90)) >= 2_px)
            return run.SecondWins();
        run.PushRatio(underTop.MaxConcavityDepth(90), pen);
    } else {
        run.PushUndefined();
    }
    if (!top.SameContour(upperRight) && !top.SameContour(bottom) && !upperRight.SameContour(bottom))
        return run.SecondWins();

    if (top.SameContour(upperRight) && !top.SameContour(bottom)) {
        const auto piece = ContourOf(top);
        const auto pieceBottom = Between(piece.ExtremePixel(45), piece.ExtremePixel(135));
        if (pieceBottom)
            run.PushRatio(pieceBottom.ConcavityDepth(-90, Bend::Left), pen);
        else
            run.PushUndefined();
        if (pieceBottom && pieceBottom.ConcavityDepth(-90, Bend::Left) > pen)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }

    PushRightShoulder(run);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(DeltaX(run.Extreme(-75), run.Extreme(-105)), pen);
    const auto topPiece = run.ContourAt(-70);
    if (ContourHeight(topPiece) >= 358_fx * run.Height())
        run.PushUndefined();
    else
        run.PushRatio(ContourWidth(topPiece), run.Width());
    run.PushFlag(top.SameContour(upperRight));
}

// Of a piece at the top of the right part apart from the lower right and the left, at least three pixels high: its
// dents and how it leans; where its two ends meet it is the second reading. Then where the corner of the upper right
// quarter lies against the right part's top, and how far the outline runs right over three pixels from that top.
void RuleA3546(CDiffRun& run) {
    if (SettleByRightTopPiece(run))
        return;
    PushRightTopAndItsRun(run, -70);
    run.PushPair(DistancesThenScore);
}

// Of a piece at the top of the right half apart from its lower right and from the upper half's left: how its left end
// lies against its right end, how far right of its top its right end lies, and how far its bottom sinks from its
// chord. Where all three are one piece without holes, the bay from above in the stretch from that left down to the
// lower half's top right.
void RuleA3547(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    if (top.SameContour(lowerRight) || top.SameContour(upperLeft)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(top);
        const auto right = piece.ExtremePixel(0);
        const auto left = piece.ExtremePixel(180);
        const auto pieceTop = piece.ExtremePixel(-90);
        run.PushRatio(DeltaY(left, right), ContourHeight(piece));
        run.PushRatio(DeltaX(right, pieceTop), ContourWidth(piece));
        const auto bottomSide = Between(right, left);
        if (bottomSide)
            run.PushRatio(bottomSide.ChordDeviationPos(), BoxHeight(bottomSide) + 1_px);
        else
            run.PushUndefined();
    }

    if (top.SameContour(lowerRight) && top.SameContour(upperLeft)) {
        const CFixedNumber pen = run.PenWidth();
        const auto piece = ContourOf(top);
        const auto down = Between(upperLeft, run.Extreme(run.BottomHalf(), -70));
        if (down && piece.HoleCount(0_fx) == 0)
            run.PushRatio(down.ConcavityDepth(-90, Bend::Left), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// Of a piece at the top of the right part apart from the lower right and the left, of middle height: its dents and how
// it leans; where that top and the lower right are one piece, how far the outline runs right around the top.
void RuleA3548(CDiffRun& run) {
    const auto [top, lowerRight] = PushMiddleRightTopPiece(run, -70);
    if (top.SameContour(lowerRight))
        run.PushRatio(DeltaX(top.Next(4), top.Prev(4)), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3539, RuleA3539, 11},
    {3540, RuleA3540, 9},
    {3541, RuleA3541, 9},
    {3542, DistancesThenSecondRaster},
    {3543, DistancesThenSecondRaster},
    {3544, RuleA3544, 13},
    {3545, SecondRasterThenDistances},
    {3546, RuleA3546, 9},
    {3547, RuleA3547, 8},
    {3548, RuleA3548, 7},
};

extern constexpr CDiffTable RulesA3539To3548 = Rows;

}  // namespace Draveth::Rules
