#include "rules/a/differential/3431-3605/LeftSide.h"
#include "rules/a/differential/3431-3605/UpperRightMark.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

namespace {

// How far the top of the right part lies below and to the right of its upper right, and where the contour goes three
// steps on from there; then the weights.
void PushUpperRightStep(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 1024_fx), -80);
    const auto topRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 307_fx), -10);
    // Never true, `!upperRight`: its region runs from top to bottom and takes in the rightmost column of ink.
    if (!upperRight || !topRight) {
        run.PushUndefined(3);
    } else {
        run.PushRatio(DeltaY(topRight, upperRight), run.PenWidth());
        run.PushRatio(DeltaX(topRight, upperRight), run.PenWidth());
        run.PushRatio(DeltaX(upperRight.Next(3), upperRight), run.PenWidth());
    }
    run.PushPair(Weights);
}

/// For a piece at the upper right apart from the lower right and the leftmost pixel and at least three pixels high:
/// its dents in its height, and how far it reaches along the falling diagonal against the rising one. If asked, a
/// piece whose right and left ends meet is the second reading, and a piece of two fifths of the height or more is left
/// unmeasured. True when it has settled the pair.
bool SettleOrPushUpperRightPiece(CDiffRun& run, bool settlesOnMeetingEnds, bool onlyLow) {
    const auto upperRight = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 1024_fx), -50);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (upperRight.SameContour(lowerRight) || upperRight.SameContour(leftmost)) {
        run.PushUndefined(2);
        return false;
    }
    const CConnectedContour piece = ContourOf(upperRight);
    const CFixedNumber height = ContourHeight(piece);
    if (height < 3_px || (onlyLow && !(height < run.Height() * 409_fx))) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(piece.HullDeviation(NoThreshold), height);
    if (settlesOnMeetingEnds && piece.ExtremePixel(5).Point() == piece.ExtremePixel(175).Point()) {
        run.SecondWins();
        return true;
    }
    run.PushRatio(piece.ExtentAlong(135) + 1_px, piece.ExtentAlong(45) + 1_px);
    return false;
}

}  // namespace

// For a piece at the upper right apart from the lower right and the leftmost pixel: its dents in its height and how
// far it reaches along the falling diagonal against the rising one. Such a piece whose right and left ends meet is the
// second reading. Then how the right part's top steps from its upper right.
void RuleA3556(CDiffRun& run) {
    if (SettleOrPushUpperRightPiece(run, true, false))
        return;
    PushUpperRightStep(run);
}

// For a mark at the upper right apart from the lower right and the left half's leftmost pixel: how far its left end
// lies below its right end, how far its right end lies right of its top, and how far its lower side sinks.
void RuleA3557(CDiffRun& run) {
    PushUpperRightMark(run, 0_fx, false);
    run.PushPair(Weights);
}

// The width in letter heights, and the strokes that a ray from the left crosses low in the image.
void RuleA3558(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    run.PushRatio(run.Width(), run.LetterHeight());
    run.PushCount(run.RayCrossings({run.PointAt(0_fx, 665_fx), 0}));
}

// As the rule of 3556 for a piece at the upper right lower than two fifths of the height, and without a verdict.
void RuleA3559(CDiffRun& run) {
    SettleOrPushUpperRightPiece(run, false, true);
    PushUpperRightStep(run);
}

// How far the right half's bottom lies below the lower half's right; for a piece at the upper right apart from both
// the bottom and the leftmost pixel, its dents, whether it has a hole and how far its lower side sinks.
void RuleA3560(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto leftmost = run.Extreme(180);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.Height() - 1_px);
    if (upperRight.SameContour(rightBottom) || upperRight.SameContour(leftmost)) {
        run.PushUndefined(3);
    } else {
        const CConnectedContour piece = ContourOf(upperRight);
        const CFixedNumber height = ContourHeight(piece);
        run.PushRatio(piece.HullDeviation(NoThreshold), height);
        run.PushFlag(piece.HasHoles());
        const auto lowerSide = Between(piece.ExtremePixel(10), piece.ExtremePixel(170));
        if (lowerSide && height > 1_px)
            run.PushRatio(lowerSide.ChordDeviationPos(), height);
        else
            run.PushUndefined();
    }
    run.PushPair(Distances + OmnifontPairScore);
}

