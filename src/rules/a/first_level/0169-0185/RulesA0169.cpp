// Two tall strokes at the sides and a slanting one between them. A plain outline of four sides decides at once;
// otherwise the two sides and the middle stroke are taken away in turn, and what is left may be serifs, which up to
// three short strokes from corners of the character may take up.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// What the outline alone says.
enum class OutlineCode { Approve = 0, GoOn = 1, Reject = 2 };

/// A share of a half turn, for a direction brought into (-180, 180].
CFixedNumber HalfTurns(int direction) {
    return Pixels(NormalizeAngle(direction)) / 180_px;
}

/// A share of the pen width, rounded to whole pixels.
int PenShare(const CFirstLevelRun& run, CFixedNumber share) {
    return FixedRound(share * run.PenWidth());
}

CFixedNumber TruncatedLength(const CImageStick& stick) {
    return Pixels(TruncateDouble(stick.Length()));
}

/// One piece whose outline falls into four sides: the left and right ones upright, the top falling to the right and
/// the bottom rising to the left, standing well apart. A top and bottom that run the other way reject.
OutlineCode ClassifyOutline(const CFirstLevelRun& run) {
    const CImageView view = run.WorkCopy();
    if (run.CountContours(1_px) > 1)
        return OutlineCode::GoOn;
    if (ContourOf(run.Extreme(-130)).HasHoles())
        return OutlineCode::GoOn;

    const CContourPixel upperLeft = view.Extreme(-160);
    const CContourPixel lowerLeft = view.Extreme(160);
    const CContourPixel lowerRight = view.Extreme(50);
    const CContourPixel upperRight = view.Extreme(-70);
    const auto rightSide = Between(upperRight, lowerRight);
    const auto leftSide = Between(lowerLeft, upperLeft);
    const auto bottom = Between(lowerRight, lowerLeft);
    const auto top = Between(upperLeft, upperRight);
    if (!rightSide || !leftSide || !bottom || !top)
        return OutlineCode::GoOn;

    const CImageRect frame = view.Frame();
    const CContourPixel rightmost = view.Extreme(5);
    if (const auto belowRightmost = Between(rightmost, lowerRight)) {
        if (FromTop(frame, rightmost) / view.RasterHeight() > 307_fx &&
            FromBottom(frame, rightmost) / view.RasterHeight() > 307_fx) {
            if (HalfTurns(belowRightmost.Direction()) > 573_fx)
                return OutlineCode::GoOn;
        }
    }

    const CImageRect topLeftPart = top.BoundingRect().SubRect(0_fx, 0_fx, 307_fx, 1024_fx);
    const CContourPixel topStart = top.ExtremePixelInRect(-85, topLeftPart);
    const CContourPixel topLowest = top.ExtremePixel(90);
    const CImageRect bottomRightPart = bottom.BoundingRect().SubRect(716_fx, 0_fx, 1024_fx, 1024_fx);
    const CContourPixel bottomStart = bottom.ExtremePixelInRect(95, bottomRightPart);
    const CContourPixel bottomHighest = bottom.ExtremePixel(-90);
    if (DeltaX(topLowest, topStart) <= 0_px)
        return OutlineCode::Reject;
    if (DeltaX(bottomStart, bottomHighest) <= 0_px)
        return OutlineCode::Reject;
    if (DeltaX(topLowest, bottomHighest) <= 0_px)
        return OutlineCode::Reject;

    const auto topRun = Between(topStart, topLowest);
    const auto bottomRun = Between(bottomStart, bottomHighest);
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber topStartFromLeft = FromLeft(box, topStart) / width;
    const CFixedNumber bottomHighestFromLeft = FromLeft(box, bottomHighest) / width;
    const CFixedNumber bottomStartFromRight = FromRight(box, bottomStart) / width;
    const CFixedNumber topLowestFromRight = FromRight(box, topLowest) / width;
    const CFixedNumber rightTurn = HalfTurns(rightSide.Direction());
    const CFixedNumber leftTurn = HalfTurns(leftSide.Direction());
    const CFixedNumber topTurn = HalfTurns(topRun.Direction());
    const CFixedNumber bottomTurn = HalfTurns(bottomRun.Direction());
    const CFixedNumber lowerLeftLift = FromBottom(box, lowerLeft) / height;
    const CFixedNumber lowerRightLift = FromBottom(box, lowerRight) / height;
    const CFixedNumber upperLeftDrop = FromTop(box, upperLeft) / height;
    const CFixedNumber upperRightDrop = FromTop(box, upperRight) / height;
    const CFixedNumber topBend =
        (topRun.ChordDeviationNeg() + topRun.ChordDeviationPos()) / Pixels(topRun.BoundingRect().Diagonal().Length());
    const CFixedNumber bottomBend = (bottomRun.ChordDeviationNeg() + bottomRun.ChordDeviationPos()) /
                                    Pixels(bottomRun.BoundingRect().Diagonal().Length());
    const CFixedNumber sidesApart = DeltaX(rightSide.ExtremePixel(180), leftSide.ExtremePixel(0)) / width;

    const bool isPlain = topStartFromLeft < 460_fx && bottomHighestFromLeft < 481_fx && bottomStartFromRight < 460_fx &&
                         topLowestFromRight < 481_fx && rightTurn > 460_fx && rightTurn < 614_fx &&
                         Abs(leftTurn) > 430_fx && Abs(leftTurn) < 573_fx && topTurn > 153_fx && topTurn < 460_fx &&
                         Abs(bottomTurn) > 512_fx && Abs(bottomTurn) < 819_fx && lowerLeftLift < 153_fx &&
                         lowerRightLift < 153_fx && upperLeftDrop < 153_fx && upperRightDrop < 153_fx &&
                         topBend < 307_fx && bottomBend < 307_fx && sidesApart > 409_fx;
    return isPlain ? OutlineCode::Approve : OutlineCode::GoOn;
}

