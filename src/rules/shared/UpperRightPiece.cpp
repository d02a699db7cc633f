/*
 * Finds ink standing apart in the upper right and turns its size, slant and dents into features or
 * an immediate verdict. Whether extreme pixels share a contour decides what is measured, and a
 * piece counts as small by its height against a fraction of the character's. No state is kept here
 * between calls: verdicts and features go into the run, and undefined values hold the places of
 * missing measurements. Callers must heed the boolean answers, because true does not mean the same
 * in each step.
 */
#include "rules/shared/UpperRightPiece.h"

namespace Draveth::Rules {

// Only the corner is sought in the narrow box; the other three points come from whole halves, so
// they can land on other pieces, which is what the test for a separate piece relies on.
CUpperRightCorner FindUpperRightCorner(const CDiffRun& run) {
    const CImageRect rect = run.ImageRect();
    const CImageRect upperRight =
        CImageRect::FromPoints(rect.TopSide().PointAt(614_fx), rect.RightSide().PointAt(512_fx));
    return {
        .corner = run.Extreme(upperRight, -50),
        .lowerRight = run.Extreme(run.RightHalf(), 80),
        .upperLow = run.Extreme(run.TopHalf(), 80),
        .leftmost = run.Extreme(run.LeftHalf(), 180),
    };
}

// Even the leftmost pixel of the piece must lie right of the middle, so a piece that straddles the
// middle fails. The height limit is 256 parts of 1024, a quarter: in a character 40 pixels high, a
// piece of 9 pixels passes and one of 10 does not.
bool IsSmallUpperRightPiece(const CDiffRun& run, const CUpperRightCorner& points) {
    if (!points.corner || points.corner.SameContour(points.lowerRight) || points.corner.SameContour(points.leftmost))
        return false;
    const auto piece = ContourOf(points.corner);
    return DeltaX(piece.ExtremePixel(180), run.Center()) > 0_fx && ContourHeight(piece) >= 2_px &&
           ContourHeight(piece) < run.Height() * 256_fx;
}

// True means that the pair is still open and exactly one feature was pushed, the reverse of the
// answer of `PushFacingBays`.
bool PushBayUnderUpperRightCornerOrSettle(CDiffRun& run, CFixedNumber unit) {
    const CUpperRightCorner points = FindUpperRightCorner(run);
    if (IsSmallUpperRightPiece(run, points)) {
        run.SecondWins();
        return false;
    }
    const auto underCorner = Between(points.corner, points.upperLow);
    if (underCorner)
        run.PushRatio(underCorner.MaxConcavityDepth(180), unit);
    else
        run.PushUndefined();
    return true;
}

// False means that exactly one value was pushed, defined or not; true means that the verdict is
// set and nothing was pushed.
bool PushFacingBays(CDiffRun& run, const CSingleContourPart& upperRight, int pieces) {
    if (!upperRight) {
        run.PushUndefined();
        return false;
    }
    const auto fromTop = run.ExitFromTop(512_fx);
    const auto fromRight = run.ExitFromRight(512_fx);
    const auto inner = Between(fromRight, fromTop);
    // The inner stretch is used only if no pixel of it lies lower than the point where the ray
    // from the right leaves the ink.
    if (!inner || DeltaY(inner.ExtremePixel(90), fromRight) != 0_fx) {
        run.PushUndefined();
        return false;
    }
    const auto outerRightBay = upperRight.ConcavityPixel(0, Bend::Right);
    const auto outerLeftBay = upperRight.ConcavityPixel(180, Bend::Left);
    const auto innerRightBay = inner.ConcavityPixel(0, Bend::Left);
    const auto innerLeftBay = inner.ConcavityPixel(180, Bend::Right);
    // Several pieces without bays get no verdict here; they end in the undefined value below,
    // which needs both inner bays to be replaced by a measure.
    if (!outerRightBay && !outerLeftBay && !innerRightBay && !innerLeftBay && pieces == 1) {
        run.FirstWins();
        return true;
    }
    const int outerBays = upperRight.ConcavityCount(180, 819_fx, Bend::Left);
    const int innerBays = inner.ConcavityCount(0, 819_fx, Bend::Left);
    // One and a half pens, but at least 3 pixels: a pen of 4 pixels gives 6, a pen of 1 still
    // gives 3.
    const CFixedNumber nearness = Max(3_px, run.PenWidth() * 1536_fx);
    // The outer left and inner right bays must be level to within a pixel, with the inner one
    // opening at least as wide, and the inner left bay must lie a little lower than the inner
    // right one.
    if (outerLeftBay && innerRightBay && innerLeftBay && Abs(DeltaY(innerRightBay, outerLeftBay)) <= 1_px &&
        Pixels(upperRight.ConcavityOpening(180, Bend::Left)) > 1_px &&
        Pixels(inner.ConcavityOpening(0, Bend::Left)) > 1_px &&
        inner.ConcavityOpening(0, Bend::Left) >= upperRight.ConcavityOpening(180, Bend::Left) &&
        DeltaY(innerLeftBay, innerRightBay) > 0_fx && DeltaY(innerLeftBay, innerRightBay) < nearness &&
        outerBays == 1 && innerBays == 1 && upperRight.DistanceTo(inner).LengthFixed() < run.PenWidth() - 1_px) {
        run.SecondWins();
        return true;
    }
    // The feature asks less than the verdict above: the outer bay, the openings and the distance
    // between the strokes no longer matter.
    if (innerRightBay && innerLeftBay && DeltaY(innerLeftBay, innerRightBay) > 0_fx &&
        DeltaY(innerLeftBay, innerRightBay) < nearness && innerBays == 1)
        run.PushRatio(inner.ConcavityDepth(0, Bend::Left) + inner.ConcavityDepth(180, Bend::Right), run.PenWidth());
    else
        run.PushUndefined();
    return false;
}

// Pushes three values on every path. Ink apart from both other points is measured as a piece, ink
// joined to the leftmost point is measured through the ray, and ink joined to the lower right
// alone leaves all three undefined.
void PushUpperRightPiece(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -10);
    const auto lowerRight = run.Extreme(run.RightHalf(), 45);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (!upperRight.SameContour(lowerRight) && !upperRight.SameContour(leftmost)) {
        const auto piece = ContourOf(upperRight);
        const CFixedNumber pieceHeight = ContourHeight(piece);
        // In a character 40 pixels high this keeps pieces of 2 to 15 pixels.
        if (pieceHeight >= run.Height() * 409_fx || pieceHeight <= 1_px)
            return run.PushUndefined(3);
        run.PushRatio(piece.HullDeviation(NoThreshold), pieceHeight);
        const auto underside = Between(piece.ExtremePixel(0), piece.ExtremePixel(180));
        if (underside)
            run.PushRatio(underside.MaxConcavityDepth(-90), pieceHeight);
        else
            run.PushUndefined();
        return run.PushUndefined();
    }
    if (!upperRight.SameContour(leftmost))
        return run.PushUndefined(3);

