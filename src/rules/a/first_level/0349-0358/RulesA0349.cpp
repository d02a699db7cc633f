// A round letter with an eye in its upper half and a mouth at the lower right: its outline from the lower right round
// the left to the upper right is smooth and convex, and a bar runs from its right side into the middle. The character
// is first checked against its line, then a copy of it is mended (gaps in its top and bottom closed, a blot below the
// top erased), shapes that it cannot be are turned away, and it is approved either by the outline below the hole or by
// an arc round the left with a bar across the middle that together hold its ink.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// The pixel and the point where a search may find nothing.
CImagePoint PointOf(const CContourPixel& pixel) {
    return CPlace(pixel);
}

/// A length of the character's image rectangle as a stick parameter, in pixels.
double StickSize(CFixedNumber share, CFixedNumber length) {
    return FixedToDouble(share * length);
}

/// The arc of the stretch, its other side sought on the set. Where the arc's outline between its top and bottom has
/// a bay deep enough and well right of the stretch, the ink in front of the bay is erased from the arc's own image.
CImageArc ArcWithoutBay(const CFirstLevelRun& run, const CImageView& image, const CSingleContourPart& stretch,
                        const CMultipleContourParts& otherSide) {
    const CImageRect box = run.ImageRect();
    CImageArc arc;
    if (otherSide)
        arc = CImageArc::FromPartWithHint(image.Image(), stretch, otherSide);
    if (!arc)
        return arc;
    const CImageView ink = InkOf(arc);
    const CContourPixel nearFirst = ink.OuterContours().NearestPixel(stretch.FirstPoint());
    const CContourPixel nearLast = ink.OuterContours().NearestPixel(stretch.LastPoint());
    const auto inner = Between(nearLast, nearFirst);
    const CContourPixel lower = inner.ExtremePixel(100);
    const CContourPixel upper = inner.ExtremePixel(-100);
    const auto bayside = Between(upper, lower);
    if (bayside) {
        const CContourPixel bottom = bayside.ConcavityPixel(0, Bend::Right);
        const CFixedNumber depth = bayside.ConcavityDepth(0, Bend::Right);
        // Never true for the depth: a bay with a bottom is a pixel deep at least, as depths along a row are whole.
        if (!bottom || depth < 1024_fx || !(Pixels(CPlace(bottom).X() - stretch.BoundingRect().left) > run.PenWidth()))
            return arc;
        const CPlace bay = bottom;
        const CImageRect above =
            CImageRect::FromPoint(bay).United(CImageRect::FromPoint(box.PointAtFraction(0_fx, 0_fx)));
        const CPlace upperRim = bayside.ExtremePixelInRect(-175, above);
        const CImageRect below =
            CImageRect::FromPoint(bay).United(CImageRect::FromPoint(box.PointAtFraction(0_fx, 1024_fx)));
        const CPlace lowerRim = bayside.ExtremePixelInRect(175, below);
        const CImageRect blot = CImageRect::FromPoints(CImagePoint::Make(bay.X() - FixedRound(depth) + 1, upperRim.Y()),
                                                       CImagePoint::Make(bay.X() + 1, lowerRim.Y()));
        ink.Image()->EraseRect(blot);
    }
    return arc;
}

/// The contour at the upper left is a closed round piece of middling size with a smooth right side, or it is tall
/// and has a hole of some size in its lower right.
bool IsRoundUpperLeft(const CFirstLevelRun& run) {
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel upperLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 583_fx), 70);
    const CConnectedContour contour = ContourOf(upperLeft);
    if (ContourHeight(contour) > 512_fx * height && ContourHeight(contour) < 890_fx * height &&
        ContourWidth(contour) > 358_fx * width && ContourWidth(contour) < 716_fx * width) {
        const CContourPixel upperRight = contour.ExtremePixel(-30);
        const CContourPixel lowerRight = contour.ExtremePixel(30);
        const auto rightSide = Between(lowerRight, upperRight);
        if (rightSide && BoxWidth(rightSide) > 2150_fx * pen &&
            rightSide.HullDeviation(Bend::Right, 1024_fx) < 102_fx * height)
            return true;
    }
    const CImageRect lowerRight = run.Region(307_fx, 215_fx, 1024_fx, 1024_fx);
    const CConnectedContour hole = contour.LargestChildContourInRect(lowerRight);
    return ContourHeight(contour) > 378_fx * height && hole && hole.ContourDiameter().LengthFixed() > 2150_fx * pen;
}

/// The stick found again on its own ink between the rows where its top and its bottom run level, when both are wide.
CImageStick StickBetweenTangents(const CFirstLevelRun& run, const CImageStick& stick) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CImageView source = InkOf(stick);
    const auto top = Between(source.Extreme(-150), source.Extreme(-30));
    const auto bottom = Between(source.Extreme(30), source.Extreme(150));
    if (!top || !bottom || !(BoxWidth(top) > 512_fx * width) || !(BoxWidth(bottom) > 512_fx * width))
        return stick;
    const CPlace topTangent = top.HorizontalTangent(307_fx).origin;
    const CPlace bottomTangent = bottom.HorizontalTangent(307_fx).origin;
    if (bottomTangent.Y() - topTangent.Y() < 1)
        return stick;
    const CImageView band = source.CroppedTo(CImageRect::FromPoints(CImagePoint::Make(box.left, topTangent.Y()),
                                                                    CImagePoint::Make(box.right, bottomTangent.Y())));
    const CImagePoint rightmost = PointOf(band.Extreme(0));
    return FindStick(band, {.direction = 0, .startPoint = rightmost, .side = false, .end = true});
}

