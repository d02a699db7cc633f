// Two arcs: one from the upper right extreme down to the lower right one, and a second round the lower left of what
// the first left. The whole shape is tested first: its place on the line, its proportions, a hole, its corners and the
// bays of every side. Each arc's ink is taken away in turn; when the two leave nothing of size, the shape is approved.

#include "rules/a/first_level/0314-0335/StandsOnLine.h"
#include "rules/a/first_level/0359-0422/ArcStrokes.h"

namespace Draveth::Rules {

namespace {

/// The stretch lengthened at both ends by the pen width over 2.2, in whole contour steps.
CSingleContourPart Lengthened(const CFirstLevelRun& run, const CSingleContourPart& stretch) {
    const int steps = FixedRound(run.PenWidth() / 2252_fx);
    return Between(stretch.FirstPixel().Prev(steps), stretch.LastPixel().Next(steps));
}

/// The angle between the rays from two pixels to a third, in half turns; undefined when either ray is empty.
std::optional<CFixedNumber> CornerAngle(CPlace first, CPlace second, CPlace corner) {
    const CImageSegment fromFirst = Segment(first, corner);
    const CImageSegment fromSecond = Segment(second, corner);
    if (!(fromFirst.LengthFixed() > 0_fx && fromSecond.LengthFixed() > 0_fx))
        return std::nullopt;
    return Pixels(NormalizeAngle(fromFirst.Direction() - fromSecond.Direction())) / 180_px;
}

/// The extremes of a corner region in two directions, the stretch of outline between them, and the outline's pixel
/// nearest to the box's corner with its distance from it and the angle the extremes make there.
struct CCornerMeasures {
    CContourPixel lower;
    CSingleContourPart outline;
    CContourPixel nearest;
    CFixedNumber gap;
    std::optional<CFixedNumber> angle;
};

/// The directions of the lower and the upper extreme of a corner region.
struct CCornerExtremes {
    int lower;
    int upper;
};

/// The measures of the corner at `cornerPoint`, from the extremes of `region`. None when the extremes were not both
/// found at different places or no stretch joins them.
std::optional<CCornerMeasures> MeasureCorner(const CFirstLevelRun& run, const CImageView& work,
                                             const CImageRect& region, CCornerExtremes extremes,
                                             const CImagePoint& cornerPoint) {
    const CContourPixel lower = run.Extreme(region, extremes.lower);
    const CContourPixel upper = run.Extreme(region, extremes.upper);
    // Never false for the second: where the first is found the region holds ink, so it has the other extreme too.
    if (!(lower && upper && CPlace(lower) != CPlace(upper)))
        return std::nullopt;
    const auto outline = Between(lower, upper);
    if (!outline)
        return std::nullopt;
    const CContourPixel nearest = work.OuterContours().NearestPixel(cornerPoint);
    const CFixedNumber gap = Distance(nearest, cornerPoint);
    return CCornerMeasures{lower, outline, nearest, gap, CornerAngle(lower, upper, nearest)};
}

/// A single hole reaches near the bottom and the top, its side from the lowest to the highest pixel is not both far
/// from its hull and widely open to the left, and its outline from the rightmost to the leftmost pixel has at most one
/// notch from above. Several such notches mark the image for a closer look. Undefined when the shape goes on to be
/// tested as if it had no hole.
std::optional<bool> TestHole(CFirstLevelRun& run, const CConnectedContour& outline) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    const CConnectedContour hole = outline.LargestChildContourInRect(box);
    // Never true: the one hole counted (over 2 pixels) has a longer diagonal than any smaller one, and the ink round
    // it lies inside the box, so it is found.
    if (!hole)
        return std::nullopt;
    const CContourPixel lowest = hole.ExtremePixel(89);
    if (FromBottom(box, lowest) / height > 389_fx)
        return false;
    const CContourPixel highest = hole.ExtremePixel(-89);
    if (FromTop(box, highest) / height > 409_fx)
        return false;
    // Never false: the lowest pixel is in the lower 0.39 of the height, the highest in the upper 0.41: they differ.
    if (const auto rightSide = Between(lowest, highest)) {
        const CFixedNumber deviation = rightSide.HullDeviation(Bend::Left, NoThreshold) / Width(box);
        const CFixedNumber bay = rightSide.ConcavityDepth(180, Bend::Right);
        if (bay != 0_fx) {
            const CFixedNumber opening = Pixels(rightSide.ConcavityOpening(180, Bend::Right));
            const CFixedNumber openingToDepth = opening / bay;
            if (deviation > 87_fx && openingToDepth >= 1024_fx)
                return false;
        }
    }
    const auto top = Between(hole.ExtremePixel(0), hole.ExtremePixel(180));
    if (!top)
        return std::nullopt;
    if (top.ConcavityCount(-90, 2_px, Bend::Left) <= 1)
        return std::nullopt;
    run.MarkSelected();
    return false;
}

/// The upper left corner is rounded: its two extremes meet towards the corner at a middling angle, from a fitting
/// direction, not too close to it, and the outline between them is not hollowed.
bool IsUpperLeftCornerRound(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const auto corner = MeasureCorner(run, work, run.Region(0_fx, 0_fx, 409_fx, 460_fx), {100, -70}, box.TopLeft());
    if (!corner)
        return true;
    if (const auto angle = corner->angle) {
        if (NormalizeAngle360(Segment(corner->lower, corner->nearest).Direction() + 170) <= 74)
            return false;
        if (*angle <= 512_fx)
            return false;
        if (*angle > 983_fx)
            return false;
        if (corner->gap < 2969_fx)
            return false;
    }
    return !(corner->outline.ConcavityDepth(180, Bend::Right) / Width(box) > 87_fx);
}

/// The lower left corner has ink near the left side and is rounded; its angle is kept for the lower right corner, or
/// 0 where it was not measured. Undefined when the shape fails.
std::optional<CFixedNumber> LowerLeftCorner(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CImageRect corner = run.Region(0_fx, 614_fx, 409_fx, 1024_fx);
    const CContourPixel leftmost = run.Extreme(corner, 180);
    if (!leftmost)
        return std::nullopt;
    if (FromLeft(box, leftmost) / width > 174_fx)
        return std::nullopt;
    CFixedNumber cornerAngle = 0_fx;
    const auto measures = MeasureCorner(run, work, corner, {60, -160}, box.BottomLeft());
    if (!measures)
        return cornerAngle;
    if (const auto angle = measures->angle) {
        if (*angle <= 512_fx)
            return std::nullopt;
        if (*angle > 972_fx)
            return std::nullopt;
        if (measures->gap < 2314_fx)
            return std::nullopt;
        cornerAngle = *angle;
    }
    if (measures->outline.ConcavityDepth(0, Bend::Left) / width > 81_fx) {
        if (BoxHeight(measures->outline) / Height(box) < 512_fx)
            return std::nullopt;
    }
    return cornerAngle;
}

/// The lower right corner is met near the right side, at an angle sharper than the lower left one's, and the outline
/// there is hollowed neither from the left nor towards the corner.
bool IsLowerRightCornerFitting(const CFirstLevelRun& run, const CImageView& work, CFixedNumber lowerLeftAngle) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CContourPixel side = run.Hit(box.RightSide().PointAt(614_fx), 180);
    const CContourPixel lower = run.Extreme(run.Region(491_fx, 614_fx, 1024_fx, 1024_fx), 135);
    if (!(side && lower && CPlace(side) != CPlace(lower)))
        return true;
    if (FromRight(box, side) / width > 409_fx)
        return false;
    const auto outline = Between(side, lower);
    if (!outline)
        return true;
    const CContourPixel nearest = work.OuterContours().NearestPixel(box.BottomRight());
    const auto angle = CornerAngle(side, lower, nearest);
    if (!angle)
        return true;
    if (*angle < 153_fx)
        return false;
    if (*angle > 599_fx)
        return false;
    const CFixedNumber lowerRightAngle = *angle;
    if (lowerLeftAngle > 0_fx && lowerLeftAngle - lowerRightAngle < 51_fx)
        return false;
    const CFixedNumber bay = outline.ConcavityDepth(180, Bend::Left);
    if (bay / width > 112_fx)
        return false;
    const CContourPixel bayFromLeft = outline.ConcavityPixel(180, Bend::Left);
    const CContourPixel bayFromTop = outline.ConcavityPixel(-90, Bend::Left);
    if (bayFromLeft && bayFromTop && bay > 2_px) {
        if (const auto between = Between(bayFromLeft, bayFromTop)) {
            const CImagePoint middle = Segment(bayFromLeft, bayFromTop).Midpoint();
            const int towardsCorner = Segment(middle, nearest).Direction();
            if (between.ConcavityDepth(towardsCorner, Bend::Right) / width > 122_fx)
                return false;
        }
    }
    return true;
}

