// A letter of a stem down the left and an arch from its top down the right, standing on the line: a ray from the
// right a little below the middle must cross two strokes, and italic type is left alone. Cut away the stem, the arch,
// and where there are such, a serif at the top left and a foot bar at the bottom left, and next to nothing may be
// left.

#include "classify/structural/rules/RuleContext.h"
#include "rules/a/first_level/0071-0166/CornerStick.h"
#include "rules/a/first_level/0359-0422/ArcStrokes.h"
#include "rules/a/first_level/0359-0422/Chords.h"
#include "rules/a/first_level/0359-0422/LeftStem.h"

namespace Draveth::Rules {

namespace {

/// The height and place against the line, the proportions, the bays that extremes and rays find, the holes, the
/// corners of the outline, the upper right and, last, the hook at the lower right.
bool PassesGate(const CFirstLevelRun& run, const CImageView& copy) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();

    if (copy.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (Abs(Pixels(run.BaseRow() - box.bottom)) / run.LetterHeight() > 307_fx)
        return false;
    const CFixedNumber aspect = width / Pixels(box.Height() + box.Width());
    if (aspect < 256_fx || aspect > 614_fx)
        return false;

    const CContourPixel leftBottom = run.Extreme(box.LeftHalf(), 90);
    const CContourPixel rightBottom = run.Extreme(box.RightHalf(), 90);
    if (DeltaY(rightBottom, leftBottom) / height > 136_fx)
        return false;

    const auto top = Between(run.Extreme(-150), run.Extreme(-50));
    if (top) {
        const CFixedNumber topBay = top.ConcavityDepth(90, Bend::Left);
        if (topBay / height > 348_fx)
            return false;
        const CContourPixel topBayPixel = top.ConcavityPixel(90, Bend::Left);
        if (topBayPixel) {
            if (FromLeft(box, topBayPixel) / width > 465_fx && topBay > 1_px)
                return false;
        }
    }

    const CContourPixel upperLeftHit = copy.Hit(box.LeftSide().PointAt(256_fx), 0);
    const CContourPixel lowerLeftHit = copy.Hit(box.LeftSide().PointAt(768_fx), 0);
    if (upperLeftHit && lowerLeftHit) {
        const auto leftSide = Between(lowerLeftHit, upperLeftHit);
        if (leftSide) {
            if (leftSide.ConcavityDepth(180, Bend::Right) / width > 102_fx)
                return false;
            if (leftSide.ConcavityDepth(0, Bend::Left) / width > 133_fx)
                return false;
        }
    }

    const CContourPixel upperRightHit = copy.Hit(box.RightSide().PointAt(153_fx), 180);
    const CContourPixel lowerRightHit = copy.Hit(box.RightSide().PointAt(716_fx), 180);
    if (upperRightHit && lowerRightHit) {
        const auto rightSide = Between(upperRightHit, lowerRightHit);
        if (rightSide) {
            if (rightSide.ConcavityDepth(0, Bend::Right) / pen > 552_fx)
                return false;
            if (rightSide.ConcavityDepth(90, Bend::Left) / height > 204_fx)
                return false;
            if (rightSide.ConcavityDepth(180, Bend::Left) / width > 92_fx)
                return false;
        }
    }

    const CContourPixel nearTopLeft = copy.OuterContours().NearestPixel(box.TopLeft());
    if (Distance(nearTopLeft, box.TopLeft()) / height > 286_fx)
        return false;

    const CConnectedContour mainPiece = ContourOf(copy.Extreme(-45));
    if (mainPiece.HoleCount(2048_fx) > 1)
        return false;
    const CConnectedContour hole = mainPiece.LargestChildContourInRect(box);
    if (hole) {
        const auto holeLeft = Between(hole.ExtremePixel(-110), hole.ExtremePixel(110));
        if (holeLeft) {
            if (holeLeft.ConcavityDepth(0, Bend::Right) / width > 122_fx)
                return false;
        }
        if (hole.HullDeviation(NoThreshold) / width > 122_fx)
            return false;
        if (FromBottom(box, hole.ExtremePixel(90)) / height > 307_fx && hole.ContourArea() < -7)
            return false;
    }

    const CContourPixel nearBottomRight = copy.OuterContours().NearestPixel(box.BottomRight());
    const CContourPixel nearBottom = copy.OuterContours().NearestPixel(box.BottomSide().PointAt(614_fx));
    const CContourPixel nearRight = copy.OuterContours().NearestPixel(box.RightSide().PointAt(614_fx));
    const CImageSegment rightChord = Segment(nearRight, nearBottomRight);
    const CImageSegment bottomChord = Segment(nearBottom, nearBottomRight);
    if (rightChord.LengthFixed() > 3_px && bottomChord.LengthFixed() > 3_px) {
        const CFixedNumber cornerTurn = TurnBetween(rightChord, bottomChord);
        if (cornerTurn < 245_fx || cornerTurn > 614_fx)
            return false;
    }
    const CFixedNumber cornerGap = Distance(nearBottomRight, box.BottomRight()) / width;
    if (cornerGap > 163_fx && mainPiece.HoleCount(1024_fx) > 0)
        return false;
    if (cornerGap > 209_fx)
        return false;
    if (copy.RayCrossings({box.LeftSide().PointAt(716_fx), 0}) > 4)
        return false;

    const CContourPixel leftBandBottom = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 90);
    const CContourPixel rightBandBottom = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 1024_fx), 90);
    if (Abs(DeltaY(leftBandBottom, rightBandBottom)) / height > 171_fx)
        return false;

    const CConnectedContour topPiece = copy.OuterContours().TopmostContour();
    const CFixedNumber topPieceBottom = FromTop(box, topPiece.ExtremePixel(90)) / height;
    const CFixedNumber topPieceInset = FromRight(box, topPiece.ExtremePixel(0)) / width;
    if (topPieceBottom < 512_fx && topPieceInset < 768_fx)
        return false;

    const CContourPixel upperLeft = run.Extreme(box.TopHalf(), 180);
    const CContourPixel lowerLeft = run.Extreme(box.BottomHalf(), 180);
    const CFixedNumber leftProfile = FromLeft(box, upperLeft) / FromLeft(box, lowerLeft);
    if (leftProfile < 163_fx)
        return false;
    if (leftProfile > 4_px)
        return false;
    const CImageView upperRight = copy.CroppedTo(run.Region(563_fx, 0_fx, 1024_fx, 460_fx));
    if (upperRight.IsEmpty())
        return false;
    const CImageRect upperRightFrame = upperRight.Frame();
    const CContourPixel armEnd = upperRight.OuterContours().NearestPixel(upperRightFrame.BottomRight());
    const CContourPixel armTop = upperRight.Extreme(-115);
    const CContourPixel armCorner = upperRight.OuterContours().NearestPixel(upperRightFrame.TopRight());
    const CFixedNumber armCornerGap = Distance(armCorner, box.TopRight()) / width;
    if (armCornerGap < 148_fx)
        return false;
    if (armCornerGap > 389_fx)
        return false;
    // Never false, `armTop`: the arm's end was found among the outer contours, and the top is searched for among them.
    if (armEnd && armTop && armTop.Point() != armEnd.Point()) {
        const auto arm = Between(armTop, armEnd);
        if (arm) {
            if (arm.ConcavityDepth(0, Bend::Right) / pen > 614_fx)
                return false;
            const CImageSegment topChord = Segment(armTop, armCorner);
            const CImageSegment endChord = Segment(armEnd, armCorner);
            if (topChord.LengthFixed() > 0_fx && endChord.LengthFixed() > 0_fx) {
                const CFixedNumber armTurn = TurnBetween(topChord, endChord);
                if (armTurn <= 524_fx)
                    return false;
                if (armTurn > 890_fx)
                    return false;
                if (run.IsBlackAt(copy.Frame().TopRight()))
                    return false;
            }
        }
    }

    const CContourPixel topLeftCorner = copy.OuterContours().NearestPixel(box.TopLeft());
    const CContourPixel nearTopMiddle = copy.OuterContours().NearestPixel(box.TopSide().PointAt(512_fx));
    const CContourPixel nearUpperLeft = copy.OuterContours().NearestPixel(box.LeftSide().PointAt(409_fx));
    if (!topLeftCorner.SameContour(nearTopMiddle) && !topLeftCorner.SameContour(nearUpperLeft))
        return false;
    const CImageSegment upperLeftChord = Segment(nearUpperLeft, topLeftCorner);
    const CImageSegment topLeftChord = Segment(nearTopMiddle, topLeftCorner);
    if (upperLeftChord.LengthFixed() > 0_fx && topLeftChord.LengthFixed() > 0_fx) {
        const CFixedNumber topLeftTurn = TurnBetween(upperLeftChord, topLeftChord);
        if (topLeftTurn < 256_fx)
            return false;
        if (topLeftTurn > 614_fx)
            return false;
    }

    const CContourPixel bottomLeftCorner = copy.OuterContours().NearestPixel(box.BottomLeft());
    const CContourPixel nearBottomLeft = copy.OuterContours().NearestPixel(box.BottomSide().PointAt(409_fx));
    const CContourPixel nearLowerLeft = copy.OuterContours().NearestPixel(box.LeftSide().PointAt(614_fx));
    const CImageSegment lowerLeftChord = Segment(nearLowerLeft, bottomLeftCorner);
    const CImageSegment bottomLeftChord = Segment(nearBottomLeft, bottomLeftCorner);
    if (lowerLeftChord.LengthFixed() > 0_fx && bottomLeftChord.LengthFixed() > 0_fx) {
        const CFixedNumber bottomLeftTurn = TurnBetween(bottomLeftChord, lowerLeftChord);
        if (bottomLeftTurn < 256_fx)
            return false;
        if (bottomLeftTurn > 614_fx)
            return false;
    }

    const CContourPixel topBandLeft = run.Extreme(run.Region(0_fx, 0_fx, 1024_fx, 307_fx), 180);
    const CContourPixel bottomBandLeft = run.Extreme(run.Region(0_fx, 716_fx, 1024_fx, 1024_fx), 180);
    const CFixedNumber bandInsets = FromLeft(box, topBandLeft) / FromLeft(box, bottomBandLeft);
    if (bandInsets * 1_px / width > 163_fx)
        return false;

    const CContourPixel lowLeftUp = run.Extreme(run.Region(0_fx, 563_fx, 512_fx, 1024_fx), -135);
    const auto lowerLeftSide = Between(run.Extreme(135), lowLeftUp);
    if (lowerLeftSide) {
        const CFixedNumber bay = lowerLeftSide.ConcavityDepth(0, Bend::Left);
        if (bay / pen > 460_fx && bay > 1_px)
            return false;
    }
    const CContourPixel lowUpLeft = run.Extreme(run.Region(0_fx, 563_fx, 1024_fx, 1024_fx), -35);
    const auto lowerRightSide = Between(lowUpLeft, run.Extreme(35));
    if (lowerRightSide) {
        const CFixedNumber bay = lowerRightSide.ConcavityDepth(180, Bend::Left);
        if (bay / pen > 460_fx && bay > 1_px)
            return false;
    }

    const CContourPixel hookStart = run.Extreme(box.RightHalf(), 120);
    const auto underside = Between(hookStart, run.Extreme(box.LeftHalf(), 60));
    if (!underside)
        return true;
    const auto hook = Between(hookStart, underside.ExtremePixel(-40));
    if (!hook)
        return true;
    if (Pixels(hook.Length()) / Pixels(box.Height()) <= 512_fx)
        return true;
    const int hookTurn = NormalizeAngle(0 - hook.Direction());
    if (Pixels(hookTurn) / 180_px > 583_fx)
        return false;
    return true;
}