/// A level bar from the start pixel, above it, long, thin, in the upper two thirds but below the top, reaching the
/// right side, with ink of its own beside the arc's.
CImageStick BarAcross(const CFirstLevelRun& run, const CImageView& image, const CImageArc& arc,
                      const CContourPixel& start) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    CStickExtractionParams params{.direction = 0, .startPoint = start.Point()};
    params.SetH(StickSize(890_fx, width));
    params.SetW(StickSize(102_fx, width));
    params.SetSide(true);
    CImageStick stick = FindStick(image, params);
    if (stick && Pixels(static_cast<int>(stick.MaxWidth()) + 1) > 215_fx * height)
        stick = StickBetweenTangents(run, stick);
    if (!stick)
        return {};
    const CPlace startPoint = start;
    const CImageRect stickBox = InkOf(stick).Frame();
    const int stickWidth = static_cast<int>(stick.Width());
    const int centreRow = static_cast<int>(stick.Y() > 0 ? stick.Y() + 0.5 : stick.Y() - 0.5);
    if (startPoint.Y() - stickBox.bottom > 1)
        return {};
    if (!(Pixels(static_cast<int>(stick.Length())) > 665_fx * width))
        return {};
    if (!(Pixels(stickWidth) < 276_fx * height))
        return {};
    if (!(Pixels(stickWidth) > 890_fx))
        return {};
    if (!(Pixels(centreRow - (box.top + 1)) > Min(194_fx * height, 2150_fx * pen)))
        return {};
    if (!(Pixels(stickBox.bottom - (box.top + 1)) < 665_fx * height))
        return {};
    const int upperEdge = centreRow - FixedRound(512_fx * FixedFromDouble(stick.Width()));
    if (!(Pixels(upperEdge - (box.top - 1)) > 153_fx * height))
        return {};
    if (!(Pixels(box.right - 1 - stickBox.right) < Max(102_fx * width, pen)))
        return {};
    if (CPlace(start).X() - stickBox.right > 1)
        return {};

    const CImageView own = InkOf(stick).Without(InkOf(arc));
    const int ownInk = own.BlackPixelCount(box);
    if (own.IsEmpty())
        return {};
    if (!(Pixels(ownInk) > Max(58_fx * height / 1024_fx, 102_fx * width / 1024_fx)))
        return {};
    if (!(Pixels(own.Frame().left - box.left) <= 512_fx * width))
        return {};
    const CFixedNumber ownWidth = Max(512_fx, Pixels(own.Frame().Width()));
    if (static_cast<int>(DoubleDivideChecked(ownInk, FixedToDouble(ownWidth))) < 1)
        return {};
    return stick;
}

/// The outline from the arc's end to the middle of the top has a shallow bay of its own; a bar painted from the start
/// pixel to the left side then lets a bar be found whose own ink is two level pieces, wide apart or joined across
/// their gap, and what the arc and those pieces leave is small.
bool HasPaintedBar(const CFirstLevelRun& run, const CImageView& image, const CImageArc& arc,
                   const CContourPixel& start) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel belowTop = image.Exit(box.TopSide().PointAt(583_fx), 90);
    const CContourPixel nearEnd = image.OuterContours().NearestPixel(CPlace(arc.end));
    const auto stretch = Between(nearEnd, belowTop);
    if (!stretch || !(BoxHeight(stretch) > 2048_fx) || !(BoxHeight(stretch) < 665_fx * height) ||
        !(BoxWidth(stretch) < 788_fx * width))
        return false;
    const CFixedNumber depth = stretch.ConcavityDepth(180, Bend::Right);
    if (depth < 1024_fx)
        return false;
    if (depth > 1024_fx) {
        // Never false: the bay is deeper than a pixel (checked just above), so it has a bottom.
        if (const CContourPixel bay = stretch.ConcavityPixel(180, Bend::Right)) {
            const CImageView arcInk = InkOf(arc);
            const CImageRect arcBox = arcInk.Frame();
            const CPlace arcRight = arcInk.Extreme(arcBox.SubRect(0_fx, 0_fx, 1024_fx, 512_fx), 0);
            const int reach = arcRight.X() - CPlace(bay).X();
            const CFixedNumber opening = Pixels(stretch.ConcavityOpening(180, Bend::Right));
            if (opening > 5120_fx && opening > 808_fx * Pixels(reach))
                return false;
            const CFixedNumber margin = Max(2048_fx, 890_fx * pen);
            if (Pixels(stretch.BoundingRect().bottom - CPlace(bay).Y() + 1) > margin && depth < opening)
                return false;
        }
    }

    const CImageView painted = image.Copy();
    const CPlace startPoint = start;
    painted.Image()->DrawSegment(Segment(startPoint, CImagePoint::Make(box.left, startPoint.Y())), 102_fx * height);
    const CImageStick stick = BarAcross(run, painted, arc, start);
    if (!stick)
        return false;
    const CImageView paint = painted.Without(image);
    const CImageView own = InkOf(stick).Without(paint).Without(InkOf(arc)).CroppedTo(InkOf(stick).Frame());
    if (own.IsEmpty())
        return false;

    const CMultipleContourParts pieces = own.OuterContours();
    const CConnectedContour left = pieces.LeftmostContour();
    const CConnectedContour right = pieces.RightmostContour();
    const int gap = right.BoundingRect().left - left.BoundingRect().right;
    if (left.BoundingRect().Width() <= 1 && Pixels(gap) > pen &&
        Pixels(arc.side1.part->BoundingRect().left - arc.side2.part->BoundingRect().left) > 215_fx * width)
        return false;
    // Never true, `!left`, `!right`: the pieces are whole outer contours and there are some (tested first), so the
    // leftmost and the rightmost are found.
    if (!pieces || !(pieces.ExtentAlong(0) > 1024_fx) || left.SameContour(right) || !left || !right || gap < 0 ||
        !(Pixels(left.BoundingRect().left - (box.left + 1)) < 440_fx * width) ||
        !(Pixels(Abs(left.BoundingRect().Center().Y() - right.BoundingRect().Center().Y())) < 102_fx * height))
        return false;
    const int ownInk = own.BlackPixelCount(box);
    if (!(static_cast<int>(DoubleDivideChecked(ownInk, FixedToDouble(307_fx * width))) > 1))
        return false;
    if (Pixels(gap) >= 337_fx * width) {
        if (!(own.RayCrossings(CImageLine::FromSegment(left.DistanceToWholeContour(right))) > 4))
            return false;
    }

    const CImageView rest = image.Without(InkOf(arc)).Without(own);
    if (rest.IsEmpty())
        return true;
    if (Pixels(rest.BlackPixelCount(box)) >= box.Area() * 102_fx)
        return false;
    return rest.OuterContours().LargestContour().ContourDiameter().LengthFixed() < 102_fx * height;
}

