#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// How far the part's bounding rectangle keeps above the last row of ink.
CFixedNumber BoxAboveInkBottom(const CDiffRun& run, const CImageContourPart& part) {
    return Pixels(run.ImageRect().bottom - 1 - part.BoundingRect().bottom);
}

}  // namespace

// The bays of the right side between three of its extremes, how far in the right stroke stands, and the hull and the
// tip of the lower right.
void RuleA2995(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto upper = run.Extreme(run.Region(788_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto right = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), 35);
    const auto lower = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), 100);
    const auto upperSide = Between(upper, right);
    const auto lowerSide = Between(right, lower);
    const auto innerSide = Between(lower, upper);
    if (upperSide)
        run.PushRatio(upperSide.ConcavityDepth(180, Bend::Left), run.Width());
    else
        run.PushUndefined();
    if (lowerSide && BoxHeight(lowerSide) < run.Height() * 153_fx)
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkRight(right), run.Width());
    if (innerSide && Pixels(run.ImageRect().right - 1 - innerSide.BoundingRect().left) < run.Width() * 665_fx &&
        innerSide.ConcavityDepth(0, Bend::Left) / run.Width() < 153_fx) {
        run.PushRatio(innerSide.HullDeviation(Bend::Right), run.PenWidth());
        run.PushRatio(Pixels(CPlace(innerSide.ExtremePixel(-100)).X() - innerSide.BoundingRect().left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// Where the upper left stands against a ray from the left and its bays, the width of the lower left, how far a low ray
// from the left comes out against the top left, and whether the right top lies level with the left top.
void RuleA2996(CDiffRun& run) {
    const auto upperLeft = run.Extreme(run.LeftHalf(), -80);
    const auto exit = run.ExitFromLeft(512_fx);
    run.PushRatio(run.FromInkLeft(upperLeft), run.PenWidth());
    if (exit && DeltaX(run.Center(), exit) > 0_fx)
        run.PushRatio(DeltaX(upperLeft, exit), run.PenWidth());
    else
        run.PushUndefined();

    const auto leftmost = run.Extreme(180);
    if (!leftmost.SameContour(run.Extreme(0))) {
        const auto leftLower = ContourOf(leftmost).ExtremePixel(60);
        const auto leftSide = Between(upperLeft, exit);
        if (leftSide) {
            run.PushRatio(leftSide.MaxConcavityDepth(180), run.PenWidth());
            const auto bayToLower = Between(leftSide.ConcavityPixel(0, Bend::Right), leftLower);
            if (bayToLower)
                run.PushRatio(bayToLower.ConcavityDepth(180, Bend::Left), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }

    run.PushPair(DistancesThenWeightsWithoutRaster);

    const CImageRect lowerLeft = run.Region(0_fx, 716_fx, 307_fx, 1024_fx);
    const auto lowerLeftBottom = run.Extreme(lowerLeft, 95);
    const auto lowerLeftTop = run.Extreme(lowerLeft, -150);
    // Never false: the region holds ink, its bottom having been found there.
    if (lowerLeftBottom && lowerLeftTop)
        run.PushRatio(DeltaX(lowerLeftBottom, lowerLeftTop), run.PenWidth());
    else
        run.PushUndefined();

    const auto lowExit = run.ExitFromLeft(716_fx);
    const auto topLeft = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 102_fx), -10);
    // Never false, `run.FromInkLeft(topLeft) < run.Width() * 563_fx`: the top left is sought in the left half.
    if (lowExit && topLeft && run.FromInkLeft(lowExit) < run.Width() * 307_fx &&
        run.FromInkLeft(topLeft) < run.Width() * 563_fx)
        run.PushRatio(DeltaX(topLeft, lowExit), run.Width());
    else
        run.PushUndefined();

    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -87);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -110);
    run.PushFlag(DeltaY(rightTop, leftTop) / run.PenWidth() < 1024_fx);
}

// How far above the bottom a hole of the lower right ends, and its height.
void RuleA2997(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(0).LargestChildContourInRect(run.Region(307_fx, 215_fx, 1024_fx, 1024_fx));
    if (hole) {
        run.PushRatio(BoxAboveInkBottom(run, hole), run.PenWidth());
        run.PushRatio(ContourHeight(hole), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

// A hole of the lower right against the bottom and against the right top, the holes of a narrow right top piece, and
// whether the right side lies high.
void RuleA2998(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -90);
    const auto hole = run.ContourAt(35).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 1024_fx));
    if (hole)
        run.PushRatio(BoxAboveInkBottom(run, hole), run.Height());
    else
        run.PushUndefined();
    if (hole && ContourHeight(hole) > run.Height() * 307_fx)
        run.PushRatio(Pixels(hole.BoundingRect().top - CPlace(rightTop).Y()), run.PenWidth());
    else
        run.PushUndefined();
    const auto topPiece = ContourOf(rightTop);
    if (ContourWidth(topPiece) < run.Width() * 716_fx)
        run.PushCount(topPiece.HoleCount(2_px));
    else
        run.PushUndefined();
    run.PushFlag(run.FromInkTop(run.Extreme(15)) / run.Height() < 768_fx);
}

// Holes of the lower right piece in its upper and in its whole right part, the bay of the right side and how high its
// lower end lies, and how far below the right top the piece's upper left begins.
void RuleA2999(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    CConnectedContour piece = run.ContourAt(30);
    if (ContourHeight(piece) < run.Height() * 215_fx)
        piece = ContourOf(run.Extreme(run.Region(0_fx, 583_fx, 1024_fx, 1024_fx), -77));
    const auto upperHole = piece.LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 768_fx));
    const auto hole = piece.LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 1024_fx));
    run.PushFlag(upperHole && ContourWidth(upperHole) > 2_px &&
                 run.FromInkLeft(upperHole.BoundingRect().Center()) / run.Width() > 563_fx);
    run.PushFlag(hole && BoxAboveInkBottom(run, hole) < run.Height() * 153_fx);
    if (upperHole && hole)
        run.PushFlag(upperHole.SameContour(hole));
    else
        run.PushUndefined();

    const auto lowerRight = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), 15);
    const auto rightSide = Between(run.Extreme(-15), lowerRight);
    if (rightSide && BoxHeight(rightSide) < run.Height() * 716_fx) {
        const CFixedNumber bay = rightSide.ConcavityDepth(180, Bend::Left);
        run.PushRatio(bay, run.Width());
        if (bay > run.PenWidth())
            run.PushRatio(run.FromInkBottom(rightSide.ExtremePixel(150)), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(2);
    }

    const auto pieceTop = piece.ExtremePixel(-100);
    const auto pieceLeft = piece.ExtremePixel(170);
    const auto upperLeft = Between(pieceLeft, pieceTop);
    if (ContourWidth(piece) < run.Width() * 716_fx && upperLeft &&
        upperLeft.HullDeviation(Bend::Right, 1024_fx) < 1024_fx) {
        const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -87);
        run.PushRatio(Pixels(upperLeft.BoundingRect().top - CPlace(rightTop).Y()), run.Height());
    } else {
        run.PushUndefined();
    }
}

