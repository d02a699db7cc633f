// Two upright strokes joined by an arc at the bottom. After the outline, a character in two pieces with a narrow gap
// is joined across it in a copy; the left stroke, the right stroke and the arc are taken away in turn, and when that
// leaves little the shape is approved. Otherwise a short bar at the top of each stroke may take up what is left, but
// only the two together.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The character is tall on its line, ends near the base line and rises well above it, is neither narrow nor wide,
/// has at most one hole, leaves the lower corners of the frame white and comes close to its upper corners, is not
/// hollowed low on the sides or at the bottom right, and its top-left corner is neither sharp nor blunt. Such a
/// corner marks the image for a closer look.
bool CheckOutline(CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (image.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (Abs(Pixels(run.BaseRow() - box.bottom) / height) > 256_fx)
        return false;
    if (run.Ascent() / run.LetterHeight() < 665_fx)
        return false;
    const CFixedNumber widthShare = width / (height + width);
    if (widthShare < 245_fx || widthShare > 583_fx)
        return false;
    if (image.OuterContours().LargestContour().HoleCount(2_px) > 1)
        return false;
    const CImageRect frame = run.Frame();
    if (run.IsBlackAt(frame.BottomLeft()) || run.IsBlackAt(frame.BottomRight()))
        return false;

    const CContourPixel lowLeft = run.HitFromLeft(716_fx);
    const CContourPixel lowRight = run.HitFromRight(716_fx);
    const CContourPixel bottom = run.HitFromBottom(337_fx);
    // Never false for the second: both rays cross one row, so where one meets ink so does the other.
    if (lowLeft && lowRight && Distance(lowLeft, lowRight) > 512_fx * width) {
        if (const auto underside = Between(lowRight, lowLeft)) {
            if (underside.ConcavityDepth(0, Bend::Right) / height > 46_fx)
                return false;
            if (underside.ConcavityDepth(180, Bend::Right) / height > 76_fx)
                return false;
        }
    }
    if (bottom && lowRight) {
        if (const auto lowerRight = Between(lowRight, bottom)) {
            if (lowerRight.ConcavityDepth(90, Bend::Right) / height > 92_fx)
                return false;
            if (lowerRight.ExtremePixel(15).Point() == lowerRight.ExtremePixel(75).Point())
                return false;
        }
    }

    const CMultipleContourParts outlines = image.OuterContours();
    const CImageRect imageFrame = image.Frame();
    const CFixedNumber frameWidth = Width(imageFrame);
    if (Distance(outlines.NearestPixel(imageFrame.BottomRight()), imageFrame.BottomRight()) / frameWidth < 92_fx)
        return false;
    if (Distance(outlines.NearestPixel(imageFrame.BottomLeft()), imageFrame.BottomLeft()) / frameWidth < 89_fx)
        return false;
    if (Distance(outlines.NearestPixel(imageFrame.TopRight()), imageFrame.TopRight()) / frameWidth > 153_fx)
        return false;
    const CContourPixel nearTopLeft = outlines.NearestPixel(box.TopLeft());
    if (Distance(nearTopLeft, box.TopLeft()) / height > 184_fx)
        return false;

    const CContourPixel onLeft = outlines.NearestPixel(box.LeftSide().PointAt(409_fx));
    const CContourPixel onTop = outlines.NearestPixel(box.TopSide().PointAt(389_fx));
    const CImageSegment alongLeft = Segment(onLeft, nearTopLeft);
    const CImageSegment alongTop = Segment(onTop, nearTopLeft);
    if (alongLeft.LengthFixed() <= 3_px)
        return true;
    if (alongTop.LengthFixed() <= 204_fx * width)
        return true;
    const int corner = NormalizeAngle(alongLeft.Direction() - alongTop.Direction());
    const CFixedNumber cornerShare = Pixels(corner) / 180_px;
    if (153_fx <= cornerShare && cornerShare <= 593_fx)
        return true;
    run.MarkSelected();
    return false;
}

/// Nothing is left, or what the strokes took reaches the top of the frame and what is left is a few pixels, or a
/// little ink, in pieces that are small against the character or the pen.
bool IsRemainderNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageView taken = run.Without(rest);
    const CImageRect frame = run.Frame();
    if (Pixels(taken.Frame().top - frame.top) / Height(frame) >= 102_fx)
        return false;
    const int restInk = rest.BlackPixelCount(frame);
    const int ink = run.BlackPixelCount(frame);
    Check(ink != 0);
    if (restInk * 1024 / ink > 51 && restInk > 5)
        return false;
    const CFixedNumber largestWidth = ContourWidth(rest.OuterContours().LargestContour());
    const CFixedNumber widthInPens = largestWidth / run.PenWidth();
    if (largestWidth / Width(frame) > 151_fx)
        return false;
    const CFixedNumber largestHeight = ContourHeight(rest.OuterContours().LargestContour());
    const CFixedNumber heightShare = largestHeight / Height(frame);
    if (heightShare < 215_fx && widthInPens < 184_fx)
        return true;
    return rest.Image()->HasNoLargeContour(frame);
}