/// A stroke along the outline beyond the arc's end, from low in the middle (or the bay under the hole) out to the
/// right, slanting down no more than it rises, well away from the far ink and thicker than the arc.
CImageStick StrokeBeyondArc(const CFirstLevelRun& run, const CImageView& image, const CImageArc& arc) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    CContourPixel low = image.Hit(run.PointAt(481_fx, 788_fx), -90);
    const CMultipleContourParts outlines = image.OuterContours();
    const auto beyondArc =
        Between(outlines.NearestPixel(CPlace(arc.end)).Next(1), outlines.NearestPixel(CPlace(arc.start)).Prev(1));
    const CConnectedContour topContour = ContourOf(image.Extreme(-90));
    const CConnectedContour hole = topContour.LargestChildContourInRect(run.Region(0_fx, 0_fx, 1024_fx, 788_fx));
    if (beyondArc && hole && BoxHeight(hole) > 174_fx * height &&
        beyondArc.ConcavityDepth(180, Bend::Left) > 378_fx * width) {
        const CContourPixel bay = beyondArc.ConcavityPixel(-170, Bend::Left);
        if (CPlace(bay).Y() - hole.BoundingRect().bottom >= 1)
            low = bay;
    }
    const int steps = FixedRound(89_fx * width / 1024_fx);
    const CContourPixel end = outlines.NearestPixel(CPlace(arc.end)).Next(steps);

    CImageStick stick;
    if (low) {
        const CPlace from = low;
        const CPlace to = end;
        const CImageSegment chord = Segment(from, to);
        const auto path = Between(end, low);
        if (Pixels(to.X() - from.X()) > 337_fx * width && Pixels(from.Y() - box.top) > 337_fx * height &&
            Pixels(box.bottom + 1 - from.Y()) > pen && path && Pixels(path.Length()) < 1331_fx * chord.LengthFixed()) {
            const CImageLine axis = path.FittedLine();
            const CImageLine rightwards = axis.OrientAlong(0);
            Check(rightwards.IsDefined());
            const CPlace far = image.Extreme(NormalizeAngle(rightwards.Direction() - 90));
            const int slope = chord.OrientAlong(0).DirectionUnchecked();
            if (slope != UndefinedDirection && NormalizeAngle360(slope + 70) <= 85 &&
                axis.DistanceToPoint(far) > Max(215_fx * height, 1536_fx * pen)) {
                const CImagePoint middle = chord.PointAt(440_fx);
                const CImagePoint seed = outlines.NearestPixel(middle).Point();
                CStickExtractionParams params{.direction = axis.direction, .startPoint = seed};
                params.SetH(StickSize(890_fx, width));
                params.SetDif(3);
                params.SetHF(true);
                params.SetSide(false);
                params.SetEnd(true);
                stick = FindStick(image, params);
            }
        }
    }

    const CImageView arcInk = InkOf(arc);
    const CFixedNumber arcLength = Max(1024_fx, FixedFromDouble(arc.length));
    const CFixedNumber arcPen =
        FixedFromDouble(DoubleDivideChecked(arcInk.BlackPixelCount(arcInk.Frame()), FixedToDouble(arcLength)));
    if (!stick)
        return {};
    const CImageView source = InkOf(stick);
    const CPlace back = source.Extreme(NormalizeAngle(stick.Angle() - 180));
    const CPlace front = source.Extreme(stick.Angle());
    const CFixedNumber span = Distance(front, back);
    const CImageView own = source.Without(arcInk);
    if (!(span > 1740_fx * pen))
        return {};
    if (!(Pixels(static_cast<int>(stick.BandWidth())) < 1740_fx * arcPen))
        return {};
    if (!(Pixels(own.BlackPixelCount(box)) > 102_fx * width / 1024_fx))
        return {};
    if (!(Pixels(own.Frame().left - box.left) < 512_fx * width))
        return {};
    if (!(source.Frame().Center().Y() - CPlace(low).Y() < 1))
        return {};
    return stick;
}

/// A stroke a pixel wide from one end to the other, when the second lies right of the first, or above or below it,
/// and less than a span away.
void JoinRightwards(const CImageView& work, CPlace from, CPlace to, CFixedNumber span) {
    const CFixedNumber across = DeltaX(to, from);
    if (across < 0_fx || !(across < span))
        return;
    work.Image()->DrawSegment(Segment(from, to), 1024_fx);
}

