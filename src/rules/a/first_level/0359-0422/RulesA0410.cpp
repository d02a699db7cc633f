// A letter of a bowl and a stem down the right: one piece with one hole high on the line and a tail below it, told
// at once by its outline, or else the stem, the bowl and a foot at the lower right cut away leave next to nothing. A
// narrow gap at the top of the bowl is first closed in the working copy. Four stretches of the outline that do not
// join up reject it.

#include "classify/structural/rules/RuleContext.h"
#include "rules/a/first_level/0071-0166/CornerStick.h"
#include "rules/a/first_level/0359-0422/ArcStrokes.h"
#include "rules/a/first_level/0359-0422/Chords.h"
#include "rules/a/first_level/0359-0422/HighHoleOutline.h"

namespace Draveth::Rules {

namespace {

/// The right side bends in from the left by at most a tenth of the width.
bool HasStraightRightSide(const CFirstLevelRun& run, const CHoleOutlineSides& sides) {
    return sides.right.ConcavityDepth(0, Bend::Right) / run.Width() <= 102_fx;
}

/// The height and place against the line, the proportions, the bays and ends of the outline, its corners and its
/// highest hole, the tops of the two halves, the upper left and, last, the lower right corner.
bool PassesGate(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    if (work.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    const CFixedNumber pen = run.PenWidth();
    if (Pixels(run.BaseRow() - box.top) / run.LetterHeight() < 645_fx)
        return false;
    const CFixedNumber aspect = width / Pixels(box.Height() + box.Width());
    if (aspect < 215_fx || aspect > 563_fx)
        return false;
    const CFixedNumber descent = Pixels(box.bottom - run.BaseRow()) / run.RasterHeight();
    if (descent < 71_fx || descent > 614_fx)
        return false;
    if (run.CountContours(2048_fx) > 1)
        return false;

    const CContourPixel upperLeft = work.Extreme(-160);
    const CContourPixel lowerLeft = work.Extreme(120);
    const CContourPixel bottom = work.Extreme(70);
    const CContourPixel top = work.Extreme(-70);
    const CContourPixel rightMiddle = work.OuterContours().NearestPixel(box.RightSide().InterpolatePoint(512_fx));
    const auto rightSide = Between(top, bottom);
    const auto underside = Between(bottom, lowerLeft);
    if (underside) {
        if (underside.ConcavityDepth(-90, Bend::Left) / height > 204_fx)
            return false;
    }
    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) / width > 307_fx)
            return false;
    }
    const auto lowerRightSide = Between(rightMiddle, bottom);
    if (lowerRightSide) {
        if (lowerRightSide.ConcavityDepth(180, Bend::Left) / width > 102_fx)
            return false;
    }
    const CContourPixel middleHit = work.Hit(box.RightSide().PointAt(512_fx), 180);
    const CContourPixel lowHit = work.Hit(box.RightSide().PointAt(870_fx), 180);
    if (middleHit && lowHit) {
        const auto stem = Between(middleHit, lowHit);
        if (stem) {
            if (stem.ConcavityDepth(0, Bend::Right) / width > 102_fx)
                return false;
        }
    }

    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 204_fx);
    const CContourPixel topRight = work.Extreme(topBand, 0);
    if (topRight) {
        if (FromRight(box, topRight) / width > 307_fx)
            return false;
    }
    const CContourPixel topLeft = work.Extreme(topBand, 180);
    if (topLeft) {
        if (FromLeft(box, topLeft) / width > 307_fx)
            return false;
    }
    const CContourPixel bottomRight = work.Extreme(run.Region(0_fx, 819_fx, 1024_fx, 1024_fx), 0);
    if (bottomRight) {
        if (FromRight(box, bottomRight) / width > 327_fx)
            return false;
    }
    const CContourPixel bottomLeft = work.Extreme(run.Region(0_fx, 870_fx, 1024_fx, 1024_fx), 180);
    if (bottomLeft) {
        if (FromLeft(box, bottomLeft) / width < 358_fx)
            return false;
    }

    const CContourPixel nearBottomRight = work.OuterContours().NearestPixel(box.BottomRight());
    if (Distance(nearBottomRight, box.BottomRight()) / width > 307_fx)
        return false;
    const CContourPixel nearTopRight = work.OuterContours().NearestPixel(box.TopRight());
    if (Distance(nearTopRight, box.TopRight()) / width > 312_fx)
        return false;
    const CContourPixel nearTopLeft = run.OuterContours().NearestPixel(box.TopLeft());
    const CFixedNumber topLeftGap = Distance(nearTopLeft, box.TopLeft()) / width;
    if (topLeftGap < 133_fx || topLeftGap > 460_fx)
        return false;

    const CContourPixel lowerUpLeft = work.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -140);
    const auto bowlBottom = Between(lowerLeft, lowerUpLeft);
    if (bowlBottom) {
        if (bowlBottom.ConcavityDepth(0, Bend::Left) / width > 348_fx)
            return false;
    }
    CMultipleContourParts holes = work.AllContours();
    holes.KeepInnerContours();
    const CConnectedContour hole = holes.LargestContour();
    if (hole && hole.ContourArea() < -1) {
        if (Pixels(run.BaseRow() - CPlace(hole.ExtremePixel(90)).Y()) / height > 358_fx)
            return false;
        const CFixedNumber holeRise = FromBottom(box, hole.ExtremePixel(90)) / height;
        if (holeRise < 215_fx)
            return false;
        if (holeRise > 614_fx)
            return false;
    }
    const CContourPixel characterBottomRight = run.OuterContours().NearestPixel(box.BottomRight());
    if (Distance(characterBottomRight, box.BottomRight()) / width > 384_fx)
        return false;
    const auto upperSide = Between(upperLeft, top);
    if (upperSide) {
        if (upperSide.ConcavityDepth(90, Bend::Left) / height > 163_fx)
            return false;
    }

    const CContourPixel leftOfTop = work.Extreme(run.Region(0_fx, 0_fx, 512_fx, 204_fx), 0);
    const CContourPixel rightOfTop = work.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 204_fx), 180);
    if (leftOfTop && rightOfTop) {
        if (DeltaX(rightOfTop, leftOfTop) / Width(box) > 0_fx)
            return false;
    }

    const CImageRect upperLeftRegion = run.Region(0_fx, 0_fx, 409_fx, 358_fx);
    const CContourPixel cornerFoot = run.Extreme(upperLeftRegion, 100);
    const CContourPixel cornerTop = run.Extreme(upperLeftRegion, -70);
    // Never false, `cornerTop`: it is searched for in the same region as the corner's foot, among the same pixels.
    if (cornerFoot && cornerTop) {
        const auto corner = Between(cornerFoot, cornerTop);
        if (corner) {
            const CContourPixel nearCorner = work.OuterContours().NearestPixel(box.TopLeft());
            const CFixedNumber cornerGap = Distance(nearCorner, box.TopLeft());
            const CImageSegment footChord = Segment(cornerFoot, nearCorner);
            const CImageSegment topChord = Segment(cornerTop, nearCorner);
            if (footChord.LengthFixed() > 0_fx && topChord.LengthFixed() > 0_fx) {
                if (AngleInSector(footChord.Direction(), -170, -96))
                    return false;
                const CFixedNumber cornerTurn = TurnBetween(footChord, topChord);
                if (cornerTurn <= 512_fx)
                    return false;
                if (cornerTurn > 972_fx)
                    return false;
                if (cornerGap < 2764_fx)
                    return false;
            }
        }
    }

    const CContourPixel tailHit = run.Hit(box.RightSide().PointAt(614_fx), 180);
    const CContourPixel tailEnd = run.Extreme(run.Region(491_fx, 614_fx, 1024_fx, 1024_fx), 140);
    if (!tailHit || !tailEnd || tailHit.Point() == tailEnd.Point())
        return true;
    const auto tail = Between(tailHit, tailEnd);
    if (!tail)
        return true;
    const CContourPixel tailCorner = work.OuterContours().NearestPixel(box.BottomRight());
    const CImageSegment hitChord = Segment(tailHit, tailCorner);
    const CImageSegment endChord = Segment(tailEnd, tailCorner);
    if (hitChord.LengthFixed() <= 3072_fx)
        return true;
    if (endChord.LengthFixed() <= 1126_fx * pen)
        return true;
    const CFixedNumber tailTurn = TurnBetween(hitChord, endChord);
    if (tailTurn < 153_fx)
        return false;
    if (tailTurn > 624_fx)
        return false;
    return true;
}