/// Whether the image is empty or keeps next to nothing of the character: its largest piece narrow and low against
/// the character's frame and little of its ink, with no large piece unless the ink is very little.
bool IsNegligibleRest(const CFirstLevelRun& run, const CImageView& rest) {
    return IsSmallRest(run, rest, {.width = 235_fx, .height = 235_fx, .ink = 70_fx, .tinyInk = 30_fx});
}

/// The arch from the top left round to the lower right, as it stands once the stem is gone: undefined unless its ends
/// lie where an arch's do, high at the left and low at the right, and it is neither flat nor bent too far.
CImageArc FitArch(const CFirstLevelRun& run, const CImageView& image) {
    if (image.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = run.Height();
    const CConnectedContour piece = ContourOf(image.Extreme(45));
    const CImageRect upperHalf = image.Frame().TopHalf();
    const CImageRect leftHalf = image.Frame().LeftHalf();
    const CContourPixel leftInTop = piece.ExtremePixelInRect(-179, upperHalf);
    const CContourPixel lowerRight = piece.ExtremePixel(118);
    const CContourPixel top = piece.ExtremePixel(-90);
    const CContourPixel topInLeft = piece.ExtremePixelInRect(-90, leftHalf);
    if (!topInLeft)
        return {};
    if (FromBottom(box, topInLeft) / height < 860_fx)
        return {};
    if (FromTop(box, top) / height > 153_fx)
        return {};
    if (!leftInTop)
        return {};
    // Never true: both are extremes of the one outer piece, leftwards and downwards, so each faces paper outside it,
    // not a hole, and a pixel passed twice is still taken on the piece.
    if (!leftInTop.SameContour(lowerRight))
        return {};
    if (DeltaY(lowerRight, leftInTop) < 3_px)
        return {};
    const auto inside = Between(lowerRight, leftInTop);
    if (inside.ConcavityDepth(180, Bend::Right) / image.RasterWidth() > 191_fx)
        return {};
    run.Context().TouchImage();
    if (FromBottom(run.Frame(), lowerRight) / height > 122_fx)
        return {};
    const auto arch = Between(leftInTop, lowerRight);
    // Never true: its ends lie on the one piece, three rows apart or more, so they are not the same pixel.
    if (!arch)
        return {};
    if (arch.ConcavityDepth(180, Bend::Left) / run.Width() > 143_fx)
        return {};
    const auto underside = Between(piece.ExtremePixel(-160), piece.ExtremePixel(30));
    if (underside) {
        const CFixedNumber bulge = underside.ChordDeviationNeg() / run.Width();
        if (bulge < 184_fx || bulge > 788_fx)
            return {};
    }
    const int widening = FixedRound(run.PenWidth() / 1536_fx);
    const auto widened = Between(arch.FirstPixel().Prev(widening), arch.LastPixel().Next(widening));
    if (widened)
        return CImageArc::FromPartWithHint(image.Image(), arch, ContoursWithoutPart(widened));
    return CImageArc::FromPart(image.Image(), arch);
}

/// The arch has at most one bay seen from the right, its outline tops out high, and its ink reaches below the top
/// quarter from a top in the top sixth.
bool IsArch(const CFirstLevelRun& run, const CImageArc& arc) {
    if (arc.IsUndefined())
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = run.Height();
    const CSingleContourPart& outline = *arc.side1.part;
    if (outline.ConcavityCount(0, 2048_fx, Bend::Left) > 1)
        return false;
    if (FromTop(box, outline.ExtremePixel(-90)) / height > 286_fx)
        return false;
    const CImageView ink = InkOf(arc);
    if (FromTop(box, ink.Extreme(90)) < 256_fx * height)
        return false;
    if (FromTop(box, ink.Extreme(-90)) / height > 160_fx)
        return false;
    return true;
}

/// A serif at the top left, no taller than four tenths of the raster.
bool IsTopSerif(const CFirstLevelRun& run, const CImageStick& stick) {
    if (stick.IsUndefined())
        return false;
    run.Context().TouchImage();
    const CFixedNumber limit = 409_fx * run.RasterHeight();
    return Height(stick.Source()->Rect()) <= limit;
}

/// The stem ends left of the arch's right side, the arch is nearly as tall as the stem, and the gap between them is
/// narrow unless the character is small.
bool FitsStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& arc) {
    const CImageView arcInk = InkOf(arc);
    const CImageView stemInk = InkOf(stem);
    const CContourPixel arcRight = arcInk.Extreme(0);
    const CContourPixel stemRight = stemInk.Extreme(0);
    if (DeltaX(stemRight, arcRight) >= 0_fx)
        return false;
    if (Height(arcInk.Frame()) / Height(stemInk.Frame()) < 870_fx)
        return false;
    const CContourPixel arcLeft = arcInk.Extreme(180);
    const CContourPixel stemRightAgain = stemInk.Extreme(0);
    const CFixedNumber gap = DeltaX(arcLeft, stemRightAgain) / run.Width();
    if (gap <= 122_fx)
        return true;
    if (run.Width() <= 10_px)
        return true;
    return false;
}

}  // namespace