/// An upright stick, as wide as the pen of the left half, from the outline pixel nearest the middle of the frame's
/// left side.
CImageStick FindLeftStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CFixedNumber pen = run.PenWidthInRect(run.LeftHalf());
    const CImagePoint side = image.Frame().LeftSide().InterpolatePoint(512_fx);
    const CImagePoint seed = CPlace(image.OuterContours().NearestPixel(side));
    return FindStick(image, {.direction = 90, .startPoint = seed, .side = false, .width = FixedToDouble(pen)});
}

/// An upright stick from the outline pixel nearest the middle of the frame's right side, unless the upper right
/// quarter is blank, the right edge in the middle is not upright, or the top right ends in a broad shoulder.
CImageStick FindRightStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CImageView upperRight = run.CroppedTo(run.Frame().SubRect(512_fx, 0_fx, 1024_fx, 512_fx));
    // Never true: ink came within 0.15 widths of the top right corner, the width under 1.4 heights (checked first).
    if (upperRight.IsEmpty())
        return {};
    const CImageRect middleRight = run.ImageRect().SubRect(512_fx, 276_fx, 1024_fx, 716_fx);
    if (const auto edge = Between(image.Extreme(middleRight, -85), image.Extreme(middleRight, 85))) {
        const int direction = edge.Direction();
        // Never true: a stretch of two pixels or more always has a direction.
        if (direction == UndefinedDirection)
            return {};
        if (NormalizeAngle360(direction - 80) > 19)
            return {};
    }
    CFixedNumber pen = run.PenWidthInRect(middleRight);
    if (pen <= 1536_fx)
        pen = 1_px;
    const CContourPixel top = upperRight.Extreme(-85);
    const CContourPixel shoulder = upperRight.Extreme(-10);
    // Never false: the quarter holds ink (checked above), so both its extremes are defined.
    if (top && shoulder) {
        const CFixedNumber drop = DeltaY(shoulder, top) / run.RasterHeight();
        const CFixedNumber reach = DeltaX(shoulder, top) / run.Width();
        if (drop > 153_fx && reach > 97_fx)
            return {};
    }
    const CImagePoint side = image.Frame().RightSide().InterpolatePoint(512_fx);
    const CImagePoint seed = CPlace(image.OuterContours().NearestPixel(side));
    return FindStick(image, {.direction = 90, .startPoint = seed, .side = false, .width = FixedToDouble(pen)});
}

/// The arc fitted to the inner edge between the strokes low down, with the outer edge below as its other side; none
/// when the strokes are not joined there, the inner edge rises high, or the outer one is notched.
CImageArc FindBottomArc(const CFirstLevelRun& run, const CImageView& image) {
    const CImageLine fromLeft = run.RayFromLeft(665_fx);
    const CImageLine fromRight = run.RayFromRight(665_fx);
    const CContourPixel leftInner = image.Exit(fromLeft);
    const CContourPixel rightInner = image.Exit(fromRight);
    if (!leftInner || !rightInner || !rightInner.SameContour(leftInner))
        return {};
    if (CPlace(leftInner).X() - CPlace(rightInner).X() >= 0)
        return {};
    const auto inner = Between(leftInner, rightInner);
    // Never true: the two lie on one contour in different columns (checked above), so the stretch between is defined.
    if (!inner)
        return {};
    const CImageRect box = run.ImageRect();
    const CPlace innerTop = inner.ExtremePixel(-90);
    if (FromBottom(box, innerTop) / Height(box) > 460_fx)
        return {};
    const auto outer = Between(image.Hit(fromRight), image.Hit(fromLeft));
    // Never true: the exits share a contour, so both rays met one piece, whose outline holds both hits, columns apart.
    if (!outer)
        return {};
    if (outer.ConcavityDepth(-90, Bend::Left) / Height(box) >= 49_fx)
        return {};
    CMultipleContourParts otherSide = image.OuterContours();
    otherSide.RemoveAll(image.OuterContours());
    otherSide.MergePart(outer);
    return CImageArc::FromPartWithHint(image.Image(), inner, otherSide);
}

/// Where a bar at a top corner is sought: from which corner, which way the stick runs, and whether the seed lies
/// beside the bar or at its end.
struct CCornerBar {
    bool isRight;
    int direction;
    bool side;
    bool end;
};