    const CImageLine fromRight = run.RayFromRight(614_fx);
    const auto entry = run.Hit(fromRight);
    const auto exit = run.Exit(fromRight);
    // Never true for the exit: where the ray met ink it also leaves it, inside the paper round the frame.
    if (!entry || !exit || DeltaX(exit, run.Center()) <= 0_fx)
        return run.PushUndefined(3);
    const auto below = run.Hit(Segment(entry, exit).PointAt(512_fx), -90);
    if (!below)
        return run.PushUndefined(3);
    const auto top = Between(below.Prev(3), below.Next(3));
    if (!top)
        return run.PushUndefined(3);
    // The added pixel keeps the divisor above zero even where the box has no width.
    const CFixedNumber topWidth = BoxWidth(top) + 1_px;
    run.PushRatio(DeltaY(top.ExtremePixel(45), below), topWidth);
    run.PushRatio(top.MaxConcavityDepth(-90), topWidth);
    run.PushUndefined();
}

// Pushes two values on every path; the height must be at least 3072_fx and below two fifths of the
// character's.
void PushSmallPieceSlant(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.RightHalf(), -80);
    const auto bottomRight = run.Extreme(run.RightHalf(), 90);
    if (upperRight.SameContour(bottomRight)) {
        run.PushUndefined(2);
    } else {
        const auto piece = ContourOf(upperRight);
        if (ContourHeight(piece) < 3072_fx || ContourHeight(piece) >= run.Height() * 409_fx) {
            run.PushUndefined(2);
        } else {
            run.PushCount(piece.ContourDiameter().Direction());
            run.PushRatio(ContourWidth(piece), run.Width());
        }
    }
}

