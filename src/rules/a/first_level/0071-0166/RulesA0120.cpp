// Two stems joined by a bar about the middle. The stems and the bar are taken away in turn; what is left may be
// serifs, which a flat stick in each quarter may take up. A plain outline of four arcs is approved at once.

#include "rules/a/first_level/0071-0166/CornerStick.h"
#include "rules/a/first_level/0071-0166/MainPiece.h"

namespace Draveth::Rules {

namespace {

/// A share of a half turn, for a direction brought into (-180, 180].
CFixedNumber HalfTurns(int direction) {
    return CFixedNumber::FromRaw(NormalizeAngle(direction) * 1024 / 180);
}

/// Whether a direction is nearer upright than flat: from 25 to 150 degrees either way round.
bool IsSteep(int direction) {
    return NormalizeAngle360(direction + 150) <= 125 || NormalizeAngle360(direction - 25) <= 125;
}

CFixedNumber Truncated(double value) {
    return Pixels(TruncateDouble(value));
}

/// The middle of the frame's width.
int MiddleColumn(const CFirstLevelRun& run) {
    const CImageRect frame = run.Frame();
    return (frame.left + frame.right) / 2;
}

/// The character stands on the base line, is neither narrow nor wide, its sides about the middle are straight, and
/// its foot is not hollowed from the left alone.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& work) {
    if (work.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber lift = Pixels(run.BaseRow() - box.bottom) / Height(box);
    if (Abs(lift) > 227_fx)
        return false;
    const CFixedNumber widthShare = Width(box) / (Height(box) + Width(box));
    if (widthShare < 256_fx || widthShare > 604_fx)
        return false;

    const CImageRect middle = box.SubRect(0_fx, 286_fx, 1024_fx, 727_fx);
    if (const auto rightSide = Between(work.Extreme(middle, -45), work.Extreme(middle, 45))) {
        const CFixedNumber bend =
            (rightSide.ChordDeviationNeg() + rightSide.ChordDeviationPos()) / BoxHeight(rightSide);
        if (bend > 286_fx)
            return false;
        const CFixedNumber pen = run.PenWidth();
        const CFixedNumber bay = rightSide.ConcavityDepth(180, Bend::Left) / pen;
        if (bay > 389_fx && pen > 2764_fx)
            return false;
    }

    const CImageView foot = work.CroppedTo(box.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
    if (const auto footTop = Between(foot.Extreme(-80), foot.Extreme(-100))) {
        const CFixedNumber fromLeft = footTop.ConcavityDepth(180, Bend::Right) + 1_px;
        const CFixedNumber fromRight = footTop.ConcavityDepth(0, Bend::Right) + 1_px;
        if (fromRight / fromLeft < 348_fx)
            return false;
    }

    const auto leftSide = Between(run.Extreme(middle, 135), run.Extreme(middle, -135));
    if (!leftSide)
        return true;
    if ((leftSide.ChordDeviationNeg() + leftSide.ChordDeviationPos()) / BoxHeight(leftSide) > 256_fx)
        return false;
    if (leftSide.ConcavityDepth(0, Bend::Left) / run.PenWidth() > 450_fx)
        return false;
    return true;
}

/// One piece without a hole whose outline falls into four arcs, with a level top and bottom of like span and
/// straight sides: read at once.
bool HasFourArcOutline(const CFirstLevelRun& run) {
    if (run.CountContours(1_px) > 1)
        return false;
    if (ContourOf(run.Extreme(-130)).HasHoles())
        return false;
    const CContourPixel upperLeft = run.Extreme(-160);
    const CContourPixel lowerLeft = run.Extreme(150);
    const CContourPixel lowerRight = run.Extreme(70);
    const CContourPixel upperRight = run.Extreme(-70);
    const auto rightArc = Between(upperRight, lowerRight);
    const auto leftArc = Between(lowerLeft, upperLeft);
    const auto bottomArc = Between(lowerRight, lowerLeft);
    const auto topArc = Between(upperLeft, upperRight);
    if (!rightArc || !leftArc || !bottomArc || !topArc)
        return false;
    const CContourPixel topStart = topArc.ExtremePixel(120);
    const CContourPixel topEnd = topArc.ExtremePixel(50);
    const CContourPixel bottomStart = bottomArc.ExtremePixel(-50);
    const CContourPixel bottomEnd = bottomArc.ExtremePixel(-120);
    const auto top = Between(topStart, topEnd);
    const auto bottom = Between(bottomStart, bottomEnd);
    if (!top || !bottom)
        return false;

    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    const CFixedNumber width = Width(box);
    const CFixedNumber topDrop = DeltaY(topStart, upperLeft) / height;
    const CFixedNumber bottomRise = DeltaY(lowerRight, bottomStart) / height;
    const CFixedNumber leftTurn = HalfTurns(0 - leftArc.Direction());
    const CFixedNumber topTurn = HalfTurns(top.Direction());
    const CFixedNumber bottomTurn = HalfTurns(bottom.Direction());
    const CFixedNumber spanDifference = Abs(DeltaX(topEnd, topStart) - DeltaX(bottomStart, bottomEnd)) / width;
    const CFixedNumber rightDrop = DeltaY(bottomStart, topEnd) / height;
    const CFixedNumber leftDrop = DeltaY(bottomEnd, topStart) / height;
    const CFixedNumber topSpan = DeltaX(topEnd, topStart) / width;
    const CFixedNumber bottomSpan = DeltaX(bottomStart, bottomEnd) / width;
    const CFixedNumber lowerLeftLift = FromBottom(box, lowerLeft) / height;
    const CFixedNumber rightReach = DeltaX(upperRight, lowerRight) / width;
    const CFixedNumber leftReach = DeltaX(lowerLeft, upperLeft) / width;
    const CFixedNumber bottomDent = bottomArc.ConcavityDepth(90, Bend::Right) / height;
    const CFixedNumber rightDent = rightArc.ConcavityDepth(0, Bend::Right) / width;
    const CFixedNumber upperRightGap = rightArc.DistanceToPoint(box.TopRight()) / width;
    const CFixedNumber upperLeftGap = leftArc.DistanceToPoint(box.TopLeft()) / width;
    const CFixedNumber rightBay = rightArc.ConcavityDepth(180, Bend::Left) / width;

    return topDrop > 163_fx && topDrop < 512_fx && bottomRise > 256_fx && bottomRise < 716_fx && leftTurn > 460_fx &&
           leftTurn < 563_fx && Abs(topTurn) < 81_fx && Abs(bottomTurn) > 942_fx && spanDifference < 204_fx &&
           rightDrop > 0_fx && leftDrop > 0_fx && topSpan > 153_fx && bottomSpan > 153_fx && lowerLeftLift < 102_fx &&
           rightReach < 153_fx && leftReach < 122_fx && bottomDent < 153_fx && rightDent < 102_fx &&
           upperRightGap < 204_fx && upperLeftGap < 204_fx && rightBay < 179_fx;
}

/// Whether little is left: the ink taken away reaches the top tenth, and the rest has no large piece and little ink.
bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    const CImageView removed = run.Without(rest);
    if (FromTop(frame, removed.Frame().TopLeft()) > Height(frame) / 10_px)
        return false;
    const CConnectedContour largest = rest.OuterContours().LargestContour();
    const CImageRect box = run.ImageRect();
    const int64_t ink = run.BlackPixelCount(box);
    const int64_t restInk = rest.BlackPixelCount(box);
    if (ContourWidth(largest) > 163_fx * Width(box))
        return false;
    if (ContourHeight(largest) > 143_fx * Height(box))
        return false;
    if (restInk * 1024 > ink * 102)
        return false;
    return rest.Image()->HasNoLargeContour(frame);
}

/// Whether the rest falls into two pieces about the middle, one above the other, apart and of some size.
bool IsRestSplit(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return false;
    const CImageRect middle = run.Frame().SubRect(0_fx, 256_fx, 1024_fx, 716_fx);
    const CContourPixel upper = rest.Extreme(middle.TopHalf(), -45);
    const CContourPixel lower = rest.Extreme(middle.BottomHalf(), 135);
    if (!upper || !lower || upper.SameContour(lower))
        return false;
    const CConnectedContour upperPiece = ContourOf(upper);
    const CConnectedContour lowerPiece = ContourOf(lower);
    if (upperPiece.BoundingRect().Center().x == lowerPiece.BoundingRect().Center().x)
        return false;
    if (upperPiece.ContourArea() <= 1 || lowerPiece.ContourArea() <= 1)
        return false;
    return true;
}

/// The left stem, sought down from the left side's middle; none when the upper left corner is cut off.
CImageStick FindLeftStem(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel leftEnd = image.Extreme(-170);
    const CContourPixel topEnd = image.Extreme(-108);
    const CFixedNumber drop = DeltaY(leftEnd, topEnd) / run.RasterHeight();
    const CFixedNumber reach = DeltaX(topEnd, leftEnd) / run.PenWidth();
    const CImagePoint corner = run.ImageRect().TopLeft();
    const CMultipleContourParts outlines = image.OuterContours();
    const CFixedNumber cornerGap = Distance(corner, outlines.NearestPixel(corner)) / Width(run.ImageRect());
    if (drop > 92_fx && reach > 512_fx && cornerGap > 174_fx)
        return {};
    const CImagePoint sideMiddle = image.Frame().LeftSide().Midpoint();
    CContourPixel start = outlines.PixelTowards(sideMiddle, 0);
    if (!start)
        start = outlines.NearestPixel(sideMiddle);
    return FindStick(image, {.direction = 90, .startPoint = start.Point(), .side = true});
}

/// The right stem, sought up from the right side's middle; none when either right corner is cut off.
CImageStick FindRightStem(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    const CContourPixel lowerBottom = image.Extreme(72);
    const CContourPixel lowerRight = image.Extreme(10);
    const CFixedNumber lowerRise = DeltaY(lowerBottom, lowerRight) / run.RasterHeight();
    const CFixedNumber lowerReach = DeltaX(lowerRight, lowerBottom) / run.PenWidth();
    const CFixedNumber lowerGap = Distance(box.BottomRight(), image.Extreme(45)) / Width(box);
    if (lowerRise > 92_fx && lowerReach > 471_fx && lowerGap > 128_fx)
        return {};

    const CContourPixel upperTop = image.Extreme(-72);
    const CContourPixel upperRight = image.Extreme(-15);
    const CImagePoint corner = box.TopRight();
    const CContourPixel nearCorner = image.OuterContours().NearestPixel(corner);
    const CFixedNumber upperDrop = DeltaY(upperRight, upperTop) / run.RasterHeight();
    const CFixedNumber upperReach = DeltaX(upperRight, upperTop) / run.PenWidth();
    const CFixedNumber upperGap = Distance(corner, nearCorner) / Width(box);
    if (upperDrop > 92_fx && upperReach > 512_fx && upperGap > 122_fx)
        return {};

    const CContourPixel start = image.OuterContours().NearestPixel(image.Frame().RightSide().Midpoint());
    return FindStick(image, {.direction = -90, .startPoint = start.Point(), .side = true});
}

/// The bar, sought to the right from where a ray up from the centre leaves the ink; none when the outline there
/// runs far from flat.
CImageStick FindBar(const CFirstLevelRun& run, const CImageView& image) {
    const CImagePoint centre = image.Frame().Center();
    const CContourPixel exit = image.Exit(centre, -90);
    if (!exit)
        return FindStick(image, {.direction = 0, .startPoint = centre, .side = true});
    const int reach = Max(FixedRound(run.RasterWidth() / 5_px) + 1, 2);
    if (const auto edge = Between(exit.Prev(reach), exit.Next(reach))) {
        if (NormalizeAngle360(edge.Direction() + 18) > 36)
            return {};
    }
    return FindStick(image, {.direction = 0, .startPoint = exit.Point(), .side = true});
}

/// The left stem is at least half as tall as the frame, thin, in one or two pieces, in the left half, reaches the
/// bottom, and has a square upper left corner.
bool IsLeftStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect frame = run.Frame();
    if (Truncated(stick.Length()) < Height(frame) / 2_px)
        return false;
    if (Truncated(stick.BandWidth()) + 1_px > run.RasterWidth() / 2_px)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.CountContours(2_px) > 2)
        return false;
    const int column = RoundDouble(stick.X());
    const CFixedNumber toMiddle = Pixels(MiddleColumn(run) - column) + 1_px;
    const CFixedNumber toLeft = Pixels(column - frame.left) + 1_px;
    if (toMiddle <= 512_fx * toLeft)
        return false;
    if (FromBottom(frame, ink.Extreme(90)) > 102_fx * Height(run.ImageRect()))
        return false;
    const CContourPixel upperCorner = ink.Extreme(-130);
    const CContourPixel leftEnd = ink.Extreme(-170);
    if (DeltaX(upperCorner, leftEnd) <= 153_fx * run.RasterWidth())
        return true;
    return DeltaY(leftEnd, upperCorner) <= 102_fx * Height(ink.Frame());
}

