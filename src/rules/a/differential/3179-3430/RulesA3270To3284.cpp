#include "rules/a/differential/3179-3430/TopPieceSlant.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/UpperPieces.h"

namespace Draveth::Rules {

namespace {

/// How long a low top piece is along its longest chord against its extent square to it; undefined for a piece as
/// high as a share of the height or no longer round than a few pixels.
void PushTopPieceElongation(CDiffRun& run, CFixedNumber share, int shortestRound) {
    const CConnectedContour top = run.ContourAt(-90);
    if (!run.IsLower(top, share) || top.Length() <= shortestRound)
        return run.PushUndefined();
    const CImageSegment diameter = top.ContourDiameter();
    const int across = NormalizeAngle(diameter.Direction() + 90);
    run.PushRatio(diameter.LengthFixed(), Max(top.ExtentAlong(across), 1_px));
}

/// Where the top's left part lies across, and how low the leftmost pixel of a low top piece lies within it.
void PushTopLeftAndLowTopPiece(CDiffRun& run, int topLeftDirection, CFixedNumber share) {
    run.PushPair(DistancesThenWeightsWithoutContour);
    run.PushRatio(FromLeft(run.ImageRect(), run.Extreme(topLeftDirection)), run.Width());
    const CConnectedContour top = run.ContourAt(-90);
    if (!run.IsLower(top, share) || ContourHeight(top) <= 1_px)
        return run.PushUndefined();
    run.PushRatio(FromTop(top.BoundingRect(), top.ExtremePixel(180)), ContourHeight(top));
}

}  // namespace

// How the contour runs on from the upper left, and for a low piece there apart from a tall one at the lower left, how
// far its right end drops, how far its leftmost pixel lies left of the upper left and how its lower side sags; for a
// single piece, the bay from the right in its top. An upper left that is also the piece's right end is the first
// reading; a deep bay from above in the low piece, or a hole more than two pixels high in the upper band of a single
// piece, the second.
void RuleA3270(CDiffRun& run) {
    const auto top = run.Extreme(-80);
    const CImageRect rect = run.ImageRect();
    const CImageRect upperBand = CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(307_fx));
    CContourPixel upperLeft = run.Extreme(upperBand, -60);
    if (DeltaY(upperLeft, top) > 2_px)
        upperLeft = top;
    const auto onwards = upperLeft.Next(4);
    if (onwards.Point() == upperLeft.Point())
        run.PushUndefined();
    else
        run.PushRatio(DeltaX(onwards, upperLeft), run.Width() - 1_px);

    const auto lowerLeft = run.Extreme(100);
    const bool isOnePiece = upperLeft.SameContour(lowerLeft);
    if (isOnePiece) {
        run.PushUndefined(3);
    } else if (const CConnectedContour piece = ContourOf(upperLeft);
               !run.IsLower(piece, 307_fx) || !run.IsTaller(ContourOf(lowerLeft), 614_fx)) {
        run.PushUndefined(3);
    } else {
        const auto left = piece.ExtremePixel(175);
        const auto right = piece.ExtremePixel(5);
        if (right.Point() == upperLeft.Point())
            return run.FirstWins();
        run.PushRatio(DeltaY(left, right), ContourHeight(piece));
        run.PushRatio(DeltaX(upperLeft, left), ContourWidth(piece));
        if (const auto underside = Between(right, left)) {
            if (underside.ConcavityDepth(-90, Bend::Left) >= 512_fx * ContourHeight(piece))
                return run.SecondWins();
            run.PushRatio(underside.ChordDeviationPos(), ContourHeight(piece));
        } else {
            run.PushUndefined();
        }
    }

    if (isOnePiece) {
        const auto hole = ContourOf(upperLeft).LargestChildContourInRect(upperBand);
        if (hole && ContourHeight(hole) > 2_px)
            return run.SecondWins();
        run.PushNumber(ConcavityRatio(Between(upperLeft, run.Extreme(run.TopHalf(), -10)), 180, run.Width()));
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the right part's top lies close to the ink's right, and how far inside it the lower right lies.
void RuleA3271(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushFlag(run.FromInkRight(rightTop) / run.Width() < 215_fx);
    run.PushRatio(run.FromInkRight(run.Extreme(70)), run.Width());
}

// The tip pointing left in the left side.
void RuleA3272(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = Between(run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 716_fx), 110),
                                  run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), -110));
    run.PushNumber(TipRatio(leftSide, 180, run.Width()));
}

