#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

// Four pieces, the top, the upper right and the right of the right half and the leftmost, all apart, with the first
// two low, are the second reading. Otherwise, where the right half's top and upper right are one piece, the bay between
// them and, apart from its right, how tall that piece is for its width and how its left end lies against its right.
void RuleA3516(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto top = run.Extreme(run.RightHalf(), -120);
    const auto upperRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(run.RightHalf(), 80);
    const auto leftmost = run.Extreme(180);
    if (!top.SameContour(upperRight) && !top.SameContour(lowerRight) && !upperRight.SameContour(lowerRight) &&
        !top.SameContour(leftmost)) {
        const CFixedNumber low = 337_fx * run.Height();
        if (ContourHeight(ContourOf(top)) < low && ContourHeight(ContourOf(upperRight)) < low)
            return run.SecondWins();
    }

    if (top.SameContour(upperRight)) {
        const auto between = Between(top, upperRight);
        if (between)
            run.PushRatio(between.ConcavityDepth(90, Bend::Left), pen);
        else
            run.PushUndefined();
        if (top.SameContour(lowerRight)) {
            run.PushUndefined(2);
        } else {
            const auto piece = ContourOf(top);
            run.PushRatio(ContourHeight(piece), ContourWidth(piece));
            run.PushRatio(DeltaY(piece.ExtremePixel(170), piece.ExtremePixel(10)), ContourHeight(piece));
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

// Where the lower right lies against the right, the large holes of a tall lower right piece, and the bay and the dents
// of the stretch between where rays from the right and from below meet ink, when it begins at its own top and ends at
// its own left.
void RuleA3518(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(70);
    const auto right = run.Extreme(10);
    run.PushRatio(DeltaX(right, lowerRight), pen);
    run.PushRatio(DeltaY(lowerRight, right), pen);
    const auto piece = ContourOf(lowerRight);
    if (ContourHeight(piece) > 512_fx * run.Height())
        run.PushCount(piece.HoleCount(409_fx * ContourHeight(piece)));
    else
        run.PushUndefined();

    PushStretchBetweenRays(run, 675_fx, 614_fx);
    run.PushPair(DistancesThenWeights);
}

// How far in from the left the lower left lies, and how far down the top of the left strip lies.
void RuleA3519(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    const auto stripTop = run.Extreme(run.Region(0_fx, 0_fx, 215_fx, 1024_fx), -110);
    if (stripTop)
        run.PushRatio(run.FromInkTop(stripTop), run.Height());
    else
        run.PushUndefined();
}

// Where a hole of a tall lower right piece begins below the right part's top and how tall it is, in the height left
// under that top, and how low the left part's top and how high the lower right lie.
void RuleA3520(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto piece = run.ContourAt(30);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto hole = piece.LargestChildContourInRect(run.Region(307_fx, 256_fx, 1024_fx, 1024_fx));
    if (ContourHeight(piece) > 358_fx * run.Height() && hole && ContourWidth(hole) > 1_px) {
        const CFixedNumber below = Max(run.FromInkBottom(rightTop), 1_px);
        run.PushRatio(DeltaY(hole.BoundingRect().TopLeft(), rightTop), below);
        run.PushRatio(ContourHeight(hole), below);
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkTop(run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -100)), run.Height());
    run.PushRatio(run.FromInkBottom(run.Extreme(17)), run.Height());
}

// The dents and the tilt of a piece at the top that stands apart from the right and the left, and where the corner of
// the upper right quarter lies against the right part's top.
void RuleA3521(CDiffRun& run) {
    PushTopPieceAndCorner(run);
    run.PushPair(DistancesThenEachWeight);
}

void PushUpperRightPieceDentsAndSag(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);
    const auto leftmost = run.Extreme(180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost))
        PushPieceDentsAndSag(run, ContourOf(upperRight), 1_px, 1_px);
    else
        run.PushUndefined(4);
}

// Of a piece at the right apart from the bottom and the left: its dents, whether it has a hole, how its bottom lies
// against its left end and how far its bottom sinks from its chord; how far down the left part's top lies in a single
// piece, a hole at the upper right, the middle of a low top piece, how low a bay of the right side lies, and how far
// the left part's top lies below the lower right piece's top, which when it is well below is the second reading.
void RuleA3522(CDiffRun& run) {
    PushUpperRightPieceDentsAndSag(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -95);
    if (run.CountContours(3_px) == 1)
        run.PushRatio(run.FromInkTop(leftTop), run.Height());
    else
        run.PushUndefined();

    const auto topRight = run.Extreme(-70);
    const auto topPiece = ContourOf(topRight);
    const auto hole = topPiece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 1024_fx, 440_fx));
    if (hole && ContourHeight(hole) > 1_px) {
        run.PushRatio(ContourWidth(hole), ContourHeight(hole));
        run.PushFlag(DeltaY(leftTop, hole.BoundingRect().BottomLeft()) - 1_px <= 0_fx);
    } else {
        run.PushUndefined(2);
    }

    const CImageRect topBox = topPiece.BoundingRect();
    if (ContourHeight(topPiece) < 512_fx * run.Height() && ContourWidth(topPiece) > run.PenWidth() &&
        ContourHeight(topPiece) > 512_fx * run.PenWidth() && FromRight(topBox, topPiece.ExtremePixel(-70)) > 1_px)
        run.PushRatio(Abs(DeltaX(topPiece.ExtremePixel(85), topBox.Center())), ContourWidth(topPiece));
    else
        run.PushUndefined();

    const auto rightSide = Between(topRight, run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 563_fx), 70));
    const auto bay = rightSide ? rightSide.ConcavityPixel(0, Bend::Right) : CContourPixel();
    if (bay)
        run.PushRatio(FromTop(run.ImageRect(), bay), run.Height());
    else
        run.PushUndefined();

    const auto lowest = run.Extreme(70);
    if (topRight.SameContour(lowest))
        return run.PushUndefined();
    const auto lowTop = ContourOf(lowest).ExtremePixel(-70);
    run.PushRatio(DeltaY(leftTop, lowTop), run.PenWidth());
    if (DeltaY(leftTop, lowTop) > 716_fx * run.PenWidth())
        return run.SecondWins();
}

constexpr CDiffSlot Rows[] = {
    {3516, RuleA3516, 10}, {3517, SecondRasterThenDistances},
    {3518, RuleA3518, 12}, {3519, RuleA3519, 7},
    {3520, RuleA3520, 9},  {3521, RuleA3521, 15},
    {3522, RuleA3522, 15},
};

extern constexpr CDiffTable RulesA3516To3522 = Rows;

}  // namespace Draveth::Rules
