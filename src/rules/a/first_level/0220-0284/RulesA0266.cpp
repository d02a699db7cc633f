// A stroke rising to the right crossed by one falling to the right. After the outline, the two are taken away from a
// copy of the character in turn; when the rising one alone leaves little the shape is something else, and when both
// do it is approved. Otherwise short bars in the four quarters, the serifs, may take up what is left.

#include "rules/a/first_level/0220-0284/Residue.h"

namespace Draveth::Rules {

namespace {

/// The limits of a side's bay: its depth in the width and the level of its deepest point in the height.
struct CBayLimits {
    CFixedNumber minDepth;
    CFixedNumber maxDepth;
    CFixedNumber minLevel;
    CFixedNumber maxLevel;
};

/// Whether the side's bay from `direction` is as deep as its limits allow and, where it has a deepest point, lies at a
/// level they allow. The depth is kept in `bay`.
bool IsSideBayWithin(const CSingleContourPart& side, int direction, const CImageRect& box, const CBayLimits& limits,
                     CFixedNumber& bay) {
    bay = side.ConcavityDepth(direction, Bend::Left);
    if (bay / Width(box) < limits.minDepth || bay / Width(box) > limits.maxDepth)
        return false;
    const CContourPixel bayBottom = side.ConcavityPixel(direction, Bend::Left);
    // Never false: the bay has passed its least depth just above, so it has a bottom.
    if (bayBottom) {
        const CFixedNumber level = FromTop(box, bayBottom) / Height(box);
        if (level < limits.minLevel || level > limits.maxLevel)
            return false;
    }
    return true;
}

/// The character is neither narrow nor wide, rises well above the base line and ends near it, has few holes, its
/// two largest pieces overlap across, its sides have bays half way down, the bottom one bay and the top at most one,
/// the side bays are not too far apart against the top and bottom ones, the feet are level, the two halves are of
/// like width, and the upper-left corner is neither sharp nor blunt.
bool CheckShape(const CFirstLevelRun& run) {
    const CImageView copy = run.WorkCopy();
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber widthShare = width / (width + height);
    if (widthShare < 225_fx || widthShare > 583_fx)
        return false;
    if (run.Ascent() / run.LetterHeight() < 665_fx)
        return false;
    if (Abs(Pixels(run.BaseRow() - box.bottom) / height) > 256_fx)
        return false;
    if (copy.OuterContours().LargestContour().HoleCount(1_px) > 2)
        return false;
    if (copy.CountContours(0_fx) > 1) {
        CMultipleContourParts pieces = copy.OuterContours();
        const CConnectedContour largest = pieces.LargestContour();
        pieces.RemoveContour(largest);
        const CConnectedContour second = pieces.LargestContour();
        const CPlace largestLeft = largest.ExtremePixel(180);
        const CPlace secondRight = second.ExtremePixel(0);
        if (largestLeft.X() - secondRight.X() > 1)
            return false;
        const CPlace secondLeft = second.ExtremePixel(180);
        const CPlace largestRight = largest.ExtremePixel(0);
        if (secondLeft.X() - largestRight.X() > 1)
            return false;
    }

    const CImageRect middle = box.SubRect(0_fx, 215_fx, 1024_fx, 808_fx);
    const CContourPixel leftUpper = run.Extreme(middle, -140);
    const CContourPixel leftLower = run.Extreme(middle, 140);
    // Never false for the second: both are sought in one region, so where one is missing so is the other.
    if (!leftUpper && !leftLower)
        return false;
    const auto leftSide = Between(leftLower, leftUpper);
    CFixedNumber leftBay;
    if (leftSide && !IsSideBayWithin(leftSide, 0, box, {61_fx, 460_fx, 342_fx, 675_fx}, leftBay))
        return false;
    const CContourPixel rightUpper = run.Extreme(middle, -45);
    const CContourPixel rightLower = run.Extreme(middle, 50);
    // Never true: unless a left extreme was found in this region the rule has ended, so the region holds ink.
    if (!rightUpper || !rightLower)
        return false;
    const auto rightSide = Between(rightUpper, rightLower);
    CFixedNumber rightBay;
    if (rightSide && !IsSideBayWithin(rightSide, 180, box, {55_fx, 460_fx, 307_fx, 675_fx}, rightBay))
        return false;
    // Never false for the right bay: a right side's bay has passed its least depth above.
    if (leftSide && rightSide && rightBay != 0_fx) {
        const CFixedNumber balance = leftBay / rightBay;
        if (balance < 348_fx || balance > 4198_fx)
            return false;
    }

    const auto bottom = Between(run.Extreme(40), run.Extreme(140));
    if (bottom) {
        if (bottom.ConcavityCount(-90, 2_px, Bend::Left) > 1)
            return false;
        const CFixedNumber bottomBay = bottom.ConcavityDepth(-90, Bend::Left) / height;
        if (bottomBay > 563_fx || bottomBay < 20_fx)
            return false;
    }
    const auto top = Between(run.Extreme(-140), run.Extreme(-40));
    if (top && top.ConcavityCount(90, 1_px, Bend::Left) > 1)
        return false;

    if (leftSide && rightSide && bottom && top) {
        const CImageSegment across = leftSide.DistanceTo(rightSide);
        const CImageSegment upright = bottom.DistanceTo(top);
        if (upright.LengthFixed() > 0_fx) {
            const CFixedNumber acrossToUpright = across.LengthFixed() / upright.LengthFixed();
            const CFixedNumber acrossShare = across.LengthFixed() / width;
            if (acrossShare > 491_fx)
                return false;
            if (acrossShare > 307_fx && acrossToUpright > 1843_fx)
                return false;
        }
        if (leftSide.ConcavityDepth(-90, Bend::Left) > 0_fx && leftSide.ConcavityDepth(90, Bend::Left) == 0_fx)
            return false;
        if (rightSide.ConcavityDepth(-90, Bend::Left) == 0_fx && rightSide.ConcavityDepth(90, Bend::Left) > 0_fx) {
            if (top.ConcavityDepth(90, Bend::Left) / height > 256_fx)
                return false;
        }
    }

    const CPlace leftFoot = run.Extreme(run.LeftHalf(), 90);
    const CPlace rightFoot = run.Extreme(run.RightHalf(), 90);
    if (DeltaY(rightFoot, leftFoot) / height > 133_fx)
        return false;
    const CImageRect upperHalf = box.TopHalf();
    const CImageRect lowerHalf = box.BottomHalf();
    const CPlace upperRight = run.Extreme(upperHalf, 0);
    const CPlace upperLeft = run.Extreme(upperHalf, 180);
    const CPlace lowerRight = run.Extreme(lowerHalf, 0);
    const CPlace lowerLeft = run.Extreme(lowerHalf, 180);
    const int upperWidth = upperRight.X() - upperLeft.X();
    const int lowerWidth = lowerRight.X() - lowerLeft.X();
    const CFixedNumber widthChange = Pixels(upperWidth - lowerWidth) / width;
    if (widthChange > 215_fx || widthChange < -389_fx)
        return false;

    const CImageRect corner = box.SubRect(0_fx, 0_fx, 460_fx, 409_fx);
    const CContourPixel cornerLeft = run.Extreme(corner, 120);
    const CContourPixel cornerTop = run.Extreme(corner, -70);
    // Never true for the top: both are sought in one region, so where one is found so is the other.
    if (!cornerLeft || !cornerTop || cornerLeft.Point() == cornerTop.Point())
        return true;
    if (!Between(cornerLeft, cornerTop))
        return true;
    const CContourPixel nearCorner = run.OuterContours().NearestPixel(box.TopLeft());
    const CImageSegment alongLeft = Segment(cornerLeft, nearCorner);
    const CImageSegment alongTop = Segment(cornerTop, nearCorner);
    if (alongLeft.LengthFixed() <= 2_px || alongTop.LengthFixed() <= 2_px)
        return true;
    const int angle = NormalizeAngle(alongLeft.Direction() - alongTop.Direction());
    const CFixedNumber angleShare = Pixels(angle) / 180_px;
    return 153_fx <= angleShare && angleShare <= 552_fx;
}

/// How little the strokes may leave.
constexpr CSmallResidue Negligible = {83, 245_fx, 204_fx};

/// A stick along the line from the inner edge low on the left to the edge high on the right, when that rises to the
/// right; sought from beside the middle of that line, with a low share of the peak ending the ink across it.
CImageStick FindRisingStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel upperRight = image.Hit(run.RayFromRight(215_fx));
    const CContourPixel lowerLeft = run.Exit(run.RayFromLeft(839_fx));
    const auto line = SlantBetween(lowerLeft, upperRight, -80, 60);
    if (!line)
        return {};
    const CImagePoint middle = Segment(upperRight, lowerLeft).InterpolatePoint(512_fx);
    const CImagePoint seed = CImagePoint::Make(middle.X() - 1, middle.Y() - 1);
    return FindStick(image,
                     {.direction = line->direction, .dif = 2, .startPoint = seed, .acrossThreshold = 0.2998046875});
}

/// A stick along the line from the edge high on the left to the inner edge low on the right, when that falls to the
/// right; sought from beside the middle of that line.
CImageStick FindFallingStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CContourPixel upperLeft = image.Hit(run.RayFromLeft(215_fx));
    const CContourPixel lowerRight = run.Exit(run.RayFromRight(839_fx));
    const auto line = SlantBetween(upperLeft, lowerRight, 10, 70);
    if (!line)
        return {};
    const CImagePoint middle = Segment(upperLeft, lowerRight).InterpolatePoint(512_fx);
    const CImagePoint seed = CImagePoint::Make(middle.X() + 1, middle.Y());
    return FindStick(image, {.direction = line->direction, .dif = 2, .startPoint = seed});
}