/// The character stands on the base line, is tall and neither narrow nor wide, its left and right sides are not
/// hollowed, its top corners are near the ink and square, the top and the bottom have at most one deep notch each,
/// its feet are level, and any hole or second piece is small.
bool IsCandidate(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    if (Height(work.Frame()) < 819_fx * run.LetterHeight())
        return false;
    const CFixedNumber widthShare = width / (height + width);
    if (widthShare < 204_fx)
        return false;
    if (widthShare > 604_fx)
        return false;
    if (run.Ascent() / run.LetterHeight() < 768_fx)
        return false;
    if (Abs(Pixels(run.BaseRow() - box.bottom) / height) > 236_fx)
        return false;

    const CContourPixel upperLeftHit = work.Hit(run.RayFromLeft(225_fx));
    const CContourPixel lowerLeftHit = work.Hit(run.RayFromLeft(768_fx));
    if (upperLeftHit && lowerLeftHit) {
        if (const auto leftSide = Between(lowerLeftHit, upperLeftHit)) {
            if (leftSide.ConcavityDepth(180, Bend::Right) / width > 138_fx)
                return false;
        }
    }

    CSingleContourPart leftProfile;
    const CContourPixel upperProfileHit = work.Hit(run.RayFromLeft(256_fx));
    const CContourPixel lowerProfileHit = work.Hit(run.RayFromLeft(768_fx));
    if (upperProfileHit && lowerProfileHit && FromRight(box, lowerProfileHit) / width > 716_fx) {
        leftProfile = Between(lowerProfileHit, upperProfileHit);
        if (leftProfile) {
            if (leftProfile.ConcavityDepth(0, Bend::Left) / width > 143_fx)
                return false;
        }
    }

    const CMultipleContourParts outlines = work.OuterContours();
    const CImagePoint topLeft = box.TopLeft();
    const CContourPixel nearTopLeft = outlines.NearestPixel(topLeft);
    if (Distance(nearTopLeft, topLeft) / height > 250_fx)
        return false;
    const CContourPixel onLeft = outlines.NearestPixel(box.LeftSide().PointAt(409_fx));
    const CContourPixel onTop = outlines.NearestPixel(box.TopSide().PointAt(512_fx));
    const CImageSegment alongTop = Segment(onTop, nearTopLeft);
    const CImageSegment alongLeft = Segment(onLeft, nearTopLeft);
    if (alongLeft.LengthFixed() > 0_fx && alongTop.LengthFixed() > 0_fx) {
        const CFixedNumber cornerAngle = HalfTurns(alongLeft.Direction() - alongTop.Direction());
        if (cornerAngle < 153_fx)
            return false;
        if (cornerAngle > 665_fx)
            return false;
    }

    const CContourPixel upperRightHit = work.Hit(run.RayFromRight(256_fx));
    const CContourPixel lowerRightHit = work.Hit(run.RayFromRight(768_fx));
    if (upperRightHit && lowerRightHit) {
        if (const auto rightSide = Between(upperRightHit, lowerRightHit)) {
            if (rightSide.ConcavityDepth(180, Bend::Left) / width > 143_fx)
                return false;
        }
    }

    const CImagePoint topRight = box.TopRight();
    const CContourPixel nearTopRight = outlines.NearestPixel(topRight);
    if (Distance(nearTopRight, topRight) / width > 276_fx)
        return false;

    const CContourPixel rightTop = work.Extreme(-72);
    const CContourPixel rightShoulder = work.Extreme(-20);
    const CFixedNumber rightDrop = DeltaY(rightShoulder, rightTop) / run.RasterHeight();
    const CFixedNumber rightReach = DeltaX(rightShoulder, rightTop) / width;
    if (rightDrop > 204_fx)
        return false;
    if (rightReach > 256_fx)
        return false;
    const CContourPixel leftTop = work.Extreme(-110);
    const CContourPixel leftShoulder = work.Extreme(-160);
    const CFixedNumber leftDrop = DeltaY(leftShoulder, leftTop) / run.RasterHeight();
    const CFixedNumber leftReach = DeltaX(leftTop, leftShoulder) / width;
    if (leftDrop > 174_fx)
        return false;
    if (leftReach > 204_fx)
        return false;

    if (const auto bottom = Between(run.Extreme(45), run.Extreme(135))) {
        if (bottom.ConcavityCount(-90, 184_fx * height, Bend::Left) >= 2)
            return false;
    }
    if (const auto top = Between(run.Extreme(-135), run.Extreme(-45))) {
        if (top.ConcavityCount(90, 153_fx * height, Bend::Left) >= 2)
            return false;
        const CContourPixel rightHalfTop = run.Extreme(box.RightHalf(), -110);
        const CContourPixel topLowest = top.ExtremePixel(90);
        const auto fromNotch = Between(topLowest, rightHalfTop);
        if (fromNotch && leftProfile && top.ConcavityDepth(90, Bend::Left) / height > 337_fx &&
            HalfTurns(fromNotch.Direction() - leftProfile.Direction()) > 61_fx)
            return false;
    }

    const CContourPixel leftFoot = run.Extreme(box.SubRect(0_fx, 0_fx, 358_fx, 1024_fx), 90);
    const CContourPixel rightFoot = run.Extreme(box.SubRect(614_fx, 0_fx, 1024_fx, 1024_fx), 90);
    if (Abs(DeltaY(rightFoot, leftFoot)) / height > 143_fx)
        return false;

    const CConnectedContour body = run.OuterContours().LargestContour();
    const double letterHeight = FixedToDouble(run.LetterHeight());
    if (const CMultipleContourParts holes = body.HolesAsSet()) {
        const int holeArea = holes.LargestAreaContour().ContourArea();
        Check(letterHeight != 0.0);
        const CFixedNumber holeShare = CFixedNumber::FromRaw(TruncateDouble(holeArea / letterHeight * -1024.0));
        if (3 * (holeShare / run.LetterHeight()) > 163_fx)
            return false;
    }

    const CImageRect bodyBox = body.BoundingRect();
    const int margins = (bodyBox.left - box.left) + (box.right - bodyBox.right) + (bodyBox.top - box.top) +
                        (box.bottom - bodyBox.bottom);
    if (Pixels(margins) / Pixels(bodyBox.bottom - bodyBox.top + 1) > 409_fx)
        return false;
    if (Pixels(box.bottom - bodyBox.bottom) / run.LetterHeight() > 163_fx)
        return false;

    CMultipleContourParts others = run.OuterContours();
    others.RemoveContour(body);
    const CConnectedContour second = others.LargestAreaContour();
    if (!second)
        return true;
    const CFixedNumber secondShare =
        FixedFromDouble(DoubleDivideChecked(second.ContourArea(), letterHeight)) / run.LetterHeight();
    if (secondShare >= 204_fx)
        return false;
    if (Width(second.BoundingRect()) / width > 409_fx)
        return false;
    return true;
}

