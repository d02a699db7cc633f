/*
 * Measures the pairs 3438 to 3441, each with a rule that pushes its features in a fixed order, and
 * a table ties each number to its rule and feature count. Where something cannot be measured, as
 * many undefined features go in, so the later ones keep their places. Only the first rule can
 * settle its pair outright: its helper names the winner and returns false, and the rule stops
 * there. Fractions are in units of 1024, so 512 is half of a region or a size.
 */
#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

// Pushes seven features unless the stroke settles the pair: two for the bands, one for the stroke
// and four for the left piece. On false, the winner has been named after the first two, and the
// caller must add nothing.
bool PushLeftBandsAndStrokeOrSettle(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber bandDepth = UpperBandDepth(run);
    const CImageRect rect = run.ImageRect();
    const CImageRect leftBand = CImageRect::FromPoints(rect.LeftSide().start, rect.BottomSide().PointAt(307_fx));
    const CImageRect upperBand = CImageRect::FromPoints(rect.LeftSide().start, rect.RightSide().PointAt(bandDepth));
    const auto leftTop = run.Extreme(leftBand, -100);
    const auto upperLeft = run.Extreme(upperBand, -170);
    if (!leftTop || !upperLeft) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(DeltaX(leftTop, upperLeft), pen);
        run.PushRatio(DeltaY(upperLeft, leftTop), pen);
    }
    const CImageLine lowRay = run.RayFromLeft(716_fx);
    const auto stroke = Between(run.Exit(lowRay), run.Hit(lowRay));
    // Direction 0 is to the right, so the stretch counts only if its rightmost pixel stays left of
    // the centre; one exactly on the centre gives an undefined feature.
    if (stroke && DeltaX(rect.Center(), stroke.ExtremePixel(0)) > 0_fx) {
        // The floor of 3 pixels keeps small notches from deciding for a thin pen: with a pen of 2
        // a bay must exceed 3, with a pen of 6 it must exceed 6. The other side must have no bay
        // at all, so depths of 8 and 1 settle nothing.
        const CFixedNumber least = Max(3_px, pen);
        if (stroke.ConcavityDepth(180, Bend::Right) == 0_fx && stroke.ConcavityDepth(0, Bend::Right) > least)
            return run.SecondWins(), false;
        if (stroke.ConcavityDepth(0, Bend::Right) == 0_fx && stroke.ConcavityDepth(180, Bend::Right) > least)
            return run.FirstWins(), false;
        run.PushRatio(stroke.ConcavityDepth(180, Bend::Right), pen);
    } else {
        run.PushUndefined();
    }
    const auto left = run.Extreme(180);
    const auto right = run.Extreme(0);
    if (left.SameContour(right)) {
        // The left piece is measured only when it is apart from the right and taller than about
        // seven tenths of the height: in a height of 100, 69 is too low and 70 is enough.
        run.PushUndefined(4);
    } else if (const auto piece = ContourOf(left); ContourHeight(piece) <= run.Height() * 716_fx) {
        run.PushUndefined(4);
    } else {
        const CImageRect box = piece.BoundingRect();
        const auto pieceLeftTop = piece.ExtremePixel(-100);
        const auto pieceRightTop = piece.ExtremePixel(-60);
        // Sought in the lower part of the piece's own box, so that it is not simply the top of the
        // whole piece again.
        const auto pieceLowTop =
            piece.ExtremePixelInRect(-80, CImageRect::FromPoints(box.LeftSide().PointAt(614_fx), box.BottomRight()));
        run.PushRatio(DeltaX(pieceRightTop, pieceLowTop), pen);
        // One feature of the four is already pushed, so both branches here add three.
        if (const auto side = Between(pieceLeftTop, pieceLowTop)) {
            run.PushCount(side.ConcavityCount(0, 1_px, Bend::Right));
            run.PushRatio(side.ConcavityDepth(180, Bend::Left), pen);
            run.PushRatio(side.ConcavityDepth(-90, Bend::Left), pen);
        } else {
            run.PushUndefined(3);
        }
    }
    return true;
}

