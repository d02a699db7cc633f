#include "rules/kit/DiffRun.h"
#include "rules/shared/RightTopReach.h"

namespace Draveth::Rules {

namespace {

/// The bays from below and from the right of the stretch from the upper left down to where a stroke is met, when that
/// stretch is narrow and begins more than two pixels below the top.
void PushUpperLeftBays(CDiffRun& run, const CContourPixel& strokeIn) {
    const auto upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 215_fx, 1024_fx), -150);
    const auto leftSide = Between(upperLeft, strokeIn);
    if (leftSide && BoxWidth(leftSide) < run.Width() * 716_fx &&
        FromTop(run.ImageRect(), leftSide.BoundingRect().TopLeft()) > 2_px) {
        run.PushRatio(leftSide.ConcavityDepth(90, Bend::Right), run.PenWidth());
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Right), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

/// The level of a top piece's ends in its width, and the bays from above and below in its height.
void PushTopPieceShape(CDiffRun& run, const CConnectedContour& top) {
    const auto leftEnd = top.ExtremePixel(175);
    const auto rightEnd = top.ExtremePixel(5);
    run.PushRatio(ContourHeight(top), ContourWidth(top));
    run.PushRatio(DeltaY(leftEnd, rightEnd), ContourWidth(top));
    const auto upperSide = Between(leftEnd, rightEnd);
    const auto lowerSide = Between(rightEnd, leftEnd);
    // Never false: the stretch back between the same two pixels is there whenever the one forth is.
    if (upperSide && lowerSide)
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left) + upperSide.ConcavityDepth(90, Bend::Left),
                      ContourHeight(top));
    else
        run.PushUndefined();
}

}  // namespace

// How far a low piece at the upper right lies from its box's lower left corner, and the bay from the right below the
// upper left.
void RuleA3606(CDiffRun& run) {
    run.PushPair(Distances +
                 CPairBlock{OmnifontPairScore, FirstOmnifontWeight, SecondOmnifontWeight, RasterWeight, ContourWeight});
    const CConnectedContour piece = ContourOf(run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -75));
    if (ContourHeight(piece) < run.Height() * 358_fx)
        run.PushRatio(DistanceToBoxPoint(piece, 0_fx, 1024_fx), run.PenWidth());
    else
        run.PushUndefined();
    const auto strokeOut = run.ExitFromLeft(256_fx);
    const auto leftSide = Between(run.Extreme(-120), strokeOut);
    if (leftSide && BoxWidth(leftSide) < run.Width() * 512_fx)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
}

// Images under five pixels are not scored. How far the ink of the upper left lies right of the lower left's; the bay
// from above between the strokes met from the middle, the bays at the upper left, the height in pens, whether the
// left part's top lies well below the ink's top, and if much lower how far the bottom piece's right reaches.
void RuleA3607(CDiffRun& run) {
    if (run.Height() < 5120_fx)
        return run.NoScore();
    const CImagePoint upperInk =
        run.InkCentre(CImageRect::FromPoints(run.PointAt(0_fx, 0_fx), run.PointAt(512_fx, 409_fx)));
    const CImagePoint lowerInk =
        run.InkCentre(CImageRect::FromPoints(run.PointAt(0_fx, 819_fx), run.PointAt(512_fx, 1024_fx)));
    run.PushRatio(DeltaX(upperInk, lowerInk), run.PenWidth());
    run.PushPair(DistancesThenWeights);
    const auto leftStroke = run.Hit(run.Center(), 180);
    const auto rightStroke = run.Hit(run.Center(), 0);
    if (const auto between = Between(leftStroke, rightStroke))
        run.PushRatio(between.ConcavityDepth(90, Bend::Right), run.Height());
    else
        run.PushUndefined();
    PushUpperLeftBays(run, leftStroke);
    run.PushRatio(run.Height(), run.PenWidth());
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 256_fx, 1024_fx), -95);
    const CFixedNumber leftTopDrop = run.FromInkTop(leftTop) / run.PenWidth();
    run.PushFlag(leftTopDrop > 512_fx);
    const CConnectedContour bottomPiece = run.ContourAt(70);
    if (BoxHeight(bottomPiece) < run.Height() * 921_fx && leftTopDrop > 768_fx) {
        const auto upperRight = bottomPiece.ExtremePixel(-15);
        const auto lowerRight = bottomPiece.ExtremePixel(15);
        run.PushRatio(DeltaX(lowerRight, upperRight), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// How far the far left's top lies below the right part's, how far apart the strokes met from the middle lie, the bay
// from above between them, and the bays at the upper left.
void RuleA3608(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 174_fx, 1024_fx), -90);
    const auto rightTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -90);
    // Never false once there is ink: the right half always takes in the ink's rightmost column.
    if (leftTop && rightTop)
        run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    else
        run.PushUndefined();
    const auto leftStroke = run.Hit(run.Center(), 180);
    const auto rightStroke = run.Hit(run.Center(), 0);
    if (leftStroke && rightStroke)
        run.PushRatio(DeltaX(rightStroke, leftStroke), run.Width());
    else
        run.PushUndefined();
    if (const auto between = Between(leftStroke, rightStroke))
        run.PushRatio(between.ConcavityDepth(90, Bend::Right), run.Height());
    else
        run.PushUndefined();
    PushUpperLeftBays(run, leftStroke);
}