/// Whether little is left: the ink taken away reaches the top and bottom tenths, and the rest has no large piece
/// and little ink.
bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageView removed = run.Without(rest);
    const CImageRect frame = run.Frame();
    if (FromTop(frame, removed.Frame().TopLeft()) > Height(frame) / 10_px)
        return false;
    if (FromBottom(frame, removed.Frame().BottomRight()) > Height(frame) / 10_px)
        return false;
    const CConnectedContour largest = rest.OuterContours().LargestContour();
    const CImageRect box = run.ImageRect();
    const int64_t ink = run.BlackPixelCount(box);
    const int64_t restInk = rest.BlackPixelCount(box);
    Check(ink != 0);
    const CFixedNumber restShare = CFixedNumber::FromRaw(static_cast<int32_t>(restInk * 1024 / ink));
    if (ContourWidth(largest) > 225_fx * Width(box))
        return false;
    if (ContourHeight(largest) > 225_fx * Height(box))
        return false;
    if (restShare > 97_fx)
        return false;
    if (rest.Image()->HasNoLargeContour(frame))
        return true;
    return restShare < 40_fx;
}

/// The left stroke, sought along the line through two hits from the left in the left part of the character; when
/// that line is far from upright, up from the outline's pixel towards the middle of the left side.
CImageStick FindLeftStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect box = run.ImageRect();
    const CImageView leftPart = image.CroppedTo(box.SubRect(0_fx, 0_fx, 409_fx, 1024_fx));
    const CContourPixel upperHit = leftPart.Hit(run.RayFromLeft(225_fx));
    const CContourPixel lowerHit = leftPart.Hit(run.RayFromLeft(798_fx));
    if (!upperHit || !lowerHit)
        return {};
    // Never true: each hit lies on its ray's own row, and the two rows differ (a ray moved onto the frame's paper
    // edge meets no ink).
    if (upperHit.Point() == lowerHit.Point())
        return {};
    const int direction = CImageLine::FromPoints(upperHit.Point(), lowerHit.Point()).Direction();
    const CImagePoint middle = Segment(upperHit, lowerHit).InterpolatePoint(512_fx);
    const CImagePoint start = CImagePoint::Make(middle.X() + PenShare(run, 102_fx), middle.Y());
    if (FromLeft(box, start) / Width(box) > 512_fx)
        return {};
    if (NormalizeAngle360(direction - 82) <= 21)
        return FindStick(leftPart, {.direction = direction, .startPoint = start, .side = true});

    const CImagePoint sideMiddle = leftPart.Frame().LeftSide().InterpolatePoint(512_fx);
    const CMultipleContourParts outlines = leftPart.OuterContours();
    CContourPixel edge = outlines.PixelTowards(sideMiddle, 0);
    if (!edge || FromLeft(box, edge) / Width(box) >= 512_fx)
        edge = outlines.NearestPixel(sideMiddle);
    return FindStick(leftPart, {.direction = -90, .startPoint = edge.Point(), .side = true});
}

