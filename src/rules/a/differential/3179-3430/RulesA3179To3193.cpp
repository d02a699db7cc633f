#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

DiffRule RuleA624;

// The lean of the top of a mark above the body and its dent from the hull.
void RuleA3179(CDiffRun& run) {
    PushMarkLeanAndDent(run, -10);
    run.PushPair(Weights);
}

// Two pieces of like length side by side at the top, level with each other, are the second reading; otherwise the
// lean from the upper left to the upper right, and the dent and proportions of the top between them.
void RuleA3180(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    if (Height(box) < 8_px || Width(box) < 8_px)
        return run.NoScore();
    const auto upperLeft =
        run.Extreme(CImageRect::FromPoints(box.TopLeft(), box.PointAtFraction(665_fx, 256_fx)), -135);
    const auto upperRight =
        run.Extreme(CImageRect::FromPoints(box.TopSide().PointAt(358_fx), box.RightSide().PointAt(256_fx)), -30);
    const auto bottom = run.Extreme(90);
    if (!upperLeft || !upperRight) {
        run.PushUndefined(3);
    } else {
        if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom)) {
            const CConnectedContour leftPiece = ContourOf(upperLeft);
            const CConnectedContour rightPiece = ContourOf(upperRight);
            const int leftLength = leftPiece.Length();
            const int rightLength = rightPiece.Length();
            if (Abs(leftLength - rightLength) < Min(leftLength, rightLength)) {
                const CFixedNumber lowerHeight = Min(ContourHeight(leftPiece), ContourHeight(rightPiece));
                const int rightMiddle = rightPiece.OuterRect().Center().Y();
                const int leftMiddle = leftPiece.OuterRect().Center().Y();
                if (Abs(Pixels(rightMiddle - leftMiddle)) < lowerHeight)
                    return run.SecondWins();
            }
        }
        run.PushDirection(upperLeft, upperRight);
        if (!upperLeft.SameContour(upperRight) || upperLeft.SameContour(bottom)) {
            run.PushUndefined(2);
        } else if (const auto top = Between(upperLeft, upperRight)) {
            const CFixedNumber topWidth = BoxWidth(top) + 1_px;
            const CFixedNumber topHeight = BoxHeight(top) + 1_px;
            run.PushRatio(top.HullDeviation(Bend::Right), topWidth);
            run.PushRatio(topHeight, topWidth);
        } else {
            run.PushUndefined(2);
        }
    }
    run.PushPair(Weights);
}

// The leans of a piece above the body reaching up on the left, and where its top lies.
void RuleA3182(CDiffRun& run) {
    PushUpperPieceLeans(run);
    run.PushPair(WeightsWithoutContour);
}

// The proportions of a piece above the body.
void RuleA3183(CDiffRun& run) {
    PushUpperPieceProportions(run);
}

// The shape of a piece above the body reaching up on the left.
void RuleA3184(CDiffRun& run) {
    PushUpperPieceShape(run);
}

// For a low piece at the top, how far its upper right lies below its top, in its heights, and the notch from above in
// its top, in pen widths.
void RuleA3185(CDiffRun& run) {
    run.PushPair(RasterAndContourDistancesThenWeights);
    const CConnectedContour topPiece = ContourOf(run.Extreme(-90));
    const CFixedNumber height = ContourHeight(topPiece);
    if (height >= run.Height() * 512_fx || height <= 1_px)
        run.PushUndefined();
    else
        run.PushRatio(FromTop(topPiece.BoundingRect(), topPiece.ExtremePixel(-10)), height);
    if (const auto top = Between(topPiece.ExtremePixel(-150), topPiece.ExtremePixel(-10)))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// A piece above the body whose right end is its top is the first reading; otherwise its dent from the hull and how
// its left end lies against its right end and its top. Then, where the left side up from the upper part's lower left
// has a bay from the left deeper than a pen width, its bay from below, in pen widths.
void RuleA3187(CDiffRun& run) {
    if (!PushUpperPieceDentAndEnds(run))
        return;
    run.PushPair(DistancesThenWeights);
    const auto upperLowLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 358_fx), 110);
    if (const auto leftSide = Between(upperLowLeft, run.Extreme(-110))) {
        const CFixedNumber pen = run.PenWidth();
        if (leftSide.ConcavityDepth(0, Bend::Left) > pen)
            return run.PushRatio(leftSide.ConcavityDepth(-90, Bend::Left), pen);
    }
    run.PushUndefined();
}