/// The right stem is tall, thin, in one or two pieces that nearly meet, in the right half, and has a square upper
/// right corner.
bool IsRightStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect frame = run.Frame();
    if (Truncated(stick.Length()) < (Height(frame) + 1_px) / 1484_fx)
        return false;
    if (Truncated(stick.BandWidth()) - 1_px > run.RasterWidth() / 2_px)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.CountContours(2_px) > 2)
        return false;
    const CContourPixel top = ink.Extreme(-90);
    const CContourPixel bottom = ink.Extreme(90);
    if (!top.SameContour(bottom) &&
        ContourOf(top).DistanceToWholeContour(ContourOf(bottom)).LengthFixed() > 204_fx * Height(run.ImageRect()))
        return false;
    const int column = RoundDouble(stick.X());
    const CFixedNumber toMiddle = Pixels(column - MiddleColumn(run)) + 1_px;
    const CFixedNumber toRight = Pixels(frame.right - column) + 1_px;
    if (toMiddle <= 512_fx * toRight)
        return false;
    const CContourPixel upperTop = ink.Extreme(-70);
    const CContourPixel upperCorner = ink.Extreme(-40);
    if (DeltaX(upperCorner, upperTop) <= 153_fx * run.RasterWidth())
        return true;
    return DeltaY(upperCorner, upperTop) <= 153_fx * Height(ink.Frame());
}

