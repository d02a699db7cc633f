#include "rules/a/differential/2385-2790/Blocks.h"

namespace Draveth::Rules {

namespace {

/// Whether the upper corners and the bottom lie on three different pieces.
bool AreThreePieces(const CContourPixel& upperLeft, const CContourPixel& upperRight, const CContourPixel& bottom) {
    return !upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom);
}

/// Whether two pieces have outlines of like length: they differ by less than the shorter one.
bool AreOfLikeLength(const CConnectedContour& first, const CConnectedContour& second) {
    const CFixedNumber firstLength = Pixels(first.Length());
    const CFixedNumber secondLength = Pixels(second.Length());
    return Abs(firstLength - secondLength) < Min(firstLength, secondLength);
}

/// Where the upper corners lie on one piece and the bottom on another, the notch in the bottom of the upper piece
/// between its sides, against the piece's height and a number of pixels.
void PushNotchUnderUpperPiece(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                              const CContourPixel& bottom, CFixedNumber extraHeight) {
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto upperPiece = ContourOf(upperLeft);
        const auto underside = Between(upperPiece.ExtremePixel(0), upperPiece.ExtremePixel(180));
        if (underside)
            run.PushRatio(underside.MaxConcavityDepth(-90), ContourHeight(upperPiece) + extraHeight);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

/// The height against the height of the line's letters.
void PushHeightInLetters(CDiffRun& run) {
    run.PushRatio(run.Height(), run.LetterHeight());
}

}  // namespace

// The lower right corner and the bay of the bottom; two low marks of like size above a tall piece with a flat bottom
// are the second reading; otherwise the notch under an upper piece and the number of pieces.
void RuleA2739(CDiffRun& run) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    const CFixedNumber width = run.Width() - 1_px;
    run.PushRatio(DeltaY(rightBottom, lowerRight), width);
    run.PushRatio(DeltaX(lowerRight, rightBottom), width);
    const auto bottom = Between(run.Extreme(run.RightHalf(), 60), run.Extreme(run.LeftHalf(), 120));
    run.PushNumber(BayRatio(bottom, -90, width));
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto lowest = run.Extreme(90);
    if (AreThreePieces(upperLeft, upperRight, lowest)) {
        const CFixedNumber height = run.Height();
        const auto leftMark = ContourOf(upperLeft);
        const auto rightMark = ContourOf(upperRight);
        const auto body = ContourOf(lowest);
        if (ContourHeight(leftMark) > 2_px && ContourHeight(rightMark) > 2_px &&
            ContourHeight(leftMark) < height * 337_fx && ContourHeight(rightMark) < height * 337_fx &&
            ContourHeight(body) > height * 512_fx && AreOfLikeLength(leftMark, rightMark) &&
            (DeltaY(rightBottom, lowerRight) > 0_fx || DeltaX(lowerRight, rightBottom) > 0_fx) && bottom &&
            bottom.ConcavityDepth(-90, Bend::Left) == 0_fx)
            return run.SecondWins();
    }
    PushNotchUnderUpperPiece(run, upperLeft, upperRight, lowest, 1_px);
    run.PushCount(run.CountContours(2_px));
    run.PushPair(DistancesThenWeights);
}

// The width of a low upper right piece; for a character in one piece, the bays and the width of the bottom of the top;
// and how far the upper right of the lower part lies right of the upper right.
void RuleA2740(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto upperRightPiece = run.ContourAt(-77);
    if (ContourHeight(upperRightPiece) < run.Height() * 358_fx)
        run.PushRatio(ContourWidth(upperRightPiece), run.PenWidth());
    else
        run.PushUndefined();
    const auto top = run.Outline(-110, -70);
    if (top && run.CountContours(1_px) == 1) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaX(top.ExtremePixel(70), top.ExtremePixel(115)), run.Width());
        run.PushRatio(top.ConcavityDepth(0, Bend::Left), run.Width());
    } else {
        run.PushUndefined(3);
    }
    const auto lowerUpperRight = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), -70);
    const auto upperRight = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -55);
    run.PushRatio(DeltaX(lowerUpperRight, upperRight), run.Width());
}

