/*
 * Measures pieces and outline stretches in the right part of the image and pushes them as
 * features. The methods that look for a piece pick pixels by direction, use SameContour to see
 * which of them hang together, and measure only a piece that stands apart as the case asks.
 * Otherwise undefined features fill the same number of places, so the features after them stay in
 * step. Outer outlines run clockwise: Between(left, right) goes over the top and Between(right,
 * left) along the underside. The two Settle methods can end the pair early with fewer features
 * pushed.
 */
#include "rules/shared/RightPartMeasures.h"

namespace Draveth::Rules {

void PushTopPieceAndCorner(CDiffRun& run) {
    const auto upperRight = run.Extreme(run.TopHalf(), -20);
    const auto lowerRight = run.Extreme(run.RightHalf(), 60);
    const auto leftmost = run.Extreme(run.LeftHalf(), 180);
    if (upperRight.SameContour(lowerRight) || upperRight.SameContour(leftmost)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(upperRight);
        // The added pixel keeps the divisor above zero even where the contour height is zero.
        const CFixedNumber pieceHeight = ContourHeight(piece) + 1_px;
        run.PushRatio(piece.HullDeviation(NoThreshold), pieceHeight);
        const auto right = piece.ExtremePixel(0);
        const auto left = piece.ExtremePixel(180);
        // Positive when the left end lies lower: rows 12 and 8 with a contour height of 9 give 4 /
        // 10.
        run.PushRatio(DeltaY(left, right), pieceHeight);
        const auto pieceBottom = Between(right, left);
        if (pieceBottom)
            run.PushRatio(pieceBottom.MaxConcavityDepth(-90), BoxHeight(pieceBottom) + 1_px);
        else
            run.PushUndefined();
    }
    PushRightShoulder(run);
}

bool SettleByRightTopPiece(CDiffRun& run) {
    const auto top = run.Extreme(FromTopToLowerRight(run, 614_fx), -50);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (top.SameContour(lowerRight) || top.SameContour(leftmost)) {
        run.PushUndefined(2);
        return false;
    }
    const auto piece = ContourOf(top);
    // The height divides below without an added pixel, so flat pieces must leave here.
    if (ContourHeight(piece) < 3_px) {
        run.PushUndefined(2);
        return false;
    }
    run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece));
    const auto left = piece.ExtremePixel(175);
    const auto right = piece.ExtremePixel(5);
    // Both directions dip a little below the horizontal, so in an upright column one pixel wide
    // both pick the lowest pixel and the ends meet. The dent has been pushed by then, the lean has
    // not.
    if (left.Point() == right.Point()) {
        run.SecondWins();
        return true;
    }
    // Above one when the piece is longer along the diagonal that rises to the right: extents of 7
    // and 3 pixels give 8 / 4 = 2.
    run.PushRatio(piece.ExtentAlong(135) + 1_px, piece.ExtentAlong(45) + 1_px);
    return false;
}

// The two pixels are returned even when the features are undefined, so a caller can go on from
// them without a second search.
CRightTopAndLowerRight PushMiddleRightTopPiece(CDiffRun& run, int topDirection) {
    const auto top = run.Extreme(FromTopToLowerRight(run, 614_fx), topDirection);
    const auto lowerRight = run.Extreme(60);
    const auto leftmost = run.Extreme(180);
    if (top.SameContour(lowerRight) || top.SameContour(leftmost)) {
        run.PushUndefined(2);
    } else {
        const auto piece = ContourOf(top);
        // In an image 50 pixels high, 409_fx of the height is just under 20 pixels, so heights of
        // 3 to 19 pixels are measured.
        if (ContourHeight(piece) < 3_px || ContourHeight(piece) >= 409_fx * run.Height()) {
            run.PushUndefined(2);
        } else {
            run.PushRatio(piece.HullDeviation(NoThreshold), ContourHeight(piece));
            run.PushRatio(piece.ExtentAlong(135) + 1_px, piece.ExtentAlong(45) + 1_px);
        }
    }
    return {top, lowerRight};
}

void PushRightTopAndItsRun(CDiffRun& run, int topDirection) {
    const CFixedNumber pen = run.PenWidth();
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 614_fx), topDirection);
    const auto corner = run.Extreme(FromTopToRightSide(run, 512_fx, 307_fx), -10);
    // Never true for !rightTop: the region runs down the right of the frame, so it holds the last column of ink.
    if (!rightTop || !corner)
        return run.PushUndefined(3);
    // The two regions overlap, so the corner and the top can be one pixel; both differences are
    // then zero.
    run.PushRatio(DeltaY(corner, rightTop), pen);
    run.PushRatio(DeltaX(corner, rightTop), pen);
    run.PushRatio(DeltaX(rightTop.Next(3), rightTop), pen);
}