constexpr CCornerBar TopRightBar = {true, 180, true, false};
constexpr CCornerBar TopLeftBar = {false, 0, false, true};

/// A level stick from the outline pixel nearest a top corner of the frame, or from the pixel under it when that is
/// ink.
CImageStick FindCornerBar(const CFirstLevelRun& run, const CImageView& image, const CCornerBar& bar) {
    if (image.IsEmpty())
        return {};
    const CImageRect frame = image.Frame();
    const CContourPixel corner = image.OuterContours().NearestPixel(bar.isRight ? frame.TopRight() : frame.TopLeft());
    // Never true: the image holds ink (checked above), so its outline has a nearest pixel.
    if (!corner)
        return {};
    const CImagePoint below = CImagePoint::Make(corner.X() - (bar.isRight ? 1 : 0), corner.Y() + 1);
    const CImagePoint seed = run.IsBlackAt(below) ? below : corner.Point();
    return FindStick(image, {.direction = bar.direction, .startPoint = seed, .side = bar.side, .end = bar.end});
}

CImageStick FindTopRightBar(const CFirstLevelRun& run, const CImageView& image) {
    return FindCornerBar(run, image, TopRightBar);
}

CImageStick FindTopLeftBar(const CFirstLevelRun& run, const CImageView& image) {
    return FindCornerBar(run, image, TopLeftBar);
}

/// How a stroke's pieces must lie: its top and its bottom on pieces at most so far apart, in heights.
CFixedNumber PiecesApart(const CFirstLevelRun& run, const CImageView& ink) {
    const CConnectedContour topPiece = ContourOf(ink.Extreme(-90));
    const CConnectedContour bottomPiece = ContourOf(ink.Extreme(90));
    return topPiece.DistanceToWholeContour(bottomPiece).LengthFixed() / run.Height();
}

/// The left stroke is tall against the frame and, in pieces, its top and bottom pieces touch. Nothing is asked of
/// where it stands across the character.
bool CheckLeftStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.RasterHeight() < 716_fx * Height(run.Frame()))
        return false;
    if (ink.CountContours(1_px) >= 2 && PiecesApart(run, ink) > 0_fx)
        return false;
    return true;
}

/// The right stroke is tall against the frame, in pieces its top and bottom pieces lie close, and it stands in the
/// right half.
bool CheckRightStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    if (ink.RasterHeight() / Height(run.Frame()) < 665_fx)
        return false;
    if (ink.CountContours(1_px) >= 2 && PiecesApart(run, ink) > 102_fx)
        return false;
    const CImageRect box = run.ImageRect();
    if (FromRight(box, ink.Extreme(180)) / Width(box) > 512_fx)
        return false;
    return true;
}

/// The arc starts near the left, is wide, and reaches the bottom.
bool CheckBottomArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CImageView ink = InkOf(arc);
    const CImageRect box = run.ImageRect();
    if (FromLeft(box, ink.Extreme(180)) / Width(box) > 327_fx)
        return false;
    if (ink.RasterWidth() / Width(box) < 409_fx)
        return false;
    if (FromBottom(box, ink.Extreme(90)) / Height(box) > 107_fx)
        return false;
    return true;
}

/// The bar reaches the side of the box in `direction`, right (0) or left (180), and lies at the top.
bool IsTopBarAtSide(const CFirstLevelRun& run, const CImageStick& stick, int direction) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CContourPixel end = ink.Extreme(direction);
    if ((direction == 0 ? FromRight(box, end) : FromLeft(box, end)) > 3_px)
        return false;
    if (FromTop(box, ink.Extreme(-90)) / Height(box) > 143_fx)
        return false;
    return true;
}

/// The bar ends at the right side and lies at the top.
bool CheckTopRightBar(const CFirstLevelRun& run, const CImageStick& stick) {
    return IsTopBarAtSide(run, stick, 0);
}

/// The bar starts at the left side, lies at the top and is longer than the pen is wide.
bool CheckTopLeftBar(const CFirstLevelRun& run, const CImageStick& stick) {
    return IsTopBarAtSide(run, stick, 180) && Width(InkOf(stick).Frame()) > run.PenWidth();
}

/// In the middle rows the margin right of the right stroke is between a fifth and three times that left of the left
/// stroke.
bool CheckStrokeMargins(const CFirstLevelRun& run, const CImageStick& left, const CImageStick& right) {
    const CImageRect box = run.ImageRect();
    const CImageRect middle = box.SubRect(0_fx, 409_fx, 1024_fx, 665_fx);
    const CPlace rightEdge = InkOf(right).Extreme(middle, 0);
    const CPlace leftEdge = InkOf(left).Extreme(middle, 180);
    const CFixedNumber margins = FromRight(box, rightEdge) / FromLeft(box, leftEdge);
    return 205_fx <= margins && margins <= 3072_fx;
}