/// Where a bar is sought: the quarter of the frame, the corner of it nearest to which the seed lies, and whether the
/// seed moves a row down onto ink.
struct CQuarterBar {
    CFixedNumber left, top, right, bottom;
    bool isRightCorner;
    bool isBottomCorner;
    bool seedsBelow;
};

constexpr CQuarterBar LowerLeftBar = {0_fx, 512_fx, 512_fx, 1024_fx, false, true, false};
constexpr CQuarterBar UpperLeftBar = {0_fx, 0_fx, 512_fx, 512_fx, false, false, false};
constexpr CQuarterBar LowerRightBar = {512_fx, 512_fx, 1024_fx, 1024_fx, true, true, false};
constexpr CQuarterBar UpperRightBar = {512_fx, 0_fx, 1024_fx, 512_fx, true, false, true};

/// A level stick in a quarter of the character, from the outline pixel nearest a corner of the quarter, which is one
/// of its ends.
CImageStick FindBar(const CFirstLevelRun& run, const CQuarterBar& bar) {
    const CImageView quarter = run.CroppedTo(run.Frame().SubRect(bar.left, bar.top, bar.right, bar.bottom));
    if (quarter.IsEmpty())
        return {};
    const CImageRect frame = quarter.Frame();
    const CImagePoint corner =
        CImagePoint::Make(bar.isRightCorner ? frame.right : frame.left, bar.isBottomCorner ? frame.bottom : frame.top);
    const CContourPixel nearest = quarter.OuterContours().NearestPixel(corner);
    // Never true: the quarter holds ink (checked above), so its outline has a nearest pixel.
    if (!nearest)
        return {};
    CImagePoint seed = nearest.Point();
    if (bar.seedsBelow) {
        const CImagePoint below = CImagePoint::Make(nearest.X(), nearest.Y() + 1);
        if (run.IsBlackAt(below))
            seed = below;
    }
    return FindStick(quarter, {.direction = 0, .startPoint = seed, .side = false, .end = true});
}