/// The image mended in place: joins drawn across gaps and a blot erased.
void JoinTopPieces(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CContourPixel right = run.Extreme(run.Region(583_fx, 0_fx, 1024_fx, 358_fx), -30);
    const CContourPixel left = run.Extreme(run.Region(0_fx, 0_fx, 440_fx, 358_fx), -150);
    if (!right || !left || right.SameContour(left))
        return;
    const CConnectedContour rightPiece = ContourOf(right);
    const CConnectedContour leftPiece = ContourOf(left);
    const CImageRect leftBox = leftPiece.BoundingRect();
    const CImageRect rightBox = rightPiece.BoundingRect();
    if (!(ContourHeight(leftPiece) > 716_fx * height) || !(ContourHeight(rightPiece) > 153_fx * height) ||
        !(ContourHeight(rightPiece) < 563_fx * height) || !(Pixels(leftBox.top - box.top - 1) < 215_fx * height) ||
        !(Pixels(rightBox.top - box.top - 1) < 78_fx * height))
        return;
    const CPlace leftEnd = leftPiece.ExtremePixelInRect(-73, leftBox.SubRect(0_fx, 0_fx, 1024_fx, 215_fx));
    const CPlace rightEnd = rightPiece.ExtremePixelInRect(-150, rightBox.SubRect(0_fx, 0_fx, 1024_fx, 378_fx));
    JoinRightwards(work, leftEnd, rightEnd, 563_fx * width);
}

void JoinBottomPieces(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CContourPixel right = run.Extreme(run.Region(583_fx, 716_fx, 1024_fx, 1024_fx), 30);
    const CContourPixel left = run.Extreme(run.Region(0_fx, 768_fx, 440_fx, 1024_fx), 150);
    if (!right || !left || right.SameContour(left))
        return;
    const CConnectedContour rightPiece = ContourOf(right);
    const CConnectedContour leftPiece = ContourOf(left);
    const CImageRect leftBox = leftPiece.BoundingRect();
    const CImageRect rightBox = rightPiece.BoundingRect();
    if (!(ContourHeight(leftPiece) > 716_fx * height) || !(Pixels(rightPiece.Length()) > 71_fx * height) ||
        !(ContourHeight(rightPiece) < 358_fx * height) ||
        !(Pixels(box.bottom - 1 - leftBox.bottom) < 102_fx * height) ||
        !(Pixels(box.bottom - 1 - rightBox.bottom) < 307_fx * height) ||
        !(Pixels(box.bottom - 1 - rightBox.top) < 512_fx * height))
        return;
    const CPlace leftEnd = leftPiece.ExtremePixelInRect(30, leftBox.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
    const CPlace rightEnd = rightPiece.ExtremePixelInRect(150, rightBox.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx));
    JoinRightwards(work, leftEnd, rightEnd, 563_fx * width);
}

void CloseTopBays(const CFirstLevelRun& run, const CImageView& work) {
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CContourPixel topLeft = work.Extreme(run.Region(0_fx, 0_fx, 307_fx, 358_fx), -155);
    const CContourPixel topRight = work.Extreme(run.Region(665_fx, 0_fx, 1024_fx, 215_fx), -70);
    const auto top = Between(topLeft, topRight);
    if (!top || !(BoxHeight(top) < 665_fx * height) ||
        !(top.HullDeviation(Bend::Right, NoThreshold) > 215_fx * width) ||
        !(top.ConcavityDepth(180, Bend::Right) + top.ConcavityDepth(0, Bend::Right) > 71_fx * width))
        return;
    CContourPixel leftRim = top.ConcavityPixel(-30, Bend::Right);
    const CContourPixel rightRim = top.ConcavityPixel(-150, Bend::Right);
    const CContourPixel lowLeft = top.ConcavityPixel(120, Bend::Left);
    const auto leftPart = Between(top.FirstPixel(), lowLeft);
    if (!leftRim && leftPart && leftPart.ConcavityDepth(-90, Bend::Right) > 440_fx * run.PenWidth())
        leftRim = leftPart.ExtremePixel(-100);
    if (!leftRim || !rightRim || leftRim.Point() == rightRim.Point())
        return;
    JoinRightwards(work, leftRim, rightRim, 512_fx * width);
}

void EraseBlotBelowTop(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CImagePoint underneath = box.BottomSide().PointAt(583_fx);
    const CContourPixel exit = work.Exit(underneath, -90);
    if (!exit)
        return;
    const CFixedNumber rise = Pixels(box.bottom - 1 - CPlace(exit).Y());
    if (!(rise > 102_fx * height) || !(rise < 440_fx * height))
        return;
    const CImagePoint above = box.TopSide().PointAt(583_fx);
    const CImagePoint centre = CImagePoint::Make(above.X(), box.top + FixedRound(Min(rise, 153_fx * height)) + 2);
    const CFixedNumber upperPen = work.PenWidthInRect(run.Region(0_fx, 0_fx, 1024_fx, 512_fx));
    const CImageRect blot = CImageRect::AroundPoint(centre, 102_fx * width, 71_fx * upperPen);
    if (!run.IsBlackAt(centre) || !(Pixels(CPlace(exit).Y() - blot.bottom) >= Min(317_fx * height, 1536_fx * rise)) ||
        !(upperPen > 307_fx * height))
        return;
    work.Image()->EraseRect(blot);
}

/// The contour elements that the later tests share.
struct CShape {
    CConnectedContour whole;       ///< through the leftmost ink
    CSingleContourPart outline;    ///< from the lower right round the left to the upper right
    CSingleContourPart rightSide;  ///< from the upper right extreme down to the lower right one
    CConnectedContour hole;        ///< the largest hole of the whole contour
    CSingleContourPart lowRight;   ///< from where a ray up from the lower right leaves the ink, down to it
};