/// Both sides of the bar are flat: the one does not reach below the other, neither climbs more than four rows at
/// its ends, and no steep stretch longer than four pixels lies between.
bool HasFlatSides(const CSingleContourPart& upperSide, const CSingleContourPart& lowerSide) {
    if (DeltaY(upperSide.ExtremePixel(90), lowerSide.ExtremePixel(-90)) > 1_px)
        return false;
    const CContourPixel upperHigh = upperSide.ExtremePixel(-85);
    const CContourPixel upperLow = upperSide.ExtremePixel(95);
    const auto upperRun =
        DeltaX(upperHigh, upperLow) < 0_px ? Between(upperHigh, upperLow) : Between(upperLow, upperHigh);
    if (DeltaY(upperLow, upperHigh) > 4_px)
        return false;
    const CContourPixel lowerHigh = lowerSide.ExtremePixel(-85);
    const CContourPixel lowerLow = lowerSide.ExtremePixel(95);
    const auto lowerRun =
        DeltaX(lowerHigh, lowerLow) < 0_px ? Between(lowerLow, lowerHigh) : Between(lowerHigh, lowerLow);
    if (DeltaY(lowerLow, lowerHigh) > 4_px)
        return false;
    if (!upperRun || !lowerRun)
        return true;
    if (IsSteep(upperRun.Direction()) && Pixels(upperRun.Length()) > 4_px)
        return false;
    if (IsSteep(lowerRun.Direction()) && Pixels(lowerRun.Length()) > 4_px)
        return false;
    return true;
}