/// The upright stroke, thickly inked, from the outline's pixel nearest to the middle of the right frame side.
CImageStick FindRightStem(const CFirstLevelRun& run) {
    const CImagePoint rightMiddle = run.Frame().RightSide().InterpolatePoint(512_fx);
    const CContourPixel start = run.OuterContours().NearestPixel(rightMiddle);
    return FindStick(run, {.direction = 90, .startPoint = start.Point(), .side = false, .end = false, .hf = true});
}

/// The bowl along the largest piece from its top right round to its right end low down, once the stem is gone.
CImageArc FitBowl(const CFirstLevelRun& run, const CImageView& image) {
    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour piece = image.OuterContours().LargestContour();
    const CContourPixel lowerEnd = piece.ExtremePixel(40);
    const CContourPixel topEnd = piece.ExtremePixel(-70);
    if (FromLeft(run.ImageRect(), lowerEnd) / run.Width() < 409_fx)
        return {};
    const auto bowl = Between(topEnd, lowerEnd);
    if (!bowl)
        return {};
    const int widening = FixedRound(614_fx * pen / 1024_fx);
    const auto widened = Between(bowl.FirstPixel().Prev(widening), bowl.LastPixel().Next(widening));
    if (widened)
        return CImageArc::FromPartWithHint(image.Image(), bowl, ContoursWithoutPart(widened));
    return CImageArc::FromPart(image.Image(), bowl);
}