// Strokes crossed from the right and the font, the gate, then the stem, the arch, the top serif and the foot bar cut
// away in turn.
CDecision RuleA397(CFirstLevelRun& run) {
    if (run.RayCrossings({run.ImageRect().RightSide().PointAt(614_fx), 180}) <= 2)
        return Rejected();
    if (run.IsItalic())
        return DontKnow();
    const CImageView copy = run.WorkCopy();
    if (!PassesGate(run, copy))
        return DontKnow();
    const CImageStick stem = FindLeftStem(copy);
    if (!IsLeftStem(run, stem))
        return DontKnow();
    CImageView work = copy.Without(InkOf(stem));
    const CImageArc arch = FitArch(run, work);
    if (!IsArch(run, arch))
        return DontKnow();
    if (!FitsStem(run, stem, arch))
        return DontKnow();
    work = work.Without(InkOf(arch));
    if (IsNegligibleRest(run, work))
        return Approved();
    run.Context().TouchImage();
    const CImageStick serif = FindCornerStick(run, UpperLeft);
    if (IsTopSerif(run, serif)) {
        work = work.Without(InkOf(serif));
        if (IsNegligibleRest(run, work))
            return Approved();
    }
    run.Context().TouchImage();
    const CImageStick foot = FindCornerStick(run, LowerLeft);
    if (!IsFootBar(run, foot))
        return DontKnow();
    if (!EndsLeftOf(stem, foot))
        return DontKnow();
    work = work.Without(InkOf(foot));
    if (IsNegligibleRest(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