/// The whole shape: tall on its line, neither narrow nor wide, one piece, with at most one hole, corners of the right
/// kind and sides that are not hollowed where the arcs would not allow it.
bool IsCandidate(CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    if (work.RasterHeight() / run.LetterHeight() < 716_fx)
        return false;

    const CConnectedContour outline = ContourOf(run.Extreme(45));
    const int holes = outline.HoleCount(2_px);
    if (holes > 1)
        return false;
    if (holes == 1) {
        // Never false for the second: the hole's test gives false or nothing, never true.
        if (const auto holeFits = TestHole(run, outline); holeFits && !*holeFits)
            return false;
    }

    if (!StandsOnLineWithWidthShare(run, 286_fx, 614_fx))
        return false;

    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);

    const auto leftSide = Between(run.Extreme(140), run.Extreme(-140));
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) / width > 133_fx)
        return false;

    if (work.CountContours(1024_fx) > 1)
        return false;

    if (run.RayCrossings({box.TopSide().PointAt(512_fx), 90}) > 4) {
        if (run.RayCrossings({box.TopSide().PointAt(409_fx), 90}) > 4)
            return false;
    }

    if (const CContourPixel rightHit = work.Hit(box.RightSide().PointAt(563_fx), 180)) {
        if (const auto rightOpening = Between(work.Extreme(-50), rightHit)) {
            if (rightOpening.ConcavityDepth(180, Bend::Left) / width > 102_fx)
                return false;
            if (rightOpening.ConcavityDepth(180, Bend::Left) / height > 174_fx)
                return false;
        }
    }

    if (run.RayCrossings({box.TopSide().PointAt(460_fx), 90}) > 4)
        return false;

    const CContourPixel upperLeftTop = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 460_fx), -90);
    if (upperLeftTop && FromTop(box, upperLeftTop) / height > 256_fx)
        return false;

    if (!IsUpperLeftCornerRound(run, work))
        return false;

    const auto lowerLeftAngle = LowerLeftCorner(run, work);
    if (!lowerLeftAngle)
        return false;

    if (!IsLowerRightCornerFitting(run, work, *lowerLeftAngle))
        return false;

    const CContourPixel rightExit = work.Exit(box.RightSide().PointAt(563_fx), 180);
    const CContourPixel bottomExit = work.Exit(box.BottomSide().PointAt(512_fx), -90);
    if (rightExit && bottomExit) {
        const bool crossed = DeltaX(bottomExit, rightExit) >= 0_fx || DeltaY(rightExit, bottomExit) >= 0_fx;
        const auto bowl = crossed ? Between(bottomExit.Prev(4), rightExit.Next(4)) : Between(bottomExit, rightExit);
        if (bowl && bowl.Length() < 2 * box.Height()) {
            if (bowl.ChordDeviationNeg() / width > 51_fx)
                return false;
        }
    }

    const CContourPixel upperRightmost = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 409_fx), 0);
    const CContourPixel lowerRightmost = run.Extreme(run.Region(0_fx, 614_fx, 1024_fx, 1024_fx), 0);
    if (DeltaX(upperRightmost, lowerRightmost) / width > 102_fx)
        return false;

    const CMultipleContourParts outlines = work.OuterContours();
    const CContourPixel rightMiddle = outlines.PixelTowards(box.RightSide().PointAt(512_fx), 180);
    const CContourPixel topRight = outlines.PixelTowards(box.TopSide().PointAt(665_fx), 89);
    if (const auto upperRight = Between(topRight, rightMiddle)) {
        const CContourPixel hollow = upperRight.ConcavityPixel(-90, Bend::Left);
        if (hollow && box.Center().Y() - CPlace(hollow).Y() > 0) {
            if (upperRight.ConcavityDepth(-90, Bend::Left) / height > 102_fx)
                return false;
        }
    }

    const CContourPixel upperRightExit = work.Exit(box.RightSide().PointAt(256_fx), 180);
    const CContourPixel lowerExit = work.Exit(box.BottomSide().PointAt(512_fx), -90);
    if (upperRightExit && lowerExit && box.Center().X() - CPlace(upperRightExit).X() < 1 &&
        box.Center().Y() - CPlace(lowerExit).Y() < 1) {
        if (const auto bowl = Between(lowerExit, upperRightExit)) {
            const CFixedNumber deviation = bowl.HullDeviation(Bend::Left, NoThreshold) / width;
            if (bowl.ConcavityDepth(180, Bend::Right) != 0_fx) {
                const CFixedNumber openingToDepth =
                    Pixels(bowl.ConcavityOpening(180, Bend::Right)) / bowl.ConcavityDepth(180, Bend::Right);
                if (deviation > 61_fx && openingToDepth > 2048_fx)
                    return false;
            }
        }
    }

    const CContourPixel highHit = work.Hit(box.RightSide().PointAt(102_fx), 180);
    const CContourPixel middleHit = work.Hit(box.RightSide().PointAt(460_fx), 180);
    if (highHit && middleHit) {
        if (const auto notch = Between(highHit, middleHit)) {
            if (notch.ConcavityDepth(0, Bend::Right) / width > 204_fx)
                return false;
        }
    }

    const CContourPixel middleRightmost = run.Extreme(run.Region(0_fx, 389_fx, 1024_fx, 665_fx), 0);
    if (!middleRightmost)
        return false;
    if (FromRight(box, middleRightmost) / width > 342_fx)
        return false;

    const auto top = Between(run.Extreme(run.LeftHalf(), -85), run.Extreme(run.RightHalf(), -85));
    return !(top && top.ConcavityDepth(-90, Bend::Right) / work.RasterHeight() > 102_fx &&
             top.ConcavityDepth(90, Bend::Left) / work.RasterHeight() < 512_fx);
}