CImageStick FindLowerLeftBar(const CFirstLevelRun& run) {
    return FindBar(run, LowerLeftBar);
}

CImageStick FindUpperLeftBar(const CFirstLevelRun& run) {
    return FindBar(run, UpperLeftBar);
}

CImageStick FindLowerRightBar(const CFirstLevelRun& run) {
    return FindBar(run, LowerRightBar);
}

CImageStick FindUpperRightBar(const CFirstLevelRun& run) {
    return FindBar(run, UpperRightBar);
}

/// The rising stroke is in at most two pieces that lie close, has no large hole, reaches the right side, spans at
/// least half the character's diagonal and keeps close to its hull.
bool TestRisingStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    if (ink.CountContours(2_px) > 2)
        return false;
    if (ContourOf(ink.Extreme(45)).HoleCount(3_px) >= 1)
        return false;
    if (FromRight(box, ink.Extreme(0)) / width > 378_fx)
        return false;
    const CFixedNumber diagonal = Pixels(box.Diagonal().Length());
    if (Pixels(ink.Frame().Diagonal().Length()) < 512_fx * diagonal)
        return false;
    if (ink.CountContours(0_fx) == 2) {
        const CConnectedContour lowerPiece = ContourOf(ink.Extreme(135));
        const CConnectedContour upperPiece = ContourOf(ink.Extreme(-45));
        if (lowerPiece.DistanceToWholeContour(upperPiece).LengthFixed() / diagonal > 296_fx)
            return false;
    }
    const CConnectedContour outline = ink.OuterContours().LargestAreaContour();
    return outline.HullDeviation() / width <= 378_fx;
}

