#include <algorithm>
#include <cstdlib>

#include "rules/kit/DiffRun.h"
#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

namespace {

/// Whether two contours differ in length by less than the shorter one's.
bool AreLikeLength(const CConnectedContour& one, const CConnectedContour& other) {
    return std::abs(one.Length() - other.Length()) < std::min(one.Length(), other.Length());
}

/// The tops of the right half on two pieces of like length, apart from each other, from the lower right and from the
/// leftmost pixel.
bool AreTwinTops(const CContourPixel& topLeft, const CContourPixel& topRight, const CContourPixel& lowerRight,
                 const CContourPixel& leftmost) {
    return !topLeft.SameContour(topRight) && !topLeft.SameContour(lowerRight) && !topRight.SameContour(lowerRight) &&
           !topLeft.SameContour(leftmost) && AreLikeLength(ContourOf(topLeft), ContourOf(topRight));
}

/// How steeply the right half's top rises from its left top to its right top, when both lie on one piece.
void PushTopSlope(CDiffRun& run, const CContourPixel& topLeft, const CContourPixel& topRight) {
    if (topLeft.SameContour(topRight))
        run.PushRatio(DeltaY(topRight, topLeft), DeltaX(topRight, topLeft) + 1_px);
    else
        run.PushUndefined();
}

}  // namespace

// How far the right part's lower right lies inside the ink's right, and how wide its top is.
void RuleA3569(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CImageRect rightPart = run.Region(512_fx, 0_fx, 1024_fx, 1024_fx);
    run.PushRatio(run.FromInkRight(run.Extreme(rightPart, 77)), run.Width());
    const auto topLeft = run.Extreme(rightPart, -110);
    const auto topRight = run.Extreme(rightPart, -70);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
}

// The size and place of the lower right piece's hole against the right half's top, the holes of that piece, and for a
// low piece at the top of the right half its reach along the rising diagonal against the falling one, with the bay
// from the left of the lower right piece's right side.
void RuleA3570(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour lowerRightPiece = run.ContourAt(70);
    const auto rightTop = run.Extreme(run.RightHalf(), -75);
    const CFixedNumber topHeight = FromBottom(run.ImageRect(), rightTop);
    const auto hole = lowerRightPiece.LargestChildContourInRect(run.Region(440_fx, 102_fx, 1024_fx, 1024_fx));
    const auto pieceTop = lowerRightPiece.ExtremePixelInRect(-85, run.Region(665_fx, 0_fx, 1024_fx, 1024_fx));
    if (hole && pieceTop && topHeight > run.Height() * 512_fx) {
        run.PushRatio(ContourHeight(hole), topHeight);
        run.PushRatio(Pixels(run.ImageRect().bottom - hole.BoundingRect().bottom), run.PenWidth());
        run.PushRatio(FromTop(hole.BoundingRect(), pieceTop), run.PenWidth());
    } else {
        run.PushUndefined(3);
    }
    run.PushCount(lowerRightPiece.HoleCount(2_px));
    const CConnectedContour topPiece = ContourOf(rightTop);
    if (topPiece && run.IsLower(topPiece, 307_fx)) {
        run.PushRatio(topPiece.ExtentAlong(-43), Max(topPiece.ExtentAlong(43), 1_px));
        const auto rightSide = Between(lowerRightPiece.ExtremePixel(-30), lowerRightPiece.ExtremePixel(30));
        if (hole && rightSide)
            run.PushRatio(rightSide.ConcavityDepth(180, Bend::Right), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
}

// Four pieces apart at the right half's tops and bottom and the leftmost pixel are the first reading. Then the dents
// of the right top's piece, whether the tops are apart, the bays of a top piece from below and above, how the right
// part's top steps from its upper right, and per font the pieces or the weights; last the bay from below at the upper
// right, and the slant of a small piece's top there, a steep one being the first reading.
void RuleA3571(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -100);
    const auto topRight = run.Extreme(run.RightHalf(), -50);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    const auto leftmost = run.Extreme(180);
    if (!topLeft.SameContour(topRight) && !topLeft.SameContour(leftmost) && !topRight.SameContour(leftmost) &&
        !topLeft.SameContour(bottom) && !topRight.SameContour(bottom))
        return run.FirstWins();
    PushRightTopsAndTheirPiece(run, topLeft, topRight, bottom, leftmost);
    const auto upperRight = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto topEnd = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 512_fx), -20);
    if (!upperRight || !topEnd) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(DeltaY(topEnd, upperRight), run.PenWidth());
        run.PushRatio(DeltaX(topEnd, upperRight), run.PenWidth());
    }
    if (run.IsNormal()) {
        run.PushCount(run.CountContours(2_px));
        run.PushPair({OmnifontDistance, OmnifontPairScore, RasterDistance, ContourDistance});
    } else if (run.IsBold()) {
        run.PushPair(Weights);
    }
    const auto upperLeft = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -120);
    const auto upperRightEnd = run.Extreme(run.Region(542_fx, 0_fx, 1024_fx, 358_fx), -55);
    const auto upperTop = Between(upperLeft, upperRightEnd);
    if (upperTop && Abs(DeltaY(upperLeft, upperRightEnd)) < run.PenWidth()) {
        run.PushRatio(upperTop.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(DeltaX(upperRightEnd, upperLeft), run.Width());
    } else {
        run.PushUndefined(2);
    }
    const auto rightPieceTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const CConnectedContour rightPiece = ContourOf(rightPieceTop);
    if (ContourWidth(rightPiece) < run.Width() * 665_fx && run.IsLower(rightPiece, 307_fx) &&
        ContourWidth(rightPiece) > 2_px) {
        const CFixedNumber slant =
            DeltaX(rightPiece.ExtremePixel(-87), rightPiece.ExtremePixel(-95)) / BoxWidth(rightPiece);
        run.PushFlag(slant > 716_fx);
        if (slant > 921_fx)
            return run.FirstWins();
    } else {
        run.PushUndefined();
    }
}

