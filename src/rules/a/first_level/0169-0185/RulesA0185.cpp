// A ring: one outline round a large central hole, of even thickness, upright sides and rounded corners. Strokes that
// nearly meet on either side are first joined in a copy, so that a ring broken there still closes. A ring whose
// corners are only just rounded may also be the currency sign.

#include "rules/kit/FirstLevelRun.h"
#include "rules/library/Regions.h"

namespace Draveth::Rules {

namespace {

/// Paints a band between the left and right strokes at a fraction of the height, where their inner sides face each
/// other closely across a narrow gap. The lower join reaches across the gap at the bottom, the upper at the top.
void JoinStrokes(const CFirstLevelRun& run, const CImageView& work, CFixedNumber fraction, bool lower) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber pen = run.PenWidth();
    const CImagePoint leftPoint = box.LeftSide().PointAt(fraction);
    const CImagePoint rightPoint = box.RightSide().PointAt(fraction);
    const CContourPixel leftIn = work.Hit(leftPoint, 0);
    const CContourPixel leftOut = work.Exit(leftPoint, 0);
    const CContourPixel rightIn = work.Hit(rightPoint, 180);
    const CContourPixel rightOut = work.Exit(rightPoint, 180);
    const auto leftSide = lower ? Between(leftOut, leftIn) : Between(leftIn, leftOut);
    const auto rightSide = lower ? Between(rightIn, rightOut) : Between(rightOut, rightIn);

    if (!leftSide || !rightSide)
        return;
    if (leftSide.Overlaps(rightSide))
        return;
    const CImageRect leftBox = leftSide.BoundingRect();
    const CImageRect rightBox = rightSide.BoundingRect();
    if (lower) {
        if (Pixels(box.bottom - 1 - Min(leftBox.top, rightBox.top)) >= 358_fx * height)
            return;
        if (Pixels(Abs(rightBox.bottom - leftBox.bottom)) >= 102_fx * height)
            return;
    } else {
        if (Pixels(Max(leftBox.bottom, rightBox.bottom) - (box.top + 1)) >= 358_fx * height)
            return;
        if (Pixels(Abs(rightBox.top - leftBox.top)) >= 133_fx * height)
            return;
    }
    if (leftSide.ConcavityDepth(180, Bend::Right) >= 1_px || leftSide.ConcavityDepth(0, Bend::Right) < 1_px ||
        rightSide.ConcavityDepth(0, Bend::Right) >= 1_px || rightSide.ConcavityDepth(180, Bend::Right) < 1_px)
        return;

    const CContourPixel leftEnd = leftSide.ExtremePixel(lower ? 35 : -35);
    const CContourPixel rightEnd = rightSide.NearestPixel(leftEnd.Point());
    const CImageSegment gap = Segment(leftEnd, rightEnd);
    const CFixedNumber longest = lower ? Max(2 * pen, 307_fx * (width - 1_px)) : 307_fx * (width - 1_px);
    if (gap.LengthFixed() >= longest)
        return;
    const int leftColumn = leftOut.X();
    const int rightColumn = rightOut.X();
    if (lower ? gap.AbsDeltaXFixed() <= 512_fx * Pixels(leftColumn - rightColumn)
              : gap.AbsDeltaXFixed() >= 440_fx * Pixels(rightColumn - leftColumn))
        return;
    work.Image()->DrawSegment(gap, 307_fx * pen);
}

/// Whether one offset of the outline from a side of its box is large and another a small share of it: the outline
/// leans one way.
bool IsLopsided(CFixedNumber larger, CFixedNumber bound, CFixedNumber smaller, CFixedNumber share) {
    return larger > bound && smaller < share * larger;
}

}  // namespace