// The slant and dip of a top piece apart from the bottom; for a single piece, how much lower the left half's upper
// left lies than the right half's upper right.
void RuleA3273(CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    PushTopPieceSlant(run, top, bottom);
    if (top.SameContour(bottom)) {
        const auto rightTop = run.Extreme(run.RightHalf(), -60);
        const auto leftTop = run.Extreme(run.LeftHalf(), -120);
        run.PushRatio(DeltaY(leftTop, rightTop), run.Width());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How a piece at the upper right apart from the bottom leans, and how long the top piece is across. Such a piece at
// least twice as wide as high, or a single piece with a bay from the right of a pen or more in its top right, is the
// first reading.
void RuleA3274(CDiffRun& run) {
    if (!PushUpperRightPieceLean(run))
        return;
    run.PushPair(DistancesThenWeights);
    PushTopPieceElongation(run, 440_fx, 1);
}

// Where the top's left part lies across, and how low the leftmost pixel of a low top piece lies within it.
void RuleA3275(CDiffRun& run) {
    PushTopLeftAndLowTopPiece(run, -100, 440_fx);
}

// For a low top piece at the upper right, the bay from above in its underside, how wide it is in pens, whether the
// deepest tip pointing up in its top lies in its left half and how long that tip is in pens, and how low its right end
// lies; then where the top lies across and whether that piece has a hole in the upper middle.
void RuleA3276(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour piece = run.ContourAt(-77);
    const auto underside = Between(piece.ExtremePixel(10), piece.ExtremePixel(165));
    if (!run.IsLower(piece, 358_fx) || ContourHeight(piece) <= 1_px || !underside) {
        run.PushUndefined(5);
    } else {
        run.PushRatio(underside.ConcavityDepth(-90, Bend::Left), ContourHeight(piece));
        run.PushRatio(DeltaX(piece.ExtremePixel(77), piece.ExtremePixel(97)), run.PenWidth());
        const auto upperSide = Between(piece.ExtremePixel(-170), piece.ExtremePixel(-10));
        const CContourPixel tip = upperSide ? upperSide.ConcavityPixel(-90, Bend::Right) : CContourPixel();
        if (upperSide && tip && run.Extreme(-110).SameContour(run.Extreme(-70))) {
            const CFixedNumber width = Max(ContourWidth(piece), 1_px);
            run.PushFlag(FromLeft(piece.BoundingRect(), tip) / width <= 512_fx);
            run.PushRatio(upperSide.ConcavityDepth(-90, Bend::Right), run.PenWidth());
        } else {
            run.PushUndefined(2);
        }
        run.PushRatio(FromTop(piece.BoundingRect(), piece.ExtremePixel(-10)), run.Height());
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(-95)), run.Width());
    const auto hole = piece.LargestChildContourInRect(run.Region(153_fx, 0_fx, 870_fx, 440_fx));
    run.PushFlag(hole && ContourHeight(hole) > 1_px);
}

// Where the top's left end lies inside the ink.
void RuleA3277(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    run.PushRatio(run.FromInkLeft(run.Extreme(-121)), run.Width());
}

// Whether the bottom piece has a hole in the middle higher than a pen, how far inside the right a tall lower right
// side with a deep bay from the left begins, the aspect ratio, and whether the bottom piece has two holes.
void RuleA3278(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour bottom = run.ContourAt(90);
    const auto hole = bottom.LargestChildContourInRect(run.Region(102_fx, 153_fx, 921_fx, 768_fx));
    run.PushFlag(hole && ContourHeight(hole) > run.PenWidth());
    const auto lowerRight = Between(run.Extreme(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx), -30), run.Extreme(30));
    // Its box is taken before the stretch is tested, so a missing stretch ends the rule.
    const CImageRect lowerRightBox = lowerRight.BoundingRect();
    if (lowerRight && Height(lowerRightBox) > 512_fx * run.Height() &&
        lowerRight.ConcavityDepth(180, Bend::Left) > Max(run.PenWidth(), 1_px))
        run.PushRatio(run.FromInkRight(lowerRightBox.TopLeft()), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(run.Height(), run.Width());
    run.PushFlag(bottom.HoleCount(2_px) == 2);
}

// The bay from above in a low bottom, and how much higher the lower left lies than the upper left.
void RuleA3279(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto bottom = Between(run.Extreme(70), run.Extreme(110));
    if (bottom && run.FromInkBottom(bottom.BoundingRect().TopLeft()) < 512_fx * run.Height())
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(DeltaY(run.Extreme(-165), run.Extreme(165)), run.Height());
}

// Where the top's left part lies across, and how low the leftmost pixel of a low top piece lies within it.
void RuleA3281(CDiffRun& run) {
    PushTopLeftAndLowTopPiece(run, -110, 378_fx);
}

// How a piece at the upper right apart from the bottom is turned and leans; the bays from the right and the left on
// either side of the top, and how long the top piece is across. Such a piece much shorter along the rising diagonal
// than along the falling one is the first reading, one no longer along the falling diagonal the second.
void RuleA3282(CDiffRun& run) {
    if (!PushUpperRightPieceTurn(run))
        return;
    run.PushPair(DistancesThenWeightsWithoutContour);

    const CImageRect upperPart = run.Region(0_fx, 0_fx, 1024_fx, 440_fx);
    const auto leftOfTop = run.Extreme(upperPart, 155);
    const auto rightOfTop = run.Extreme(upperPart, 55);
    const auto top = run.Extreme(-90);
    const auto upperLeft = Between(leftOfTop, top);
    const auto upperRightSide = Between(top, rightOfTop);
    if (upperRightSide && upperLeft) {
        const CFixedNumber leftBay = Max(upperLeft.ConcavityDepth(0, Bend::Left), 1_px);
        run.PushRatio(upperRightSide.ConcavityDepth(180, Bend::Left), leftBay);
    } else {
        run.PushUndefined();
    }
    PushTopPieceElongation(run, 358_fx, 2);
}

// The holes of the bottom piece.
void RuleA3283(CDiffRun& run) {
    run.PushCount(run.ContourAt(90).HoleCount(2_px));
    run.PushPair(DistancesThenWeights);
}

// The bays from the left in the lower right deeper than two pixels, whether the bottom piece has a hole in the middle
// band, and, where the ink is one piece, the tips pointing right in the right side deeper than half a pen.
void RuleA3284(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto lowerRight = Between(run.Extreme(run.Region(512_fx, 256_fx, 1024_fx, 1024_fx), -15), run.Extreme(45));
    if (lowerRight)
        run.PushCount(lowerRight.ConcavityCount(180, 2_px, Bend::Left));
    else
        run.PushUndefined();
    const CConnectedContour bottom = run.ContourAt(90);
    run.PushFlag(bottom.LargestChildContourInRect(run.Region(0_fx, 153_fx, 1024_fx, 890_fx)).HasContour());
    const auto rightSide = Between(run.Extreme(-70), run.Extreme(45));
    if (rightSide && run.CountContours(3_px) == 1)
        run.PushCount(rightSide.ConcavityCount(0, 512_fx * run.PenWidth(), Bend::Right));
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {3270, RuleA3270, 12}, {3271, RuleA3271, 8}, {3272, RuleA3272, 8},           {3273, RuleA3273, 10},
    {3274, RuleA3274, 9},  {3275, RuleA3275, 7}, {3276, RuleA3276, 14},          {3277, RuleA3277, 7},
    {3278, RuleA3278, 11}, {3279, RuleA3279, 8}, {3280, DistancesThenOwnRaster}, {3281, RuleA3281, 7},
    {3282, RuleA3282, 9},  {3283, RuleA3283, 8}, {3284, RuleA3284, 10},
};

extern constexpr CDiffTable RulesA3270To3284 = Rows;

}  // namespace Draveth::Rules