// How wide the top of the right part is, and whether it lies on one piece.
void RuleA3572(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto topLeft = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -100);
    const auto topRight = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -80);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width());
    run.PushFlag(topLeft.SameContour(topRight));
}

// Two tops of the right half on pieces of like length, apart from each other, from the lower right and from the
// leftmost pixel, are the first reading. The slope of the right half's top, and for a top piece apart from the rest
// its dents and the level of its ends.
void RuleA3573(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -120);
    const auto topRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (AreTwinTops(topLeft, topRight, lowerRight, leftmost))
        return run.FirstWins();
    PushTopSlope(run, topLeft, topRight);
    if (topLeft.SameContour(topRight) && !topLeft.SameContour(lowerRight) && !topLeft.SameContour(leftmost)) {
        const CConnectedContour top = ContourOf(topLeft);
        const CFixedNumber height = ContourHeight(top) + 1_px;
        run.PushRatio(top.HullDeviation(NoThreshold), height);
        run.PushRatio(DeltaY(top.ExtremePixel(10), top.ExtremePixel(170)), height);
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(Weights);
}

// How wide the right half's top is and whether the lower right piece has a hole there; two tops on pieces of like
// length apart from the rest are the first reading. Then the slope of the top, the dents and the level of the ends of
// a top piece apart from the rest, and the bay from below along the top of one piece that holds everything.
void RuleA3574(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -120);
    const auto topRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    run.PushRatio(DeltaX(topRight, topLeft), run.Width() - 1_px);
    run.PushFlag(static_cast<bool>(ContourOf(lowerRight).LargestChildContourInRect(run.RightHalf())));
    if (AreTwinTops(topLeft, topRight, lowerRight, leftmost))
        return run.FirstWins();
    PushTopSlope(run, topLeft, topRight);
    if (topLeft.SameContour(topRight) && !topLeft.SameContour(lowerRight) && !topLeft.SameContour(leftmost)) {
        const CConnectedContour top = ContourOf(topLeft);
        const CFixedNumber height = ContourHeight(top);
        run.PushRatio(top.HullDeviation(NoThreshold), height);
        run.PushRatio(DeltaY(top.ExtremePixel(10), top.ExtremePixel(170)), height);
    } else {
        run.PushUndefined(2);
    }
    if (topLeft.SameContour(topRight) && topLeft.SameContour(lowerRight)) {
        if (const auto top = Between(topLeft, topRight))
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height() - 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the right half's tops lie apart; five pieces apart at them, the bottom and the leftmost pixel are the first
// reading. For a top piece apart from the rest, its bays from above and the bay from below less that from above.
void RuleA3575(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -120);
    const auto topRight = run.Extreme(run.RightHalf(), -60);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    const auto leftmost = run.Extreme(180);
    run.PushFlag(!topLeft.SameContour(topRight));
    if (!topLeft.SameContour(topRight) && !topLeft.SameContour(leftmost) && !topRight.SameContour(leftmost) &&
        !topLeft.SameContour(bottom) && !topRight.SameContour(bottom))
        return run.FirstWins();
    if (topLeft.SameContour(topRight) && !topLeft.SameContour(leftmost) && !topLeft.SameContour(bottom)) {
        const CConnectedContour top = ContourOf(topLeft);
        const CFixedNumber height = ContourHeight(top);
        const auto rightEnd = top.ExtremePixel(10);
        const auto leftEnd = top.ExtremePixel(170);
        const auto lowerSide = Between(rightEnd, leftEnd);
        const auto upperSide = Between(leftEnd, rightEnd);
        if (upperSide)
            run.PushRatio(upperSide.MaxConcavityDepth(90), height);
        else
            run.PushUndefined();
        // Never false: the stretch back between the same two pixels is there whenever the one forth is.
        if (lowerSide && upperSide)
            run.PushRatio(lowerSide.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90), height);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }
    run.PushPair(DistancesThenWeights);
}