// Pushes five values on every path: the distance first, then four that need a piece apart from
// both the top left and the lower right.
void PushTopRightPieceShape(CDiffRun& run) {
    const CImageRect top = run.TopHalf();
    const auto topLeft = run.Extreme(top, -135);
    const auto topRight = run.Extreme(top, -15);
    const auto upperRight = run.Extreme(top, -60);
    const auto rightmost = run.Extreme(top, 5);
    const auto lowerRight = run.Extreme(run.BottomHalf(), 45);
    run.PushRatio(Distance(upperRight, rightmost), run.PenWidth());

    if (topLeft.SameContour(topRight) || topRight.SameContour(lowerRight)) {
        run.PushUndefined(4);
    } else {
        const auto piece = ContourOf(topRight);
        if (ContourHeight(piece) < 2048_fx) {
            run.PushUndefined(4);
        } else {
            const CImageSegment diameter = piece.ContourDiameter();
            // The same amount is added to each extent, so a piece with no extent in some direction
            // does not divide by zero: in units of 1024_fx, extents of 0 and 7 give 1 to 8.
            const CFixedNumber length = diameter.LengthFixed() + 1024_fx;
            const int across = NormalizeAngle(diameter.Direction() + 90);
            run.PushRatio(piece.ExtentAlong(across) + 1024_fx, length);
            run.PushRatio(piece.ExtentAlong(135) + 1024_fx, piece.ExtentAlong(45) + 1024_fx);
            run.PushRatio(piece.ExtentAlong(120) + 1024_fx, piece.ExtentAlong(30) + 1024_fx);
            // Running the diameter from its upper to its lower end makes the angle independent of
            // the end it started from: a direction of -60 is counted as 120.
            run.PushCount(CImageSegment{diameter.UpperEnd(), diameter.LowerEnd()}.Direction());
        }
    }
}

void PushUpperRightMark(CDiffRun& run) {
    const auto others = OtherOuterContours(ContourOf(run.Extreme(180)));
    const auto markTop = others.ExtremePixel(-90);
    const auto markLow = others.ExtremePixel(80);
    const auto mark = ContourOf(markTop);
    const CImageRect markBox = mark.BoundingRect();
    // The height limit applies only when the top and the low point of the other pieces share a
    // contour; at 40 pixels of character height, a mark of 12 then gets no score.
    if ((markTop.SameContour(markLow) && ContourHeight(mark) >= run.Height() * 307_fx) ||
        DeltaX(markBox.Center(), run.Center()) <= 0_fx || DeltaY(run.Center(), markBox.Center()) <= 0_fx)
        return run.NoScore();
    if (ContourHeight(mark) <= 2048_fx)
        return run.FirstWins();
    if (ContourWidth(mark) < 2048_fx) {
        run.PushUndefined(2);
    } else {
        // The pen is measured inside the mark's own box, so the mark is judged by its own stroke
        // and not by the whole character's.
        const CFixedNumber markPen = run.PenWidthInRect(markBox);
        const CImageSegment diameter = mark.ContourDiameter();
        if (diameter.LengthFixed() < markPen)
            return run.FirstWins();
        run.PushRatio(diameter.LengthFixed(), markPen);
        const int direction = diameter.Direction();
        const CFixedNumber along = mark.ExtentAlong(direction) + 1024_fx;
        const CFixedNumber across = mark.ExtentAlong(NormalizeAngle(direction + 90)) + 1024_fx;
        run.PushRatio(across, along);
        // The two sectors are half a turn apart, so the slant is recognised from whichever end the
        // diameter starts. A mark 8 long and 4 across just meets the length test.
        if ((AngleInSector(direction, 5, 60) || AngleInSector(direction, 185, 240)) && along >= 2 * across)
            return run.SecondWins();
    }
    run.PushPair(Weights);
}

// All three points must lie on different contours; two of them sharing one is enough to fail.
bool IsSmallUpperRightPiece(const CDiffRun& run, const CContourPixel& upperRight, const CContourPixel& lowerRight,
                            const CContourPixel& left) {
    if (upperRight.SameContour(lowerRight) || upperRight.SameContour(left) || left.SameContour(lowerRight))
        return false;
    const auto piece = ContourOf(upperRight);
    return ContourHeight(piece) >= 2_px && ContourWidth(piece) >= 2_px && ContourHeight(piece) < run.Height() * 409_fx;
}

CConnectedContour TallLowerRightPiece(const CDiffRun& run, const CContourPixel& lowerRight, const CContourPixel& left) {
    if (lowerRight.SameContour(left))
        return CConnectedContour();
    const auto piece = ContourOf(lowerRight);
    // A piece of exactly this height is neither tall here nor small in `IsSmallUpperRightPiece`,
    // which asks for less than the same limit.
    if (ContourHeight(piece) <= run.Height() * 409_fx)
        return CConnectedContour();
    return piece;
}

}  // namespace Draveth::Rules