/// The right stroke, sought down from between two hits from the right in the right part of the character, when
/// the line through them is about upright.
CImageStick FindRightStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CImageView rightPart = image.CroppedTo(run.ImageRect().SubRect(614_fx, 0_fx, 1024_fx, 1024_fx));
    const CContourPixel upperHit = rightPart.Hit(run.RayFromRight(235_fx));
    const CContourPixel lowerHit = rightPart.Hit(run.RayFromRight(788_fx));
    if (!upperHit || !lowerHit)
        return {};
    // Never true: each hit lies on its ray's own row, and the two rows differ (a ray moved onto the frame's paper
    // edge meets no ink).
    if (upperHit.Point() == lowerHit.Point())
        return {};
    const int direction = CImageLine::FromPoints(lowerHit.Point(), upperHit.Point()).Direction();
    if (NormalizeAngle360(direction + 99) > 18)
        return {};
    const CImagePoint middle = Segment(upperHit, lowerHit).InterpolatePoint(512_fx);
    const CImagePoint start = CImagePoint::Make(middle.X() - PenShare(run, 204_fx), middle.Y());
    return FindStick(rightPart, {.direction = 90, .startPoint = start, .side = true});
}

/// The middle stroke, sought along the outline where a ray up from the lower middle leaves the ink, when the
/// outline there slants and is not hollowed from the right.
CImageStick FindMiddleStroke(const CFirstLevelRun& run, const CImageView& image) {
    const CImageRect frame = image.Frame();
    const CImagePoint lowerMiddle = frame.PointAtFraction(552_fx, 716_fx);
    const CContourPixel exit = image.Exit(lowerMiddle, -90);
    if (!exit)
        return {};
    if (FromTop(frame, exit) < 102_fx * Height(frame))
        return {};
    const int reach = Max(FixedRound(run.RasterWidth() / 10_px) + 1, 5);
    const CContourPixel ahead = exit.Next(reach);
    const CContourPixel behind = exit.Prev(reach);
    const auto edge = Between(behind, ahead);
    if (!edge)
        return {};
    const int edgeDirection = edge.Direction();
    // Never true: a fitted direction is always an angle of -180 to 180, so a formed edge always has one.
    if (edgeDirection == UndefinedDirection)
        return {};
    if (NormalizeAngle360(edgeDirection - 20) > 67 && NormalizeAngle360(edgeDirection + 160) > 67)
        return {};
    if (edge.ConcavityDepth(0, Bend::Right) / Width(run.ImageRect()) > 122_fx)
        return {};
    const CContourPixel dent = edge.ConcavityPixel(90, Bend::Left);
    const int direction = dent ? Between(behind, dent).Direction() : edgeDirection;
    return FindStick(image, {.direction = direction, .dif = 2, .startPoint = exit.Point(), .side = true});
}