CDecision TestLine(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber letterHeight = run.LetterHeight();
    const int lastRow = box.bottom - 1;
    const int baseRow = run.BaseRow();
    if (height / run.LineScale() < 5120_fx)
        return DontKnow();
    if (width / run.LineScale() < 3072_fx)
        return DontKnow();
    if (height < 563_fx * width)
        return DontKnow();
    if (height - 1024_fx > 3 * (width - 1024_fx))
        return DontKnow();
    if (Pixels(baseRow - lastRow) > height)
        return DontKnow();
    if (Pixels(lastRow - baseRow) > 358_fx * letterHeight)
        return DontKnow();
    if (Pixels(lastRow - baseRow) > 440_fx * height)
        return DontKnow();
    if (Pixels(baseRow - box.top) < 337_fx * letterHeight)
        return DontKnow();
    return GoOn;
}

CDecision TestOutline(const CFirstLevelRun& run, const CImageView& work, CShape& shape) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    shape.whole = ContourOf(work.Extreme(180));
    const CContourPixel upperRight = work.Extreme(run.Rows(0_fx, 440_fx), -10);
    const CContourPixel lowerRight = work.Extreme(run.Rows(665_fx, 1024_fx), 10);
    const CContourPixel lowRight = work.Extreme(run.Rows(768_fx, 1024_fx), 30);
    const CContourPixel highRight = work.Extreme(run.Rows(0_fx, 307_fx), -30);
    shape.outline = Between(lowerRight, upperRight);
    shape.rightSide = Between(work.Extreme(-30), work.Extreme(30));
    const CFixedNumber area = (height / 1024_fx) * (width / 1024_fx);
    const CSingleContourPart& outline = shape.outline;
    if (!outline)
        return DontKnow();
    if (!shape.rightSide)
        return DontKnow();
    if (!(BoxWidth(shape.rightSide) > 307_fx * width))
        return DontKnow();
    if (!(BoxHeight(outline) > 890_fx * (height - 1024_fx)))
        return DontKnow();
    if (!(Pixels(outline.BoundingRect().left - box.left - 1) < 102_fx * width))
        return DontKnow();
    if (!(outline.HullDeviation(Bend::Right, NoThreshold) < 102_fx * width))
        return DontKnow();
    if (!(outline.HullDeviation(Bend::Right, 102_fx * width) < 133_fx * width))
        return DontKnow();
    if (!(DistanceToBoxPoint(outline, 0_fx, 0_fx) > 1024_fx))
        return DontKnow();
    if (!(DistanceToBoxPoint(outline, 0_fx, 1024_fx) > 1024_fx))
        return DontKnow();
    if (!(Pixels(box.right - 1 - CPlace(lowRight).X()) < 512_fx * width))
        return DontKnow();
    if (!(Pixels(box.right - 1 - CPlace(highRight).X()) < 512_fx * width))
        return DontKnow();
    if (!(outline.ChordDeviationPos() <= 0_fx))
        return DontKnow();
    if (!(outline.ChordArea() > 440_fx * area))
        return DontKnow();
    if (!(Pixels(run.BaseRow() - box.top - 1) > 378_fx * run.LetterHeight()))
        return DontKnow();
    return GoOn;
}

