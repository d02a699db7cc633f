#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

namespace {

/// Whether the top lies on a low piece of its own, apart from the bottom, with exactly one hole longer than three
/// pixels: a ring over the body.
bool HasRingOnTop(const CDiffRun& run) {
    const auto top = run.Extreme(-90);
    const auto bottom = run.Extreme(90);
    const CConnectedContour ring = ContourOf(top);
    return !top.SameContour(bottom) && ContourHeight(ring) < 307_fx * run.Height() && ring.HoleCount(3072_fx) == 1;
}

}  // namespace

// The deepest notch in the top, and the strokes crossed straight across the middle.
void RuleA1664(CDiffRun& run) {
    const auto top = run.Outline(-135, -45);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
    else
        run.PushUndefined();
    run.PushCount(run.RayCrossings(run.RayFromLeft(512_fx)));
    run.PushPair(Weights);
}

// A slanting bay from the right in the left side.
void RuleA1666(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const auto leftSide = run.Outline(150, -150);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(21, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The deepest notch in the top.
void RuleA1667(CDiffRun& run) {
    const auto top = run.Outline(-135, -45);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.Height());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// How far in from the right the lower right lies, and the notch in the top.
void RuleA1668(CDiffRun& run) {
    run.PushPair(WeightsThenDistances);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(rect.right - 1 - CPlace(run.Extreme(70)).X()), run.Width());
    const auto top = run.Outline(-110, -70);
    if (top)
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// The pieces, the slant of the lower right corner, and the dent of the top of a single piece.
void RuleA1669(CDiffRun& run) {
    const int pieces = run.CountContours(1024_fx);
    run.PushCount(pieces);
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto bottomRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, bottomRight), run.Width() - 1_px);
    run.PushRatio(DeltaX(bottomRight, rightBottom), run.Width() - 1_px);
    const auto top = pieces == 1 ? run.Outline(-135, -45) : CSingleContourPart();
    if (pieces == 1 && top)
        run.PushRatio(top.HullDeviation(Bend::Right, 614_fx), run.Width() - 1_px);
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// The holes of the piece at the lower right, the bays on both sides of its right part and where they lie, the dents
// of its lower half and of the top, and the notch in the bottom of a piece that the bottom ray leaves. Bays on both
// sides at one height on a single piece are the second reading, a deep notch in that bottom piece the first.
void RuleA1670(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const int pieces = run.CountContours(1024_fx);
    const auto lowerRight = run.Extreme(80);
    const CConnectedContour piece = ContourOf(lowerRight);
    const int holes = piece.HoleCount(2048_fx);
    run.PushFlag(holes == 2);
    run.PushFlag(pen > 512_fx * run.Width() && holes == 0);

    const auto top = run.Extreme(-100);
    const auto rightSide = Between(lowerRight, top);
    const auto leftSide = Between(top, lowerRight);
    CContourPixel leftBayBottom;
    if (holes <= 1 && rightSide)
        leftBayBottom = rightSide.ConcavityPixel(0, Bend::Left);
    if (leftBayBottom)
        run.PushRatio(Pixels(CPlace(run.Center()).Y() - CPlace(leftBayBottom).Y()), pen);
    else
        run.PushUndefined();

    bool bayLevels = false;
    // Never false for leftSide: the stretch back between the same two pixels is defined just when rightSide is.
    if (rightSide && leftSide && holes <= 1) {
        const auto fromLeft = rightSide.ConcavityPixel(0, Bend::Left);
        const auto fromRight = leftSide.ConcavityPixel(180, Bend::Left);
        const CFixedNumber leftDepth = rightSide.ConcavityDepth(0, Bend::Left);
        const CFixedNumber rightDepth = leftSide.ConcavityDepth(180, Bend::Left);
        if (fromLeft && fromRight && leftDepth > 1_px && rightDepth > 1_px &&
            Abs(leftDepth - rightDepth) < Min(leftDepth, rightDepth)) {
            if (CPlace(fromRight).Y() >= CPlace(fromLeft).Y() && pieces == 1)
                return run.SecondWins();
            run.PushRatio(DeltaY(fromLeft, fromRight), pen);
            bayLevels = true;
        }
    }
    if (!bayLevels)
        run.PushUndefined();

    const CImageRect lowerHalf = piece.BoundingRect().BottomHalf();
    const auto lowerSide = Between(lowerRight, piece.ExtremePixelInRect(-100, lowerHalf));
    if (lowerSide)
        run.PushRatio(lowerSide.HullDeviation(Bend::Right), run.Width());
    else
        run.PushUndefined();

    if (pieces == 1) {
        const CImageRect upperBand =
            CImageRect::FromPoints(CImagePoint{rect.left, rect.top}, rect.RightSide().PointAt(337_fx));
        const auto upper = Between(run.Extreme(upperBand, 170), run.Extreme(upperBand, 10));
        if (upper && upper.ConcavityDepth(90, Bend::Left) < 307_fx * run.Height())
            run.PushRatio(upper.HullDeviation(Bend::Right, 1024_fx), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }

    const auto fromBottom = run.ExitFromBottom(512_fx);
    if (pieces == 1 && fromBottom && !fromBottom.SameContour(lowerRight)) {
        const auto bottomPiece = Between(fromBottom.Next(1), fromBottom);
        if (bottomPiece && bottomPiece.ConcavityDepth(90, Bend::Right) >= Max(3_px, pen))
            return run.FirstWins();
        if (bottomPiece)
            run.PushRatio(bottomPiece.ConcavityDepth(90, Bend::Right), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// How far in from the left the bottom and the lower right lie, and the bay from the right in the left side.
void RuleA1672(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect rect = run.ImageRect();
    run.PushRatio(Pixels(CPlace(run.Extreme(100)).X() - (rect.left + 1)), run.Width());
    run.PushRatio(Pixels(CPlace(run.Extreme(77)).X() - (rect.left + 1)), run.Width());
    const auto leftSide = run.Outline(150, -150);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// A slanting bay in the left side, and how high the lower right lies.
void RuleA1673(CDiffRun& run) {
    run.PushPair(DistancesThenOwnRaster);
    const CImageRect rect = run.ImageRect();
    const auto leftSide = Between(run.Extreme(150), run.Extreme(run.Region(0_fx, 153_fx, 512_fx, 1024_fx), -110));
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(30, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    run.PushRatio(Pixels(rect.bottom - 1 - CPlace(run.Extreme(30)).Y()), run.Height());
}

// The bays of the left side and the bottom, how far the lower right lies from the bottom, the bay in the far left,
// and the holes in the lower part.
void RuleA1674(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto upperLeft = run.Extreme(run.TopHalf(), -130);
    const auto lowerLeft = run.Extreme(run.BottomHalf(), 130);
    const auto lowerRight = run.Extreme(run.BottomHalf(), -80);
    const auto leftSide = Between(lowerLeft, upperLeft);
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
    const auto bottom = Between(lowerRight, lowerLeft);
    if (bottom)
        run.PushRatio(bottom.MaxConcavityDepth(-90), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);

    run.PushRatio(DeltaX(run.Extreme(77), run.Extreme(110)), run.Width());
    const auto farLeft = Between(run.Extreme(run.Region(0_fx, 665_fx, 1024_fx, 1024_fx), 170),
                                 run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), -170));
    if (farLeft)
        run.PushRatio(farLeft.ConcavityDepth(180, Bend::Right), pen);
    else
        run.PushUndefined();
    const CConnectedContour piece = run.ContourAt(50);
    const CConnectedContour rightHole = piece.LargestChildContourInRect(run.Region(358_fx, 307_fx, 1024_fx, 1024_fx));
    const CConnectedContour lowerHole = piece.LargestChildContourInRect(run.Region(0_fx, 307_fx, 1024_fx, 1024_fx));
    run.PushFlag(rightHole && ContourHeight(rightHole) > 1_px);
    run.PushFlag(lowerHole && ContourWidth(lowerHole) > 563_fx * run.Width());
}

// The bay from the right in the left side.
void RuleA1675(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const auto leftSide = run.Outline(150, -150);
    if (leftSide)
        run.PushRatio(leftSide.ConcavityDepth(0, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// The pieces longer than two pixels, and the deepest notch in the top.
void RuleA1676(CDiffRun& run) {
    run.PushCount(run.CountContours(2048_fx));
    const auto top = run.Outline(-135, -45);
    if (top)
        run.PushRatio(top.MaxConcavityDepth(90), run.PenWidth());
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The deepest bay from the right in the left half's left side.
void RuleA1677(CDiffRun& run) {
    const auto leftSide = Between(run.Extreme(run.LeftHalf(), 135), run.Extreme(run.LeftHalf(), -135));
    if (leftSide)
        run.PushRatio(leftSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushPair(Weights);
}

// A ring over the body is the second reading.
void RuleA1678(CDiffRun& run) {
    if (HasRingOnTop(run))
        return run.SecondWins();
    run.PushPair(DistancesThenWeights);
}

// A ring over the body is the second reading, and a dented piece below the middle the first; otherwise the dent of
// that piece and the height of a piece above the middle.
void RuleA1679(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    if (HasRingOnTop(run))
        return run.SecondWins();

    const auto intoBottom = run.HitFromBottom(512_fx);
    const auto outOfBottom = run.ExitFromBottom(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (intoBottom && outOfBottom && !intoBottom.SameContour(outOfBottom) &&
        CPlace(outOfBottom).Y() - CPlace(run.Center()).Y() > 0) {
        const CConnectedContour lowerPiece = ContourOf(outOfBottom);
        if (lowerPiece.HullDeviation(1126_fx) > pen)
            return run.FirstWins();
        run.PushRatio(lowerPiece.HullDeviation(1126_fx), pen);
    } else {
        run.PushUndefined();
    }

    const auto intoTop = run.HitFromTop(512_fx);
    const auto outOfTop = run.ExitFromTop(512_fx);
    // Never without the exit once the ray has met ink: the frame keeps paper all round the ink.
    if (intoTop && outOfTop && !intoTop.SameContour(outOfTop) &&
        Pixels(CPlace(run.Center()).Y() - CPlace(outOfTop).Y()) > pen) {
        const CConnectedContour upperPiece = ContourOf(outOfTop);
        if (CPlace(run.Center()).Y() - CPlace(upperPiece.ExtremePixel(90)).Y() > 0)
            run.PushRatio(ContourHeight(upperPiece), run.Height());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {1663, DistancesThenWeights}, {1664, RuleA1664, 6}, {1665, RuleA1664, 6}, {1666, RuleA1666, 7},
    {1667, RuleA1667, 5},         {1668, RuleA1668, 9}, {1669, RuleA1669, 8}, {1670, RuleA1670, 14},
    {1671, DistancesThenWeights}, {1672, RuleA1672, 9}, {1673, RuleA1673, 8}, {1674, RuleA1674, 13},
    {1675, RuleA1675, 8},         {1676, RuleA1676, 9}, {1677, RuleA1677, 5}, {1678, RuleA1678, 7, Sight::Blind},
    {1679, RuleA1679, 6},
};

extern constexpr CDiffTable RulesA1663To1679 = Rows;

}  // namespace Draveth::Rules