/// A short flat stroke that ends at the image's extreme pixel in a direction.
CImageStick FindStrokeFromExtreme(const CImageView& image, int direction) {
    const CContourPixel extreme = image.Extreme(direction);
    return FindStick(image, {.direction = 0, .startPoint = extreme.Point(), .side = false, .end = true});
}

/// A stroke found, at least three quarters as tall as the frame, whose lowest pixel lies within a share of the
/// frame's height of its bottom.
bool IsTallDownToTheFoot(const CFirstLevelRun& run, const CImageStick& stick, CFixedNumber footGap) {
    if (!stick)
        return false;
    const CImageRect frame = run.Frame();
    const CFixedNumber height = Height(frame);
    const CImageView ink = InkOf(stick);
    if (Height(ink.Frame()) < 768_fx * height)
        return false;
    const CContourPixel lowest = ink.Extreme(90);
    return FromBottom(frame, lowest) <= footGap * height;
}

/// The left stroke is tall, reaches the bottom, lies in the left third, and is one piece or two whose ends meet.
bool IsLeftStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!IsTallDownToTheFoot(run, stick, 184_fx))
        return false;
    const CImageRect frame = run.Frame();
    const CFixedNumber height = Height(frame);
    const CImageView ink = InkOf(stick);
    const int column = RoundDouble(stick.X());
    const int middle = (frame.left + frame.right) / 2;
    if (column - frame.left >= 2 * (middle - column))
        return false;
    const CContourPixel top = ink.Extreme(-90);
    const CContourPixel bottom = ink.Extreme(90);
    if (top.SameContour(bottom))
        return true;
    const CConnectedContour upperPiece = ContourOf(top);
    const CConnectedContour lowerPiece = ContourOf(bottom);
    if (upperPiece.DistanceToWholeContour(lowerPiece).AbsDeltaYFixed() > 256_fx * height)
        return false;
    const CContourPixel upperEnd = upperPiece.ExtremePixel(140);
    const CContourPixel lowerEnd = lowerPiece.ExtremePixel(-140);
    return DeltaY(lowerEnd, upperEnd) <= 215_fx * height;
}