// The top of the left band against the left of the upper band; the bays on both sides of the stroke that a low ray
// from the left crosses, which settle the pair when only one side has one; the top and bays of a tall left piece;
// three pairs of extremes of bands; and the bay and reach of a tall left piece that misses the right top.
void RuleA3438(CDiffRun& run) {
    if (!PushLeftBandsAndStrokeOrSettle(run))
        return;
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const CFixedNumber pen = run.PenWidth();
    const auto bottomLeft = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), -110);
    const auto leftHalfLow = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 1024_fx), 110);
    run.PushRatio(DeltaX(leftHalfLow, bottomLeft), run.Width());
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -77);
    const auto leftPartTop = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -110);
    const auto leftPartRightTop = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 1024_fx), -77);
    // Measured only when the right top lies more than a pen below the left one: with a pen of 4,
    // rows 20 and 15 pass, rows 19 and 15 do not.
    if (DeltaY(rightTop, leftPartTop) > pen)
        run.PushRatio(DeltaX(leftPartRightTop, leftPartTop), run.Width());
    else
        run.PushUndefined();
    const auto rightHalfTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto leftPiece = ContourOf(run.Extreme(-170));
    if (!leftPiece.ContainsPixel(rightHalfTop) && ContourHeight(leftPiece) > run.Height() * 665_fx) {
        const CImageRect box = leftPiece.BoundingRect();
        // The windows are fractions of the piece's box, not of the image, so they move with the
        // piece: for one 100 high, this starts about 37 below its top and the next ends about 15
        // below it.
        const auto lowRightTop = leftPiece.ExtremePixelInRect(-70, box.SubRect(0_fx, 378_fx, 1024_fx, 1024_fx));
        const auto pieceUpperLeft = leftPiece.ExtremePixel(-130);
        if (const auto side = Between(pieceUpperLeft, lowRightTop))
            run.PushRatio(side.ConcavityDepth(180, Bend::Left), run.Width());
        else
            run.PushUndefined();
        // Pushed whether or not the side above was found, which makes two features on each path.
        const auto topRight = leftPiece.ExtremePixelInRect(-35, box.SubRect(0_fx, 0_fx, 1024_fx, 153_fx));
        run.PushRatio(run.FromInkLeft(topRight), run.Width());
    } else {
        run.PushUndefined(2);
    }
}

// The width of two low right pieces, the hull and span of the stretch between their tops, how far the lower left
// lies in, where a large hole stands, and the bay of the lower left.
void RuleA3439(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    const auto rightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -75);
    const auto leftTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto leftPiece = ContourOf(leftTop);
    const auto rightPiece = ContourOf(rightTop);
    // Both pieces must be lower than about 0.35 of the height, although only the left one's width
    // is pushed.
    if (ContourHeight(leftPiece) >= run.Height() * 358_fx || ContourHeight(rightPiece) >= run.Height() * 358_fx)
        run.PushUndefined();
    else
        run.PushRatio(ContourWidth(leftPiece), run.Width());
    const auto top = Between(leftTop, rightTop);
    // The width test also keeps the divisor of the second ratio above zero.
    if (top && ContourWidth(rightPiece) > run.Width() * 102_fx) {
        run.PushRatio(top.HullDeviation(Bend::Right, NoThreshold), run.Height());
        run.PushRatio(Width(top.BoundingRect()), ContourWidth(rightPiece));
    } else {
        run.PushUndefined(2);
    }
    run.PushRatio(run.FromInkLeft(run.Extreme(110)), run.Width());
    const auto hole =
        ContourOf(run.Extreme(50)).LargestChildContourInRect(run.Region(358_fx, 102_fx, 1024_fx, 1024_fx));
    const auto rightHalfTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -77);
    if (hole && ContourHeight(hole) > run.Height() * 215_fx)
        run.PushRatio(DeltaX(rightHalfTop, hole.BoundingRect().Center()), run.Width());
    else
        run.PushUndefined();
    const auto lowerLeft = Between(run.Extreme(-130), run.ExitFromLeft(665_fx));
    // The limit on width drops a stretch that runs far across the character. Dividing by one pixel
    // leaves the depth in pixels, so this feature, unlike the other bays here, grows with the size
    // of the image.
    if (lowerLeft && Width(lowerLeft.BoundingRect()) < run.Width() * 563_fx)
        run.PushRatio(lowerLeft.ConcavityDepth(180, Bend::Left), 1_px);
    else
        run.PushUndefined();
}

// The two tops of the right and the bay between them, the tilt of a small right piece's top and bottom, and where a
// large hole stands against the right top.
void RuleA3440(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    // The two directions lean ten degrees either way from straight up, so a flat top is caught
    // near both its ends, while a sharp peak gives the same pixel twice and a distance of zero.
    const auto leftTop = run.Extreme(run.Region(481_fx, 0_fx, 1024_fx, 1024_fx), -100);
    const auto rightTop = run.Extreme(run.Region(481_fx, 0_fx, 1024_fx, 1024_fx), -80);
    run.PushRatio(DeltaX(rightTop, leftTop), run.PenWidth());
    if (const auto top = Between(leftTop, rightTop))
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), run.PenWidth());
    else
        run.PushUndefined();
    const auto piece = ContourOf(run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 1024_fx), -85));
    // The lower limit on width, about 1.3 pens, leaves out a dot about as wide as the pen: with a
    // pen of 10, a width of 12 fails and 14 passes.
    if (ContourHeight(piece) < run.Height() * 358_fx && ContourWidth(piece) < run.Width() * 665_fx &&
        ContourWidth(piece) > run.PenWidth() * 1331_fx) {
        const CFixedNumber height = Max(1_px, ContourHeight(piece));
        // Sets the right end against the top, then the bottom against the left end, both in the
        // piece's heights: a right end 3 below the top of a piece 12 high gives 3 to 12.
        run.PushRatio(DeltaY(piece.ExtremePixel(-10), piece.ExtremePixel(-87)), height);
        run.PushRatio(DeltaY(piece.ExtremePixel(100), piece.ExtremePixel(175)), height);
    } else {
        run.PushUndefined(2);
    }
    const auto hole =
        ContourOf(run.Extreme(70)).LargestChildContourInRect(run.Region(256_fx, 153_fx, 1024_fx, 1024_fx));
    // A diagonal of exactly two pens is still too short; with a pen of 5 it must exceed 10.
    if (hole && Pixels(hole.BoundingRect().Diagonal().Length()) > 2 * run.PenWidth()) {
        const auto farRightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -75);
        run.PushRatio(DeltaX(farRightTop, hole.BoundingRect().Center()), run.PenWidth());
    } else {
        run.PushUndefined();
    }
}