/// The arc behind the stretch, its other side sought on the rest of the image's contours.
CImageArc FitArc(const CImageView& image, const CSingleContourPart& stretch, const CMultipleContourParts& others) {
    return CImageArc::FromPartWithHint(image.Image(), stretch, others);
}

/// The first arc, from the extreme ink towards the upper right to that towards the lower right, fitted on the working
/// copy so that its ink is taken out of that copy.
CImageArc FitRightArc(const CFirstLevelRun& run, const CImageView& work) {
    const CContourPixel upperRight = run.Extreme(-50);
    const CContourPixel lowerRight = run.Extreme(50);
    if (!upperRight.SameContour(lowerRight))
        return {};
    const auto stretch = Between(upperRight, lowerRight);
    if (!stretch)
        return {};
    const CMultipleContourParts others = ContoursWithoutPart(Lengthened(run, stretch));
    if (others)
        return FitArc(work, stretch, others);
    return CImageArc::FromPart(work.Image(), stretch);
}

/// The second arc, on the contour of the rest's lower left extreme, from its right side down to its bottom, where the
/// contour keeps away from the top and the bottom of the frame and lies in the right part of the character.
CImageArc FitLeftArc(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CImageRect frame = run.Frame();
    const CConnectedContour contour = ContourOf(rest.Extreme(135));
    const CContourPixel right = contour.ExtremePixel(-10);
    const CContourPixel lowerRight = contour.ExtremePixel(20);
    const CContourPixel bottom = contour.ExtremePixel(90);
    const CContourPixel top = contour.ExtremePixel(-90);
    // Never true: both are extremes of the one contour.
    if (!lowerRight.SameContour(right))
        return {};
    if (DeltaY(lowerRight, right) < 3_px)
        return {};
    if (FromBottom(frame, bottom) / Height(box) > 102_fx)
        return {};
    if (FromTop(frame, top) / Height(box) > 98_fx)
        return {};
    const CFixedNumber lowerRightAlong = FromLeft(box, lowerRight) / Width(box);
    if (lowerRightAlong < 410_fx || lowerRightAlong > 921_fx)
        return {};
    if (FromLeft(box, right) / Width(box) < 410_fx)
        return {};
    const auto stretch = Between(right, lowerRight);
    // Never true: its ends lie three rows apart or more (checked above), so the stretch between them is defined.
    if (!stretch)
        return {};
    return FitArc(rest, stretch, ContoursWithoutPart(Lengthened(run, stretch)));
}