/// The right stroke is tall, reaches the top and the bottom, lies in the right third, its pieces nearly meet, and
/// its right side is at most shallowly notched.
bool IsRightStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!IsTallDownToTheFoot(run, stick, 174_fx))
        return false;
    const CImageRect frame = run.Frame();
    const CFixedNumber height = Height(frame);
    const CImageView ink = InkOf(stick);
    const CContourPixel highest = ink.Extreme(-90);
    if (FromTop(frame, highest) / height > 194_fx)
        return false;
    const int column = RoundDouble(stick.X());
    const int middle = (frame.left + frame.right) / 2;
    if (frame.right - column >= 2 * (column - middle))
        return false;
    const CContourPixel top = ink.Extreme(-90);
    const CContourPixel bottom = ink.Extreme(90);
    if (!top.SameContour(bottom)) {
        if (DeltaY(ContourOf(bottom).ExtremePixel(-90), ContourOf(top).ExtremePixel(90)) > 204_fx * height)
            return false;
    }
    const auto rightSide = Between(ink.Extreme(-80), ink.Extreme(80));
    if (!rightSide)
        return true;
    const CFixedNumber bay = rightSide.ConcavityDepth(180, Bend::Left);
    if (bay <= 614_fx * FixedFromDouble(stick.Width()))
        return true;
    return bay <= 204_fx * Width(frame);
}

/// The side strokes do not overlap, and neither stands more than three times as far from its side of the frame as
/// the other, unless one touches its side.
bool AreSideStrokesAPair(const CFirstLevelRun& run, const CImageStick& left, const CImageStick& right) {
    if (left.PairRelation(right) == StickRelation::Overlapping)
        return false;
    const CImageRect frame = run.Frame();
    const int leftMargin = RoundDouble(left.X()) - frame.left + 1;
    const int rightMargin = frame.right - RoundDouble(right.X()) + 1;
    if (leftMargin <= 1 || rightMargin <= 1)
        return true;
    if (leftMargin > 3 * rightMargin)
        return false;
    if (rightMargin > 3 * leftMargin)
        return false;
    return true;
}

/// The middle stroke lies about the middle, is long against the pen, and keeps only its larger piece; that piece has
/// no hole, is not hollowed deeply from the upper right or the lower left, and its ends nearly meet.
bool IsMiddleStroke(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CFixedNumber strokeWidth = FixedFromDouble(stick.Width());
    const CImageRect frame = run.Frame();
    const CFixedNumber width = Width(frame);
    const CFixedNumber height = Height(frame);
    const int row = RoundDouble(stick.Y());
    if (Pixels(row - frame.top) < 204_fx * height)
        return false;
    if (Pixels(frame.bottom - row) < 307_fx * height)
        return false;
    const CImageView ink = InkOf(stick);
    const int column = ink.Frame().Center().X();
    const int toLeft = column - frame.left;
    const int toRight = frame.right - column;
    if (Pixels(toLeft) < 307_fx * width)
        return false;
    if (Pixels(toRight) <= 256_fx * width)
        return false;
    if (toLeft > 2 * toRight)
        return false;
    if (toRight > 2 * toLeft)
        return false;
    if (TruncatedLength(stick) < 2 * run.PenWidth())
        return false;

    // Only the larger of the pieces at the stroke's two ends stays, also for the caller, which takes it away.
    const CConnectedContour upperPiece = ContourOf(ink.Extreme(-85));
    const CConnectedContour lowerPiece = ContourOf(ink.Extreme(85));
    ink.Image()->KeepInsideContour(upperPiece.ContourArea() >= lowerPiece.ContourArea() ? upperPiece : lowerPiece);
    if (ContourOf(ink.Extreme(-90)).HoleCount(1_px) >= 1)
        return false;

    const CContourPixel upperEnd = ink.Extreme(-85);
    const CContourPixel lowerEnd = ink.Extreme(85);
    if (const auto rightSide = Between(upperEnd, lowerEnd)) {
        const CFixedNumber bay = rightSide.ConcavityDepth(135, Bend::Left);
        if (bay > 163_fx * width && bay / strokeWidth >= 409_fx)
            return false;
        const CContourPixel bayBottom = rightSide.ConcavityPixel(135, Bend::Left);
        const int middleColumn = (frame.left + frame.right) / 2;
        const int middleRow = (frame.top + frame.bottom) / 2;
        if (bayBottom && bay > 153_fx * width && bayBottom.X() - middleColumn >= 2 && middleRow - bayBottom.Y() >= 2)
            return false;
    }
    const CContourPixel upperLeftEnd = ink.Extreme(-95);
    const CContourPixel lowerLeftEnd = ink.Extreme(95);
    if (const auto leftSide = Between(lowerLeftEnd, upperLeftEnd)) {
        const CFixedNumber bay = leftSide.ConcavityDepth(-45, Bend::Left);
        if (bay / width > 174_fx && bay / strokeWidth >= 583_fx)
            return false;
    }
    if (upperEnd.SameContour(lowerEnd))
        return true;
    return ContourOf(upperEnd).DistanceToWholeContour(ContourOf(lowerEnd)).LengthFixed() <= 102_fx * width;
}

