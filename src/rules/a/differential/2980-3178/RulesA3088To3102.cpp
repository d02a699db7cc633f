#include "rules/a/differential/2980-3178/Blocks.h"
#include "rules/kit/DiffRun.h"
#include "rules/shared/CornersAndEnds.h"
#include "rules/shared/LeftWindows.h"

namespace Draveth::Rules {

namespace {

/// Whether the right half's top lies on a low piece and its lower right on a tall other one; no for one piece.
void PushLowPieceOverTall(CDiffRun& run, const CContourPixel& rightTop, const CContourPixel& lowerRight) {
    if (rightTop.SameContour(lowerRight))
        run.PushFlag(false);
    else
        run.PushFlag(ContourHeight(ContourOf(rightTop)) < run.Height() * 409_fx &&
                     ContourHeight(ContourOf(lowerRight)) > run.Height() * 614_fx);
}

}  // namespace

// Whether a hole of the right wider than a pixel is there, and how far the left part's top lies below the right
// part's, in heights.
void RuleA3088(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const auto hole = run.ContourAt(30).LargestChildContourInRect(run.Region(307_fx, 102_fx, 1024_fx, 716_fx));
    run.PushFlag(hole && ContourWidth(hole) > 1024_fx);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 358_fx, 1024_fx), -110);
    const auto rightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -77);
    run.PushRatio(DeltaY(leftTop, rightTop), run.Height());
}

// Whether the upper and the lower right of the right half lie on one piece, how far the upper half's right end lies
// below the right half's top, how wide and deep from below the top of the right part is, and how deep the bay from
// the left of the upper right side is when it is deep enough.
void RuleA3089(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -70);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    run.PushFlag(upperRight.SameContour(lowerRight));
    const auto rightTop = run.Extreme(run.RightHalf(), -83);
    const auto topRight = run.Extreme(run.TopHalf(), -10);
    run.PushRatio(DeltaY(topRight, rightTop), run.Height());
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CImageRect rightPart = run.Region(563_fx, 0_fx, 1024_fx, 1024_fx);
    const auto topLeftEnd = run.Extreme(rightPart, -105);
    const auto topRightEnd = run.Extreme(rightPart, -75);
    run.PushRatio(DeltaX(topRightEnd, topLeftEnd), run.Width());
    if (const auto top = Between(topLeftEnd, topRightEnd))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto upperLowerRight = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 665_fx), 70);
    const auto rightSide = Between(run.Extreme(-70), upperLowerRight);
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) >= run.PenWidth() * 512_fx)
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height());
    else
        run.PushUndefined();
}

// The number of pieces longer than two pixels, and how far the lower right lies above the ink's bottom.
void RuleA3090(CDiffRun& run) {
    run.PushPair(DistancesThenSecondRaster);
    run.PushCount(run.CountContours(2048_fx));
    run.PushRatio(run.FromInkBottom(run.Extreme(30)), run.Height());
}

// How far the left half's top lies below the right half's, and the deepest notch from above between the left half's
// top and the upper half's upper right.
void RuleA3091(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto leftTop = run.Extreme(run.LeftHalf(), -90);
    run.PushRatio(DeltaY(leftTop, rightTop), run.Height());
    if (const auto top = Between(leftTop, run.Extreme(run.TopHalf(), -30)))
        run.PushRatio(top.MaxConcavityDepth(-90), pen);
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeights);
}

// The dent of the right side from an upper band down to the right half's bottom, the holes of the bottom piece, and
// whether the right half's top lies on a low piece apart from a tall one.
void RuleA3092(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 85);
    const CImageRect rect = run.ImageRect();
    const CImageRect upperBand =
        CImageRect::FromPoints(rect.LeftSide().PointAt(153_fx), rect.RightSide().PointAt(512_fx));
    if (const auto rightSide = Between(run.Extreme(upperBand, -5), rightBottom))
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.Height() - 1_px);
    else
        run.PushUndefined();
    run.PushCount(ContourOf(rightBottom).HoleCount(1024_fx));
    PushLowPieceOverTall(run, rightTop, rightBottom);
    run.PushPair(WeightsThenDistances);
}