// Where the top rows' ink begins and ends.
void RuleA3609(CDiffRun& run) {
    run.PushPair(
        {OmnifontPairScore, RasterDistance, ContourDistance, OmnifontDistance, FirstRasterWeight, SecondRasterWeight});
    const auto topLeft = run.Extreme(run.Rows(0_fx, 153_fx), -150);
    if (topLeft)
        run.PushRatio(FromLeft(run.ImageRect(), topLeft), run.Width());
    else
        run.PushUndefined();
    const auto topRight = run.Extreme(run.Rows(0_fx, 153_fx), -35);
    if (topRight)
        run.PushRatio(FromRight(run.ImageRect(), topRight), run.PenWidth());
    else
        run.PushUndefined();
}

// The bay from below across the right half's top; four pieces apart at its tops, the bottom and the leftmost pixel
// are the first reading. The shape of a top piece apart from the rest, and for a right top apart on the leftmost piece
// how far its piece reaches along the rising diagonal against the falling one, the first reading where no less.
void RuleA3610(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -110);
    const auto topRight = run.Extreme(run.RightHalf(), -50);
    const auto bottom = run.Extreme(90);
    const auto leftmost = run.Extreme(180);
    if (const auto top = Between(topLeft, topRight))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (!topLeft.SameContour(topRight) && !topLeft.SameContour(bottom) && !topRight.SameContour(bottom) &&
        !topLeft.SameContour(leftmost))
        return run.FirstWins();
    if (topLeft.SameContour(topRight) && !bottom.SameContour(topLeft) && !leftmost.SameContour(topLeft))
        PushTopPieceShape(run, ContourOf(topLeft));
    else
        run.PushUndefined(3);
    if (PushRightTopReachOrSettle(run, topLeft, topRight, bottom, leftmost, Winner::First))
        return;
    run.PushPair(Weights);
}