/// A serif on the left: it starts near the left side and is narrower than half the frame.
bool IsLeftSerif(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return false;
    const CImageRect frame = run.Frame();
    const CImageView ink = InkOf(stick);
    const CContourPixel leftEnd = ink.Extreme(180);
    if (FromLeft(frame, leftEnd) > 153_fx * Width(frame))
        return false;
    return Width(ink.Frame()) < 512_fx * Width(frame);
}

/// A serif at the top right: it ends near the right side, is short, and reaches down to the right stroke's top.
bool IsSerifOfRightStroke(const CFirstLevelRun& run, const CImageStick& stick, const CImageStick& right) {
    if (!stick)
        return false;
    const CImageRect frame = run.Frame();
    const CImageView ink = InkOf(stick);
    const CContourPixel rightEnd = ink.Extreme(0);
    if (FromRight(frame, rightEnd) > 153_fx * Width(frame))
        return false;
    if (TruncatedLength(stick) > Width(frame) / 2_px)
        return false;
    const CContourPixel lowest = ink.Extreme(90);
    const CContourPixel strokeTop = InkOf(right).Extreme(-90);
    return DeltaY(strokeTop, lowest) <= 2_px;
}

}  // namespace

// Two side strokes and a middle stroke, and what may be left of serifs; or a plain outline of four sides.
CDecision RuleA169(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!IsCandidate(run, work))
        return DontKnow();
    const OutlineCode outline = ClassifyOutline(run);
    if (outline == OutlineCode::Approve)
        return Approved();
    if (outline == OutlineCode::Reject)
        return Rejected();

    const CImageStick left = FindLeftStroke(run, work);
    if (!IsLeftStroke(run, left))
        return DontKnow();
    const CImageStick right = FindRightStroke(run, run);
    if (!IsRightStroke(run, right))
        return DontKnow();
    if (!AreSideStrokesAPair(run, left, right))
        return DontKnow();
    const CImageStick middle = FindMiddleStroke(run, run);
    if (!IsMiddleStroke(run, middle))
        return DontKnow();

    // Neither the right stroke alone, nor the two side strokes together, may leave little.
    work = work.Without(InkOf(right));
    if (IsRestNegligible(run, work))
        return DontKnow();
    work = work.Without(InkOf(left));
    if (IsRestNegligible(run, work))
        return DontKnow();
    work = work.Without(InkOf(middle));
    if (IsRestNegligible(run, work))
        return Approved();

    const CImageStick lowerLeftSerif = FindStrokeFromExtreme(run, 130);
    if (IsLeftSerif(run, lowerLeftSerif)) {
        work = work.Without(InkOf(lowerLeftSerif));
        if (IsRestNegligible(run, work))
            return Approved();
    }
    const CImageStick upperLeftSerif = FindStrokeFromExtreme(run, -130);
    if (IsLeftSerif(run, upperLeftSerif)) {
        work = work.Without(InkOf(upperLeftSerif));
        if (IsRestNegligible(run, work))
            return Approved();
    }
    const CImageStick upperRightSerif = FindStrokeFromExtreme(run, -50);
    if (!IsSerifOfRightStroke(run, upperRightSerif, right))
        return DontKnow();
    work = work.Without(InkOf(upperRightSerif));
    if (IsRestNegligible(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