/// How high the right top lies against the left top; a small piece at the upper right, a bay in the left side of a
/// right piece with a hole, or a left bay in a single piece settle the pair; else the bays of the right piece and how
/// far apart the pieces lie, or the bay under the top of a single piece. Of three pieces, the small upper right one is
/// looked for among those apart from the leftmost's piece when `leftJoinsUpperRight` matches whether the leftmost lies
/// on the upper right's piece. True when the pair is settled.
bool SettlesOrPushesRightPieceBays(CDiffRun& run, bool leftJoinsUpperRight) {
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    const CImageRect rect = run.ImageRect();
    const auto rightTop = run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(716_fx), rect.BottomRight()), -80);
    run.PushRatio(DeltaY(rightTop, leftTop), run.Height() - 1_px);

    const int pieces = run.CountContours(1_px);
    const auto leftmost = run.Extreme(180);
    const auto upperRight = run.Extreme(45);
    if (leftmost.SameContour(upperRight) && pieces == 2) {
        const auto others = OtherOuterContours(ContourOf(upperRight));
        // Never false: with two pieces or more there is one besides this one.
        if (others && BoxHeight(others) < run.Height() * 409_fx &&
            DeltaX(others.BoundingRect().Center(), run.Center()) > 0_fx &&
            DeltaY(run.Center(), others.BoundingRect().Center()) > 0_fx)
            return run.SecondWins(), true;
    }
    if (leftmost.SameContour(upperRight) == leftJoinsUpperRight && pieces == 3) {
        const auto others = OtherOuterContours(ContourOf(leftmost));
        // Never false: with two pieces or more there is one besides this one.
        if (others) {
            const auto othersTop = others.ExtremePixel(-100);
            const auto othersBottom = others.ExtremePixel(90);
            const auto topPiece = ContourOf(othersTop);
            const auto bottomPiece = ContourOf(othersBottom);
            const auto topPieceLow = topPiece.ExtremePixel(80);
            const auto bottomPieceTop = bottomPiece.ExtremePixel(-90);
            if (BoxHeight(topPiece) < run.Height() * 409_fx &&
                DeltaX(topPiece.BoundingRect().Center(), run.Center()) > 0_fx &&
                DeltaY(run.Center(), topPiece.BoundingRect().Center()) > 0_fx &&
                DeltaX(topPieceLow, othersTop) > 0_fx && DeltaY(bottomPieceTop, topPieceLow) > 0_fx &&
                bottomPiece.HasHoleLargerThan(1_px))
                return run.SecondWins(), true;
        }
    }

    if (!leftmost.SameContour(upperRight) && pieces == 2) {
        const auto rightPiece = ContourOf(upperRight);
        if (ContourHeight(rightPiece) > run.Height() * 337_fx && ContourWidth(rightPiece) > run.Width() * 409_fx) {
            const auto leftSide = Between(rightPiece.ExtremePixel(135), rightPiece.ExtremePixel(-135));
            const CFixedNumber deepBay = Max(2_px, run.PenWidth() * 512_fx);
            if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > deepBay && rightPiece.HasHoleLargerThan(1_px))
                return run.SecondWins(), true;
            if (leftSide)
                run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.PenWidth());
            else
                run.PushUndefined();
            const auto leftPiece = ContourOf(leftmost);
            run.PushRatio(DeltaX(leftPiece.ExtremePixel(0), rightPiece.ExtremePixel(180)), run.Width() - 1_px);
            const auto leftTopSide = Between(leftTop, leftPiece.ExtremePixel(45));
            if (leftTopSide && leftSide && leftSide.ConcavityDepth(0, Bend::Left) == 0_fx &&
                leftTopSide.ConcavityDepth(-90, Bend::Left) <= 1_px)
                return run.FirstWins(), true;
        } else {
            run.PushUndefined(2);
        }
        run.PushUndefined();
    } else {
        run.PushUndefined(2);
        if (pieces == 1) {
            const auto farRightTop =
                run.Extreme(CImageRect::FromPoints(rect.TopSide().PointAt(768_fx), rect.BottomRight()), -30);
            const auto upperRightPiece = ContourOf(upperRight);
            const auto topSide = Between(leftTop, farRightTop);
            const CFixedNumber deepBay = Max(2_px, run.PenWidth() * 512_fx);
            const CFixedNumber deepDent = Max(2_px, run.PenWidth());
            const auto leftBay = topSide ? topSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
            if (topSide && topSide.ConcavityDepth(180, Bend::Left) > deepBay &&
                topSide.ConcavityDepth(0, Bend::Left) == 0_fx && topSide.ConcavityDepth(-90, Bend::Left) <= 1_px &&
                DeltaX(run.Center(), leftBay) > 0_fx)
                return run.FirstWins(), true;
            if (topSide && topSide.ConcavityDepth(0, Bend::Left) > deepDent && upperRightPiece.HasHoleLargerThan(3_px))
                return run.SecondWins(), true;
            if (topSide && topSide.ConcavityDepth(0, Bend::Left) == 0_fx &&
                topSide.ConcavityDepth(180, Bend::Left) >= deepBay && DeltaX(run.Center(), leftBay) > 0_fx)
                run.PushRatio(topSide.ConcavityDepth(-90, Bend::Left), run.PenWidth());
            else
                run.PushUndefined();
        } else {
            run.PushUndefined();
        }
    }
    return false;
}

