/*
 * Examines how the image's upper pieces are split, how low they are and how their sides bend. Some
 * methods only answer a question and leave it to the caller to act on it; the others push a fixed
 * number of features, undefined where the shape does not fit. The tests for separate pieces
 * compare contours, not positions, so pieces that lie close together still count as separate.
 */
#include "rules/shared/TopPieces.h"

#include <algorithm>
#include <cstdlib>

namespace Draveth::Rules {

// The three depths are taken on the same stretch: downwards it must exceed two pixels, while to
// the left and to the right any depth above zero is enough. A missing stretch gives false.
bool HasDeepBayBetweenRisingSides(const CSingleContourPart& top) {
    return top && top.ConcavityDepth(90, Bend::Left) > 2_px && top.ConcavityDepth(180, Bend::Left) > 0_fx &&
           top.ConcavityDepth(0, Bend::Left) > 0_fx;
}

void PushTopStrip(CDiffRun& run) {
    run.PushFlag(run.CountContours(2_px) == 3);
    // The strip is about 15 rows deep in an image 100 pixels high.
    const CImageRect topStrip = run.Rows(0_fx, 153_fx);
    const auto stripRight = run.Extreme(topStrip, 0);
    const auto stripLeft = run.Extreme(topStrip, 180);
    // Never false for stripLeft: it is found in the strip in which stripRight was.
    if (stripRight && stripLeft)
        run.PushRatio(DeltaX(stripRight, stripLeft), run.Width());
    else
        run.PushUndefined();
    run.PushFlag(run.Extreme(-110).SameContour(run.Extreme(-70)));
    const auto topPiece = run.ContourAt(-110);
    // Never false: a contour spans at least one row, and stripLeft is found in the strip in which stripRight was.
    if (run.IsLower(topPiece, 358_fx) && ContourHeight(topPiece) >= 1_px && stripRight && stripLeft &&
        stripRight.SameContour(stripLeft)) {
        run.PushRatio(ContourWidth(topPiece), ContourHeight(topPiece));
        run.PushRatio(topPiece.HullDeviation(716_fx), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

bool LieOnThreePieces(const CContourPixel& first, const CContourPixel& second, const CContourPixel& third) {
    return !first.SameContour(second) && !first.SameContour(third) && !second.SameContour(third);
}

bool AreLowTwinsBesideThird(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                            const CContourPixel& bottom, const CConnectedContour& leftPiece,
                            const CConnectedContour& rightPiece, CFixedNumber leastLength) {
    // Lengths of 40 and 70 are alike, as their difference of 30 is below 40; 40 and 80 are not, as
    // the difference must be strictly less than the shorter length. The count of exactly 3
    // excludes images with a further piece of that length.
    return LieOnThreePieces(upperLeft, bottom, upperRight) && run.CountContours(leastLength) == 3 &&
           run.IsLower(leftPiece, 307_fx) && run.IsLower(rightPiece, 307_fx) &&
           std::abs(leftPiece.Length() - rightPiece.Length()) < std::min(leftPiece.Length(), rightPiece.Length());
}

bool AreLowTwinsBesideThird(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                            const CContourPixel& bottom, const CConnectedContour& leftPiece,
                            const CConnectedContour& rightPiece) {
    return AreLowTwinsBesideThird(run, upperLeft, upperRight, bottom, leftPiece, rightPiece, 2_px);
}

void PushBayOfRightSide(CDiffRun& run) {
    // Both ends are lower right extremes, one of each half, and the stretch runs down the right
    // side between them.
    const auto rightSide = Between(run.Extreme(run.TopHalf(), 45), run.Extreme(run.BottomHalf(), 45));
    if (rightSide)
        run.PushRatio(rightSide.MaxConcavityDepth(180), run.Width());
    else
        run.PushUndefined();
}

void PushTopPieceCornersAndSides(CDiffRun& run, const CContourPixel& upperLeft, const CContourPixel& upperRight,
                                 const CContourPixel& bottom) {
    if (upperLeft.SameContour(upperRight) && !upperLeft.SameContour(bottom)) {
        const auto topPiece = ContourOf(upperLeft);
        const auto lowLeft = topPiece.ExtremePixel(135);
        const auto lowRight = topPiece.ExtremePixel(45);
        const auto highLeft = topPiece.ExtremePixel(-135);
        const auto highRight = topPiece.ExtremePixel(-45);
        const CFixedNumber pieceWidth = ContourWidth(topPiece);
        // Both differences are positive where the lower corners lie outside the upper ones: a low
        // right corner at column 30 and a high right one at 26 give 4.
        run.PushRatio(DeltaX(lowRight, highRight), pieceWidth);
        run.PushRatio(DeltaX(highLeft, lowLeft), pieceWidth);
        // From the low right to the low left the contour follows the underside, so this stretch is
        // measured upwards; the other one returns over the top and is measured downwards. The
        // difference is positive when the underside bends deeper.
        const auto upper = Between(lowRight, lowLeft);
        const auto lower = Between(lowLeft, lowRight);
        // Never false for lower: the stretch back between the same two pixels is defined just when upper is.
        if (upper && lower)
            run.PushRatio(upper.ConcavityDepth(-90, Bend::Left) - lower.ConcavityDepth(90, Bend::Left),
                          ContourHeight(topPiece));
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
}

}  // namespace Draveth::Rules