void PushStretchBetweenRays(CDiffRun& run, CFixedNumber fromRightAt, CFixedNumber fromBelowAt) {
    const auto fromRight = run.HitFromRight(fromRightAt);
    const auto fromBelow = run.HitFromBottom(fromBelowAt);
    const auto stretch = Between(fromRight, fromBelow);
    // The stretch counts only if nothing in it rises above its start and nothing lies left of its
    // end. An outline that wanders beyond either ray's hit would give a bay and dents of some
    // other part.
    if (stretch && DeltaY(fromRight, stretch.ExtremePixel(-90)) == 0_fx &&
        DeltaX(stretch.ExtremePixel(180), fromBelow) == 0_fx) {
        run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), run.PenWidth());
        run.PushRatio(stretch.HullDeviation(Bend::Right, NoThreshold), run.PenWidth());
    } else {
        run.PushUndefined(2);
    }
}

void PushPieceDentsAndSag(CDiffRun& run, const CConnectedContour& piece, CFixedNumber hullExtra,
                          CFixedNumber levelExtra) {
    const CFixedNumber pieceHeight = ContourHeight(piece);
    // The extras come from the caller and enlarge the divisors here and in the level ratio below.
    // The sag has no extra, which is why it needs a height above one pixel.
    run.PushRatio(piece.HullDeviation(NoThreshold), pieceHeight + hullExtra);
    run.PushFlag(piece.HasHoles());
    const auto left = piece.ExtremePixel(170);
    const auto right = piece.ExtremePixel(10);
    const auto bottom = piece.ExtremePixel(90);
    run.PushRatio(DeltaY(bottom, left), pieceHeight + levelExtra);
    const auto underside = Between(right, left);
    if (underside && pieceHeight > 1_px)
        run.PushRatio(underside.ChordDeviationPos(), pieceHeight);
    else
        run.PushUndefined();
}

void PushLowerRightStretch(CDiffRun& run) {
    const auto bottom = run.Extreme(run.Region(512_fx, 819_fx, 1024_fx, 1024_fx), 95);
    const auto lowerRight = run.Extreme(run.Region(716_fx, 512_fx, 1024_fx, 1024_fx), -15);
    // Clockwise from the right side down to the bottom; undefined when the two pixels do not lie
    // on one outline.
    const auto stretch = Between(lowerRight, bottom);
    if (!stretch)
        return run.PushUndefined(2);
    run.PushRatio(FromRight(stretch.BoundingRect(), stretch.ExtremePixel(87)) - 1_px, run.PenWidth());
    run.PushRatio(stretch.ConcavityDepth(-90, Bend::Left), run.PenWidth());
}

void PushRightTopsAndTheirPiece(CDiffRun& run, const CContourPixel& top, const CContourPixel& upperRight,
                                const CContourPixel& bottom, const CContourPixel& leftmost) {
    // The three tests each push exactly one feature, whatever the grouping of the pixels. Here the
    // upper right's piece is measured only if the top belongs to the leftmost's piece and the
    // upper right does not.
    if (top.SameContour(leftmost) && !upperRight.SameContour(leftmost))
        run.PushRatio(ContourOf(upperRight).HullDeviation(NoThreshold), run.PenWidth());
    else
        run.PushUndefined();
    if (top.SameContour(leftmost))
        run.PushUndefined();
    else
        run.PushFlag(!top.SameContour(upperRight));

    if (top.SameContour(upperRight) && !top.SameContour(bottom)) {
        const auto piece = ContourOf(top);
        const auto right = piece.ExtremePixel(5);
        const auto left = piece.ExtremePixel(175);
        // An underside bay of 5 pixels and an upper side bay of 2, with a contour height of 9,
        // give (5 - 2) / 10. The result is negative when the upper side dips deeper.
        const auto upperSide = Between(left, right);
        const auto lowerSide = Between(right, left);
        // Never false for lowerSide: the stretch back between the same two pixels is defined just when upperSide is.
        if (upperSide && lowerSide)
            run.PushRatio(lowerSide.MaxConcavityDepth(-90) - upperSide.MaxConcavityDepth(90),
                          ContourHeight(piece) + 1_px);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

bool SettleByRightHalfPieces(CDiffRun& run) {
    const auto leftmost = run.Extreme(180);
    const auto top = run.Extreme(run.RightHalf(), -100);
    const auto upperRight = run.Extreme(run.RightHalf(), -50);
    const auto bottom = run.Extreme(run.RightHalf(), 90);
    // The bottom and the leftmost pixel are not compared, so they may share a piece and three
    // pieces are enough. Nothing has been pushed when this settles.
    if (!top.SameContour(upperRight) && !top.SameContour(leftmost) && !upperRight.SameContour(leftmost) &&
        !top.SameContour(bottom) && !upperRight.SameContour(bottom)) {
        run.FirstWins();
        return true;
    }

    PushRightTopsAndTheirPiece(run, top, upperRight, bottom, leftmost);
    PushRightShoulder(run);
    return false;
}

}  // namespace Draveth::Rules