// How high the right top lies against the left top; a small piece at the upper right, a bay in the left side of a
// right piece with a hole, or a left bay in a single piece settle the pair. Then the bays of the right piece, how far
// ink reaches right above an upper hole, the height of an upper left hole and the width of a stroke near the top.
void RuleA3000(CDiffRun& run) {
    if (SettlesOrPushesRightPieceBays(run, false))
        return;
    run.PushPair(DistancesThenWeightsWithoutRaster);

    const CImageRect rect = run.ImageRect();

    const auto upperHole = run.ContourAt(-10).LargestChildContourInRect(run.Region(358_fx, 0_fx, 1024_fx, 665_fx));
    if (upperHole && Pixels(upperHole.BoundingRect().Diagonal().Length()) > 3_px) {
        const int margin = FixedRound(run.PenWidth() * 1331_fx);
        const CImageRect above =
            CImageRect::FromPoint(rect.TopLeft())
                .United(CImageRect::FromPoint(CImagePoint::Make(rect.right, upperHole.BoundingRect().top - margin)));
        const auto aboveRight = run.Extreme(above, 0);
        if (aboveRight)
            run.PushRatio(DeltaX(aboveRight, upperHole.BoundingRect().Center()), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto leftHole = run.ContourAt(-130).LargestChildContourInRect(run.Region(0_fx, 0_fx, 716_fx, 563_fx));
    if (leftHole)
        run.PushRatio(ContourHeight(leftHole), run.Height());
    else
        run.PushUndefined();

    const auto stroke = Between(run.HitFromLeft(215_fx), run.ExitFromLeft(215_fx));
    if (stroke && BoxHeight(stroke) < run.Height() * 307_fx && BoxWidth(stroke) > 2 * run.PenWidth())
        run.PushRatio(BoxWidth(stroke), run.Width());
    else
        run.PushUndefined();
}

constexpr CDiffSlot Rows[] = {
    {2995, RuleA2995, 10}, {2996, RuleA2996, 12}, {2997, RuleA2997, 7},
    {2998, RuleA2998, 9},  {2999, RuleA2999, 11}, {3000, RuleA3000, 12},
};

extern constexpr CDiffTable RulesA2995To3000 = Rows;

}  // namespace Draveth::Rules