// The dent of the right side from the upper half down to the right half's bottom, whether the bottom piece has a
// hole and how tall it is, and whether the right half's top lies on a low piece apart from a tall one. A tall hole
// right of the middle is the second reading.
void RuleA3093(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto rightBottom = run.Extreme(run.RightHalf(), 85);
    const auto upperRight = run.Extreme(run.TopHalf(), -30);
    if (const auto rightSide = Between(upperRight, rightBottom))
        run.PushRatio(rightSide.HullDeviation(Bend::Right, NoThreshold), run.Height() - 1_px);
    else
        run.PushUndefined();
    const CConnectedContour bottomPiece = ContourOf(rightBottom);
    const auto hole = bottomPiece.LargestChildContourInRect(bottomPiece.BoundingRect());
    if (hole && ContourHeight(hole) > (run.Height() - 1_px) * 409_fx &&
        DeltaX(hole.BoundingRect().Center(), run.Center()) > 0_fx)
        return run.SecondWins();
    run.PushFlag(bool(hole));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height() - 1_px);
    else
        run.PushUndefined();
    PushLowPieceOverTall(run, rightTop, rightBottom);
    run.PushPair(Weights);
}

// The deepest bay from the right between the right half's top and the upper half's bottom right, and how far that
// top lies right of that bottom. A small piece at the top apart from a lower one more than twice as tall that begins
// at or below its bottom is the second reading.
void RuleA3094(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto lowerRight = run.Extreme(run.RightHalf(), 70);
    const auto upperBottom = run.Extreme(run.TopHalf(), 85);
    if (const auto rightSide = Between(rightTop, upperBottom))
        run.PushRatio(rightSide.MaxConcavityDepth(0), run.Width());
    else
        run.PushUndefined();
    run.PushRatio(DeltaX(rightTop, upperBottom), pen);
    if (!rightTop.SameContour(lowerRight)) {
        const CConnectedContour upperPiece = ContourOf(rightTop);
        const CConnectedContour lowerPiece = ContourOf(lowerRight);
        if (ContourHeight(upperPiece) > 2048_fx && ContourWidth(upperPiece) > 2048_fx &&
            lowerPiece.ContourHeight() > 2 * upperPiece.ContourHeight() &&
            DeltaY(lowerPiece.ExtremePixel(-90), upperPiece.ExtremePixel(90)) >= 0_fx)
            return run.SecondWins();
    }
    run.PushPair(DistancesAroundPairScore);
}

