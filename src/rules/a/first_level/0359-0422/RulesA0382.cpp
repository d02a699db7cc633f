// A letter of a stem down the left with an arm going up to the right and a leg going down to the right: the four
// stretches of the outline between its extremes tell it at once, or else a stem, the arm and up to three flat strokes
// cut away leave almost nothing. An outline whose stretches do not join up, or whose arm starts too high or whose
// sides are out of level, is rejected.

#include "classify/structural/rules/RuleContext.h"
#include "rules/a/first_level/0359-0422/ArcStrokes.h"
#include "rules/a/first_level/0359-0422/Chords.h"

namespace Draveth::Rules {

namespace {

/// What the stretches of the outline decide.
enum class COutlineVerdict { Approve = 0, GoOn = 1, Reject = 2 };

/// The four stretches between the top left, the bottom left and the extremes up and down in the right half: where
/// the arm and the leg meet, how deep the bays between them go, and the bay where a ray from the upper left crosses
/// the stem.
COutlineVerdict MeasureOutline(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    run.Context().TouchImage();
    const CConnectedContour outline = run.OuterContours().LargestContour();
    const CContourPixel topLeft = run.Extreme(-110);
    const CContourPixel bottomLeft = run.Extreme(110);
    const CContourPixel legEnd = run.Extreme(box.RightHalf(), 70);
    const CContourPixel armEnd = run.Extreme(box.RightHalf(), -70);
    const auto between = Between(armEnd, legEnd);
    const auto stem = Between(bottomLeft, topLeft);
    const auto underside = Between(legEnd, bottomLeft);
    const auto upperSide = Between(topLeft, armEnd);
    const int stretchCount = (between ? 1 : 0) + (stem ? 1 : 0) + (underside ? 1 : 0) + (upperSide ? 1 : 0);
    if (stretchCount == 0)
        return COutlineVerdict::Reject;
    if (stretchCount < 4)
        return COutlineVerdict::GoOn;
    const CFixedNumber armDrop = DeltaY(armEnd, topLeft) / height;
    if (armDrop < 51_fx)
        return COutlineVerdict::Reject;
    const CFixedNumber footLevel = DeltaY(bottomLeft, legEnd) / height;
    if (Abs(footLevel) > 204_fx)
        return COutlineVerdict::Reject;
    if (outline.HoleCount(1024_fx) > 0)
        return COutlineVerdict::GoOn;
    if (armDrop < 112_fx || armDrop > 563_fx)
        return COutlineVerdict::GoOn;
    const CFixedNumber jointDepth = between.ConcavityDepth(180, Bend::Left) / width;
    if (jointDepth < 102_fx || jointDepth > 665_fx)
        return COutlineVerdict::GoOn;
    const CFixedNumber upperBay = upperSide.ConcavityDepth(90, Bend::Left) / height;
    if (upperBay < 92_fx || upperBay > 409_fx)
        return COutlineVerdict::GoOn;
    const CFixedNumber lowerBay = underside.ConcavityDepth(-90, Bend::Left) / height;
    if (lowerBay < 92_fx || lowerBay > 460_fx)
        return COutlineVerdict::GoOn;
    if (stem.ConcavityDepth(0, Bend::Left) / width > 204_fx)
        return COutlineVerdict::GoOn;
    const CContourPixel nearTopLeft = run.OuterContours().NearestPixel(box.TopLeft());
    if (Distance(nearTopLeft, box.TopLeft()) / height > 122_fx)
        return COutlineVerdict::GoOn;
    if (between.ConcavityDepth(0, Bend::Right) / width > 204_fx)
        return COutlineVerdict::GoOn;
    if (between.ConcavityDepth(180, Bend::Left) / width < 143_fx)
        return COutlineVerdict::GoOn;
    if (Abs(footLevel) > 102_fx)
        return COutlineVerdict::GoOn;
    if (between.ConcavityDepth(90, Bend::Left) / height > 51_fx)
        return COutlineVerdict::GoOn;
    if (between.ConcavityDepth(-90, Bend::Left) / height > 51_fx)
        return COutlineVerdict::GoOn;
    const CImagePoint upperLeftSide = box.LeftSide().PointAt(204_fx);
    const CContourPixel stemHit = run.Hit(upperLeftSide, 0);
    const CContourPixel stemExit = run.Exit(upperLeftSide, 0);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (stemHit && stemExit) {
        const auto across = Between(stemHit, stemExit);
        if (across && across.ConcavityDepth(0, Bend::Right) / run.PenWidth() > 819_fx)
            return COutlineVerdict::GoOn;
    }
    return COutlineVerdict::Approve;
}

/// The height against the line and the place on it, the proportions, how near the upper corners the outline comes,
/// where the arm and the leg end and how deep the bays between them go, and the angles at the upper left and the
/// lower right corners.
bool PassesGate(const CFirstLevelRun& run, const CImageView& copy) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    if (copy.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (copy.CountContours(2048_fx) > 2)
        return false;
    if (Pixels(run.BaseRow() - box.top) / run.LetterHeight() < 890_fx)
        return false;
    const CFixedNumber aspect = width / Pixels(box.Height() + box.Width());
    if (aspect < 235_fx || aspect > 552_fx)
        return false;
    run.Context().TouchImage();
    const CFixedNumber descent = Pixels(box.bottom - run.BaseRow()) / run.RasterHeight();
    if (Abs(descent) > 307_fx)
        return false;
    const CContourPixel nearTopRight = run.OuterContours().NearestPixel(box.TopRight());
    const CFixedNumber topRightGap = Distance(nearTopRight, box.TopRight()) / height;
    if (topRightGap < 153_fx || topRightGap > 512_fx)
        return false;

    const CContourPixel topLeft = run.Extreme(-110);
    const CContourPixel bottomLeft = run.Extreme(110);
    const CImageRect rightPart = run.Region(614_fx, 0_fx, 1024_fx, 1024_fx);
    const CContourPixel legEnd = run.Extreme(rightPart, 70);
    const CContourPixel armEnd = run.Extreme(rightPart, -70);
    const auto between = Between(armEnd, legEnd);
    const auto stem = Between(bottomLeft, topLeft);
    const CFixedNumber armDrop = DeltaY(armEnd, topLeft) / height;
    if (armDrop < 133_fx || armDrop > 563_fx)
        return false;
    if (DeltaX(armEnd, topLeft) / width < 460_fx)
        return false;
    if (between) {
        const CFixedNumber jointDepth = between.ConcavityDepth(180, Bend::Left) / width;
        if (jointDepth < 107_fx || jointDepth > 716_fx)
            return false;
        const CContourPixel joint = between.ConcavityPixel(180, Bend::Left);
        // Never false: the joint was required a tenth of the width deep just above, so it has its deepest pixel.
        if (joint) {
            const CFixedNumber jointDrop = FromTop(box, joint) / height;
            if (jointDrop < 460_fx || jointDrop > 798_fx)
                return false;
        }
        if (between.ConcavityDepth(-90, Bend::Left) / height > 92_fx)
            return false;
        if (between.ConcavityDepth(90, Bend::Left) / height > 92_fx)
            return false;
        if (between.ConcavityDepth(0, Bend::Right) / width > 256_fx)
            return false;
    }
    if (stem) {
        if (stem.ConcavityDepth(0, Bend::Left) / width > 235_fx)
            return false;
        if (stem.ConcavityDepth(180, Bend::Right) / width > 235_fx)
            return false;
    }

    const CConnectedContour topPiece = copy.OuterContours().TopmostContour();
    if (FromLeft(box, topPiece.ExtremePixel(-85)) / width >= 512_fx)
        return false;
    if (FromLeft(box, topPiece.ExtremePixel(180)) / width > 133_fx)
        return false;
    if (DeltaX(legEnd, bottomLeft) / width < 430_fx)
        return false;
    if (DeltaY(bottomLeft, legEnd) / height > 153_fx)
        return false;
    const CContourPixel nearTopLeft = run.OuterContours().NearestPixel(box.TopLeft());
    if (Distance(nearTopLeft, box.TopLeft()) / height > 194_fx)
        return false;

    const CContourPixel nearTop = copy.OuterContours().NearestPixel(box.TopSide().PointAt(409_fx));
    const CContourPixel nearLeft = copy.OuterContours().NearestPixel(box.LeftSide().PointAt(358_fx));
    const CImageSegment leftChord = Segment(nearLeft, nearTopLeft);
    const CImageSegment topChord = Segment(nearTop, nearTopLeft);
    if (leftChord.LengthFixed() > 4_px && topChord.LengthFixed() > 5_px) {
        if (TurnBetween(leftChord, topChord) > 665_fx)
            return false;
    }
    const auto underside = Between(legEnd, bottomLeft);
    if (underside) {
        const CFixedNumber lowerBay = underside.ConcavityDepth(-90, Bend::Left) / height;
        if (lowerBay < 102_fx && !copy.OuterContours().LargestContour().HasHoleLargerThan(0_fx))
            return false;
        if (lowerBay > 481_fx)
            return false;
    }
    const auto upperSide = Between(topLeft, armEnd);
    if (upperSide) {
        if (upperSide.ConcavityDepth(180, Bend::Left) / width > 143_fx)
            return false;
        if (upperSide.ConcavityDepth(90, Bend::Left) / height > 409_fx)
            return false;
    }

    const CContourPixel nearBottomRight = copy.OuterContours().NearestPixel(box.BottomRight());
    const CContourPixel nearBottom = copy.OuterContours().NearestPixel(box.BottomSide().PointAt(563_fx));
    const CContourPixel nearRight = copy.OuterContours().NearestPixel(box.RightSide().PointAt(716_fx));
    const CImageSegment rightChord = Segment(nearRight, nearBottomRight);
    const CImageSegment bottomChord = Segment(nearBottom, nearBottomRight);
    if (rightChord.LengthFixed() > 4_px && bottomChord.LengthFixed() > 4_px) {
        if (TurnBetween(rightChord, bottomChord) > 573_fx)
            return false;
    }
    return true;
}

/// The upright stick from the outline's pixel towards the middle of the frame's left side, or nearest to it.
CImageStick FindStem(const CImageView& image) {
    const CImagePoint leftMiddle = image.Frame().LeftSide().InterpolatePoint(512_fx);
    CContourPixel start = image.OuterContours().PixelTowards(leftMiddle, 0);
    if (!start)
        start = image.OuterContours().NearestPixel(leftMiddle);
    return FindStick(image, {.direction = 90, .startPoint = start.Point(), .side = true, .end = false});
}

/// The arc along the outline between its extremes up and down in the right half of the character.
CImageArc FitRightArc(const CFirstLevelRun& run, const CImageView& image) {
    // Never true: the caller passes the copy whose raster the gate has measured, which an empty image has not.
    if (image.IsEmpty())
        return {};
    const CImageRect rightHalf = run.ImageRect().RightHalf();
    const CContourPixel upper = image.Extreme(rightHalf, -70);
    const CContourPixel lower = image.Extreme(rightHalf, 70);
    // Never true, `!upper`, `!lower`: the copy is the character as it stands, whose rightmost ink lies in the right
    // half on an outer contour, so each search there finds a pixel.
    if (!upper || !lower || !upper.SameContour(lower))
        return {};
    const auto stretch = Between(upper, lower);
    if (!stretch)
        return {};
    const int pen = FixedRound(run.PenWidth() / 1024_fx);
    const auto widened = Between(stretch.FirstPixel().Prev(pen), stretch.LastPixel().Next(pen));
    if (widened)
        return CImageArc::FromPartWithHint(image.Image(), stretch, ContoursWithoutPart(widened));
    return CImageArc::FromPart(image.Image(), stretch);
}

/// The flat stick from the extreme pixel in a direction of one quarter of the character, on a copy that keeps that
/// quarter only.
CImageStick FindQuarterBar(const CFirstLevelRun& run, CImageRect quarter, int direction) {
    const CImageView corner = run.CroppedTo(quarter);
    const CContourPixel start = corner.Extreme(direction);
    return FindStick(corner, {.direction = 0, .startPoint = start.Point(), .side = false, .end = true});
}

/// The flat stroke at the lower left.
CImageStick FindLowerLeftBar(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    return FindQuarterBar(run, RectBetween(box.PointAtFraction(0_fx, 512_fx), box.PointAtFraction(512_fx, 1024_fx)),
                          130);
}

/// The flat stroke at the lower right.
CImageStick FindLowerRightBar(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    return FindQuarterBar(run, RectBetween(box.PointAtFraction(512_fx, 512_fx), box.PointAtFraction(1024_fx, 1024_fx)),
                          50);
}

/// The flat stroke from the highest pixel to the right in the right half.
CImageStick FindArmBar(const CFirstLevelRun& run) {
    const CContourPixel start = run.Extreme(run.ImageRect().RightHalf(), -70);
    return FindStick(run, {.direction = 0, .startPoint = start.Point(), .side = false, .end = true});
}

/// A stem at least four fifths as tall as the character.
bool IsTallStem(const CFirstLevelRun& run, const CImageStick& stick) {
    if (stick.IsUndefined())
        return false;
    const int stemRows = stick.Source()->Descriptor().Rows();
    return Pixels(stemRows) / run.Height() >= 819_fx;
}

/// An arm that ends near the right side and is no longer than half the width.
bool IsShortArm(const CFirstLevelRun& run, const CImageStick& stick) {
    if (stick.IsUndefined())
        return false;
    const int rightEdge = CPlace(InkOf(stick).Extreme(0)).X();
    if (Pixels(run.ImageRect().right - rightEdge) / run.Width() > 204_fx)
        return false;
    if (FixedFromDouble(stick.Length()) / run.Width() > 512_fx)
        return false;
    return true;
}

}  // namespace

// The gate, the stretches of the outline, then the stem, the arc and up to three flat strokes cut away in turn.
CDecision RuleA382(CFirstLevelRun& run) {
    const CImageView copy = run.WorkCopy();
    if (!PassesGate(run, copy))
        return DontKnow();
    const COutlineVerdict verdict = MeasureOutline(run);
    if (verdict == COutlineVerdict::Approve)
        return Approved();
    if (verdict == COutlineVerdict::Reject)
        return Rejected();
    const CImageStick stem = FindStem(copy);
    if (!IsTallStem(run, stem))
        return DontKnow();
    if (run.CountContours(2048_fx) == 2)
        return DontKnow();
    const CImageArc arc = FitRightArc(run, copy);
    if (!IsDefinedArc(arc))
        return DontKnow();
    CImageView work = copy.Without(InkOf(stem)).Without(InkOf(arc));
    if (IsSmallRemainder(run, work))
        return Approved();
    run.Context().TouchImage();
    const CImageStick lowerLeftBar = FindLowerLeftBar(run);
    if (lowerLeftBar) {
        work = work.Without(InkOf(lowerLeftBar));
        if (IsSmallRemainder(run, work))
            return Approved();
    }
    run.Context().TouchImage();
    const CImageStick arm = FindArmBar(run);
    if (IsShortArm(run, arm)) {
        work = work.Without(InkOf(arm));
        if (IsSmallRemainder(run, work))
            return Approved();
    }
    run.Context().TouchImage();
    const CImageStick lowerRightBar = FindLowerRightBar(run);
    if (!lowerRightBar)
        return DontKnow();
    work = work.Without(InkOf(lowerRightBar));
    if (IsSmallRemainder(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