CDecision TestEliminations(const CFirstLevelRun& run, const CImageView& work, CShape& shape) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& outline = shape.outline;
    const CSingleContourPart& rightSide = shape.rightSide;
    const CImageRect outlineBox = outline.BoundingRect();

    const CImageRect rightTop =
        CImageRect::FromPoints(outlineBox.TopLeft(), CImagePoint::Make(outlineBox.right, outlineBox.top + 2));
    const CPlace rightStart = outline.ExtremePixelInRect(-120, rightTop);
    if (Pixels(rightStart.X() - box.left - 1) > 563_fx * width)
        return DontKnow();

    shape.hole = shape.whole.LargestChildContourInRect(box);
    const CConnectedContour& hole = shape.hole;
    if (hole && ContourHeight(hole) > 512_fx * height && ContourWidth(hole) > 1740_fx * pen &&
        hole.HullDeviation(NoThreshold) < 102_fx * width && shape.whole.HullDeviation(NoThreshold) < 215_fx * width)
        return Rejected();

    const CContourPixel lowerRight = work.Extreme(run.Columns(512_fx, 1024_fx), 110);
    const CContourPixel aboveLowerRight = work.Exit(CPlace(lowerRight), -90);
    shape.lowRight = Between(aboveLowerRight, lowerRight);
    const CSingleContourPart& lowRight = shape.lowRight;
    if (lowRight) {
        const CPlace topRight = work.Extreme(work.Frame().SubRect(0_fx, 0_fx, 1024_fx, 307_fx), 70);
        if (Pixels(topRight.X() - lowRight.BoundingRect().right) > 215_fx * width ||
            Pixels(box.bottom - 1 - lowRight.BoundingRect().bottom) > 215_fx * height)
            return DontKnow();
    }

    if (hole && lowRight && Pixels(box.bottom - hole.BoundingRect().bottom) > 1536_fx * pen &&
        ContourHeight(hole) > 399_fx * height && ContourWidth(hole) > pen && width < 788_fx * height) {
        const CImageRect holeBox = hole.BoundingRect();
        const CPlace holeLowRight = hole.ExtremePixel(110);
        if (Pixels(holeLowRight.X() - holeBox.left) > 307_fx * Pixels(holeBox.right - holeBox.left))
            return DontKnow();
    }

    if (hole && ContourHeight(hole) > 1024_fx && ContourWidth(hole) > 215_fx * width &&
        Pixels(hole.BoundingRect().top - box.top) > Max(215_fx * height, 1945_fx * pen))
        return DontKnow();

    // Never false for the right side: the outline's test has ended the rule where the right side is missing.
    if (rightSide && !hole && width < 440_fx * height) {
        if (const CContourPixel leftBay = rightSide.ConcavityPixel(180, Bend::Left)) {
            const auto above = Between(work.Extreme(-100), leftBay);
            const auto below = Between(leftBay, work.Extreme(100));
            if (above && below && above.ConcavityDepth(90, Bend::Right) < 307_fx * pen &&
                below.ConcavityDepth(-90, Bend::Right) < 307_fx * pen)
                return Rejected();
        }
    }

    // Never false for the right side: the outline's test has ended the rule where the right side is missing.
    if (hole && rightSide && Pixels(hole.BoundingRect().Width()) > 2 * pen &&
        Pixels(rightSide.BoundingRect().left - hole.BoundingRect().left) > 215_fx * width)
        return DontKnow();

    // Never false for the right side: the outline's test has ended the rule where the right side is missing.
    if (rightSide && rightSide.ConcavityDepth(0, Bend::Right) > 215_fx * width) {
        const CContourPixel rightBay = rightSide.ConcavityPixel(0, Bend::Right);
        // Never false for the bay: it is deeper than a fifth of the width (checked just above), so it has a bottom.
        if (rightBay && Pixels(CPlace(rightBay).X() - box.left - 1) > 583_fx * width)
            return DontKnow();
    }

    // Never false for the right side: the outline's test has ended the rule where the right side is missing.
    if (rightSide && hole && Pixels(hole.BoundingRect().Width()) > 215_fx * width &&
        rightSide.ConcavityDepth(180, Bend::Left) > 440_fx * width) {
        const CImageRect rightSideBox = rightSide.BoundingRect();
        const CContourPixel topLeft =
            rightSide.ExtremePixelInRect(-110, rightSideBox.SubRect(0_fx, 0_fx, 440_fx, 1024_fx));
        const CContourPixel topRight = rightSide.ExtremePixelInRect(-10, rightSideBox.TopHalf());
        const auto top = Between(topRight, topLeft);
        if (top) {
            const CImageRect holeBox = hole.BoundingRect();
            const CPlace holeLow = hole.ExtremePixelInRect(87, holeBox.SubRect(0_fx, 0_fx, 583_fx, 1024_fx));
            if (Pixels(top.BoundingRect().bottom - holeLow.Y()) > 1024_fx) {
                const CPlace nearest = top.NearestPixel(holeLow);
                const CFixedNumber drop = DeltaY(nearest, holeLow);
                const CImageSegment gap = hole.DistanceFromContourOf(top);
                if (drop > 1024_fx && (gap.LengthFixed() < 1024_fx || gap.LengthFixed() < 358_fx * drop) &&
                    Pixels(gap.Midpoint().X() - box.left) > 563_fx * width && lowRight &&
                    Pixels(lowRight.BoundingRect().top - top.BoundingRect().bottom) < 2 * pen)
                    return DontKnow();
            }
        }
        if (top && top.ConcavityDepth(90, Bend::Right) > Min(2048_fx, 112_fx * height))
            return DontKnow();
    }

    const CContourPixel leftBay = outline.ConcavityPixel(180, Bend::Right);
    const auto upperOutline = Between(leftBay, work.Extreme(-21));
    const auto lowerOutline = Between(work.Extreme(21), leftBay);
    if (upperOutline && lowerOutline && Pixels(upperOutline.BoundingRect().top - box.top) < 2048_fx &&
        Pixels(box.bottom - lowerOutline.BoundingRect().bottom) < 2048_fx) {
        const CFixedNumber bulge = (lowerOutline.ChordDeviationNeg() + upperOutline.ChordDeviationNeg()) / width;
        if (bulge < 358_fx)
            return Rejected();
        if (bulge < 512_fx)
            return DontKnow();
    }

    const CContourPixel lowLeft = work.Extreme(run.Columns(0_fx, 512_fx), 77);
    const CContourPixel bottomRight = work.Extreme(run.Rows(665_fx, 1024_fx), 15);
    const auto lowLeftPart = Between(bottomRight, lowLeft);
    if (lowLeftPart && BoxHeight(lowLeftPart) < 358_fx * height &&
        lowLeftPart.ConcavityDepth(-90, Bend::Left) > 512_fx * pen)
        return DontKnow();

    if (lowRight && BoxHeight(lowRight) < 583_fx * height && BoxWidth(lowRight) < 716_fx * width) {
        const CFixedNumber bayShare = lowRight.ConcavityDepth(180, Bend::Right) / width;
        if (bayShare > 174_fx)
            return Rejected();
        if (bayShare > 102_fx)
            return DontKnow();
    }

    if (rightSide && hole && ContourWidth(hole) > 215_fx * width &&
        rightSide.ConcavityCount(180, 512_fx * width, Bend::Left) >= 2)
        return Rejected();

    if (hole && ContourHeight(hole) > 153_fx * height && Pixels(hole.BoundingRect().top - box.top) > 1740_fx * pen &&
        Pixels(box.bottom - hole.BoundingRect().bottom) > 1740_fx * pen &&
        Pixels(hole.BoundingRect().left - box.left) > 1740_fx * pen &&
        Pixels(box.right - hole.BoundingRect().right) > 1331_fx * pen)
        return Rejected();

    if (shape.whole.HoleCount(215_fx * height) > 2)
        return Rejected();

    if (hole && ContourHeight(hole) > 215_fx * height && ContourWidth(hole) > 102_fx * width &&
        // Never false for the right side: the outline's test has ended the rule where the right side is missing.
        Pixels(hole.BoundingRect().top - box.top - 1) > 215_fx * height && rightSide &&
        rightSide.ConcavityDepth(180, Bend::Left) > 440_fx * width) {
        const CPlace leftmost = rightSide.ExtremePixel(165);
        if (Pixels(hole.BoundingRect().Center().Y() - leftmost.Y()) > 1024_fx)
            return Rejected();
    }

    const CFixedNumber upperPen = work.PenWidthInRect(run.Rows(0_fx, 440_fx));
    const CFixedNumber lowerPen = work.PenWidthInRect(run.Rows(583_fx, 1024_fx));
    if (Pixels(run.BaseRow() - (box.bottom - 1)) > 512_fx * run.LetterHeight() && upperPen < 337_fx * lowerPen)
        return DontKnow();

    const CConnectedContour lowerLeftContour = ContourOf(work.Extreme(130));
    if (ContourHeight(lowerLeftContour) > 716_fx * height && ContourWidth(lowerLeftContour) > 716_fx * width &&
        lowerLeftContour.HoleCount(102_fx * height) > 1)
        return DontKnow();
    return GoOn;
}

