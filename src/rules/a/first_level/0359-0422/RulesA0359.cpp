// A letter of one hole over a second bowl: one piece whose single hole sits in the upper part, high on the line and
// hanging below it, or else two arcs that, cut away one after the other, leave almost nothing. Four stretches of the
// outline that do not join up reject it.

#include "classify/structural/rules/RuleContext.h"
#include "rules/a/first_level/0359-0422/ArcStrokes.h"
#include "rules/a/first_level/0359-0422/HighHoleOutline.h"

namespace Draveth::Rules {

namespace {

/// The left side bends in from the right by at least two fifths of the width.
bool HasLeftBay(const CFirstLevelRun& run, const CHoleOutlineSides& sides) {
    return sides.left.ConcavityDepth(0, Bend::Left) / run.Width() >= 409_fx;
}

/// The outline's four stretches between its extremes, its one hole high in the image, and its corners, unless ink
/// fills the frame's lower right corner.
CHoleOutlineVerdict MeasureLoop(const CFirstLevelRun& run) {
    if (run.IsBlackAt(run.Frame().BottomRight()))
        return CHoleOutlineVerdict::GoOn;
    return MeasureHighHoleOutline(run, {.lowerLeft = 160, .lowerRight = 20, .sidesFit = HasLeftBay});
}

/// The image's height against the line, its place and proportions, the bays of its sides, where its corners lie
/// and its highest hole. A high hole leaves word that the image deserves a look.
bool PassesGate(CFirstLevelRun& run, const CImageView& copy) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    if (copy.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (Pixels(run.BaseRow() - box.top) / run.LetterHeight() < 645_fx)
        return false;
    const CFixedNumber aspect = width / Pixels(box.Height() + box.Width());
    if (aspect < 215_fx || aspect > 563_fx)
        return false;
    run.Context().TouchImage();
    const CFixedNumber descent = Pixels(box.bottom - run.BaseRow()) / run.RasterHeight();
    if (descent < 71_fx || descent > 614_fx)
        return false;

    const CContourPixel upperLeft = run.Extreme(-160);
    const CContourPixel lowerLeft = run.Extreme(120);
    const CContourPixel bottom = run.Extreme(70);
    const CContourPixel top = run.Extreme(-70);
    const auto rightSide = Between(top, bottom);
    const auto underside = Between(bottom, lowerLeft);
    if (underside) {
        if (underside.ConcavityDepth(-90, Bend::Left) / run.Height() > 71_fx)
            return false;
    }
    if (rightSide) {
        if (rightSide.ConcavityDepth(180, Bend::Left) / width > 307_fx)
            return false;
        if (rightSide.ConcavityDepth(0, Bend::Right) / width > 358_fx)
            return false;
    }
    const CImageRect topBand = run.Region(0_fx, 0_fx, 1024_fx, 204_fx);
    const CContourPixel topRight = run.Extreme(topBand, 0);
    if (FromRight(box, topRight) / width > 174_fx)
        return false;
    const CContourPixel topLeft = run.Extreme(topBand, 180);
    if (FromLeft(box, topLeft) / width > 256_fx)
        return false;
    const CContourPixel bottomRight = run.Extreme(run.Region(0_fx, 819_fx, 1024_fx, 1024_fx), 0);
    if (FromRight(box, bottomRight) / width > 327_fx)
        return false;
    const CContourPixel bottomLeft = run.Extreme(run.Region(0_fx, 870_fx, 1024_fx, 1024_fx), 180);
    const CFixedNumber bottomLeftInset = FromLeft(box, bottomLeft) / width;
    if (bottomLeftInset > 460_fx)
        return false;
    if (bottomLeftInset > 378_fx && run.IsBlackAt(run.Frame().BottomRight()))
        return false;
    const CContourPixel nearTopLeft = run.OuterContours().NearestPixel(box.TopLeft());
    const CFixedNumber topLeftGap = Distance(nearTopLeft, box.TopLeft()) / width;
    if (topLeftGap < 133_fx || topLeftGap > 460_fx)
        return false;

    const CContourPixel lowerUpLeft = run.Extreme(run.Region(0_fx, 512_fx, 1024_fx, 1024_fx), -140);
    const auto lowerBowl = Between(lowerLeft, lowerUpLeft);
    if (lowerBowl) {
        const CImageRect lowerHalf = box.BottomHalf();
        const CConnectedContour lowerHole = run.OuterContours().LargestContour().LargestChildContourInRect(lowerHalf);
        const CFixedNumber bowlBay = lowerBowl.ConcavityDepth(0, Bend::Left) / width;
        if (lowerHole && lowerHole.ContourArea() < -1) {
            if (bowlBay < 61_fx)
                return false;
        } else {
            if (bowlBay < 225_fx)
                return false;
        }
        if (lowerBowl.ConcavityDepth(-90, Bend::Left) / run.Height() > 358_fx)
            return false;
    }

    CMultipleContourParts holes = copy.AllContours();
    holes.KeepInnerContours();
    const CConnectedContour topHole = holes.TopmostContour();
    if (topHole && topHole.ContourArea() < -1) {
        const CFixedNumber holeLift = Pixels(run.BaseRow() - CPlace(topHole.ExtremePixel(90)).Y()) / run.Height();
        run.Context().SetNumber(holeLift);
        if (holeLift > 358_fx) {
            run.MarkSelected();
            return false;
        }
    }
    const CContourPixel nearBottomRight = run.OuterContours().NearestPixel(box.BottomRight());
    if (Distance(nearBottomRight, box.BottomRight()) / width > 384_fx)
        return false;

    const CImageView corner = run.WorkCopy().CroppedTo(run.Region(0_fx, 0_fx, 460_fx, 460_fx));
    const CContourPixel cornerLeft = corner.Extreme(-170);
    const CContourPixel cornerRight = corner.Extreme(10);
    if (!cornerLeft.SameContour(cornerRight)) {
        const CImageSegment gap = ContourOf(cornerLeft).DistanceToWholeContour(ContourOf(cornerRight));
        if (gap.LengthFixed() / width > 102_fx)
            return false;
    }
    const auto leftTop = Between(upperLeft, top);
    if (leftTop) {
        if (leftTop.ConcavityDepth(90, Bend::Left) / run.Height() > 153_fx)
            return false;
    }
    const CContourPixel leftOfTop = run.Extreme(run.Region(0_fx, 0_fx, 512_fx, 204_fx), 0);
    const CContourPixel rightOfTop = run.Extreme(run.Region(512_fx, 0_fx, 1024_fx, 204_fx), 180);
    if (DeltaX(rightOfTop, leftOfTop) / width > 0_fx)
        return false;

    const CImagePoint rightThreeQuarters = box.RightSide().PointAt(768_fx);
    CContourPixel rightEnd = copy.OuterContours().PixelTowards(rightThreeQuarters, 180);
    if (!rightEnd)
        return true;
    rightEnd = ContourOf(rightEnd).NearestPixelWithDirection(rightEnd.Point(), 90);
    const CImagePoint bottomThreeQuarters = box.BottomSide().PointAt(768_fx);
    CContourPixel bottomEnd = copy.OuterContours().NearestPixel(bottomThreeQuarters);
    bottomEnd = ContourOf(bottomEnd).NearestPixelWithDirection(bottomEnd.Point(), 180);
    const auto lowerRightBowl = Between(rightEnd, bottomEnd);
    if (!lowerRightBowl)
        return true;
    if (lowerRightBowl.ConcavityDepth(0, Bend::Right) / width <= 81_fx)
        return true;
    return false;
}

/// The arc along the character's outline from its top right down round the left to the lower left.
CImageArc FitFirstArc(const CFirstLevelRun& run) {
    const CContourPixel lowerLeft = run.Extreme(140);
    const CContourPixel topRight = run.Extreme(-70);
    const auto stretch = Between(topRight, lowerLeft);
    if (!stretch)
        return {};
    const auto widened = Between(stretch.FirstPixel().Prev(3), stretch.LastPixel().Next(4));
    if (widened) {
        const Cvx::CPtr<CRecognizerImage>& character = run.Context().TouchImage();
        return CImageArc::FromPartWithHint(character, stretch, ContoursWithoutPart(widened));
    }
    return CImageArc::FromPart(run.Image(), stretch);
}

/// The arc along the largest piece of an image from its top right round to its lower right.
CImageArc FitSecondArc(const CImageView& image) {
    const CConnectedContour piece = image.OuterContours().LargestContour();
    const CContourPixel lowerRight = piece.ExtremePixel(60);
    const CContourPixel topRight = piece.ExtremePixel(-70);
    const auto stretch = Between(topRight, lowerRight);
    if (!stretch)
        return {};
    const auto widened = Between(stretch.FirstPixel().Prev(1), stretch.LastPixel().Next(1));
    if (widened)
        return CImageArc::FromPartWithHint(image.Image(), stretch, ContoursWithoutPart(widened));
    return CImageArc::FromPart(image.Image(), stretch);
}

}  // namespace

// The gate, the outline's loop, then two arcs cut away one after the other.
CDecision RuleA359(CFirstLevelRun& run) {
    const CImageView copy = run.WorkCopy();
    if (!PassesGate(run, copy))
        return DontKnow();
    const CHoleOutlineVerdict verdict = MeasureLoop(run);
    if (verdict == CHoleOutlineVerdict::Approve)
        return Approved();
    if (verdict == CHoleOutlineVerdict::Reject)
        return Rejected();
    const CImageArc firstArc = FitFirstArc(run);
    if (!IsDefinedArc(firstArc))
        return DontKnow();
    const CImageView firstRest = copy.Without(InkOf(firstArc));
    if (IsSmallRemainder(run, firstRest))
        return DontKnow();
    const CImageArc secondArc = FitSecondArc(firstRest);
    if (!IsTallArc(run, secondArc))
        return DontKnow();
    const CImageView secondRest = firstRest.Without(InkOf(secondArc));
    if (IsSmallRemainder(run, secondRest))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