/// The part of a stroke that a ray crosses: the bays of its two sides, each a pixel deeper, against each other.
/// Without such a part there is nothing to say.
std::optional<CFixedNumber> BayBalance(const CContourPixel& first, const CContourPixel& last) {
    if (!first || !last)
        return std::nullopt;
    const auto stroke = Between(first, last);
    if (!stroke)
        return std::nullopt;
    const CFixedNumber leftBay = stroke.ConcavityDepth(180, Bend::Right) + 1_px;
    const CFixedNumber rightBay = stroke.ConcavityDepth(0, Bend::Right) + 1_px;
    return leftBay / rightBay;
}

/// The bar starts at or left of the stroke, and the stroke under it is not hollowed much more on one side.
bool CheckLeftBarJoin(const CFirstLevelRun& run, const CImageStick& stroke, const CImageStick& bar) {
    const CImageRect top = run.ImageRect().SubRect(0_fx, 0_fx, 1024_fx, 409_fx);
    const CPlace strokeLeft = InkOf(stroke).Extreme(top, 180);
    const CPlace barLeft = InkOf(bar).Extreme(top, 180);
    if (DeltaX(barLeft, strokeLeft) > 0_px)
        return false;
    const CImageLine ray = run.RayFromLeft(409_fx);
    const auto bays = BayBalance(run.Hit(ray), run.Exit(ray));
    if (!bays)
        return true;
    return 450_fx <= *bays && *bays <= 4096_fx;
}

/// The stroke reaches up to the bar, and in the middle it is not hollowed much more on one side.
bool CheckRightBarJoin(const CFirstLevelRun& run, const CImageStick& stroke, const CImageStick& bar) {
    const CPlace strokeTop = InkOf(stroke).Extreme(-90);
    const CPlace barBottom = InkOf(bar).Extreme(90);
    if (DeltaY(strokeTop, barBottom) > 0_px)
        return false;
    const CImageLine ray = run.RayFromRight(512_fx);
    const CContourPixel entry = run.Hit(ray);
    const CContourPixel exit = run.Exit(ray);
    const auto bays = BayBalance(exit, entry);
    if (!bays)
        return true;
    return 450_fx <= *bays && *bays < 3072_fx;
}

}  // namespace

// Two strokes and an arc, and what may be left of two bars at their tops.
CDecision RuleA237(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!CheckOutline(run, work))
        return DontKnow();
    if (run.CountContours(3_px) == 2) {
        const CConnectedContour rightPiece = work.OuterContours().RightmostContour();
        const CConnectedContour leftPiece = work.OuterContours().LeftmostContour();
        const CImageSegment gap = rightPiece.DistanceToWholeContour(leftPiece);
        if (gap.LengthFixed() != 0_fx && gap.LengthFixed() < 204_fx * run.Width())
            work.Image()->DrawSegment(gap, 1_px);
    }
    const CImageStick left = FindLeftStroke(run, work);
    if (!CheckLeftStroke(run, left))
        return DontKnow();
    const CImageStick right = FindRightStroke(run, work);
    if (!CheckRightStroke(run, right))
        return DontKnow();
    if (!CheckStrokeMargins(run, left, right))
        return DontKnow();
    const CImageArc arc = FindBottomArc(run, work);
    if (!CheckBottomArc(run, arc))
        return DontKnow();
    work = work.Without(InkOf(left));
    work = work.Without(InkOf(right));
    work = work.Without(InkOf(arc));
    if (IsRemainderNegligible(run, work))
        return Approved();

    const CImageView upperLeft = run.CroppedTo(run.Frame().SubRect(0_fx, 0_fx, 512_fx, 512_fx));
    const CImageStick leftBar = FindTopLeftBar(run, upperLeft);
    const bool isLeftBarTaken = CheckTopLeftBar(run, leftBar) && CheckLeftBarJoin(run, left, leftBar);
    if (isLeftBarTaken)
        work = work.Without(InkOf(leftBar));
    const CImageView upperRight = run.CroppedTo(run.Frame().SubRect(512_fx, 0_fx, 1024_fx, 512_fx));
    const CImageStick rightBar = FindTopRightBar(run, upperRight);
    const bool isRightBarTaken = CheckTopRightBar(run, rightBar) && CheckRightBarJoin(run, right, rightBar);
    if (isRightBarTaken)
        work = work.Without(InkOf(rightBar));
    if (isLeftBarTaken && isRightBarTaken && IsRemainderNegligible(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