// One outline round a large central hole, with an even stroke, upright sides and rounded corners.
CDecision RuleA185(CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber pen = run.PenWidth();
    if (width < 215_fx * height)
        return DontKnow();
    if (width > (run.IsBold() ? 1853_fx : 1536_fx) * height)
        return DontKnow();
    if (Pixels(Abs(run.BaseRow() - (box.bottom - 1))) > 307_fx * height)
        return DontKnow();
    if (height < 665_fx * run.LetterHeight())
        return DontKnow();
    if (height > 2355_fx * run.LetterHeight())
        return DontKnow();

    const CImageView work = run.WorkCopy();
    JoinStrokes(run, work, 307_fx, false);
    JoinStrokes(run, work, 716_fx, true);

    // Without a single outline round a hole, and a smooth one, the rule has nothing to say.
    const CConnectedContour outline = ContourOf(work.Extreme(-100));
    const CMultipleContourParts holes = outline.HolesAsSet();
    if (outline.HullDeviation(NoThreshold) >= 102_fx * width)
        return DontKnow();
    if (!holes)
        return DontKnow();
    if (work.CountContours(2_px) != 1)
        return DontKnow();

    const int slant = Segment(box.TopSide().PointAt(665_fx), box.PointAtFraction(1024_fx, 1024_fx)).Direction();
    const CConnectedContour hole = holes.LargestContour();
    if (ContourHeight(hole) < 215_fx * height)
        return DontKnow();
    const CFixedNumber holeDent = EnclosedRegionDeviation(work, hole);
    if (holeDent > 51_fx * Pixels(hole.Length()))
        return DontKnow();
    if (holeDent > 153_fx * width)
        return DontKnow();
    const CImageRect holeBox = hole.BoundingRect();
    const int middleColumn = box.Center().X();
    const int holeColumn = holeBox.Center().X();
    if (Pixels(Abs(holeColumn - middleColumn)) > 102_fx * width)
        return DontKnow();
    if (Pixels(Abs(box.Center().Y() - holeBox.Center().Y())) > 102_fx * height)
        return DontKnow();

    CMultipleContourParts otherHoles = outline.HolesAsSet();
    const CConnectedContour widestHole = otherHoles.LargestAreaContour();
    if (widestHole.HasHoles())
        return DontKnow();
    if (holes.Count() > 1) {
        otherHoles.RemoveContour(widestHole);
        const CConnectedContour secondHole = otherHoles.LargestContour();
        const CFixedNumber secondSize = secondHole.ContourDiameter().LengthFixed();
        if (secondSize > Min(Min(pen, 440_fx * widestHole.ContourDiameter().LengthFixed()), 3_px))
            return DontKnow();
    }

    // The outline's extremes along the slant and across it stand alike off both sides of its box.
    const CImageRect outlineBox = outline.BoundingRect();
    const CFixedNumber leftAlong =
        Pixels(outline.ExtremePixel(NormalizeAngle(slant - 180)).X() - (outlineBox.left + 1));
    const CFixedNumber rightAcross = Pixels((outlineBox.right - 1) - outline.ExtremePixel(NormalizeAngle(-slant)).X());
    if (IsLopsided(rightAcross, 102_fx * width, leftAlong, 307_fx))
        return DontKnow();
    if (IsLopsided(leftAlong, 71_fx * width, rightAcross, 215_fx))
        return DontKnow();
    const CFixedNumber leftAcross =
        Pixels(outline.ExtremePixel(NormalizeAngle(180 - slant)).X() - (outlineBox.left + 1));
    const CFixedNumber rightAlong = Pixels((outlineBox.right - 1) - outline.ExtremePixel(slant).X());
    if (rightAlong > 102_fx * width && leftAcross < 307_fx * rightAcross)
        return DontKnow();
    if (IsLopsided(leftAcross, 71_fx * width, rightAlong, 215_fx))
        return DontKnow();
    if (IsLopsided(rightAcross, 102_fx * width, rightAlong, 215_fx))
        return DontKnow();
    if (IsLopsided(leftAlong, 102_fx * width, leftAcross, 215_fx))
        return DontKnow();
    if (IsLopsided(rightAlong, 153_fx * width, rightAcross, 215_fx))
        return DontKnow();
    if (IsLopsided(leftAcross, 153_fx * width, leftAlong, 215_fx))
        return DontKnow();

    // Along the diagonal the outline keeps a stroke's width from the hole.
    const int diagonal = Segment(box.PointAtFraction(0_fx, 0_fx), box.PointAtFraction(1024_fx, 1024_fx)).Direction();
    const CFixedNumber upperLeftStroke =
        hole.DistanceToPoint(outline.ExtremePixel(NormalizeAngle(diagonal - 180)).Point());
    const CFixedNumber upperRightStroke = hole.DistanceToPoint(outline.ExtremePixel(NormalizeAngle(-diagonal)).Point());
    const CFixedNumber lowerLeftStroke =
        hole.DistanceToPoint(outline.ExtremePixel(NormalizeAngle(180 - diagonal)).Point());
    const CFixedNumber lowerRightStroke = hole.DistanceToPoint(outline.ExtremePixel(diagonal).Point());
    const CFixedNumber meanStroke = (upperLeftStroke + upperRightStroke + lowerLeftStroke + lowerRightStroke) / 4_px;
    if (meanStroke > 1_px) {
        if (meanStroke < 256_fx * pen)
            return DontKnow();
        if (meanStroke > 1812_fx * pen)
            return DontKnow();
    }

    // The stroke round the hole's upper right is not much thicker than the one above the hole or the right side, nor
    // the one round its lower right than the one below or the right side; when the hole is wide, the stroke above is
    // not much thicker than the one below. The sides are taken where the upper half of the outline ends.
    const CImageRect upperHalf = outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 512_fx);
    const CContourPixel leftMiddle = outline.ExtremePixelInRect(100, upperHalf);
    const CContourPixel rightMiddle = outline.ExtremePixelInRect(77, upperHalf);
    const CContourPixel aboveHole = work.Hit(holeBox.Center(), -90);
    const CContourPixel belowHole = work.Hit(holeBox.Center(), 90);
    // Never false, `leftMiddle`, `rightMiddle`: the upper half of the outline's own box holds its top row, so some
    // pixel of the outline lies in it.
    if (leftMiddle && rightMiddle && aboveHole && belowHole) {
        const CFixedNumber sideStroke = hole.DistanceToPoint(rightMiddle.Point());
        const CFixedNumber topStroke = Distance(aboveHole, outline.PixelInSector(aboveHole.Point(), -100, -77));
        const CFixedNumber bottomStroke = Distance(belowHole, outline.PixelInSector(belowHole.Point(), 77, 100));
        if (upperRightStroke - Max(topStroke, sideStroke) > Max(2150_fx, 215_fx * pen))
            return DontKnow();
        if (lowerRightStroke - Max(bottomStroke, sideStroke) > 3_px)
            return DontKnow();
        if (ContourWidth(hole) > 215_fx * width) {
            if (topStroke > 1536_fx * Max(890_fx * pen, bottomStroke))
                return DontKnow();
        }
    }

    // The sides do not both run far down from the top, nor up from the bottom.
    const CImageRect upperPart = outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 440_fx);
    const CContourPixel upperLeftSide = outline.ExtremePixelInRect(-165, upperPart);
    const CContourPixel upperRightSide = outline.ExtremePixelInRect(-15, upperPart);
    const CImageRect lowerPart = outlineBox.SubRect(0_fx, 563_fx, 1024_fx, 1024_fx);
    const CContourPixel lowerLeftSide = outline.ExtremePixelInRect(161, lowerPart);
    const CContourPixel lowerRightSide = outline.ExtremePixelInRect(19, lowerPart);
    if (DeltaY(upperRightSide, upperLeftSide) > 194_fx * height &&
        DeltaY(lowerLeftSide, lowerRightSide) > 194_fx * height)
        return DontKnow();

    // The corners are rounded: the stretch from the middle of the left side over the top keeps off the top left
    // corner of its box, and the stretch from the lower right round the bottom back up to it keeps off the bottom
    // left corner of its box.
    const auto overTheTop = Between(leftMiddle, outline.ExtremePixel(-70));
    const auto roundTheBottom = Between(outline.ExtremePixel(70), leftMiddle);
    if (overTheTop && roundTheBottom) {
        const CImageRect overTheTopBox = overTheTop.BoundingRect();
        if (overTheTop.DistanceToPoint(overTheTopBox.PointAtFraction(0_fx, 0_fx)) < 71_fx * width)
            return DontKnow();
        const CImageRect roundTheBottomBox = roundTheBottom.BoundingRect();
        if (roundTheBottom.DistanceToPoint(roundTheBottomBox.PointAtFraction(0_fx, 1024_fx)) < 71_fx * width)
            return DontKnow();
    }

    // The left side is not a straight stroke standing in from the box with a dent about the middle.
    const auto leftSide = Between(outline.ExtremePixel(121), outline.ExtremePixel(-121));
    if (!leftSide)
        return DontKnow();
    const CFixedNumber outlineWidth = ContourWidth(outline);
    const CFixedNumber outlineHeight = ContourHeight(outline);
    const CImageLine leftTangent = leftSide.VerticalTangent(440_fx);
    const CContourPixel leftDent = leftSide.ConcavityPixel(180, Bend::Right);
    if (leftTangent.origin.IsDefined() && leftDent) {
        if (Pixels(leftTangent.origin.X() - outlineBox.left) > Max(1_px, 56_fx * outlineWidth) &&
            Pixels(Abs(box.Center().Y() - leftDent.Y())) < 153_fx * outlineHeight &&
            Pixels(outline.ExtremePixel(110).X() - leftTangent.origin.X()) < 102_fx * outlineHeight)
            return DontKnow();
    }

    // A tall ring whose sides are each pinched once, at one level and narrowly, is a waist rather than a ring.
    const CImageRect topPart = outlineBox.SubRect(0_fx, 0_fx, 1024_fx, 307_fx);
    const CImageRect bottomPart = outlineBox.SubRect(0_fx, 716_fx, 1024_fx, 1024_fx);
    const CContourPixel leftTop = outline.ExtremePixelInRect(-155, topPart);
    const CContourPixel leftBottom = outline.ExtremePixelInRect(155, bottomPart);
    const auto leftFlank = Between(leftBottom, leftTop);
    const CContourPixel rightBottom = outline.ExtremePixelInRect(25, bottomPart);
    const CContourPixel rightTop = outline.ExtremePixelInRect(-25, topPart);
    const auto rightFlank = Between(rightTop, rightBottom);
    if (height > 1239_fx * width && leftFlank && rightFlank && leftFlank.ConcavityCount(180, 1_px, Bend::Right) == 1 &&
        rightFlank.ConcavityCount(0, 1_px, Bend::Right) == 1) {
        const CContourPixel leftPinch = leftFlank.ConcavityPixel(180, Bend::Right);
        const CContourPixel rightPinch = rightFlank.ConcavityPixel(0, Bend::Right);
        if (leftPinch && rightPinch && Abs(DeltaY(rightPinch, leftPinch) + 512_fx) < pen &&
            Pixels(leftFlank.ConcavityOpening(180, Bend::Right)) < 181_fx * height &&
            Pixels(rightFlank.ConcavityOpening(0, Bend::Right)) < 181_fx * height)
            return DontKnow();
    }

    // From the middle of the right side down round the bottom, no wide bay opens to the right.
    if (const auto lowerRight = Between(rightMiddle, outline.ExtremePixel(110))) {
        if (lowerRight.ConcavityDepth(0, Bend::Right) > 102_fx * width &&
            Pixels(lowerRight.ConcavityOpening(0, Bend::Right)) > Max(1_px, 716_fx * pen))
            return DontKnow();
    }

    const auto top = Between(outline.ExtremePixel(-150), outline.ExtremePixel(-30));
    if (!top)
        return DontKnow();
    const CImageLine topTangent = top.HorizontalTangent(440_fx);
    const auto rightSide = Between(outline.ExtremePixel(-30), outline.ExtremePixel(30));
    if (!rightSide)
        return DontKnow();
    // Where the tangents of the top and the sides meet close to the outline, the corners are square.
    const CImageLine rightTangent = rightSide.VerticalTangent(440_fx);
    if (topTangent.origin.IsDefined() && leftTangent.origin.IsDefined() && rightTangent.origin.IsDefined() &&
        outlineHeight < 1126_fx * outlineWidth) {
        const CImagePoint leftCorner = LineIntersection(run, topTangent, leftTangent);
        const CImagePoint rightCorner = LineIntersection(run, topTangent, rightTangent);
        // Never false: a level tangent and an upright one, both defined, always cross at a defined point.
        if (leftCorner.IsDefined() && rightCorner.IsDefined() &&
            outline.DistanceToPoint(leftCorner) < 112_fx * outlineHeight &&
            outline.DistanceToPoint(rightCorner) < 133_fx * outlineHeight)
            run.AddProbable("bug"_grapheme, 50);
    }
    return Approved();
}

}  // namespace Draveth::Rules