// How wide a top piece apart from the rest is; for tops apart above a lower right piece whose hole lies right of and
// below the middle, whether the tops' pieces are alike in length and lie either side of the hole. Four pieces with a
// middle ray through a single bay of the leftmost piece are the first reading.
void RuleA3576(CDiffRun& run) {
    const auto topLeft = run.Extreme(run.RightHalf(), -120);
    const auto topRight = run.Extreme(run.RightHalf(), -60);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (topLeft.SameContour(topRight) && !topLeft.SameContour(lowerRight) && !topLeft.SameContour(leftmost))
        run.PushRatio(DeltaX(topRight, topLeft), run.PenWidth());
    else
        run.PushUndefined();
    const CConnectedContour lowerRightPiece = ContourOf(lowerRight);
    const auto hole = lowerRightPiece.LargestChildContourInRect(lowerRightPiece.BoundingRect());
    if (!topLeft.SameContour(topRight) && !topLeft.SameContour(lowerRight) && !topRight.SameContour(lowerRight) &&
        !topLeft.SameContour(leftmost) && hole && DeltaX(hole.BoundingRect().Center(), run.Center()) > 0_fx &&
        DeltaY(hole.BoundingRect().Center(), run.Center()) > 0_fx) {
        const CConnectedContour leftTopPiece = ContourOf(topLeft);
        const CConnectedContour rightTopPiece = ContourOf(topRight);
        const CImagePoint holeCentre = hole.BoundingRect().Center();
        run.PushFlag(AreLikeLength(leftTopPiece, rightTopPiece));
        run.PushFlag(DeltaX(holeCentre, leftTopPiece.ExtremePixel(0)) > 0_fx);
        run.PushFlag(DeltaX(rightTopPiece.ExtremePixel(180), holeCentre) > 0_fx);
    } else {
        run.PushUndefined(3);
    }
    if (!leftmost.SameContour(topLeft) && !leftmost.SameContour(lowerRight)) {
        const auto strokeIn = run.Hit(run.PointAt(0_fx, 614_fx), 0);
        const auto strokeOut = run.Exit(run.PointAt(0_fx, 614_fx), 0);
        const auto stroke = Between(strokeIn, strokeOut);
        if (stroke && strokeIn.SameContour(leftmost) && stroke.ConcavityCount(0, 1_px, Bend::Right) == 1 &&
            run.CountContours(1_px) == 4 && !topLeft.SameContour(topRight) && !topLeft.SameContour(lowerRight) &&
            !topRight.SameContour(lowerRight))
            return run.FirstWins();
    }
    run.PushPair(DistancesThenWeights);
}

constexpr CDiffSlot Rows[] = {
    {3569, RuleA3569, 7},
    {3570, RuleA3570, 11},
    {3571, RuleA3571, CFeatureCount(8).But(Font::Normal, 13).But(Font::Bold, 12)},
    {3572, RuleA3572, 9},
    {3573, RuleA3573, 7},
    {3574, RuleA3574, 13},
    {3575, RuleA3575, 10},
    {3576, RuleA3576, 11},
};

extern constexpr CDiffTable RulesA3569To3576 = Rows;

}  // namespace Draveth::Rules