/// The falling stroke is in at most two pieces that lie close, has no hole, reaches all four sides, keeps close to
/// its hull and is thin against the character's diagonal.
bool TestFallingStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (ink.CountContours(0_fx) > 2)
        return false;
    const CConnectedContour lowerRight = ContourOf(ink.Extreme(45));
    if (lowerRight.HoleCount(1_px) > 1)
        return false;
    if (lowerRight.HoleCount(2_px) >= 1)
        return false;
    const CFixedNumber diagonal = Pixels(box.Diagonal().Length());
    if (ink.CountContours(0_fx) == 2) {
        const CConnectedContour upperPiece = ContourOf(ink.Extreme(-135));
        const CConnectedContour lowerPiece = ContourOf(ink.Extreme(45));
        if (upperPiece.DistanceToWholeContour(lowerPiece).LengthFixed() / diagonal > 91_fx)
            return false;
    }
    if (FromLeft(box, ink.Extreme(180)) / width > 368_fx)
        return false;
    if (FromRight(box, ink.Extreme(0)) / width > 307_fx)
        return false;
    if (FromBottom(box, ink.Extreme(90)) / height > 256_fx)
        return false;
    if (FromTop(box, ink.Extreme(-90)) / height > 256_fx)
        return false;
    const CConnectedContour largest = ink.OuterContours().LargestContour();
    if (largest.HullDeviation() / ContourWidth(largest) > 358_fx)
        return false;
    if (FixedFromDouble(stick.MaxWidth()) / diagonal > 634_fx)
        return false;
    return true;
}

/// A low bar whose top is in the lower part. It serves at the left and at the right alike.
bool TestLowerBar(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    if (Height(ink.Frame()) / height > 317_fx)
        return false;
    if (FromBottom(box, ink.Extreme(-90)) / height > 409_fx)
        return false;
    return true;
}

/// A low bar whose bottom is in the upper part, starting near the left side or ending near the right.
bool TestUpperBar(const CFirstLevelRun& run, const CImageStick& stick, bool isRight) {
    if (!stick)
        return false;
    const CImageView ink = InkOf(stick);
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = Height(box);
    if (Height(ink.Frame()) / height > 317_fx)
        return false;
    if (FromTop(box, ink.Extreme(90)) / height > 389_fx)
        return false;
    const CFixedNumber margin = isRight ? FromRight(box, ink.Extreme(0)) : FromLeft(box, ink.Extreme(180));
    if (margin / Width(box) > 245_fx)
        return false;
    return true;
}

bool TestUpperLeftBar(const CFirstLevelRun& run, const CImageStick& stick) {
    return TestUpperBar(run, stick, false);
}

bool TestUpperRightBar(const CFirstLevelRun& run, const CImageStick& stick) {
    return TestUpperBar(run, stick, true);
}

/// The two strokes cross.
bool TestStrokePair(const CImageStick& first, const CImageStick& second) {
    return first.PairRelation(second) == StickRelation::Neither;
}

/// The second stick starts at most a pixel right of the first.
bool LeftEndsInOrder(const CImageStick& first, const CImageStick& second) {
    const CPlace firstStart = InkOf(first).Extreme(180);
    const CPlace secondStart = InkOf(second).Extreme(180);
    return Pixels(secondStart.X() - firstStart.X()) <= 1_px;
}

}  // namespace

// Two crossing strokes, and what may be left of a bar in each quarter.
CDecision RuleA266(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!CheckShape(run))
        return DontKnow();
    const CImageStick rising = FindRisingStroke(run, work);
    if (!TestRisingStroke(run, rising))
        return DontKnow();
    // One stroke alone is some other shape.
    work = work.Without(InkOf(rising));
    if (IsResidueSmall(run, work, Negligible))
        return DontKnow();
    const CImageStick falling = FindFallingStroke(run, run);
    if (!TestFallingStroke(run, falling))
        return DontKnow();
    if (!TestStrokePair(rising, falling))
        return DontKnow();
    work = work.Without(InkOf(falling));
    if (IsResidueSmall(run, work, Negligible))
        return Approved();

    const CImageStick lowerLeft = FindLowerLeftBar(run);
    if (TestLowerBar(run, lowerLeft)) {
        if (!LeftEndsInOrder(rising, lowerLeft))
            return DontKnow();
        work = work.Without(InkOf(lowerLeft));
        if (IsResidueSmall(run, work, Negligible))
            return Approved();
    }
    const CImageStick upperLeft = FindUpperLeftBar(run);
    if (TestUpperLeftBar(run, upperLeft)) {
        work = work.Without(InkOf(upperLeft));
        if (IsResidueSmall(run, work, Negligible))
            return Approved();
    }
    const CImageStick lowerRight = FindLowerRightBar(run);
    if (TestLowerBar(run, lowerRight)) {
        work = work.Without(InkOf(lowerRight));
        if (IsResidueSmall(run, work, Negligible))
            return Approved();
    }
    const CImageStick upperRight = FindUpperRightBar(run);
    if (!TestUpperRightBar(run, upperRight))
        return DontKnow();
    work = work.Without(InkOf(upperRight));
    if (!RightEndsInOrder(rising, upperRight))
        return DontKnow();
    if (IsResidueSmall(run, work, Negligible))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