// The number of pieces.
void RuleA2741(CDiffRun& run) {
    run.PushCount(run.CountContours(2_px));
    run.PushPair(WeightsThenDistances);
}

// Where the top left lies, where the left end and the bottom right lie in a low upper right piece, and the room left
// of the top.
void RuleA2743(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(-105)), run.Width());
    const auto upperRightPiece = run.ContourAt(-77);
    if (ContourHeight(upperRightPiece) < run.Height() * 337_fx) {
        const CImageRect box = upperRightPiece.BoundingRect();
        run.PushRatio(FromTop(box, upperRightPiece.ExtremePixel(170)),
                      Max(ContourHeight(upperRightPiece), run.PenWidth() * 819_fx));
        run.PushRatio(FromLeft(box, upperRightPiece.ExtremePixel(77)), Max(ContourWidth(upperRightPiece), 1_px));
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(-95)), run.Width());
}

// Two low marks of like size whose bottoms lie above the top of a tall piece are the second reading; otherwise the
// notch under an upper piece.
void RuleA2745(CDiffRun& run) {
    const auto upperLeft = run.Extreme(-120);
    const auto upperRight = run.Extreme(-60);
    const auto lowest = run.Extreme(90);
    const auto leftMark = ContourOf(upperLeft);
    const auto rightMark = ContourOf(upperRight);
    const auto body = ContourOf(lowest);
    const CFixedNumber height = run.Height();
    if (AreThreePieces(upperLeft, upperRight, lowest) && ContourHeight(leftMark) < height * 337_fx &&
        ContourHeight(rightMark) < height * 337_fx && ContourHeight(body) > height * 512_fx &&
        AreOfLikeLength(leftMark, rightMark)) {
        const auto bodyTop = body.ExtremePixel(-90);
        if (DeltaY(bodyTop, leftMark.ExtremePixel(90)) > 0_fx && DeltaY(bodyTop, rightMark.ExtremePixel(90)) > 0_fx)
            return run.SecondWins();
    }
    PushNotchUnderUpperPiece(run, upperLeft, upperRight, lowest, 0_px);
    run.PushPair(DistancesThenWeights);
}

// Where the notch of the top lies off the middle, whether the top is straight, and how far its left end lies below
// its right end.
void RuleA2746(CDiffRun& run) {
    run.PushPair(RasterContourOmnifontThenEachWeight);
    const CImageRect topStrip = run.Region(0_fx, 0_fx, 1024_fx, 153_fx);
    const auto topLeft = run.Extreme(topStrip, -170);
    const auto topRight = run.Extreme(topStrip, -10);
    const auto top = Between(topLeft, topRight);
    const auto notch = top ? top.ConcavityPixel(90, Bend::Left) : CContourPixel();
    if (top && notch)
        run.PushRatio(DeltaX(notch, run.Center()), run.PenWidth());
    else
        run.PushUndefined();
    if (top) {
        run.PushFlag(top.ChordDeviationNeg() + top.ChordDeviationPos() < 1024_fx);
        run.PushRatio(DeltaY(topLeft, topRight), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// The pieces wider than three tenths of the width, and the height in letters.
void RuleA2747(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushCount(run.CountContours(run.Width() * 307_fx));
    PushHeightInLetters(run);
}

// Whether just two pieces are longer than a third of the height, and the height in letters.
void RuleA2748(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushFlag(run.CountContours(run.Height() * 337_fx) == 2);
    PushHeightInLetters(run);
}

constexpr CDiffSlot Rows[] = {
    {2739, RuleA2739, 12}, {2740, RuleA2740, 11},          {2741, RuleA2741, 8}, {2742, DistancesThenWeights},
    {2743, RuleA2743, 11}, {2744, DistancesThenOwnRaster}, {2745, RuleA2745, 8}, {2746, RuleA2746, 13},
    {2747, RuleA2747, 7},  {2748, RuleA2748, 8},
};
extern constexpr CDiffTable RulesA2739To2748 = Rows;

}  // namespace Draveth::Rules
