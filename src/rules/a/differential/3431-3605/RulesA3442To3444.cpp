/*
 * Pushes shape measurements of the image's upper right part into the run for three rules that tell
 * two readings apart. A rule picks extreme pixels, checks which of them share a contour, then
 * measures a whole piece or the stretch of edge between two pixels. The values are positional: a
 * measurement that does not apply leaves an undefined value in its place, so the branches that go
 * on push equally many. Two of the rules can also stop early by naming the winning reading.
 * Fractions are in 1024ths, and y grows downwards.
 */
#include "rules/shared/TopEndsAndRightTop.h"

namespace Draveth::Rules {

// Pushes two values, the right end first, each negative when that end lies above the middle of the
// piece. The ends are returned so that a caller can go on to measure the edge between them, as
// RuleA3442 does.
CTopEnds PushTopEndsAgainstMiddle(CDiffRun& run, const CConnectedContour& piece) {
    const CImagePoint middle = piece.OuterRect().Center();
    // Both directions lean ten degrees upwards from the horizontal, which favours the higher pixel
    // where a side is nearly upright.
    const CTopEnds ends{piece.ExtremePixel(-10), piece.ExtremePixel(-170)};
    run.PushRatio(DeltaY(ends.right, middle), run.PenWidth());
    run.PushRatio(DeltaY(ends.left, middle), run.PenWidth());
    return ends;
}

void PushRightShoulder(CDiffRun& run) {
    const auto upperRight = run.Extreme(FromTopToLowerRight(run, 614_fx), -70);
    const auto rightShoulder = run.Extreme(FromTopToRightSide(run, 512_fx, 512_fx), -20);
    // Both differences need both pixels, so one missing pixel makes the two values undefined
    // together.
    if (!upperRight || !rightShoulder) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(DeltaY(rightShoulder, upperRight), run.PenWidth());
        run.PushRatio(DeltaX(rightShoulder, upperRight), run.PenWidth());
    }
}

