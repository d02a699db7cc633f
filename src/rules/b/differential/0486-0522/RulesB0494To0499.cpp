#include "rules/kit/DiffRun.h"
#include "rules/shared/ThirdPieceBetween.h"

namespace Draveth::Rules {

DiffRule RuleA1300, RuleA1301, RuleA1302;
bool DeclinesOnShallowTipsOrMeasures(CDiffRun& run);

// Where the top and the bottom do not run along one piece, the tips of the two pieces' facing sides, which shallow
// say nothing; else how much deeper the top bay is than the bottom one. Then the slant of the upper right corner.
// RuleA1303 goes on from it.
void RuleB497(CDiffRun& run) {
    DeclinesOnShallowTipsOrMeasures(run);
}

namespace {

/// The upper corners of the top half, on which the later stages build.
struct CUpperCorners {
    CContourPixel left;
    CContourPixel right;
};

/// The direction of the contour at a place, from some pixels before it to as many after; undefined where those
/// coincide. Negative steps measure it the other way round.
void PushCourseAt(CDiffRun& run, const CContourPixel& place, int steps) {
    const auto before = place.Prev(steps);
    const auto after = place.Next(steps);
    if (CPlace(before) == CPlace(after))
        run.PushUndefined();
    else
        run.PushCount(Direction(before, after));
}

/// How wide a hole is across against its length along the other diagonal, and how far one of its sides lies below
/// the other, when it is longer than two pixels along that diagonal.
void PushHoleShape(CDiffRun& run, const CConnectedContour& hole, int leftDirection, int rightDirection) {
    if (hole && hole.ExtentAlong(-45) > 2_px) {
        run.PushRatio(hole.ExtentAlong(45), hole.ExtentAlong(-45));
        const auto leftSide = hole.ExtremePixel(leftDirection);
        const auto rightSide = hole.ExtremePixel(rightDirection);
        run.PushRatio(DeltaY(leftSide, rightSide), hole.ExtentAlong(-45));
    } else {
        run.PushUndefined(2);
    }
}

/// A single piece: the course of the contour where rays down and up through the middle meet ink well inside the
/// image, unless a hole lies there, and the shapes of its holes in an upper and a lower band.
void PushSinglePiece(CDiffRun& run, const CUpperCorners& corners) {
    const CImageRect rect = run.ImageRect();
    const CConnectedContour piece = ContourOf(corners.left);
    const auto upperHole =
        piece.LargestChildContourInRect(CImageRect::FromPoints(rect.TopLeft(), rect.RightSide().PointAt(614_fx)));
    const auto topHit = run.HitFromTop(512_fx);
    if (topHit && !upperHole && DeltaY(topHit, corners.left) > 204_fx * run.Height())
        PushCourseAt(run, topHit, 5);
    else
        run.PushUndefined();
    PushHoleShape(run, upperHole, 150, 30);

    const auto lowerHole =
        piece.LargestChildContourInRect(CImageRect::FromPoints(rect.LeftSide().PointAt(409_fx), rect.BottomRight()));
    const auto bottomHit = run.HitFromBottom(512_fx);
    bool isLowHit = bottomHit && !lowerHole;
    if (isLowHit) {
        Check(rect.BottomLeft().IsDefined());
        isLowHit = FromBottom(rect, bottomHit) > 204_fx * run.Height();
    }
    if (isLowHit)
        PushCourseAt(run, bottomHit, -5);
    else
        run.PushUndefined();
    PushHoleShape(run, lowerHole, -150, -30);
}

/// How deep the upper stretch of a facing piece dips against the depth of its bay, and the direction between the
/// stretch's corner and the end of the facing stretch, from the corner or towards it, where they lie apart and that
/// way or the bay is long enough.
void PushUpperDip(CDiffRun& run, const CSingleContourPart& upper, int dipDirection, const CSingleContourPart& facing,
                  int bayDirection, int cornerDirection, const CContourPixel& end, bool fromCorner) {
    run.PushRatio(upper.ConcavityDepth(dipDirection, Bend::Left), facing.ConcavityDepth(bayDirection, Bend::Right));
    const auto corner = upper.ExtremePixel(cornerDirection);
    if (CPlace(corner) == CPlace(end))
        run.PushUndefined();
    else if (Distance(corner, end) >= 3_px || facing.ConcavityDepth(bayDirection, Bend::Right) >= 3_px)
        run.PushCount(fromCorner ? Direction(corner, end) : Direction(end, corner));
    else
        run.PushUndefined();
}

/// The bays of the two tall pieces that face each other. True when they settle the pair as the second reading.
bool PushFacingBays(CDiffRun& run, const CConnectedContour& leftPiece, const CConnectedContour& rightPiece) {
    const CFixedNumber pen = run.PenWidth();
    const auto leftFrom = leftPiece.ExtremePixel(-45).Next(3);
    const auto rightTo = rightPiece.ExtremePixel(-125).Prev(1);
    const auto leftTo = leftPiece.ExtremePixel(45).Prev(1);
    const auto rightFrom = rightPiece.ExtremePixel(125).Next(3);
    const auto leftFacing = Between(leftFrom, leftTo);
    const auto rightFacing = Between(rightFrom, rightTo);
    if (!leftFacing || !rightFacing) {
        run.PushUndefined(6);
        return false;
    }

    const auto leftBay = leftFacing.ConcavityPixel(0, Bend::Right);
    const auto rightBay = rightFacing.ConcavityPixel(180, Bend::Right);
    if (run.CountContours(3_px) == 2 && leftBay && rightBay && DeltaY(rightPiece.ExtremePixel(90), leftBay) >= 1_px &&
        // Never false, `leftFacing.ConcavityDepth(0, Bend::Right) >= 1_px`: leftBay is the pixel of a bay of some
        // depth, which on a row is a whole pixel or more.
        DeltaY(rightBay, leftPiece.ExtremePixel(-90)) >= 1_px && leftFacing.ConcavityDepth(0, Bend::Right) >= 1_px &&
        // Never false: rightBay is the pixel of a bay of some depth, which on a row is a whole pixel or more.
        rightFacing.ConcavityDepth(180, Bend::Right) >= 1_px &&
        (Pixels(leftFacing.MaxConcavityOpening(0)) < Max(3 * pen, 3_px) ||
         leftFacing.ConcavityDepth(0, Bend::Right) >= Max(2_px, pen)) &&
        (Pixels(rightFacing.MaxConcavityOpening(180)) < Max(2560_fx * pen, 3_px) ||
         rightFacing.ConcavityDepth(180, Bend::Right) >= Max(2_px, pen)) &&
        DeltaY(leftBay, rightBay) > Max(pen, 2_px)) {
        run.SecondWins();
        return true;
    }

    if (leftBay && rightBay)
        run.PushRatio(DeltaY(leftBay, rightBay), pen);
    else
        run.PushUndefined();

    const auto leftEnd = leftFacing.ExtremePixel(-5);
    const auto leftUpper = Between(leftFrom, leftBay);
    const auto rightEnd = rightFacing.ExtremePixel(175);
    const auto rightUpper = Between(rightFrom, rightBay);
    if (leftUpper && rightUpper) {
        run.PushRatio(DeltaY(leftUpper.ExtremePixel(150), rightUpper.ExtremePixel(-30)), pen);
        const auto leftDip = leftUpper.ConcavityPixel(90, Bend::Left);
        const auto rightDip = rightUpper.ConcavityPixel(-90, Bend::Left);
        // Never false for leftBay and rightBay: the two upper stretches run to them.
        if (leftBay && rightBay && (leftDip || rightDip) &&
            DeltaY(leftUpper.ExtremePixel(120), rightUpper.ExtremePixel(-60)) > Max(512_fx * pen, 2_px)) {
            run.SecondWins();
            return true;
        }
    } else {
        run.PushUndefined();
    }

    // Never false for leftUpper: leftBay lies on leftFacing past its first pixel, so the stretch to it is there.
    if (leftBay && leftUpper)
        PushUpperDip(run, leftUpper, 90, leftFacing, 0, 120, leftEnd, true);
    else
        run.PushUndefined(2);
    // Never false for rightUpper: rightBay lies on rightFacing past its first pixel, so the stretch to it is there.
    if (rightBay && rightUpper)
        PushUpperDip(run, rightUpper, -90, rightFacing, 180, -60, rightEnd, false);
    else
        run.PushUndefined(2);
    return false;
}

/// Whether a stretch across the top or the bottom is wider than the pen and bends in deeply enough.
bool PassesEdgeGate(const CDiffRun& run, const CSingleContourPart& edge, int direction) {
    const CFixedNumber pen = run.PenWidth();
    const bool isHeavy = run.IsBold() || run.IsPrinter();
    return edge && (Width(edge.BoundingRect()) > pen || (isHeavy && Width(edge.BoundingRect()) > 3_px)) &&
           ((!run.IsBold() && edge.MaxConcavityDepth(direction) > 1228_fx * pen) ||
            (isHeavy && edge.MaxConcavityDepth(direction) > 204_fx * run.Height()));
}

/// The notch of the top and the bay of the bottom between the left and right halves: their slopes and where their
/// sides lie. True when a notch or a bay that runs straight down to one side settles the pair as the second reading.
bool PushEdges(CDiffRun& run, const CSingleContourPart& top, const CSingleContourPart& bottom) {
    const CFixedNumber pen = run.PenWidth();
    if (PassesEdgeGate(run, top, 90)) {
        const CImageRect box = top.BoundingRect();
        const auto lowLeft = top.ExtremePixelInRect(110, box.LeftHalf());
        const auto lowRight = top.ExtremePixelInRect(30, box.RightHalf());
        const auto notch = Between(lowLeft, lowRight);
        if (notch && notch.ChordDeviationPos() < pen) {
            const CFixedNumber across = DeltaX(lowRight, lowLeft) + 1_px;
            run.PushRatio(DeltaY(lowLeft, lowRight) + 1_px, across);
        } else {
            run.PushUndefined();
        }
        const auto lowest = top.ExtremePixel(70);
        if (CPlace(lowest) == CPlace(lowLeft) && DeltaX(box.Center(), lowest) >= Min(pen, 204_fx * run.Height()) &&
            pen > 204_fx * run.Width()) {
            run.SecondWins();
            return true;
        }
        run.PushRatio(DeltaX(lowest, lowLeft), Width(box));
    } else {
        run.PushUndefined(2);
    }

    if (PassesEdgeGate(run, bottom, -90)) {
        const CImageRect box = bottom.BoundingRect();
        const auto highRight = bottom.ExtremePixelInRect(-70, box.RightHalf());
        const auto highLeft = bottom.ExtremePixelInRect(-150, box.LeftHalf());
        const auto bay = Between(highRight, highLeft);
        if (bay && bay.ChordDeviationPos() < pen) {
            const CFixedNumber across = DeltaX(highRight, highLeft) + 1_px;
            run.PushRatio(DeltaY(highLeft, highRight) + 1_px, across);
        } else {
            run.PushUndefined();
        }
        const auto highest = bottom.ExtremePixel(-110);
        run.PushRatio(DeltaX(highRight, highest), Width(box));
        if (CPlace(highest) == CPlace(highRight) && DeltaX(highest, box.Center()) >= Min(pen, 204_fx * run.Height()) &&
            pen > 204_fx * run.Width() && run.Measure(OmnifontDistance) > -3072_fx) {
            run.SecondWins();
            return true;
        }
    } else {
        run.PushUndefined(2);
    }

    if (top && top.MaxConcavityDepth(90) > 1228_fx * pen && bottom && bottom.MaxConcavityDepth(-90) > 1228_fx * pen) {
        const auto topLeft = top.ExtremePixelInRect(120, top.BoundingRect().LeftHalf());
        const auto bottomRight = bottom.ExtremePixelInRect(-60, bottom.BoundingRect().RightHalf());
        run.PushRatio(DeltaY(bottomRight, topLeft) - pen, run.Width());
    } else {
        run.PushUndefined();
    }
    return false;
}

}  // namespace

// A single piece with or without holes above and below; two tall pieces that face each other, perhaps with a third
// between them; and the notch of the top and the bay of the bottom between the left and right halves. Several
// shapes of these are the second reading.
void RuleB499(CDiffRun& run) {
    const CUpperCorners corners{run.Extreme(run.TopHalf(), -135), run.Extreme(run.TopHalf(), -45)};

    if (run.CountContours(4_px) != 1)
        run.PushUndefined(6);
    else
        PushSinglePiece(run, corners);

    const auto leftTop = run.Extreme(run.LeftHalf(), -70);
    const auto rightTop = run.Extreme(run.RightHalf(), -110);
    const auto leftBottom = run.Extreme(run.LeftHalf(), 70);
    const auto rightBottom = run.Extreme(run.RightHalf(), 110);
    const auto top = Between(leftTop, rightTop);
    const auto bottom = Between(rightBottom, leftBottom);

    if (corners.left.SameContour(corners.right) || run.IsTypewriter() || run.IsPrinter()) {
        run.PushUndefined(8);
    } else {
        const CConnectedContour leftPiece = ContourOf(corners.left);
        const CConnectedContour rightPiece = ContourOf(corners.right);
        const CFixedNumber tall = 819_fx * run.Height();
        if (!(ContourHeight(leftPiece) > tall && ContourHeight(rightPiece) > tall)) {
            run.PushUndefined(8);
        } else {
            PushThirdPieceBetween(run, corners.left, corners.right);
            if (PushFacingBays(run, leftPiece, rightPiece))
                return;
        }
    }

    if (PushEdges(run, top, bottom))
        return;
    run.PushPair(DistancesThenWeights);
}

// The slots bound to rules of module A have descriptions of their own, which ask what those rules measure; they are
// bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {494, RuleA1300, 8},
    {495, RuleA1301, 5},
    {496, RuleA1302, 10},
    {497, RuleB497, 11},
    {498, DistancesThenWeightsWithoutContour},
    {499, RuleB499, 26},
};

extern constexpr CDiffTable RulesB0494To0499 = Rows;

}  // namespace Draveth::Rules