// Whether the top of the upper right quarter makes a stretch and its bay towards the lower left, and the bay from the
// right of the top.
void RuleA3095(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect quarter = run.Region(512_fx, 0_fx, 1024_fx, 512_fx);
    const auto quarterTop = Between(run.Extreme(quarter, -70), run.Extreme(quarter, -10));
    run.PushFlag(bool(quarterTop));
    if (quarterTop)
        run.PushRatio(quarterTop.ConcavityDepth(150, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    if (const auto top = Between(run.Extreme(-165), run.Extreme(-30)))
        run.PushRatio(top.ConcavityDepth(0, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// The holes of the right half's bottom piece, and the number of pieces longer than two pixels. Two low pieces at the
// top apart from each other and from a tall bottom piece are the second reading.
void RuleA3096(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto topLeft = run.Extreme(-120);
    const auto rightBottom = run.Extreme(run.RightHalf(), 85);
    run.PushCount(ContourOf(rightBottom).HoleCount(1024_fx));
    if (!rightTop.SameContour(topLeft) && !rightTop.SameContour(rightBottom) && !topLeft.SameContour(rightBottom)) {
        const CConnectedContour rightTopPiece = ContourOf(rightTop);
        const CConnectedContour topLeftPiece = ContourOf(topLeft);
        const CConnectedContour bottomPiece = ContourOf(rightBottom);
        if (ContourHeight(rightTopPiece) < run.Height() * 307_fx &&
            ContourHeight(topLeftPiece) < run.Height() * 307_fx && ContourHeight(bottomPiece) > run.Height() * 614_fx)
            return run.SecondWins();
    }
    run.PushCount(run.CountContours(2048_fx));
    run.PushPair(Weights);
}

// For a bold face: whether a round hole of the right lies near the middle row, whether the lower right piece has one
// hole, and how far the lower left lies inside the left side.
void RuleA3097(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    if (!run.IsBold()) {
        run.PushUndefined(3);
        return;
    }
    const CConnectedContour piece = run.ContourAt(50);
    const auto hole = piece.LargestChildContourInRect(run.Region(378_fx, 0_fx, 1024_fx, 1024_fx));
    const bool isRound =
        hole && ContourHeight(hole) > 1024_fx && hole.HullDeviation(NoThreshold) < ContourHeight(hole) * 215_fx;
    if (isRound) {
        const CFixedNumber offMiddle = Abs(DeltaY(run.Center(), hole.BoundingRect().Center())) / ContourHeight(hole);
        run.PushFlag(offMiddle < 215_fx);
    } else {
        run.PushUndefined();
    }
    if (isRound)
        run.PushFlag(piece.HoleCount(1024_fx) == 1);
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
}

// The height of a hole of the upper right piece, how far the lower left lies inside the left side and the upper
// left inside the top.
void RuleA3098(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto hole = run.ContourAt(-30).LargestChildContourInRect(run.Region(307_fx, 0_fx, 1024_fx, 716_fx));
    if (hole)
        run.PushRatio(ContourHeight(hole), run.Height());
    else
        run.PushUndefined();
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    run.PushRatio(run.FromInkTop(run.Extreme(-165)), run.Height());
}

// How far the ink of the top left window lies right of that of the bottom left one, where a low ray from the left
// meets ink against the upper left, the bay from the lower right of the upper left side, and the gap behind the first
// stroke that the ray meets, against how far in that stroke lies.
void RuleA3099(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto fromLeft = PushLeftWindowsAndLowEntry(run);
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -30);
    if (const auto upperLeftSide = Between(run.Extreme(-165), leftTop))
        run.PushRatio(upperLeftSide.ConcavityDepth(115, Bend::Left), pen);
    else
        run.PushUndefined();
    if (fromLeft) {
        const auto strokeOut = run.Exit(CPlace(fromLeft), 0);
        const auto nextStroke = run.Hit(CPlace(fromLeft), 0);
        if (Between(nextStroke, strokeOut))
            run.PushRatio(DeltaX(nextStroke, strokeOut), Max(FromLeft(run.ImageRect(), fromLeft), 512_fx));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The bay from the left of the right side from the upper half to the lower half and how far the right half's bottom
// lies below the lower half's right end, in heights, then the classifiers' block. Module B's 1300 is this alone;
// module A's 3100 goes on from it.
void PushRightBayAndBottom(CDiffRun& run) {
    if (const auto rightSide = Between(run.Extreme(run.TopHalf(), -45), run.Extreme(run.BottomHalf(), 45)))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.Height());
    else
        run.PushUndefined();
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRightEnd = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRightEnd), run.Height());
    run.PushPair(WeightsThenDistances);
}

// The bay from the left of the right side from the upper half to the lower half, how far the right half's bottom lies
// below the lower half's right end, and how much wider a hole of the lower right is at its top than at its bottom.
void RuleA3100(CDiffRun& run) {
    PushRightBayAndBottom(run);
    const auto hole = run.ContourAt(50).LargestChildContourInRect(run.Region(307_fx, 307_fx, 1024_fx, 1024_fx));
    if (hole && ContourHeight(hole) > 2048_fx && ContourWidth(hole) > run.PenWidth()) {
        const auto bottomLeft = hole.ExtremePixel(110);
        const auto bottomRight = hole.ExtremePixel(70);
        const auto topLeft = hole.ExtremePixel(-110);
        const auto topRight = hole.ExtremePixel(-70);
        run.PushRatio(DeltaX(topRight, topLeft) - DeltaX(bottomRight, bottomLeft), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// Whether the lower right piece has two holes, and the bay from the left of its right side.
void RuleA3101(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const CConnectedContour piece = run.ContourAt(70);
    run.PushFlag(piece.HoleCount(2048_fx) == 2);
    if (const auto rightSide = BetweenExtremes(piece, -55, 70))
        run.PushRatio(rightSide.ConcavityDepth(180, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
}

// Where the left half's bottom lies against the lower half's left end, and the left half's top against the upper
// half's, all in the height inside the margins.
void RuleA3102(CDiffRun& run) {
    PushHalfEndsAgainstSideEnds(run, SideOfEnds::Left, run.TopHalf());
    run.PushPair(Weights);
}

constexpr CDiffSlot Rows[] = {
    {3088, RuleA3088, 7}, {3089, RuleA3089, 10}, {3090, RuleA3090, 8},  {3091, RuleA3091, 9}, {3092, RuleA3092, 10},
    {3093, RuleA3093, 8}, {3094, RuleA3094, 6},  {3095, RuleA3095, 10}, {3096, RuleA3096, 6}, {3097, RuleA3097, 8},
    {3098, RuleA3098, 8}, {3099, RuleA3099, 9},  {3100, RuleA3100, 10}, {3101, RuleA3101, 7}, {3102, RuleA3102, 8},
};

extern constexpr CDiffTable RulesA3088To3102 = Rows;

}  // namespace Draveth::Rules