// How far the top of the left part lies below the ink's top, and the height of the lower right piece's hole.
void RuleA3561(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -100);
    run.PushRatio(run.FromInkTop(leftTop), run.Height());
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(337_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
}

// For a small stretch from the lower right of the upper part to the lower left of the right half: its bays from the
// left and from below, how far its box's lower right corner lies from it when the left stretch below stands off its
// own corner, and its dents; then how far the upper part's lower right lies left of the right half's and above the
// lower part's right.
void RuleA3562(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightDifferences + Distances));
    const auto rightLowerLeft = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 150);
    const auto upperLowerRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const auto lowerTop = run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), -100);
    const auto leftLowerRight = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 70);
    const auto upperStretch = Between(upperLowerRight, rightLowerLeft);
    const auto leftStretch = Between(leftLowerRight, lowerTop);
    if (upperStretch && BoxHeight(upperStretch) < run.Height() * 563_fx &&
        BoxWidth(upperStretch) < run.Width() * 563_fx &&
        upperStretch.ConcavityDepth(-90, Bend::Left) < run.Height() * 307_fx) {
        run.PushRatio(upperStretch.ConcavityDepth(0, Bend::Right), run.Height());
        run.PushRatio(upperStretch.ConcavityDepth(-90, Bend::Left), run.Height());
        if (leftStretch && DistanceToBoxPoint(leftStretch, 0_fx, 1024_fx) > 307_fx * run.PenWidth())
            run.PushRatio(DistanceToBoxPoint(upperStretch, 1024_fx, 1024_fx), run.PenWidth());
        else
            run.PushUndefined();
        if (DistanceToBoxPoint(upperStretch, 1024_fx, 1024_fx) > 0_fx &&
            upperStretch.ConcavityDepth(0, Bend::Right) < 1_px)
            run.PushRatio(upperStretch.HullDeviation(Bend::Right, NoThreshold), 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(4);
    }
    const auto rightLowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 70);
    run.PushRatio(DeltaX(upperLowerRight, rightLowerRight), run.Height());
    const auto lowerRight = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), 15);
    run.PushRatio(DeltaY(rightLowerRight, lowerRight), run.Height());
}

// For low pieces at the top of the right part: how far apart their tops lie and how wide the left one is; the bay
// from below between them, and how far the upper right lies inside the ink's right.
void RuleA3563(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upperLeft = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -130);
    const auto upperRight = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const CConnectedContour leftPiece = ContourOf(upperLeft);
    const CConnectedContour rightPiece = ContourOf(upperRight);
    if (run.IsLower(leftPiece, 307_fx) && run.IsLower(rightPiece, 307_fx))
        run.PushRatio(DeltaX(rightPiece.ExtremePixel(-77), leftPiece.ExtremePixel(-110)), run.Width());
    else
        run.PushUndefined();
    if (run.IsLower(leftPiece, 307_fx))
        run.PushRatio(ContourWidth(leftPiece), run.Width());
    else
        run.PushUndefined();
    if (const auto top = Between(upperLeft.Prev(3), upperRight.Next(3)))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(upperRight), run.Width());
}

bool PushRightTopPieceLevelOrSettle(CDiffRun& run) {
    const auto rightTopLeft = run.Extreme(run.RightHalf(), -100);
    const auto rightTopRight = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    const auto leftmost = run.Extreme(180);
    if (!rightTopLeft.SameContour(rightTopRight) && !rightTopLeft.SameContour(bottom) &&
        !rightTopRight.SameContour(bottom))
        return run.FirstWins(), false;
    if (rightTopLeft.SameContour(rightTopRight) && !rightTopRight.SameContour(bottom) &&
        !rightTopRight.SameContour(leftmost)) {
        const CConnectedContour piece = ContourOf(rightTopRight);
        run.PushRatio(DeltaY(piece.ExtremePixel(5), piece.ExtremePixel(175)), ContourHeight(piece) + 1_px);
    } else {
        run.PushUndefined();
    }
    return true;
}