/// The outline from the hole's left down to the lower right piece: a hole of some size, a wide right side, a low lower
/// right piece starting at its left, and an outline below the hole that bends into the middle and keeps near its
/// chord.
bool IsApprovedByOutline(const CFirstLevelRun& run, const CImageView& work, const CShape& shape) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour& hole = shape.hole;
    const CSingleContourPart& rightSide = shape.rightSide;
    const CSingleContourPart& lowRight = shape.lowRight;
    // Never true for the right side: the outline's test has ended the rule where the right side is missing.
    if (!hole || !rightSide || !lowRight)
        return false;
    const CImageRect holeBox = hole.BoundingRect();
    const CImageRect rightSideBox = rightSide.BoundingRect();
    const CImageRect lowRightBox = lowRight.BoundingRect();
    if (!(Pixels(holeBox.right - holeBox.left) > Min(1740_fx * pen, 215_fx * width)))
        return false;
    if (!(Pixels(holeBox.bottom - holeBox.top) > Min(1536_fx * pen, 307_fx * height)))
        return false;
    if (!(Pixels(rightSideBox.right - rightSideBox.left + 1) > 563_fx * width))
        return false;
    if (!(BoxHeight(lowRight) < 440_fx * height))
        return false;
    if (!(Pixels(lowRight.FirstPoint().X() - lowRightBox.left) < 1024_fx))
        return false;

    const CContourPixel rightSideLeft =
        rightSide.ExtremePixelInRect(-120, rightSideBox.SubRect(0_fx, 0_fx, 307_fx, 1024_fx));
    const CContourPixel beforeRight = shape.outline.FirstPixel().Prev(1);
    const auto lower = Between(beforeRight, rightSideLeft);
    const auto upper = Between(work.Extreme(-110), rightSideLeft);
    if (!lower || !upper)
        return false;
    if (!(Pixels(CPlace(rightSideLeft).Y() - holeBox.bottom) >= -1024_fx))
        return false;
    if (!(Pixels(CPlace(rightSideLeft).Y() - box.top - 1) > 358_fx * height))
        return false;
    if (!(Pixels(box.bottom - 1 - CPlace(rightSideLeft).Y()) > 215_fx * height))
        return false;
    if (!(lower.HullDeviation(Bend::Right, NoThreshold) < 71_fx * width))
        return false;
    if (!(lower.HullDeviation(Bend::Right, Max(1024_fx, 51_fx * width)) < 112_fx * width))
        return false;

    const CContourPixel upperBay = upper.ConcavityPixel(0, Bend::Right);
    const auto tail = Between(upper.ExtremePixel(21), upper.LastPixel());
    if (!(upper.ConcavityDepth(0, Bend::Right) > pen))
        return false;
    if (!tail || tail.FirstPoint() == tail.LastPoint())
        return false;
    // Never true for the bay: it is deeper than the pen (checked above), so it has a bottom.
    if (!upperBay || !(Pixels(holeBox.bottom - CPlace(upperBay).Y()) >= 1024_fx))
        return false;
    if (!(Pixels(CPlace(upper.ExtremePixel(-30)).Y() - box.top - 1) > Max(51_fx * height, 358_fx * pen)))
        return false;
    if (!(Pixels(holeBox.left - rightSideBox.left) < Max(1024_fx, 215_fx * width)))
        return false;
    if (!(Pixels(upper.BoundingRect().right - lowRightBox.right) < 102_fx * width))
        return false;
    if (!(Pixels(lowRightBox.bottom - CPlace(lowRight.ExtremePixel(15)).Y()) >= 1024_fx))
        return false;
    return tail.ChordDeviationNeg() < 215_fx * Distance(tail.FirstPoint(), tail.LastPoint());
}

/// What the arc and a stroke leave is small: little ink, its largest piece small for the pen and low or lower
/// than the hole.
bool IsRestSmall(const CFirstLevelRun& run, const CImageView& rest, int restInk, const CConnectedContour& hole) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour largest = rest.OuterContours().LargestContour();
    return Pixels(restInk) < box.Area() * 102_fx &&
           Pixels(static_cast<int>(DoubleDivideChecked(largest.ContourArea(), FixedToDouble(pen)))) < 1331_fx * pen &&
           (ContourHeight(largest) < 102_fx * run.Height() || (hole && ContourHeight(largest) < ContourHeight(hole)));
}