/// The bar lies between a quarter of the height from the bottom and two sevenths from the top, is thin, has ink of
/// its own between the stems, is flat, and reaches from one stem to the other without passing both.
bool IsBar(const CFirstLevelRun& run, const CImageStick& bar, const CImageStick& left, const CImageStick& right) {
    if (!bar)
        return false;
    const CImageRect box = run.ImageRect();
    const CImageRect frame = run.Frame();
    const CFixedNumber height = run.RasterHeight();
    const int row = RoundDouble(bar.Y());
    if (Pixels(box.bottom - row) < 256_fx * height)
        return false;
    const CImageView ink = InkOf(bar);
    if (FromBottom(box, ink.Extreme(90)) <= 256_fx * height)
        return false;
    if (Pixels(row - frame.top) < height / 3584_fx)
        return false;
    if (Truncated(bar.BandWidth()) > height / 4_px)
        return false;
    const CImageView own = ink.Without(InkOf(left)).Without(InkOf(right));
    if (own.IsEmpty())
        return false;
    if (const auto ownTop = Between(own.Extreme(-140), own.Extreme(-40))) {
        if (ownTop.ConcavityDepth(90, Bend::Left) / Height(box) > 76_fx)
            return false;
    }

    const CContourPixel barLeft = ink.Extreme(180);
    const CContourPixel stemLeft = InkOf(left).Extreme(180);
    if (DeltaX(stemLeft, barLeft) >= 2_px)
        return false;
    const CContourPixel barRight = ink.Extreme(0);
    const CContourPixel stemRight = InkOf(right).Extreme(0);
    if (DeltaX(barRight, stemRight) >= 2_px)
        return false;
    if (DeltaX(stemLeft, barLeft) > 0_px && DeltaX(barRight, stemRight) > 0_px)
        return false;
    const CFixedNumber rightMargin = FromRight(frame, barRight);
    const CFixedNumber leftMargin = FromLeft(frame, barLeft);
    if (rightMargin >= 3 * leftMargin && rightMargin > 1_px && leftMargin > 1_px)
        return false;

    const CContourPixel upperRight = ink.Extreme(-30);
    const CContourPixel upperLeft = ink.Extreme(-150);
    const auto upperSide = Between(upperLeft, upperRight);
    const auto lowerSide = Between(ink.Extreme(30), ink.Extreme(150));
    if (upperSide && lowerSide && !HasFlatSides(upperSide, lowerSide))
        return false;
    if (upperRight.SameContour(upperLeft))
        return true;
    // The bar's ink is in pieces: keep the larger of the two at its upper corners.
    const CConnectedContour rightPiece = ContourOf(upperRight);
    const CConnectedContour leftPiece = ContourOf(upperLeft);
    ink.Image()->KeepInsideContour(rightPiece.ContourArea() > leftPiece.ContourArea() ? rightPiece : leftPiece);
    const CContourPixel topRight = ink.Extreme(-10);
    const CContourPixel topLeft = ink.Extreme(-170);
    const CContourPixel bottomRight = ink.Extreme(10);
    const CContourPixel bottomLeft = ink.Extreme(170);
    const auto top = Between(topLeft, topRight);
    const auto bottom = Between(bottomRight, bottomLeft);
    if (top && bottom)
        return HasFlatSides(top, bottom);
    return true;
}

