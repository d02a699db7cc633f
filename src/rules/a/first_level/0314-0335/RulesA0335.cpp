// A stem down the right side and a bowl to its left. The stem and then the bowl are taken away; when that leaves
// nothing of size the shape is approved. Otherwise a short stroke at the top right, and then a foot along the bottom,
// may take up what is left.

#include "rules/a/first_level/0071-0166/CornerStick.h"
#include "rules/a/first_level/0314-0335/StandsOnLine.h"
#include "rules/a/first_level/0314-0335/StemAndBowl.h"
#include "rules/a/first_level/0359-0422/ArcStrokes.h"

namespace Draveth::Rules {

namespace {

/// The upper left corner, seen in the top three fifths of the left half alone, is not notched from above and from
/// the left at once, nor deeply from either.
bool IsUpperLeftUnnotched(const CFirstLevelRun& run, const CImageView& work) {
    const CImageView corner = work.CroppedTo(run.Region(0_fx, 0_fx, 512_fx, 614_fx));
    if (corner.IsEmpty())
        return true;
    const CContourPixel lowerLeft = corner.Extreme(95);
    const CContourPixel upperRight = corner.Extreme(-5);
    // Never false: the corner holds ink (checked above), so both its extremes are defined.
    if (!(lowerLeft && upperRight))
        return true;
    const auto outline = Between(lowerLeft, upperRight);
    if (!outline)
        return true;
    const CFixedNumber fromAbove = outline.ConcavityDepth(-90, Bend::Right) / Height(run.ImageRect());
    const CFixedNumber fromLeft = outline.ConcavityDepth(180, Bend::Right) / Width(run.ImageRect());
    if (fromAbove > 92_fx && fromLeft > 92_fx)
        return false;
    if (fromAbove > 133_fx)
        return false;
    return !(fromLeft > 133_fx);
}

/// The flanks at three fifths of the height, the halves of the largest piece and the way the left flank runs there
/// tell a bowl beside a stem from two strokes that stand apart.
bool IsMiddleJoined(const CFirstLevelRun& run, const CImageView& whole) {
    const CConnectedContour piece = whole.OuterContours().LargestContour();
    const CContourPixel leftmost = piece.ExtremePixel(180);
    const CContourPixel rightmost = piece.ExtremePixel(0);
    const auto overTop = Between(leftmost, rightmost);
    const auto underBottom = Between(rightmost, leftmost);
    if (overTop.ConcavityDepth(90, Bend::Left) / whole.RasterHeight() > 204_fx) {
        if (underBottom.ConcavityDepth(-90, Bend::Left) / whole.RasterHeight() > 204_fx)
            return false;
    }

    const CImageRect box = run.ImageRect();
    const CImagePoint right = box.RightSide().PointAt(614_fx);
    const CImagePoint left = box.LeftSide().PointAt(614_fx);
    const CContourPixel rightHit = whole.Hit(right, 180);
    const CContourPixel rightExit = whole.Exit(right, 180);
    const CContourPixel leftHit = whole.Hit(left, 0);
    const CContourPixel leftExit = whole.Exit(left, 0);
    if (underBottom.ConcavityDepth(-90, Bend::Left) / whole.RasterHeight() > 204_fx) {
        if (rightHit && rightExit && leftHit && leftExit) {
            const auto rightStroke = Between(rightHit, rightExit);
            const auto leftStroke = Between(leftExit, leftHit);
            if (rightStroke && leftStroke) {
                if (rightStroke.DistanceTo(leftStroke).LengthFixed() / whole.RasterWidth() > 184_fx)
                    return false;
            }
        }
    }

    const auto leftCrossing = Between(leftHit, leftExit);
    if (!leftCrossing)
        return true;
    const CImageRect frame = whole.Frame();
    if (!(FromTop(frame, leftCrossing.ExtremePixel(-90)) / whole.RasterHeight() > 102_fx))
        return true;
    if (!(FromRight(frame, leftCrossing.ExtremePixel(0)) / whole.RasterWidth() > 102_fx))
        return true;
    return !(leftCrossing.ConcavityDepth(180, Bend::Right) > 0_fx);
}

/// Tall on its line, standing on the base line, neither narrow nor wide, in one piece, with straight flanks, a square
/// top right and a rounded bottom left corner, the left part neither high nor low, a rim round the lower left, an
/// unnotched upper left, a hole where the lower part is hollowed, and a bowl joined to the stem.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& work) {
    const CImageView whole = work.Copy();
    const CImageRect box = run.ImageRect();
    if (work.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (!StandsOnLineWithWidthShare(run, 184_fx, 512_fx))
        return false;

    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);

    if (work.CountContours(1024_fx) > 1)
        return false;