/// The first arc is nearly as tall as the frame, in at most two pieces, and reaches left to near the middle.
bool IsRightArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CImageView ink = InkOf(arc);
    if (Height(ink.Frame()) < 819_fx * Height(run.Frame()))
        return false;
    if (ink.CountContours(2_px) > 2)
        return false;
    const CPlace leftmost = ink.Extreme(180);
    const CImageRect box = run.ImageRect();
    const int middle = (box.left + box.right) / 2;
    return !(Pixels(middle - leftmost.X()) / Width(box) > 153_fx);
}

/// Neither side of the second arc is hollowed from the right, and its shorter side has at most one bay.
bool IsLeftArc(const CFirstLevelRun& run, const CImageArc& arc) {
    if (!arc)
        return false;
    const CSingleContourPart& shorterSide = *arc.side1.part;
    if (shorterSide.ConcavityCount(0, 2_px, Bend::Left) > 1)
        return false;
    const CFixedNumber width = Width(run.ImageRect());
    if (shorterSide.ConcavityDepth(0, Bend::Right) / width > 133_fx)
        return false;
    const CSingleContourPart& longerSide = *arc.side2.part;
    return !(longerSide.ConcavityDepth(0, Bend::Right) / width > 163_fx);
}

/// The second arc reaches further left than the first, is nearly as tall, and the two nearly meet.
bool AreArcsTogether(const CFirstLevelRun& run, const CImageArc& rightArc, const CImageArc& leftArc) {
    const CImageView rightInk = InkOf(rightArc);
    const CImageView leftInk = InkOf(leftArc);
    const CFixedNumber width = Width(run.ImageRect());
    if (DeltaX(leftInk.Extreme(180), rightInk.Extreme(180)) >= 0_fx)
        return false;
    const CFixedNumber rightHeight = Height(rightInk.Frame());
    const CFixedNumber leftHeight = Height(leftInk.Frame());
    if (leftHeight / rightHeight < 860_fx)
        return false;
    const CContourPixel leftArcRight = leftInk.Extreme(0);
    const CContourPixel rightArcLeft = rightInk.Extreme(180);
    if (DeltaX(rightArcLeft, leftArcRight) / width > 122_fx && width > 10_px)
        return false;
    const CConnectedContour rightContour = ContourOf(rightInk.Extreme(-45));
    const CConnectedContour leftContour = ContourOf(leftInk.Extreme(-45));
    const CImageSegment gap = rightContour.DistanceToWholeContour(leftContour);
    return !(gap.LengthFixed() / width > 92_fx);
}

}  // namespace

// Two arcs taken away in turn from a shape that fits, leaving nothing of size.
CDecision RuleA314(CFirstLevelRun& run) {
    const CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const CImageArc rightArc = FitRightArc(run, work);
    if (!IsRightArc(run, rightArc))
        return DontKnow();
    const CImageView withoutRight = work.Without(InkOf(rightArc));
    const CImageArc leftArc = FitLeftArc(run, withoutRight);
    if (!IsLeftArc(run, leftArc))
        return DontKnow();
    if (!AreArcsTogether(run, rightArc, leftArc))
        return DontKnow();
    const CImageView rest = withoutRight.Without(InkOf(leftArc));
    if (IsSmallRemainder(run, rest))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