/// Whether a stick was found.
bool IsDefinedStick(const CImageStick& stick) {
    return !stick.IsUndefined();
}

/// A foot at the lower right: not longer than seven tenths of the raster's width, and at the bottom of the image.
bool IsFoot(const CFirstLevelRun& run, const CImageStick& stick) {
    if (stick.IsUndefined())
        return false;
    const CFixedNumber limit = 716_fx * run.RasterWidth();
    if (Pixels(TruncateDouble(stick.Length())) > limit)
        return false;
    const CImageRect footFrame = stick.Source()->Rect();
    return Pixels(run.ImageRect().bottom - footFrame.bottom) / run.Height() <= 102_fx;
}

/// Where the top of the bowl is bent far in and two of its bays lie close together, a thin line joins them.
void CloseTopGap(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CContourPixel upperLeft =
        work.Extreme(RectBetween(box.PointAtFraction(0_fx, 0_fx), box.PointAtFraction(307_fx, 358_fx)), -155);
    const CContourPixel upperRight =
        work.Extreme(RectBetween(box.PointAtFraction(665_fx, 0_fx), box.PointAtFraction(1024_fx, 215_fx)), -70);
    const auto top = Between(upperLeft, upperRight);
    if (!top)
        return;
    if (Height(top.BoundingRect()) >= 665_fx * run.Height())
        return;
    if (top.HullDeviation(Bend::Right, NoThreshold) <= 215_fx * width)
        return;
    if (top.ConcavityDepth(180, Bend::Right) + top.ConcavityDepth(0, Bend::Right) <= 71_fx * width)
        return;
    CContourPixel gapLeft = top.ConcavityPixel(-30, Bend::Right);
    const CContourPixel gapRight = top.ConcavityPixel(-150, Bend::Right);
    const CContourPixel lowerBay = top.ConcavityPixel(120, Bend::Left);
    const auto leftDescent = Between(top.FirstPixel(), lowerBay);
    if (!gapLeft && leftDescent && leftDescent.ConcavityDepth(-90, Bend::Right) > 440_fx * run.PenWidth())
        gapLeft = leftDescent.ExtremePixel(-100);
    if (!gapLeft || !gapRight || gapLeft.Point() == gapRight.Point())
        return;
    if (DeltaX(gapRight, gapLeft) < 0_fx)
        return;
    if (DeltaX(gapRight, gapLeft) >= 512_fx * width)
        return;
    const CImageSegment gap = Segment(gapLeft, gapRight);
    if (gap.LengthFixed() / width >= 235_fx)
        return;
    work.Image()->DrawSegment(gap, 1024_fx);
}

}  // namespace

// The top gap closed, the gate, the outline, then the stem, the bowl and a foot cut away in turn.
CDecision RuleA410(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    CloseTopGap(run, work);
    if (!PassesGate(run, work))
        return DontKnow();
    run.Context().TouchImage();
    const CHoleOutlineVerdict verdict =
        MeasureHighHoleOutline(run, {.lowerLeft = 150, .lowerRight = 70, .sidesFit = HasStraightRightSide});
    if (verdict == CHoleOutlineVerdict::Approve)
        return Approved();
    if (verdict == CHoleOutlineVerdict::Reject)
        return Rejected();
    const CImageStick stem = FindRightStem(run);
    if (!IsDefinedStick(stem))
        return DontKnow();
    work = work.Without(InkOf(stem));
    if (IsSmallRemainder(run, work))
        return DontKnow();
    const CImageArc bowl = FitBowl(run, work);
    if (!IsTallArc(run, bowl))
        return DontKnow();
    work = work.Without(InkOf(bowl));
    if (IsSmallRemainder(run, work))
        return Approved();
    run.Context().TouchImage();
    const CImageStick foot = FindCornerStick(run, LowerRight);
    if (!IsFoot(run, foot))
        return DontKnow();
    work = work.Without(InkOf(foot));
    if (IsSmallRemainder(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