/// The stems do not overlap, stand about as far from either side about the middle, the left is not much heavier,
/// and they are of like length.
bool AreStemsAPair(const CFirstLevelRun& run, const CImageStick& left, const CImageStick& right) {
    if (left.PairRelation(right) == StickRelation::Overlapping)
        return false;
    const CImageRect box = run.ImageRect();
    const CImageRect middle = box.SubRect(0_fx, 409_fx, 1024_fx, 614_fx);
    const CContourPixel leftEdge = InkOf(left).Extreme(middle, 180);
    const CContourPixel rightEdge = InkOf(right).Extreme(middle, 0);
    if (leftEdge && rightEdge) {
        const CFixedNumber rightGap = FromRight(box, rightEdge);
        const CFixedNumber leftGap = FromLeft(box, leftEdge);
        const CFixedNumber gaps = rightGap / leftGap;
        if ((gaps > 3_px || gaps < 291_fx) && rightGap > 1_px && leftGap > 1_px)
            return false;
        if ((gaps > 5_px || gaps < 204_fx) && (rightGap == 1_px || leftGap == 1_px))
            return false;
    }
    if (3.0 * right.Width() < left.Width())
        return false;
    if (Truncated(std::abs(right.Length() - left.Length())) > 204_fx * Height(box))
        return false;
    return true;
}

/// A flat stroke of a left quarter: low, ending no more than a pixel past the middle.
bool IsLeftSerif(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect frame = run.Frame();
    const CImageView ink = InkOf(stick);
    if (Height(ink.Frame()) > Height(frame) / 3_px)
        return false;
    // Never true: the stick's ink is the corner's, which is cut off at the frame's half width, at most a column
    // right of the middle one.
    if (Pixels(MainPieceOf(stick).Extreme(0).X() - MiddleColumn(run)) > 1_px)
        return false;
    return true;
}

/// A flat stroke of a right quarter: short, low, starting no more than a pixel before the middle.
bool IsRightSerif(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect frame = run.Frame();
    // Never true: a level stick is measured along the ink of its corner, and a right quarter spans at most half the
    // frame's width from its first column to its last.
    if (Truncated(stick.Length()) > Width(frame) / 2_px)
        return false;
    const CImageView ink = InkOf(stick);
    if (Height(ink.Frame()) > Height(frame) / 3_px)
        return false;
    // Never true: the stick's ink is the corner's, which starts at the frame's half width, at most a column left of
    // the middle one.
    if (Pixels(MiddleColumn(run) - MainPieceOf(stick).Extreme(180).X()) > 1_px)
        return false;
    return true;
}

