#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA3727;

namespace {

/// How the upper half's upper left lies against the left half's top, and the bays on both sides of the stroke that a
/// low ray from the left crosses, each where the ray leaves it at its end; with the fourth, the lower side's too when
/// the upper left is apart from the rightmost pixel.
void PushLeftStrokeBays(CDiffRun& run, bool withLowerSide) {
    const auto upperLeft = run.Extreme(run.TopHalf(), -170);
    const auto leftTop = run.Extreme(run.LeftHalf(), -100);
    run.PushRatio(DeltaY(upperLeft, leftTop), run.PenWidth());
    run.PushRatio(DeltaX(leftTop, upperLeft), run.PenWidth());
    const auto strokeIn = run.HitFromLeft(614_fx);
    const auto strokeOut = run.ExitFromLeft(614_fx);
    const auto upperSide = Between(strokeOut, strokeIn);
    if (upperSide && strokeOut.Y() == upperSide.ExtremePixel(-90).Y())
        run.PushRatio(upperSide.MaxConcavityDepth(0) - upperSide.MaxConcavityDepth(180), run.PenWidth());
    else
        run.PushUndefined();
    if (withLowerSide) {
        if (upperLeft.SameContour(run.Extreme(0))) {
            run.PushUndefined();
        } else {
            const auto lowerSide = Between(strokeIn, strokeOut);
            if (lowerSide && strokeOut.Y() == lowerSide.ExtremePixel(90).Y())
                run.PushRatio(lowerSide.MaxConcavityDepth(0) - lowerSide.MaxConcavityDepth(180), run.PenWidth());
            else
                run.PushUndefined();
        }
    }
    run.PushPair(Weights);
}

}  // namespace