// Three pieces apart at the top of the right half, at the bottom and where it holds them are the first reading. The
// level of a piece's ends holding the right half's tops apart from the bottom and the leftmost pixel, and the bay from
// below at the upper right with the width of its stretch where its ends lie level.
void RuleA3564(CDiffRun& run) {
    if (!PushRightTopPieceLevelOrSettle(run))
        return;
    run.PushPair(Weights);
    const auto upperLeft = run.Extreme(run.Region(440_fx, 0_fx, 1024_fx, 1024_fx), -120);
    const auto upperRight = run.Extreme(run.Region(542_fx, 0_fx, 1024_fx, 358_fx), -55);
    const auto top = Between(upperLeft, upperRight);
    if (top && Abs(DeltaY(upperLeft, upperRight)) < run.PenWidth()) {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
        run.PushRatio(BoxWidth(top), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// Whether the right part has a hole near its top, and the bay from the right at the upper left.
void RuleA3565(CDiffRun& run) {
    PushUpperHoleAndLeftBay(run, 235_fx);
}

// The size and place of the lower right piece's hole, whether it has one higher up, the bay from below at the top of
// the right part, and how far that higher hole lies below the right part's top.
void RuleA3567(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CConnectedContour lowerRightPiece = run.ContourAt(50);
    const auto hole = lowerRightPiece.LargestChildContourInRect(run.Region(358_fx, 102_fx, 1024_fx, 1024_fx));
    const auto upperHole = lowerRightPiece.LargestChildContourInRect(run.Region(440_fx, 102_fx, 1024_fx, 716_fx));
    if (hole) {
        run.PushRatio(ContourHeight(hole), run.Height());
        run.PushRatio(Pixels(run.ImageRect().bottom - 1 - hole.BoundingRect().bottom), run.Height());
    } else {
        run.PushUndefined(2);
    }
    run.PushFlag(upperHole && ContourHeight(upperHole) > 1_px);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    if (const auto top = Between(run.Extreme(-110), rightTop))
        run.PushRatio(Pixels(top.ConcavityOpening(90, Bend::Left)), run.Width());
    else
        run.PushUndefined();
    if (upperHole)
        run.PushRatio(Pixels(upperHole.BoundingRect().top - rightTop.Y()), run.Height());
    else
        run.PushUndefined();
}

// How far the right part's lower right and upper right lie inside the ink's right; for a low piece at its upper left,
// whether it holds the upper right, and the bay from below along its top with how far its ends lie apart.
void RuleA3568(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightLowerRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 70);
    const auto rightUpperRight = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto rightUpperLeft = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const CConnectedContour piece = ContourOf(rightUpperLeft);
    const auto pieceUpperRight = piece.ExtremePixel(-70);
    const auto pieceUpperLeft = piece.ExtremePixel(-110);
    const auto pieceTop = Between(pieceUpperLeft, pieceUpperRight);
    run.PushRatio(run.FromInkRight(rightLowerRight), run.Width());
    run.PushRatio(run.FromInkRight(rightUpperRight), run.Width());
    if (run.IsLower(piece, 307_fx))
        run.PushFlag(piece.ContainsPixel(rightUpperRight));
    else
        run.PushUndefined();
    if (run.IsLower(piece, 307_fx) && ContourWidth(piece) > 2 * run.PenWidth() && pieceTop) {
        run.PushRatio(pieceTop.ConcavityDepth(90, Bend::Left), 1_px);
        run.PushRatio(DeltaX(pieceUpperRight, pieceUpperLeft), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

constexpr CDiffSlot Rows[] = {
    {3556, RuleA3556, 9},
    {3557, RuleA3557, 7},
    {3558, RuleA3558, 9},
    {3559, RuleA3559, 9},
    {3560, RuleA3560, 8},
    {3561, RuleA3561, 7},
    {3562, RuleA3562, 10},
    {3563, RuleA3563, 9},
    {3564, RuleA3564, 7},
    {3565, RuleA3565, 7},
    {3566, DistancesThenSecondRaster},
    {3567, RuleA3567, 10},
    {3568, RuleA3568, 10},
};

extern constexpr CDiffTable RulesA3556To3568 = Rows;

}  // namespace Draveth::Rules
