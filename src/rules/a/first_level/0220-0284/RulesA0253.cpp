// Two slanted strokes that meet at the bottom: the right one rising to the right, the left one falling to the right.
// After the outline, they are taken away from a copy of the character in turn; when the right stroke alone leaves
// little the shape is something else, and when both do it is approved. Otherwise a short stick in the upper left and
// one in the upper right may take up what is left.

#include "rules/a/first_level/0220-0284/Residue.h"

namespace Draveth::Rules {

namespace {

/// The character is neither narrow nor wide, rises well above the base line and ends near it, its two upper halves
/// reach alike high, a single piece has a deep notch between its upper corners, the lower right is not far in, the
/// sides are not hollowed, the bay between the strokes lies low, and low down the strokes stand neither too close
/// nor too far apart, and farther apart than the lower extremes.
bool TestOutline(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber widthShare = width / (width + height);
    if (widthShare < 286_fx || widthShare > 593_fx)
        return false;
    if (run.Ascent() / run.LetterHeight() < 665_fx)
        return false;
    if (Abs(Pixels(run.BaseRow() - box.bottom) / height) > 227_fx)
        return false;
    const CPlace leftTop = image.Extreme(box.LeftHalf(), -90);
    const CPlace rightTop = image.Extreme(box.RightHalf(), -90);
    if (Pixels(Abs(rightTop.Y() - leftTop.Y())) / image.RasterHeight() > 153_fx)
        return false;

    if (run.CountContours(0_fx) == 1 && ContourOf(run.Extreme(90)).HoleCount(1_px) == 0) {
        const CContourPixel upperLeft = run.Extreme(-140);
        const CContourPixel upperRight = run.Extreme(-40);
        if (upperLeft.Point() == upperRight.Point())
            return false;
        const auto top = Between(upperLeft, upperRight);
        // Never false, `top`: the ink is one outer contour, which holds the extremes of all the ink (the paper beyond
        // them is the outside), and they lie at two points (tested above).
        if (top && top.ConcavityDepth(90, Bend::Left) / height < 307_fx)
            return false;
    }

    const CContourPixel rightHigh = run.HitFromRight(317_fx);
    const CContourPixel rightInner = run.ExitFromRight(256_fx);
    const CContourPixel leftHigh = run.HitFromLeft(317_fx);
    const CContourPixel leftInner = run.ExitFromLeft(256_fx);
    const CContourPixel lowerLeft = run.Extreme(100);
    const CContourPixel lowerRight = run.Extreme(70);
    if (FromRight(box, lowerRight) / width > 614_fx)
        return false;
    const auto leftEdge = Between(lowerLeft, leftHigh);
    const auto rightEdge = Between(rightHigh, lowerRight);
    const auto between = Between(leftInner, rightInner);

    if (leftEdge && rightEdge && between) {
        const CImagePoint middle = run.Center();
        const CContourPixel bay = between.ConcavityPixel(90, Bend::Left);
        if (bay && leftEdge.HullDeviation(Bend::Right) >= 1_px && rightEdge.HullDeviation(Bend::Right) >= 1_px) {
            if (middle.Y() - CPlace(bay).Y() > -2)
                return false;
        }
        if (rightEdge.ConcavityDepth(180, Bend::Left) / width > 143_fx)
            return false;
        const CFixedNumber leftBay = leftEdge.ConcavityDepth(0, Bend::Left);
        if (leftBay / width > 143_fx)
            return false;
        const CContourPixel leftBayBottom = leftEdge.ConcavityPixel(0, Bend::Left);
        if (leftBayBottom && leftBay > 1_px) {
            if (CPlace(leftBayBottom).Y() - middle.Y() > 1)
                return false;
        }
        if (leftEdge.HullDeviation(Bend::Right) / width > 215_fx)
            return false;
    }

    const CContourPixel rightLow = run.HitFromRight(716_fx);
    const CContourPixel leftLow = run.HitFromLeft(716_fx);
    if (const auto low = Between(rightLow, leftLow)) {
        if (low.ConcavityDepth(180, Bend::Right) / width > 102_fx)
            return false;
    }
    // Never true for the second: both rays cross one row, so where one meets ink so does the other.
    if (!rightLow || !leftLow)
        return true;
    const CFixedNumber lowSpan = DeltaX(rightLow, leftLow) / width;
    if (lowSpan < 102_fx || lowSpan > 593_fx)
        return false;
    return CPlace(rightLow).X() - CPlace(leftLow).X() > CPlace(lowerRight).X() - CPlace(lowerLeft).X();
}

/// How little the strokes may leave.
constexpr CSmallResidue Negligible = {92, 209_fx, 235_fx};

/// A stick along the right edge, seeded where a ray from the right meets the ink half way down, when the edge
/// between two rays rises to the right.
CImageStick FindRightStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel upper = image.Hit(run.RayFromRight(327_fx));
    const CContourPixel lower = run.Hit(run.RayFromRight(839_fx));
    const auto edge = SlantBetween(lower, upper, -86, 46);
    if (!edge)
        return {};
    const CImageLine ray = run.RayFromRight(512_fx);
    CContourPixel seed = image.Hit(ray);
    if (!seed)
        seed = image.OuterContours().NearestPixel(ray.origin);
    return FindStick(image, {.direction = edge->direction, .dif = 2, .startPoint = CPlace(seed)});
}

/// A stick along the left edge, seeded where a ray from the left meets the ink half way down, when that lies in the
/// left half and the edge between two rays falls to the right.
CImageStick FindLeftStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel upper = image.Hit(run.RayFromLeft(225_fx));
    const CContourPixel lower = run.Hit(run.RayFromLeft(819_fx));
    // Never true for the last test: the two rays cross rows more than a pixel apart, so their hits differ.
    if (!upper || !lower || upper.Point() == lower.Point())
        return {};
    const CImageLine edge = CImageLine::FromPoints(upper.Point(), lower.Point());
    const CImageLine ray = run.RayFromLeft(512_fx);
    CContourPixel seed = run.Hit(ray);
    if (!seed)
        seed = image.OuterContours().NearestPixel(ray.origin);
    const CPlace start = seed;
    if (FromLeft(run.ImageRect(), start) / run.Width() > 512_fx)
        return {};
    // Never true: the two points differ (checked above), and the way between two points has a direction.
    if (edge.direction == UndefinedDirection)
        return {};
    if (NormalizeAngle360(edge.direction - 30) > 56)
        return {};
    return FindStick(image, {.direction = edge.direction, .dif = 2, .startPoint = start});
}