// Two small pieces at the top, each above the tall body, the left one lower than the right, are the second reading;
// otherwise the lean from the upper left to the upper right and, where one piece holds both above the body, its dent
// from the hull and where its lower left lies against its left end, and the dent of the top between them.
void RuleA3188(CDiffRun& run) {
    const CImageRect box = run.ImageRect();
    if (Height(box) < 8_px || Width(box) < 8_px)
        return run.NoScore();
    const auto upperLeft = run.Extreme(box.LeftHalf(), -120);
    const auto upperRight = run.Extreme(box.RightHalf(), -60);
    const auto bottom = run.Extreme(90);
    if (!upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom) && !upperRight.SameContour(bottom)) {
        const CConnectedContour leftPiece = ContourOf(upperLeft);
        const CConnectedContour rightPiece = ContourOf(upperRight);
        const CConnectedContour body = ContourOf(bottom);
        const CFixedNumber quarter = Height(box) * 256_fx;
        if (ContourHeight(leftPiece) < quarter && ContourHeight(rightPiece) < quarter &&
            ContourHeight(body) > Height(box) * 512_fx &&
            DeltaY(body.ExtremePixel(-90), leftPiece.ExtremePixel(90)) > 1_px &&
            DeltaY(body.ExtremePixel(-90), rightPiece.ExtremePixel(90)) > 1_px &&
            DeltaY(leftPiece.ExtremePixel(90), rightPiece.ExtremePixel(-90)) > 1_px)
            return run.SecondWins();
    }
    run.PushDirection(upperLeft, upperRight);
    if (!upperLeft.SameContour(upperRight) || upperLeft.SameContour(bottom)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(upperLeft);
        const CFixedNumber width = ContourWidth(piece);
        run.PushRatio(piece.HullDeviation(1024_fx), width);
        const auto lowerLeft = piece.ExtremePixel(100);
        const auto leftEnd = piece.ExtremePixel(170);
        run.PushRatio(DeltaY(lowerLeft, leftEnd), width);
        run.PushRatio(DeltaX(lowerLeft, leftEnd), width);
    }
    if (const auto top = Between(upperLeft, upperRight))
        run.PushRatio(top.HullDeviation(Bend::Right), BoxWidth(top) + 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The dent of the left side from the lower left up to the top of the lower band, in widths, and how far the right end
// and the lower right lie inside the ink's bottom and right.
void RuleA3189(CDiffRun& run) {
    run.PushPair(Weights);
    const auto lowerBandTop = run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), -100);
    if (const auto leftSide = Between(run.Extreme(110), lowerBandTop))
        run.PushRatio(leftSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkBottom(run.Extreme(10)), run.Height());
    run.PushRatio(run.FromInkRight(run.Extreme(77)), run.Width());
}

// The shape of a piece above the body reaching up on the left, and how much higher the upper left lies than the upper
// right, in pen widths.
void RuleA3192(CDiffRun& run) {
    if (!PushUpperPieceShape(run))
        return;
    run.PushRatio(DeltaY(run.Extreme(-125), run.Extreme(-55)), run.PenWidth());
}

// How far the top leans right, and, for a piece above the body, its proportions, the lean from its left end to its
// right end and the notch from above in its top, in its widths.
void RuleA3193(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto upperRight = run.Extreme(-80);
    run.PushRatio(DeltaX(upperRight, top), run.Width());
    if (top.SameContour(run.Extreme(90))) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(top);
        const CFixedNumber width = ContourWidth(piece) + 1_px;
        const CFixedNumber height = ContourHeight(piece) + 1_px;
        run.PushRatio(height, width);
        const auto leftEnd = piece.ExtremePixel(180);
        const auto rightEnd = piece.ExtremePixel(0);
        run.PushDirection(leftEnd, rightEnd);
        if (const auto topSide = Between(leftEnd, rightEnd))
            run.PushRatio(topSide.MaxConcavityDepth(90), width);
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesAroundPairScore);
}

constexpr CDiffSlot Rows[] = {
    {3179, RuleA3179, 6},  {3180, RuleA3180, 7},  {3181, RuleA624, 5},  {3182, RuleA3182, 6},
    {3183, RuleA3183, 10}, {3184, RuleA3184, 10}, {3185, RuleA3185, 8}, {3186, DistancesThenWeights},
    {3187, RuleA3187, 11}, {3188, RuleA3188, 9},  {3189, RuleA3189, 7}, {3190, RuleA3182, 6},
    {3191, RuleA3183, 10}, {3192, RuleA3192, 11}, {3193, RuleA3193, 8},
};

extern constexpr CDiffTable RulesA3179To3193 = Rows;

}  // namespace Draveth::Rules