    const CImageSegment leftSide = box.LeftSide();
    const CImageSegment rightSide = box.RightSide();
    const CContourPixel upperLeft = work.Hit(leftSide.PointAt(256_fx), 0);
    const CContourPixel lowerLeft = work.Hit(leftSide.PointAt(768_fx), 0);
    if (const auto leftFlank = Between(lowerLeft, upperLeft)) {
        if (leftFlank.ConcavityDepth(180, Bend::Right) / width > 286_fx)
            return false;
    }

    const CContourPixel upperRight = work.Hit(rightSide.PointAt(92_fx), 180);
    const CContourPixel lowerRight = work.Hit(rightSide.PointAt(665_fx), 180);
    if (const auto rightFlank = Between(upperRight, lowerRight)) {
        if (rightFlank.ConcavityDepth(0, Bend::Right) / width > 103_fx)
            return false;
        if (rightFlank.ConcavityDepth(180, Bend::Left) / width > 129_fx)
            return false;
    }

    const CMultipleContourParts outlines = work.OuterContours();
    if (!RoundedCornerBelowBowl(outlines, box, StemSide::Right))
        return false;

    const CContourPixel leftEntry = work.Hit(leftSide.PointAt(256_fx), 0);
    const CContourPixel leftExit = work.Exit(leftSide.PointAt(256_fx), 0);
    // Never false for the exit: once the ray meets ink it leaves it, as the frame keeps paper all round the ink.
    if (leftEntry && leftExit && leftEntry.SameContour(leftExit)) {
        if (const auto hollow = Between(leftEntry, leftExit)) {
            if (hollow.ConcavityDepth(0, Bend::Right) / width > 174_fx)
                return false;
        }
    }

    if (work.RayCrossings({leftSide.PointAt(737_fx), 0}) > 4)
        return false;

    const CImageRect leftStrip = run.Region(0_fx, 0_fx, 307_fx, 1024_fx);
    const CPlace lowestLeft = run.Extreme(leftStrip, 90);
    const CPlace lowestRight = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 1024_fx), 90);
    if (Pixels(std::abs(lowestLeft.Y() - lowestRight.Y())) / height > 171_fx)
        return false;

    const CFixedNumber leftTop = FromTop(box, run.Extreme(leftStrip, -90)) / height;
    if (leftTop < 153_fx || leftTop > 645_fx)
        return false;

    const CConnectedContour topmost = outlines.TopmostContour();
    const CFixedNumber topmostReach = FromTop(box, topmost.ExtremePixel(90)) / height;
    const CFixedNumber topmostRightGap = FromRight(box, topmost.ExtremePixel(0)) / width;
    if (topmostReach < 512_fx && topmostRightGap < 768_fx)
        return false;

    const CImageRect lowerLeftArea = run.Region(0_fx, 614_fx, 409_fx, 1024_fx);
    const CContourPixel rimRight = run.Extreme(lowerLeftArea, 10);
    const CContourPixel rimLeft = run.Extreme(lowerLeftArea, 170);
    // Never false for the second: both are sought in one region, so where one is found so is the other.
    if (rimRight && rimLeft) {
        if (const auto rim = Between(rimRight, rimLeft)) {
            const int direction = rim.Direction();
            // Never true: a stretch of two pixels or more always has a direction.
            if (direction == UndefinedDirection)
                return false;
            if (NormalizeAngle360(direction - 175) > 85)
                return false;
        }
    }

    if (!IsUpperLeftUnnotched(run, work))
        return false;

    const CImageRect lowerPart = work.Frame().SubRect(0_fx, 409_fx, 1024_fx, 1024_fx);
    const CContourPixel lowerLeftUp = run.Extreme(lowerPart, -150);
    const CContourPixel lowerLeftDown = run.Extreme(lowerPart, 150);
    if (const auto lowerRim = Between(lowerLeftDown, lowerLeftUp)) {
        if (lowerRim.ConcavityDepth(0, Bend::Left) / work.RasterWidth() > 81_fx) {
            if (!outlines.LargestContour().HasHoleLargerThan(1_px))
                return false;
        }
    }

    return IsMiddleJoined(run, whole);
}

/// The stem, down from the middle of the right side.
CImageStick FindRightStem(const CImageView& image) {
    const CContourPixel start = image.OuterContours().NearestPixel(image.Frame().RightSide().Midpoint());
    return FindStick(image, {.direction = 90, .startPoint = start.Point(), .side = true, .end = false});
}