/// A level stick from the outline pixel nearest the frame's top-left corner, which is one of its ends.
CImageStick FindUpperLeftStick(const CImageView& image) {
    const CContourPixel corner = image.OuterContours().NearestPixel(image.Frame().TopLeft());
    // Never true: the quarter holds ink (the caller checks), so its outline has a nearest pixel.
    if (!corner)
        return {};
    return FindStick(image, {.direction = 0, .startPoint = corner.Point(), .side = false, .end = true});
}

/// A level stick from the outline pixel nearest the frame's top-right corner, or from the pixel under it when that
/// is ink.
CImageStick FindUpperRightStick(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel corner = image.OuterContours().NearestPixel(image.Frame().TopRight());
    // Never true: the quarter holds ink (the caller checks), so its outline has a nearest pixel.
    if (!corner)
        return {};
    const CImagePoint below = CImagePoint::Make(corner.X(), corner.Y() + 1);
    const CImagePoint seed = run.IsBlackAt(below) ? below : corner.Point();
    return FindStick(image, {.direction = 0, .startPoint = seed, .side = false, .end = true});
}

/// The stroke's leftmost point lies neither at the left nor at the far right.
bool TestRightStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber leftEnd = FromLeft(box, InkOf(stick).Extreme(180)) / Width(box);
    return 163_fx <= leftEnd && leftEnd <= 716_fx;
}

/// The stroke reaches the top and the bottom, is of middling width and ends well left of the right side.
bool TestLeftStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (FromTop(box, ink.Extreme(-90)) / height > 174_fx)
        return false;
    if (FromBottom(box, ink.Extreme(90)) / height > 204_fx)
        return false;
    const CFixedNumber span = Width(ink.Frame()) / width;
    if (span < 291_fx || span > 757_fx)
        return false;
    const CFixedNumber rightMargin = FromRight(box, ink.Extreme(0)) / width;
    if (rightMargin < 163_fx || rightMargin > 614_fx)
        return false;
    return true;
}

/// A low stick high up at the left side.
bool TestUpperLeftStick(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (Height(ink.Frame()) / height > 317_fx)
        return false;
    if (FromTop(box, ink.Extreme(90)) / height > 409_fx)
        return false;
    if (FromLeft(box, ink.Extreme(180)) / width > 153_fx)
        return false;
    if (FromTop(box, ink.Extreme(-90)) / height > 153_fx)
        return false;
    return true;
}

/// A low stick high up at the right side.
bool TestUpperRightStick(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    if (Height(ink.Frame()) / height > 317_fx)
        return false;
    if (FromTop(box, ink.Extreme(90)) / height > 389_fx)
        return false;
    if (FromRight(box, ink.Extreme(0)) / Width(box) > 153_fx)
        return false;
    return true;
}

}  // namespace

// A right and a left stroke, and what may be left of two short sticks at the top.
CDecision RuleA253(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!TestOutline(run, work))
        return DontKnow();
    const CImageStick right = FindRightStroke(run, work);
    if (!TestRightStroke(run, right))
        return DontKnow();
    // One stroke alone is some other shape.
    work = work.Without(InkOf(right));
    if (IsResidueSmall(run, work, Negligible))
        return DontKnow();
    const CImageStick left = FindLeftStroke(run, run);
    if (!TestLeftStroke(run, left))
        return DontKnow();
    work = work.Without(InkOf(left));
    if (IsResidueSmall(run, work, Negligible))
        return Approved();

    const CImageView upperLeftQuarter = run.CroppedTo(run.Frame().SubRect(0_fx, 0_fx, 512_fx, 512_fx));
    if (!upperLeftQuarter.IsEmpty()) {
        const CImageStick upperLeft = FindUpperLeftStick(upperLeftQuarter);
        if (TestUpperLeftStick(run, upperLeft)) {
            work = work.Without(InkOf(upperLeft));
            if (IsResidueSmall(run, work, Negligible))
                return Approved();
        }
    }
    const CImageView upperRightQuarter = run.CroppedTo(run.Frame().SubRect(512_fx, 0_fx, 1024_fx, 512_fx));
    // Never true: the outline's test found ink of the right half within 0.15 of the height of the top: in this quarter.
    if (upperRightQuarter.IsEmpty())
        return DontKnow();
    const CImageStick upperRight = FindUpperRightStick(run, upperRightQuarter);
    if (!TestUpperRightStick(run, upperRight))
        return DontKnow();
    work = work.Without(InkOf(upperRight));
    if (!RightEndsInOrder(right, upperRight))
        return DontKnow();
    if (IsResidueSmall(run, work, Negligible))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