CImageRect HalfOf(CImageRect rect, bool upper) {
    return upper ? rect.TopHalf() : rect.BottomHalf();
}

/// The serif starts no farther right than the stem there, and reaches down to the stem's top at least.
bool IsLeftSerifOfStem(bool upper, const CImageStick& stem, const CImageStick& serif) {
    const CImageView stemInk = InkOf(stem);
    const CImageView serifInk = InkOf(serif);
    const CContourPixel stemLeft = stemInk.Extreme(HalfOf(stemInk.Frame(), upper), 180);
    if (DeltaX(serifInk.Extreme(180), stemLeft) > 0_px)
        return false;
    if (DeltaY(stemInk.Extreme(-90), serifInk.Extreme(90)) > 0_px)
        return false;
    return true;
}

/// The serif ends at most a pixel short of the stem there, reaches down to the stem's top at least, and starts no
/// farther right than the stem.
bool IsRightSerifOfStem(bool upper, const CImageStick& stem, const CImageStick& serif) {
    const CImageView stemInk = InkOf(stem);
    const CImageView serifInk = InkOf(serif);
    const CImageRect half = HalfOf(stemInk.Frame(), upper);
    const CContourPixel stemRight = stemInk.Extreme(half, 0);
    const CContourPixel stemLeft = stemInk.Extreme(half, 180);
    if (DeltaX(stemRight, serifInk.Extreme(0)) > 1_px)
        return false;
    if (DeltaY(stemInk.Extreme(-90), serifInk.Extreme(90)) > 0_px)
        return false;
    if (DeltaX(serifInk.Extreme(180), stemLeft) > 0_px)
        return false;
    return true;
}

/// A quarter of the frame where a serif may be left, and how a stick found there is judged.
struct CQuarter {
    CFixedNumber left, top, right, bottom;
    CCorner corner;
    bool onLeftStem;
    bool upper;
};

constexpr CQuarter Quarters[] = {
    {0_fx, 512_fx, 512_fx, 1024_fx, LowerLeft, true, false},
    {0_fx, 0_fx, 512_fx, 512_fx, UpperLeft, true, true},
    {512_fx, 512_fx, 1024_fx, 1024_fx, LowerRight, false, false},
    {512_fx, 0_fx, 1024_fx, 512_fx, UpperRight, false, true},
};

}  // namespace

// Two stems and a bar, and what may be left of serifs; or a plain outline of four arcs.
CDecision RuleA120(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    if (HasFourArcOutline(run))
        return Approved();

    const CImageStick left = FindLeftStem(run, work);
    if (!IsLeftStem(run, left))
        return DontKnow();
    const CImageStick right = FindRightStem(run, run);
    if (!IsRightStem(run, right))
        return DontKnow();
    if (!AreStemsAPair(run, left, right))
        return DontKnow();
    const CImageStick bar = FindBar(run, run);
    if (!IsBar(run, bar, left, right))
        return DontKnow();
    if (left.PairRelation(bar) != StickRelation::SecondOnly || right.PairRelation(bar) != StickRelation::SecondOnly)
        return DontKnow();

    // Neither stem alone, nor the two together, may leave little: there must be a bar between them.
    work = work.Without(InkOf(right));
    if (IsRestNegligible(run, work))
        return DontKnow();
    work = work.Without(InkOf(left));
    if (IsRestNegligible(run, work))
        return DontKnow();
    work = work.Without(InkOf(bar));
    if (IsRestSplit(run, work))
        return DontKnow();
    if (IsRestNegligible(run, work))
        return Approved();

    for (const CQuarter& quarter : Quarters) {
        const CImageView corner =
            run.CroppedTo(RectBetween(run.Frame().PointAtFraction(quarter.left, quarter.top),
                                      run.Frame().PointAtFraction(quarter.right, quarter.bottom)));
        const CImageStick serif = FindCornerStick(corner, quarter.corner);
        if (quarter.onLeftStem ? !IsLeftSerif(run, serif) || !IsLeftSerifOfStem(quarter.upper, left, serif)
                               : !IsRightSerif(run, serif) || !IsRightSerifOfStem(quarter.upper, right, serif))
            continue;
        work = work.Without(InkOf(serif));
        if (IsRestNegligible(run, work))
            return Approved();
    }
    return DontKnow();
}

}  // namespace Draveth::Rules