// Two top pieces of like height and level, apart from each other and the rest, are the first reading. For one top
// piece the level of its ends, its reach along the diagonals and its bays from above and below; and the bay from below
// across a top that holds everything.
void RuleA3611(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -110);
    const auto topRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (!topLeft.SameContour(leftmost) && !topLeft.SameContour(lowerRight) && !topRight.SameContour(lowerRight)) {
        const CConnectedContour leftPiece = ContourOf(topLeft);
        const CConnectedContour rightPiece = ContourOf(topRight);
        const CFixedNumber leftHeight = ContourHeight(leftPiece);
        const CFixedNumber rightHeight = ContourHeight(rightPiece);
        const CFixedNumber lower = Min(leftHeight, rightHeight);
        if (!topLeft.SameContour(topRight) && Abs(leftHeight - rightHeight) <= lower * 614_fx &&
            Abs(DeltaY(rightPiece.OuterRect().Center(), leftPiece.OuterRect().Center())) < lower * 512_fx)
            return run.FirstWins();
        if (topLeft.SameContour(topRight)) {
            const auto leftEnd = rightPiece.ExtremePixel(170);
            const auto rightEnd = rightPiece.ExtremePixel(10);
            run.PushRatio(DeltaY(rightEnd, leftEnd), rightHeight);
            run.PushRatio(rightPiece.ExtentAlong(45) + 1_px, rightPiece.ExtentAlong(135) + 1_px);
            const auto upperSide = Between(leftEnd, rightEnd);
            const auto lowerSide = Between(rightEnd, leftEnd);
            // Never false: the stretch back between the same two pixels is there whenever the one forth is.
            if (upperSide && lowerSide && ContourWidth(rightPiece) > run.PenWidth())
                run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left) + upperSide.ConcavityDepth(90, Bend::Left),
                              rightHeight);
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(3);
        }
    } else {
        run.PushUndefined(3);
    }
    if (topLeft.SameContour(topRight) && topLeft.SameContour(lowerRight)) {
        if (const auto top = Between(topLeft, topRight))
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

// How far the left half's top lies right of and above the upper half's upper left; four pieces apart at the top, the
// right half's top and bottom and that upper left are the first reading. For a top piece apart from the rest, the
// level of its ends and its aspect.
void RuleA3612(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaX(leftTop, upperLeft), run.Width() - 1_px);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.Width() - 1_px);
    if (!top.SameContour(rightTop) && !top.SameContour(rightBottom) && !rightTop.SameContour(rightBottom) &&
        !top.SameContour(upperLeft))
        return run.FirstWins();
    if (top.SameContour(rightTop) && !rightBottom.SameContour(top) && !upperLeft.SameContour(top)) {
        const CConnectedContour topPiece = ContourOf(top);
        const auto leftEnd = topPiece.ExtremePixel(-170);
        const auto rightEnd = topPiece.ExtremePixel(-10);
        run.PushRatio(DeltaY(rightEnd, leftEnd), ContourHeight(topPiece));
        run.PushRatio(ContourWidth(topPiece), ContourHeight(topPiece));
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// Tops of the right half on different pieces are the first reading. The bay from below across a top that reaches the
// bottom, the bays from above less those from below of a top piece apart from the rest, and how many pieces there are.
void RuleA3613(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -120);
    const auto topRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    const auto leftmost = run.Extreme(180);
    if (!topLeft.SameContour(topRight))
        return run.FirstWins();
    if (topLeft.SameContour(bottom)) {
        if (const auto top = Between(topLeft, topRight))
            run.PushRatio(top.MaxConcavityDepth(90), DeltaX(topRight, topLeft) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    if (!bottom.SameContour(topLeft) && !leftmost.SameContour(topLeft)) {
        const CConnectedContour topPiece = ContourOf(topLeft);
        const auto leftEnd = topPiece.ExtremePixel(-175);
        const auto rightEnd = topPiece.ExtremePixel(-5);
        const auto upperSide = Between(leftEnd, rightEnd);
        const auto lowerSide = Between(rightEnd, leftEnd);
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (upperSide && lowerSide)
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left) - lowerSide.ConcavityDepth(-90, Bend::Left),
                          ContourHeight(topPiece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushFlag(topLeft.SameContour(topRight));
    run.PushCount(run.CountContours(2_px));
    run.PushPair(Weights);
}

// How the left half's top lies against the right half's, the upper left and the bottom in pens, the bottom less a
// letter height, where a low ray meets the left stroke, and the bays on both sides of that stroke; a stroke whose
// upper side has a deep bay from the left and none from the right is the first reading.
void RuleA3615(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto upperLeft = run.Extreme(-170);
    const auto bottom = run.Extreme(90);
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
    run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    run.PushRatio(DeltaY(bottom, leftTop) - run.LetterHeight(), run.PenWidth());
    const auto strokeIn = run.HitFromLeft(716_fx);
    const auto strokeOut = run.ExitFromLeft(716_fx);
    if (strokeIn)
        run.PushRatio(DeltaX(strokeIn, upperLeft), run.PenWidth());
    else
        run.PushUndefined();
    const auto lowerSide = Between(strokeIn, strokeOut);
    if (lowerSide && lowerSide.ExtremePixel(90).Y() == strokeOut.Y())
        run.PushRatio(lowerSide.ConcavityDepth(180, Bend::Right) - lowerSide.ConcavityDepth(0, Bend::Right),
                      run.PenWidth());
    else
        run.PushUndefined();
    const auto upperSide = Between(strokeOut, strokeIn);
    if (upperSide && upperSide.ExtremePixel(-90).Y() == strokeOut.Y()) {
        if (upperSide.ConcavityDepth(180, Bend::Right) == 0_fx &&
            upperSide.ConcavityDepth(0, Bend::Right) > Max(2_px, run.PenWidth()))
            return run.FirstWins();
        run.PushRatio(upperSide.ConcavityDepth(180, Bend::Right) - upperSide.ConcavityDepth(0, Bend::Right),
                      run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

/// How far the left end of a mark at the upper right lies below its right end, in its height; undefined unless the mark
/// stands apart from the right half's lower right and the left half's leftmost pixel.
void PushMarkEndsLevel(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost)) {
        const CConnectedContour mark = ContourOf(upperRight);
        const auto rightEnd = mark.ExtremePixel(0);
        const auto leftEnd = mark.ExtremePixel(180);
        run.PushRatio(DeltaY(leftEnd, rightEnd), ContourHeight(mark));
    } else {
        run.PushUndefined();
    }
}

// How far the left end of a mark at the upper right lies below its right end, and how far the right part's top lies
// right of the middle of the lower right piece's hole.
void RuleA3616(CDiffRun& run) {
    PushMarkEndsLevel(run);
    run.PushPair(Weights);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -95);
    const auto hole = run.ContourAt(70).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(DeltaX(rightTop, hole.BoundingRect().Center()), run.PenWidth());
    else
        run.PushUndefined();
}

// Whether the bottom piece has a hole in the lower right, and whether it has two holes wider than the pen.
void RuleA3617(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CConnectedContour bottomPiece = run.ContourAt(70);
    run.PushFlag(
        static_cast<bool>(bottomPiece.LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx))));
    run.PushFlag(bottomPiece.HoleCount(run.PenWidth()) == 2);
}

// For a stroke that a high ray from the left crosses within the left half, with its lowest pixel where the ray leaves
// it, how far its upper right lies right of that exit.
void RuleA3618(CDiffRun& run) {
    const auto strokeOut = run.ExitFromLeft(256_fx);
    const auto strokeIn = run.HitFromLeft(256_fx);
    const auto stroke = Between(strokeIn, strokeOut);
    if (stroke && DeltaX(stroke.ExtremePixel(0), run.Center()) < 0_fx && stroke.ExtremePixel(90).Y() == strokeOut.Y()) {
        const auto upperRight = stroke.ExtremePixel(-60);
        run.PushRatio(DeltaX(upperRight, strokeOut), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How the contour climbs across the right part's top, and the dents of a low piece there apart from the bottom and
// the leftmost pixel.
void RuleA3619(CDiffRun& run) {
    const auto rightTop = run.Extreme(
        CImageRect::FromPoints(run.ImageRect().TopSide().PointAt(409_fx), run.ImageRect().BottomRight()), -100);
    const auto stepOn = rightTop.Next(3);
    const auto stepBack = rightTop.Prev(3);
    run.PushRatio(DeltaY(stepBack, stepOn), run.Width() - 1_px);
    if (!rightTop.SameContour(run.Extreme(80)) && !rightTop.SameContour(run.Extreme(180))) {
        const CConnectedContour piece = ContourOf(rightTop);
        if (ContourHeight(piece) >= 3_px && ContourHeight(piece) < run.Height() * 307_fx)
            run.PushRatio(piece.HullDeviation(NoThreshold), run.Width() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// The bay from above along the bottom at the left, how far the left part's top lies below the upper right, and
// whether the bottom piece has a hole on the right.
void RuleA3620(CDiffRun& run) {
    run.PushPair({OmnifontDistance, ContourDistance, OmnifontPairScore, OmnifontWeight, SecondRasterWeight});
    const auto bottom = Between(run.Extreme(70), run.Extreme(120));
    if (bottom && bottom.ConcavityPixel(-90, Bend::Left))
        run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -110);
    run.PushRatio(DeltaY(leftTop, run.Extreme(-70)), run.PenWidth());
    run.PushFlag(
        static_cast<bool>(run.ContourAt(70).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 1024_fx))));
}

constexpr CDiffSlot Rows[] = {
    {3606, RuleA3606, 10}, {3607, RuleA3607, 14}, {3608, RuleA3608, 12},
    {3609, RuleA3609, 8},  {3610, RuleA3610, 9},  {3611, RuleA3611, 8},
    {3612, RuleA3612, 11}, {3613, RuleA3613, 8},  {3614, DistancesThenWeightsWithoutContour},
    {3615, RuleA3615, 14}, {3616, RuleA3616, 6},  {3617, RuleA3617, 9},
    {3618, RuleA3618, 8},  {3619, RuleA3619, 9},  {3620, RuleA3620, 8},
};

extern constexpr CDiffTable RulesA3606To3620 = Rows;

}  // namespace Draveth::Rules