/// The bowl, on the contour of the rest's lower left extreme, from its lower right up to its upper right, where it
/// starts in the upper middle rows, comes down close to the bottom of the frame and lies right of the middle.
CImageArc FitBowl(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CConnectedContour contour = ContourOf(rest.Extreme(135));
    const CContourPixel upperRight = contour.ExtremePixel(-40);
    const CContourPixel lowerRight = contour.ExtremePixel(40);
    const CContourPixel bottom = contour.ExtremePixel(90);
    // Never true: both are extremes of the one contour.
    if (!upperRight.SameContour(lowerRight))
        return {};
    if (DeltaY(lowerRight, upperRight) < 3_px)
        return {};
    const CFixedNumber start = FromTop(box, upperRight) / height;
    if (start < 194_fx || start > 614_fx)
        return {};
    if (FromBottom(run.Frame(), bottom) / height > 92_fx)
        return {};
    const CFixedNumber lowerAlong = FromLeft(box, lowerRight) / width;
    if (lowerAlong < 410_fx || lowerAlong > 921_fx)
        return {};
    const CFixedNumber upperAlong = FromLeft(box, upperRight) / width;
    if (upperAlong < 368_fx || upperAlong > 921_fx)
        return {};
    const auto stretch = Between(lowerRight, upperRight);
    // Never true: its ends lie three rows apart or more (checked above), so the stretch between them is defined.
    if (!stretch)
        return {};
    return CImageArc::FromPart(rest.Image(), stretch);
}

/// The bowl's shorter side has at most one bay from the right.
bool HasOneBayAtMost(const CImageArc& bowl) {
    if (!bowl)
        return false;
    return !(bowl.side1.part->ConcavityCount(0, 2_px, Bend::Left) > 1);
}

/// The foot lies at the bottom and ends near the right side.
bool IsFoot(const CFirstLevelRun& run, const CImageStick& foot) {
    if (!foot)
        return false;
    const CImageView ink = InkOf(foot);
    const CImageRect box = run.ImageRect();
    if (Pixels(box.bottom - ink.Frame().bottom) / Height(box) > 102_fx)
        return false;
    return !(FromRight(box, ink.Extreme(0)) / Width(box) > 204_fx);
}

/// The top stroke is low, narrow, and starts at the top.
bool IsTopStroke(const CFirstLevelRun& run, const CImageStick& stroke) {
    if (!stroke)
        return false;
    const CImageView ink = InkOf(stroke);
    const CImageRect strokeFrame = ink.Frame();
    if (Height(strokeFrame) > 409_fx * run.RasterHeight())
        return false;
    if (Width(strokeFrame) / run.RasterWidth() > 481_fx)
        return false;
    const CImageRect box = run.ImageRect();
    return !(FromTop(box, ink.Extreme(-90)) / Height(box) > 71_fx);
}

/// The second stick reaches at least as far right as the first.
bool ReachesRightOf(const CImageStick& stem, const CImageStick& stroke) {
    const CImageRect stemFrame = InkOf(stem).Frame();
    const CImageRect strokeFrame = InkOf(stroke).Frame();
    return stemFrame.right - strokeFrame.right <= 0;
}

/// The second stick starts left of the first.
bool StartsLeftOf(const CImageStick& stem, const CImageStick& stroke) {
    const CImageRect stemFrame = InkOf(stem).Frame();
    const CImageRect strokeFrame = InkOf(stroke).Frame();
    return strokeFrame.left - stemFrame.left < 0;
}

}  // namespace

// A stem, a bowl to its left and perhaps a top stroke and a foot, taken away in turn, leaving nothing of size.
CDecision RuleA335(CFirstLevelRun& run) {
    const CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const CImageStick stem = FindRightStem(work);
    if (!IsStem(run, stem, StemSide::Right))
        return DontKnow();
    const CImageView withoutStem = work.Without(InkOf(stem));
    const CImageArc bowl = FitBowl(run, withoutStem);
    if (!HasOneBayAtMost(bowl))
        return DontKnow();
    if (!IsBowlBesideStem(run, stem, bowl, StemSide::Right))
        return DontKnow();
    CImageView rest = withoutStem.Without(InkOf(bowl));
    if (IsSmallRemainder(run, rest))
        return Approved();

    const CImageStick topStroke = FindCornerStick(run, UpperRight);
    if (IsTopStroke(run, topStroke) && StartsLeftOf(stem, topStroke)) {
        rest = rest.Without(InkOf(topStroke));
        if (IsSmallRemainder(run, rest))
            return Approved();
    }

    const CImageStick foot = FindCornerStick(run, LowerRight);
    if (!IsFoot(run, foot))
        return DontKnow();
    if (!ReachesRightOf(stem, foot))
        return DontKnow();
    rest = rest.Without(InkOf(foot));
    if (IsSmallRemainder(run, rest))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