// The direction of the longest chord of a small piece at the upper half's upper right apart from the right half's
// bottom and the leftmost pixel.
void RuleA3732(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -20);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    const auto leftmost = run.Extreme(180);
    if (upperRight.SameContour(bottom) || upperRight.SameContour(leftmost)) {
        run.PushUndefined();
    } else {
        const CConnectedContour piece = ContourOf(upperRight);
        if (3072_fx <= ContourHeight(piece) && ContourHeight(piece) < 409_fx * run.Height())
            run.PushCount(piece.ContourDiameter().Direction());
        else
            run.PushUndefined();
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the upper and lower left lie on one piece, and the bay from the left in the lower left corner.
void RuleA3733(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    run.PushFlag(run.Extreme(-130).SameContour(run.Extreme(130)));
    const CImageRect lowerLeftCorner = run.Region(0_fx, 716_fx, 358_fx, 1024_fx);
    if (const auto leftSide = Between(run.Extreme(lowerLeftCorner, 30), run.Extreme(lowerLeftCorner, -100)))
        run.PushRatio(leftSide.ConcavityDepth(180, Bend::Right), 1024_fx);
    else
        run.PushUndefined();
}

// For a low stretch from where a middle ray from the right meets ink down to where a ray from the bottom does: its bay
// from above, whether its right reaches well past its bottom, and its dents when narrow; then the slant of the lower
// right piece's right side when it begins below the top.
void RuleA3736(CDiffRun& run) {
    const auto rightStroke = run.HitFromRight(512_fx);
    const auto bottomStroke = run.HitFromBottom(512_fx);
    const auto stretch = Between(rightStroke, bottomStroke);
    if (stretch && BoxHeight(stretch) <= 512_fx * run.Height()) {
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        const auto right = stretch.ExtremePixel(0);
        const auto bottom = stretch.ExtremePixel(87);
        run.PushFlag(DeltaX(right, bottom) > 512_fx * run.PenWidth());
        if (BoxWidth(stretch) <= 512_fx * run.Width())
            run.PushRatio(stretch.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    const CConnectedContour lowerRightPiece = run.ContourAt(45);
    if (FromTop(run.ImageRect(), lowerRightPiece.BoundingRect().TopLeft()) > 3072_fx)
        run.PushRatio(DeltaY(lowerRightPiece.ExtremePixel(10), lowerRightPiece.ExtremePixel(-20)),
                      Max(ContourHeight(lowerRightPiece), 1024_fx));
    else
        run.PushUndefined();
    run.PushPair(DistancesThenWeightsWithoutRaster);
}

// For a top piece lower than half the height, where its upper right and bottom lie across it; and how far the lower
// right piece lies from the bottom right corner.
void RuleA3737(CDiffRun& run) {
    run.PushPair(WithoutRaster(WeightsThenDistances));
    const CConnectedContour topPiece = run.ContourAt(-90);
    if (ContourHeight(topPiece) >= 512_fx * run.Height()) {
        run.PushUndefined(2);
    } else {
        const CFixedNumber width = Max(ContourWidth(topPiece), 1024_fx);
        const auto upperRight = topPiece.ExtremePixel(-77);
        run.PushRatio(FromLeft(topPiece.BoundingRect(), upperRight), width);
        const auto bottom = topPiece.ExtremePixel(100);
        run.PushRatio(FromLeft(topPiece.BoundingRect(), bottom), width);
    }
    const CConnectedContour lowerRightPiece = run.ContourAt(45);
    run.PushRatio(lowerRightPiece.DistanceToPoint(run.PointAt(1024_fx, 1024_fx)), run.Height());
}

/// How the right half's bottom lies against the lower half's right, and for a separate piece that a middle ray from the
/// right crosses, with the right half's top apart from its bottom, the dents from below that piece to where the ray
/// meets ink; in pens.
void PushLowerRightAndBelowCrossedPiece(CDiffRun& run, const CContourPixel& rightStroke,
                                        const CContourPixel& rightStrokeOut) {
    const auto rightBottom = run.Extreme(run.RightHalf(), 80);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 10);
    run.PushRatio(DeltaY(rightBottom, lowerRight), run.PenWidth());
    run.PushRatio(DeltaX(lowerRight, rightBottom), run.PenWidth());
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    // Never false, `rightStrokeOut`: the callers give the hit and the exit of one ray from the paper on the right, and
    // a ray that meets ink leaves it inside the paper that the frame keeps round the ink.
    if (rightStroke && rightStrokeOut && !rightTop.SameContour(rightBottom) &&
        !rightStroke.SameContour(rightStrokeOut)) {
        const CConnectedContour piece = ContourOf(rightStrokeOut);
        const auto below = run.Exit(piece.BoundingRect().Center(), -90);
        if (const auto between = Between(below, rightStroke))
            run.PushRatio(between.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// For a shallow stretch from where a middle ray from the right meets ink down to where a ray from the bottom does,
// its dents and bay from above; how the right half's bottom lies against the lower half's right; the dents below a
// separate piece that the middle ray crosses; and whether the stretch lies one pixel from its box's lower right.
void RuleA3738(CDiffRun& run) {
    const auto rightStroke = run.HitFromRight(512_fx);
    const auto rightStrokeOut = run.ExitFromRight(512_fx);
    const auto bottomStroke = run.HitFromBottom(512_fx);
    const auto stretch = Between(rightStroke, bottomStroke);
    if (stretch && stretch.ConcavityDepth(-90, Bend::Left) < 256_fx * run.Height()) {
        run.PushRatio(stretch.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    PushLowerRightAndBelowCrossedPiece(run, rightStroke, rightStrokeOut);
    run.PushPair(WithoutRaster(WeightsThenDistances));
    if (stretch)
        run.PushFlag(DistanceToBoxPoint(stretch, 1024_fx, 1024_fx) == 1024_fx);
    else
        run.PushUndefined();
}

// How the upper half's upper left lies against the left half's top, and the bays on both sides of a low stroke at the
// left.
void RuleA3740(CDiffRun& run) {
    PushLeftStrokeBays(run, true);
}

// For a low top piece apart from the lower right and the leftmost pixel, its dents and the level of its ends.
void RuleA3741(CDiffRun& run) {
    const auto top = run.Extreme(-100);
    const auto lowerRight = run.Extreme(80);
    const auto leftmost = run.Extreme(180);
    if (top.SameContour(lowerRight) || top.SameContour(leftmost)) {
        run.PushUndefined(2);
    } else {
        const CConnectedContour piece = ContourOf(top);
        if (3072_fx <= ContourHeight(piece) && ContourHeight(piece) < 307_fx * run.Height())
            run.PushRatio(piece.HullDeviation(NoThreshold), run.Width() - 1024_fx);
        else
            run.PushUndefined();
        const auto leftEnd = piece.ExtremePixel(175);
        const auto rightEnd = piece.ExtremePixel(5);
        run.PushRatio(DeltaY(rightEnd, leftEnd), ContourWidth(piece));
    }
    run.PushPair(Weights);
}

// How far the right half's lower right lies above its bottom; the dents and bay of the stretch from a middle ray's
// meeting with the right side down to the bottom; for a top apart from the bottom, those of the stretch from below the
// top piece to that meeting, the bottom piece's deeper dents, and how its upper right lies against its top's right.
void RuleA3742(CDiffRun& run) {
    const auto rightTop = run.Extreme(run.RightHalf(), -90);
    const auto rightBottom = run.Extreme(run.RightHalf(), 95);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    const auto rightLowerRight = run.Extreme(run.RightHalf(), 45);
    const auto rightStroke = run.HitFromRight(512_fx);
    run.PushRatio(DeltaY(rightLowerRight, rightBottom), run.Height());
    const auto lowerSide = Between(rightStroke, rightBottom);
    if (lowerSide && lowerSide.ConcavityDepth(-120, Bend::Left) < 409_fx * run.Height() &&
        rightStroke.X() > rightBottom.X()) {
        const CFixedNumber width = BoxWidth(lowerSide) + 1_px;
        run.PushRatio(lowerSide.HullDeviation(Bend::Right, NoThreshold), width);
        run.PushRatio(lowerSide.ConcavityDepth(-90, Bend::Left), width);
    } else {
        run.PushUndefined(2);
    }
    if (rightTop.SameContour(rightBottom)) {
        run.PushUndefined(5);
    } else {
        const CConnectedContour topPiece = ContourOf(rightTop);
        const auto belowTop = run.Hit(topPiece.OuterRect().Center(), 90);
        const auto upperSide = Between(belowTop, rightStroke);
        if (upperSide && upperSide.ConcavityDepth(120, Bend::Left) < 409_fx * run.Height() &&
            rightStroke.Y() > belowTop.Y() && rightStroke.X() > rightBottom.X()) {
            const CFixedNumber width = BoxWidth(upperSide) + 1_px;
            run.PushRatio(upperSide.HullDeviation(Bend::Right, NoThreshold), width);
            run.PushRatio(upperSide.ConcavityDepth(90, Bend::Left), width);
        } else {
            run.PushUndefined(2);
        }
        const CConnectedContour bottomPiece = ContourOf(rightBottom);
        if (rightBottom.SameContour(leftmost))
            run.PushUndefined();
        else
            run.PushRatio(bottomPiece.HullDeviation(1024_fx), run.PenWidth());
        const CImageRect box = bottomPiece.OuterRect();
        const auto upperRight = bottomPiece.ExtremePixelInRect(-80, box.RightHalf());
        const auto topRight = bottomPiece.ExtremePixelInRect(-10, box.TopHalf());
        run.PushRatio(DeltaY(topRight, upperRight), run.PenWidth());
        run.PushRatio(DeltaX(topRight, upperRight), run.PenWidth());
    }
    run.PushPair(DistancesThenWeights);
}

// Whether the lower right piece has a hole low on the right; for its largest hole, how far right of the middle it
// lies and its dents, and for a wide one the bay at its upper right.
void RuleA3743(CDiffRun& run) {
    run.PushPair(DistancesThenEachWeightWithoutRaster);
    const CConnectedContour piece = run.ContourAt(50);
    run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(run.Region(440_fx, 512_fx, 1024_fx, 1024_fx))));
    const auto hole = piece.LargestChildContourInRect(run.ImageRect());
    if (hole) {
        run.PushRatio(DeltaX(hole.BoundingRect().Center(), run.Center()), run.PenWidth());
        run.PushRatio(hole.HullDeviation(NoThreshold), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
    if (hole && ContourWidth(hole) > 1740_fx * run.PenWidth()) {
        const auto lowerRight = hole.ExtremePixel(70);
        const CImageRect lowerPart = hole.BoundingRect().SubRect(215_fx, 307_fx, 1024_fx, 1024_fx);
        const auto upperLeft = hole.ExtremePixelInRect(-150, lowerPart);
        if (const auto side = Between(upperLeft, lowerRight))
            run.PushRatio(side.ConcavityDepth(-10, Bend::Right), run.PenWidth());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// Whether the upper right piece has a hole in the upper right part, and the bay there from the right.
void RuleA3744(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect upperRightPart = run.Region(512_fx, 0_fx, 1024_fx, 440_fx);
    const CConnectedContour piece = ContourOf(run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -70));
    run.PushFlag(static_cast<bool>(piece.LargestChildContourInRect(upperRightPart)));
    if (const auto side = Between(run.Extreme(upperRightPart, 170), run.Extreme(upperRightPart, -100)))
        run.PushRatio(side.ConcavityDepth(10, Bend::Left), run.Width());
    else
        run.PushUndefined();
}

// How the upper half's upper left lies against the left half's top, and the bays of the upper side of a low stroke
// at the left.
void RuleA3746(CDiffRun& run) {
    PushLeftStrokeBays(run, false);
}

// Where the bottom of the lower left corner's stretch lies, and how far the left part's top lies below the right's.
void RuleA3747(CDiffRun& run) {
    run.PushPair(DistancesThenWeights);
    const CImageRect lowerLeftPart = run.Region(0_fx, 512_fx, 307_fx, 1024_fx);
    if (const auto stretch = Between(run.Extreme(lowerLeftPart, 90), run.Extreme(lowerLeftPart, 180))) {
        const auto lowerLeft = stretch.ExtremePixel(110);
        run.PushRatio(FromLeft(run.ImageRect(), lowerLeft), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    const auto leftTop = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), -100);
    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -80);
    run.PushRatio(DeltaY(leftTop, rightTop), run.PenWidth());
}

constexpr CDiffSlot Rows[] = {
    {3732, RuleA3732, 8}, {3733, RuleA3733, 9}, {3734, DistancesThenWeights}, {3735, RuleA3727, 8},
    {3736, RuleA3736, 9}, {3737, RuleA3737, 8}, {3738, RuleA3738, 11},        {3739, RuleA3727, 8},
    {3740, RuleA3740, 8}, {3741, RuleA3741, 6}, {3742, RuleA3742, 15},        {3743, RuleA3743, 11},
    {3744, RuleA3744, 9}, {3745, RuleA3727, 8}, {3746, RuleA3746, 7},         {3747, RuleA3747, 9},
};

extern constexpr CDiffTable RulesA3732To3747 = Rows;

}  // namespace Draveth::Rules