CDecision TestArcAndStrokes(const CFirstLevelRun& run, const CImageView& work, const CShape& shape) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CSingleContourPart& lowRight = shape.lowRight;
    if (!lowRight || !(Pixels(lowRight.BoundingRect().top - box.top - 1) > 3072_fx) ||
        !(Pixels(lowRight.BoundingRect().top - box.top - 1) > 440_fx * height))
        return DontKnow();

    const CContourPixel arcStart = lowRight.ExtremePixel(-33);
    const CImagePoint leftAt = box.LeftSide().PointAt(583_fx);
    const CFixedNumber clearance = Max(2048_fx, 112_fx * height);
    const CImagePoint regionCorner =
        CImagePoint::Make(box.right, Min(leftAt.Y(), CPlace(arcStart).Y() - FixedRound(clearance)));
    const CContourPixel arcEnd = work.Extreme(CImageRect::FromPoints(box.TopLeft(), regionCorner), 21);
    const auto arcStretch = Between(arcStart, arcEnd);
    const int lead = FixedRound(Max(1024_fx, 563_fx * pen) / 1024_fx);
    const auto widened = Between(arcStart.Prev(lead), arcEnd.Next(1));
    if (!arcStretch || !widened || !(Pixels(arcStretch.BoundingRect().Width() + 1) > 768_fx * width) ||
        !(arcStretch.ConcavityDepth(180, Bend::Left) < 102_fx * width))
        return DontKnow();

    CMultipleContourParts otherSide = work.OuterContours();
    CMultipleContourParts holes = otherSide.LargestContour().HolesAsSet();
    // Never false for the count: a set that holds any contour counts one at least.
    if (holes && holes.Count() >= 1) {
        const CConnectedContour biggest = holes.LargestAreaContour();
        const CImageRect biggestBox = biggest.BoundingRect();
        if (Pixels(Abs(biggestBox.Center().X() - box.Center().X())) < Pixels(biggestBox.Width()) &&
            Pixels(box.bottom - 1 - biggestBox.bottom) > 307_fx * height) {
            holes.RemoveContour(biggest);
            otherSide.AddContour(biggest);
        }
    }
    otherSide.RemovePart(widened);

    const CImageArc arc = ArcWithoutBay(run, work, arcStretch, otherSide);
    if (!arc)
        return DontKnow();
    if (holes && holes.LargestContour().ContourDiameter().LengthFixed() - 1024_fx > pen)
        return DontKnow();

    const int radius = static_cast<int>(arc.side2.radius);
    const int length = static_cast<int>(arc.length);
    const CFixedNumber perimeter = Pixels(box.Width() + box.Height());
    if (!(Pixels(radius) > 583_fx * width) || !(Pixels(radius) > 440_fx * height) ||
        !(Pixels(length) > 829_fx * perimeter) || !(Pixels(length) < 1853_fx * perimeter))
        return DontKnow();

    CContourPixel barStart = work.OuterContours().NearestPixel(CPlace(arc.end));
    const int reach = FixedRound(153_fx * height / 1024_fx);
    const auto afterEnd = Between(barStart, barStart.Next(reach));
    const int shift = FixedRound(358_fx * Pixels(afterEnd.BoundingRect().Height()) / 1024_fx);
    if (afterEnd && Pixels(CPlace(arc.start).Y() - afterEnd.BoundingRect().bottom) > 1024_fx)
        barStart = afterEnd.ExtremePixel(43).Next(shift);

    CImageStick stroke = BarAcross(run, work, arc, barStart);
    if (stroke) {
        const CImageView rest = work.Without(InkOf(arc)).Without(InkOf(stroke));
        if (rest.IsEmpty())
            return Approved();
        const int restInk = rest.BlackPixelCount(box);
        if (IsRestSmall(run, rest, restInk, shape.hole))
            return Approved();
        if (Pixels(restInk) < 30_fx * (run.InkDensity() * box.Area()))
            return Approved();
    }
    stroke = StrokeBeyondArc(run, work, arc);
    if (stroke) {
        const CImageView rest = work.Without(InkOf(arc)).Without(InkOf(stroke));
        if (rest.IsEmpty())
            return Approved();
        if (IsRestSmall(run, rest, rest.BlackPixelCount(box), shape.hole))
            return Approved();
    }
    if (HasPaintedBar(run, work, arc, barStart))
        return Approved();
    return GoOn;
}

}  // namespace

// Checked against the line, mended, turned away from what it cannot be, then approved by its outline or its strokes.
CDecision RuleA349(CFirstLevelRun& run) {
    if (const CDecision end = TestLine(run))
        return end;

    const CImageView work = run.WorkCopy();
    const CFixedNumber minSize = Max(102_fx * run.Height(), 1024_fx);
    if (run.CountContours(minSize) > 1 && !IsRoundUpperLeft(run)) {
        JoinTopPieces(run, work);
        JoinBottomPieces(run, work);
    }
    CloseTopBays(run, work);
    EraseBlotBelowTop(run, work);

    CShape shape;
    if (const CDecision end = TestOutline(run, work, shape))
        return end;
    if (const CDecision end = TestEliminations(run, work, shape))
        return end;
    if (IsApprovedByOutline(run, work, shape))
        return Approved();
    if (const CDecision end = TestArcAndStrokes(run, work, shape))
        return end;
    return DontKnow();
}

}  // namespace Draveth::Rules