// The piece of the right top, apart from the left and the lower right: a deep hull dent makes the second reading
// win; its sides against its middle and the bay of its top. Then the pieces, the right tops, two narrow right pieces
// that make the first reading win, and the bays and reach of the right top's piece.
void RuleA3442(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect rect = run.ImageRect();
    const auto left = run.Extreme(180);
    const auto rightTop = run.Extreme(FromTopToLowerRight(run, 665_fx), -60);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    // The piece must stand apart from the left and the lower right, or its ends and middle would
    // describe a larger part of the letter.
    if (rightTop && !rightTop.SameContour(left) && !lowRight.SameContour(rightTop)) {
        const auto piece = ContourOf(rightTop);
        // The dent must exceed both limits: with a pen of 1.5 pixels the 2 pixel limit decides,
        // with a pen of 4 the pen does. This return comes before anything is pushed.
        if (piece.HullDeviation(NoThreshold) > pen && piece.HullDeviation(NoThreshold) > 2_px)
            return run.SecondWins();
        const CTopEnds ends = PushTopEndsAgainstMiddle(run, piece);
        if (const auto top = Between(ends.left, ends.right))
            run.PushRatio(top.MaxConcavityDepth(90), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined(3);
    }
    run.PushCount(run.CountContours(3_px));
    PushRightShoulder(run);
    run.PushPair(WeightsWithoutRaster);
    const auto farRightTop = run.Extreme(run.Region(716_fx, 0_fx, 1024_fx, 1024_fx), -70);
    const auto nearRightTop = run.Extreme(run.Region(563_fx, 0_fx, 1024_fx, 1024_fx), -110);
    const auto nearPiece = ContourOf(nearRightTop);
    const auto farPiece = ContourOf(farRightTop);
    // At a height of 40 the limit is just under 14 pixels, so a piece 14 high already counts as
    // tall and the flag is left undefined.
    if (ContourHeight(nearPiece) >= run.Height() * 358_fx || ContourHeight(farPiece) >= run.Height() * 358_fx) {
        run.PushUndefined();
    } else {
        const bool joined = nearRightTop.SameContour(farRightTop);
        run.PushFlag(joined);
        // The flag is pushed before this test because separate pieces need not settle the pair:
        // both must also be narrower than about 0.3 of the width.
        if (!joined && ContourWidth(nearPiece) < run.Width() * 307_fx && ContourWidth(farPiece) < run.Width() * 307_fx)
            return run.FirstWins();
    }
    if (ContourHeight(farPiece) >= run.Height() * 358_fx) {
        run.PushUndefined(4);
    } else {
        run.PushRatio(ContourWidth(farPiece), run.Width());
        if (ContourWidth(farPiece) / run.Width() < 194_fx)
            return run.FirstWins();
        // Widths just above the settling limit get no corner measurements. In an image 100 wide, a
        // far piece 18 wide has already settled the pair, one of 20 gives two undefined values,
        // and one of 21 is measured.
        if (ContourWidth(farPiece) <= run.Width() * 215_fx) {
            run.PushUndefined(2);
        } else {
            const auto farLeftTop = farPiece.ExtremePixel(-110);
            const auto farRight = farPiece.ExtremePixel(-70);
            run.PushRatio(DeltaX(farRight, farLeftTop), Max(1_px, ContourWidth(farPiece)));
            run.PushRatio(run.FromInkRight(farRight), run.Width());
        }
        // A box that starts one column right of the image's left edge gives zero, and one that
        // starts 31 columns in gives 30 over the width.
        run.PushRatio(Pixels(farPiece.BoundingRect().left - rect.left - 1), run.Width());
    }
    const auto piece = ContourOf(rightTop);
    const auto pieceRightTop = piece.ExtremePixel(-70);
    const auto pieceLeftTop = piece.ExtremePixel(-110);
    const auto top = Between(pieceLeftTop, pieceRightTop);
    // This repeats the separation test from the start of the rule and adds a width above a quarter
    // of the image.
    if (rightTop.SameContour(left) || lowRight.SameContour(rightTop) || !top ||
        ContourWidth(piece) <= run.Width() * 256_fx) {
        run.PushUndefined(2);
    } else {
        run.PushRatio(top.ConcavityDepth(90, Bend::Left), Max(1_px, ContourHeight(piece)));
        const auto bayBottom = top.ConcavityPixel(90, Bend::Left);
        if (bayBottom)
            run.PushRatio(run.FromInkRight(bayBottom), run.Width());
        else
            run.PushUndefined();
    }
    const auto farTop = piece.ExtremePixelInRect(-70, run.Region(716_fx, 0_fx, 1024_fx, 1024_fx));
    const auto nearTop = piece.ExtremePixelInRect(-120, run.Region(563_fx, 0_fx, 1024_fx, 1024_fx));
    const auto rightTopSide = Between(nearTop, farTop);
    CContourPixel sideBay;
    // Needs the right top to be on the left's piece, which the block above rules out, so at most
    // one of the two measures a bay. The pixel is assigned inside the condition, after the stretch
    // is known to exist.
    if (rightTop.SameContour(left) && rightTopSide && (sideBay = rightTopSide.ConcavityPixel(70, Bend::Left)))
        run.PushRatio(run.FromInkRight(sideBay), run.Width());
    else
        run.PushUndefined();
    const auto pieceUpperLeft = piece.ExtremePixel(-125);
    const auto across = run.Exit(pieceUpperLeft, 45);
    const auto underside = Between(rightTop, across);
    // The height limit drops a stretch that runs far down a larger piece instead of staying near
    // the top.
    if (underside && Height(underside.BoundingRect()) < run.Height() * 358_fx)
        run.PushRatio(underside.ConcavityDepth(0, Bend::Left), pen);
    else
        run.PushUndefined();
}

// Two right tops on separate pieces of like size and level, the first right of the lower right piece's left edge,
// make the first reading win; else the tilt and shape of the single piece that holds both, and how far in the top
// over a large hole stands.
void RuleA3443(CDiffRun& run) {
    const auto leftTop = run.Extreme(run.RightHalf(), -100);
    const auto rightTop = run.Extreme(run.RightHalf(), -80);
    const auto bottom = run.Extreme(90);
    const auto left = run.Extreme(180);
    if (leftTop.SameContour(left) || leftTop.SameContour(bottom) || rightTop.SameContour(bottom)) {
        run.PushUndefined(2);
    } else {
        const auto leftPiece = ContourOf(leftTop);
        const auto rightPiece = ContourOf(rightTop);
        if (!leftTop.SameContour(rightTop)) {
            const CFixedNumber leftHeight = ContourHeight(leftPiece);
            const CFixedNumber rightHeight = ContourHeight(rightPiece);
            // Half the smaller height is the tolerance for both size and level. Heights of 12 and
            // 16 give 6: their difference of 4 passes, and the middles must then be less than 6
            // apart vertically.
            const CFixedNumber near = Min(leftHeight, rightHeight) * 512_fx;
            if (Abs(leftHeight - rightHeight) < near &&
                Abs(DeltaY(rightPiece.OuterRect().Center(), leftPiece.OuterRect().Center())) < near &&
                Pixels(leftPiece.BoundingRect().left - ContourOf(run.Extreme(70)).BoundingRect().left) > 0_fx)
                return run.FirstWins();
        }
        // Separate pieces that failed a test above also arrive here and take the undefined branch.
        if (leftTop.SameContour(rightTop)) {
            // The added pixel keeps the divisor above zero for a flat piece. The tilt is positive
            // when the right end is the lower one.
            const CFixedNumber height = ContourHeight(rightPiece) + 1_px;
            run.PushRatio(DeltaY(rightPiece.ExtremePixel(10), rightPiece.ExtremePixel(170)), height);
            run.PushRatio(height, ContourWidth(rightPiece) + 1_px);
        } else {
            run.PushUndefined(2);
        }
    }
    run.PushPair(DistancesThenWeights);
    const auto hole =
        ContourOf(run.Extreme(70)).LargestChildContourInRect(run.Region(358_fx, 153_fx, 1024_fx, 1024_fx));
    if (hole) {
        // With a pen of 4 the margin is 6, so the search region ends above the stroke that closes
        // the hole. For a hole from x 40 to 60 with its top at 50, the region's lower left corner
        // is (50, 44) and it reaches to the image's upper right corner.
        const int margin = FixedRound(run.PenWidth() * 1536_fx);
        const CImageRect holeBox = hole.BoundingRect();
        const CImagePoint overHole = CImagePoint::Make((holeBox.left + holeBox.right) / 2, holeBox.top - margin);
        const CImageRect region =
            CImageRect::FromPoint(overHole).United(CImageRect::FromPoint(run.PointAt(1024_fx, 0_fx)));
        const auto topOverHole = run.Extreme(region, -75);
        if (topOverHole)
            run.PushRatio(FromRight(run.ImageRect(), topOverHole), run.Width());
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
}

// The piece of the right top against its middle and along its diagonals, whether there are four pieces, whether a
// ray from a small right piece meets the left piece, the bays between the left and the right top and between the
// right top and the lower right, and the sag of the top.
void RuleA3444(CDiffRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const auto left = run.Extreme(180);
    const auto rightTop = run.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 1024_fx), -60);
    const auto lowRight = run.Extreme(run.BottomHalf(), 0);
    if (rightTop.SameContour(left) || lowRight.SameContour(rightTop)) {
        run.PushUndefined(3);
    } else {
        const auto piece = ContourOf(rightTop);
        PushTopEndsAgainstMiddle(run, piece);
        // Extents of 15 and 7 give 16 over 8, or 2. A value above one means that the piece runs
        // longer from upper left to lower right than along the other diagonal.
        run.PushRatio(piece.ExtentAlong(45) + 1_px, piece.ExtentAlong(135) + 1_px);
    }
    // Five or more pieces set the flag just as four do.
    run.PushFlag(run.CountContours(3_px) >= 4);
    run.PushPair(OmnifontAndContourDistancesThenEachOmnifont);
    const auto piece = ContourOf(rightTop);
    const auto leftPiece = ContourOf(left);
    const auto leftward = run.Hit(piece.BoundingRect().Center(), 180);
    // The ray counts only for a small piece beside a tall left piece, and only if it hits right of
    // about 0.53 of the width. Otherwise the value is undefined, which differs from a hit on
    // another contour, pushed as false.
    if (leftward && ContourHeight(piece) < run.Height() * 215_fx && ContourWidth(piece) < run.Width() * 215_fx &&
        ContourHeight(leftPiece) > run.Height() * 716_fx && FromLeft(run.ImageRect(), leftward) > run.Width() * 542_fx)
        run.PushFlag(leftward.SameContour(left));
    else
        run.PushUndefined();
    const auto upper = Between(left, rightTop);
    if (upper && upper.ConcavityDepth(110, Bend::Left) > pen * 1536_fx) {
        const auto bayBottom = upper.ConcavityPixel(110, Bend::Left);
        // The two extremes lean ten degrees to either side of straight up, so their distance shows
        // how broad the top of the rise is: zero when both fall on the same column.
        if (const auto rise = Between(bayBottom, rightTop))
            run.PushRatio(DeltaX(rise.ExtremePixel(-80), rise.ExtremePixel(-100)), pen);
        else
            run.PushUndefined();
    } else {
        run.PushUndefined();
    }
    const auto rightSide = Between(rightTop, lowRight);
    CContourPixel sideBay;
    if (rightSide && (sideBay = rightSide.ConcavityPixel(180, Bend::Left)))
        run.PushRatio(FromTop(rightSide.BoundingRect(), sideBay), pen);
    else
        run.PushUndefined();
    if (const auto top = Between(run.Extreme(-100), rightTop))
        run.PushRatio(top.ChordDeviationPos(), pen);
    else
        run.PushUndefined();
}

// The third number is the count of values a rule pushes when it runs to its end, those of its pair
// block included. RuleA3444 pushes eight of its own and six from the block, which makes 14. Change
// the number together with the pushes.
constexpr CDiffSlot Rows[] = {
    {3442, RuleA3442, 18},
    {3443, RuleA3443, 10},
    {3444, RuleA3444, 14},
};

// A constexpr variable at namespace scope is local to its source file by default; extern makes the
// table visible to others, while Rows stays local.
extern constexpr CDiffTable RulesA3442To3444 = Rows;

}  // namespace Draveth::Rules