// Whether there are four pieces; the piece that a ray from a small right piece meets, the small piece's corner and
// shape, the bays over and under a flat one; the reach of the lower right; and how far a small right piece stands in.
void RuleA3441(CDiffRun& run) {
    run.PushPair(DistancesThenWeightsWithoutRaster);
    run.PushFlag(run.CountContours(1740_fx) == 4);
    const auto piece = ContourOf(run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -60));
    const CImageRect box = piece.BoundingRect();
    // The ray starts within the piece's own box, so the first ink it meets may be the piece
    // itself. That case is left undefined, as is a ray that meets nothing.
    const auto leftward = run.Hit(box.Center(), 180);
    if (ContourHeight(piece) < run.PenWidth() * 2560_fx && leftward && !piece.ContainsPixel(leftward)) {
        run.PushRatio(ContourHeight(ContourOf(leftward)), run.PenWidth());
        // Distance from the ink to the lower left corner of its box: near zero when the corner is
        // filled, larger when it is cut off or rounded.
        run.PushRatio(piece.DistanceToPoint(box.PointAtFraction(0_fx, 1024_fx)), Max(1_px, Width(box)));
        run.PushRatio(ContourHeight(piece), Max(1_px, ContourWidth(piece)));
    } else {
        run.PushUndefined(3);
    }
    // Independent of the test above, so one piece can pass both: with a pen of 10, a piece 15 high
    // and 25 wide does if the ray meets another piece.
    if (ContourHeight(piece) < 2 * run.PenWidth() && ContourWidth(piece) > 2 * run.PenWidth()) {
        const auto lowerLeft = piece.ExtremePixel(130);
        const auto lowerRight = piece.ExtremePixel(50);
        const auto upperRight = piece.ExtremePixel(-50);
        const auto upperLeft = piece.ExtremePixel(-130);
        // The bottom is taken from right to left and the top from left to right, which is why both
        // bays are asked for with the same bend but opposite directions.
        const auto bottom = Between(lowerRight, lowerLeft);
        const auto top = Between(upperLeft, upperRight);
        if (bottom && top) {
            run.PushRatio(bottom.ConcavityDepth(-90, Bend::Left), Max(1_px, ContourHeight(piece)));
            run.PushRatio(top.ConcavityDepth(90, Bend::Left), Max(1_px, ContourHeight(piece)));
        } else {
            run.PushUndefined(2);
        }
    } else {
        run.PushUndefined(2);
    }
    const auto lowLeft = run.Extreme(run.Region(563_fx, 512_fx, 1024_fx, 1024_fx), 100);
    const auto lowTop = run.Extreme(run.Region(563_fx, 563_fx, 1024_fx, 1024_fx), -30);
    const auto lowerSide = Between(lowTop, lowLeft);
    // A stretch half the height or more has run beyond the lower corner and is dropped. The
    // distance to the corner of its box then tells a square corner, near zero, from a round one.
    if (lowerSide && Height(lowerSide.BoundingRect()) < run.Height() * 512_fx) {
        const CImageRect sideBox = lowerSide.BoundingRect();
        run.PushRatio(lowerSide.DistanceToPoint(sideBox.PointAtFraction(1024_fx, 1024_fx)), run.PenWidth());
    } else {
        run.PushUndefined();
    }
    // Runs from the piece's left edge to the right edge of the image: edges at 80 and 100 in a
    // width of 100 give 20 to 100.
    if (piece && ContourHeight(piece) < run.Height() * 358_fx && ContourWidth(piece) < run.Width() * 276_fx)
        run.PushRatio(Pixels(run.ImageRect().right - box.left), run.Width());
    else
        run.PushUndefined();
}

// The last number must follow any change in what a rule pushes: the 16 of 3438 are seven from the
// helper, five from the classifier block and four of its own.
constexpr CDiffSlot Rows[] = {
    {3438, RuleA3438, 16},
    {3439, RuleA3439, 11},
    {3440, RuleA3440, 10},
    {3441, RuleA3441, 13},
};

extern constexpr CDiffTable RulesA3438To3441 = Rows;

}  // namespace Draveth::Rules
