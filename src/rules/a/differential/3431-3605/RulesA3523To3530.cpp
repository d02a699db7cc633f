#include "rules/kit/PairBlock.h"
#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

namespace {

/// The bay from above in the top of a narrow left piece, and how far in from the left the lower left lies.
void PushLeftPieceTopAndLowerLeft(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto piece = run.ContourAt(180);
    const auto top = Between(piece.ExtremePixel(-173), piece.ExtremePixel(-10));
    if (ContourWidth(piece) < 512_fx * run.Width() && top)
        run.PushRatio(top.ConcavityDepth(-90, Bend::Right), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

}  // namespace

// Of a low piece at the top: its holes and how far it keeps from its box's lower left corner; whether it has a hole at
// the upper right.
void RuleA3523(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto piece = run.ContourAt(-87);
    if (ContourHeight(piece) < 512_fx * run.Height()) {
        run.PushCount(piece.HoleCount(2_px));
        run.PushRatio(DistanceToBoxPoint(piece, 0_fx, 1024_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    const auto hole = piece.LargestChildContourInRect(run.Region(440_fx, 0_fx, 1024_fx, 307_fx));
    run.PushFlag(hole.HasContour());
}

void PushLowerRightAndStretch(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto lowerRight = run.Extreme(70);
    const auto right = run.Extreme(10);
    run.PushRatio(DeltaX(right, lowerRight), pen);
    run.PushRatio(DeltaY(lowerRight, right), pen);

    const auto topRight = run.Extreme(-70);
    if (lowerRight.SameContour(topRight)) {
        run.PushUndefined(2);
    } else {
        const auto piece = ContourOf(lowerRight);
        if (ContourHeight(piece) > 512_fx * run.Height()) {
            const auto pieceTop = piece.ExtremePixel(-80);
            const auto upperRight = piece.ExtremePixelInRect(-10, piece.BoundingRect().TopHalf());
            run.PushRatio(DeltaX(upperRight, pieceTop), pen);
            run.PushRatio(DeltaY(upperRight, pieceTop), pen);
        } else {
            run.PushUndefined(2);
        }
    }

    PushStretchBetweenRays(run, 614_fx, 716_fx);
}

// Where the lower right lies against the right; where the upper right of a tall lower right piece apart from the top
// lies against its top; the stretch between two rays; how high the lower half's right lies; and how far the lower
// right piece keeps from its box's two lower corners.
void RuleA3524(CDiffRun& run) {
    PushLowerRightAndStretch(run);
    run.PushPair(DistancesThenWeights);
    run.PushRatio(run.FromInkBottom(run.Extreme(run.BottomHalf(), 3)), run.Height());

    const auto lowerPiece = run.ContourAt(70);
    const CFixedNumber fromLowerLeft = DistanceToBoxPoint(lowerPiece, 0_fx, 1024_fx);
    const CFixedNumber fromLowerRight = DistanceToBoxPoint(lowerPiece, 1024_fx, 1024_fx);
    if (ContourWidth(lowerPiece) < 819_fx * run.Width() && fromLowerLeft >= 1_px)
        run.PushRatio(fromLowerRight, fromLowerLeft);
    else
        run.PushUndefined();
}

// The bay in the top of a narrow left piece, and how far in from the left the lower left and the top of the left part
// lie.
void RuleA3525(CDiffRun& run) {
    PushLeftPieceTopAndLowerLeft(run);
    run.PushRatio(run.FromInkLeft(run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -87)), run.Width());
}

// The bay in the top of a narrow left piece, how far in from the left the lower left lies, and how far in from the
// right the lower right lies.
void RuleA3526(CDiffRun& run) {
    PushLeftPieceTopAndLowerLeft(run);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// Of the piece at the top of the right part: whether it has a hole at the top, how low its left end lies when it is
// low, and the bay from above in its left side when it is tall, of middle width and has a bay from the right there;
// then the bay in the bottom of a low top piece, and the bay of a low upper left.
void RuleA3527(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -87));
    const auto hole = piece.LargestChildContourInRect(run.Region(512_fx, 0_fx, 921_fx, 378_fx));
    run.PushFlag(hole.HasContour());
    if (ContourHeight(piece) < 358_fx * run.Height() && ContourHeight(piece) > 2_px)
        run.PushRatio(FromTop(piece.BoundingRect(), piece.ExtremePixel(165)), ContourHeight(piece));
    else
        run.PushUndefined();

    const auto leftSide = Between(piece.ExtremePixel(150), piece.ExtremePixel(-100));
    if (ContourHeight(piece) > 563_fx * run.Height() && ContourWidth(piece) < 665_fx * run.Width() &&
        ContourWidth(piece) > 307_fx * run.Width() && leftSide &&
        leftSide.ConcavityDepth(0, Bend::Left) > 102_fx * run.Width())
        run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();

    const auto topPiece = run.ContourAt(-70);
    const auto topBottom = Between(topPiece.ExtremePixel(30), topPiece.ExtremePixel(165));
    if (ContourHeight(topPiece) < 307_fx * run.Height() && topBottom && ContourHeight(topPiece) > 1_px)
        run.PushRatio(topBottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();

    const auto upperLeft = Between(run.Extreme(-150), run.Extreme(-95));
    if (upperLeft && BoxHeight(upperLeft) < 512_fx * run.Height())
        run.PushRatio(upperLeft.ConcavityDepth(120, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// How high the left end of a low top piece lies above its bottom, and how far down the left end of the upper right
// lies, in pen widths.
void RuleA3528(CDiffRun& run) {
    run.PushPair(WeightsThenDistancesWithoutRaster);
    const auto piece = run.ContourAt(-90);
    if (ContourHeight(piece) < 512_fx * run.Height()) {
        const CImageRect box = piece.BoundingRect();
        run.PushRatio(FromBottom(box, piece.ExtremePixel(170)), Max(Height(box), 1_px));
    } else {
        run.PushUndefined();
    }
    const auto upperRightLeft = run.Extreme(run.Region(358_fx, 0_fx, 1024_fx, 215_fx), -177);
    if (upperRightLeft)
        run.PushRatio(run.FromInkTop(upperRightLeft), run.PenWidth());
    else
        run.PushUndefined();
}

// Of a piece at the top of the right half apart from its bottom and from the left: its dents, whether it has a hole,
// how its bottom lies against its left end, and how far its bottom sinks from its chord.
void RuleA3529(CDiffRun& run) {
    const auto top = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(run.RightHalf(), 70);
    const auto leftmost = run.Extreme(180);
    if (!top.SameContour(bottom) && !top.SameContour(leftmost))
        PushPieceDentsAndSag(run, ContourOf(top), 0_fx, 1_px);
    else
        run.PushUndefined(4);
    run.PushPair(ScoreThenDistances);
}

// How wide the right half's top is; of a piece at its upper right apart from its lower right and from the left, its
// dents, whether it has a hole, how its bottom lies against its left end and how far its bottom sinks from its chord;
// and where the upper right and the lower right are one piece, the shape of its largest hole in its upper half and the
// bays of that half.
void RuleA3530(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto upperLeft = run.Extreme(run.RightHalf(), -100);
    run.PushRatio(DeltaX(upperRight, upperLeft), pen);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);
    const auto leftmost = run.Extreme(180);

    const bool rightIsOnePiece = upperRight.SameContour(lowerRight);
    if (!rightIsOnePiece && !upperRight.SameContour(leftmost))
        PushPieceDentsAndSag(run, ContourOf(upperRight), 0_fx, 0_fx);
    else
        run.PushUndefined(4);

    if (rightIsOnePiece) {
        const auto piece = ContourOf(upperRight);
        const CImageRect upperHalf = piece.BoundingRect().TopHalf();
        const auto hole = piece.LargestChildContourInRect(upperHalf);
        const auto top = Between(piece.ExtremePixelInRect(-170, upperHalf), piece.ExtremePixelInRect(10, upperHalf));
        if (top) {
            if (hole) {
                run.PushRatio(ContourHeight(hole), ContourWidth(hole));
                run.PushRatio(Abs(top.ConcavityDepth(180, Bend::Left) + top.ConcavityDepth(0, Bend::Left)),
                              run.Height() - 1_px);
            } else {
                run.PushUndefined(2);
            }
            if (piece.HoleCount(1_px) < 2)
                run.PushRatio(top.ConcavityDepth(-90, Bend::Left), run.Height() - 1_px);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3523, RuleA3523, 8},  {3524, RuleA3524, 15}, {3525, RuleA3525, 8}, {3526, RuleA3526, 8},
    {3527, RuleA3527, 10}, {3528, RuleA3528, 7},  {3529, RuleA3529, 8}, {3530, RuleA3530, 15},
};

extern constexpr CDiffTable RulesA3523To3530 = Rows;

}  // namespace Draveth::Rules
