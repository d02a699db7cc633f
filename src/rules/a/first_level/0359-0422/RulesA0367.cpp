// A letter of a stem down the left and an arch that leaves it at the top and comes down on the right: cut away the
// stem, the arch, and where there are such, a serif at the top left and a foot bar at the bottom left, and little may
// be left.

#include "classify/structural/rules/RuleContext.h"
#include "rules/a/first_level/0071-0166/CornerStick.h"
#include "rules/a/first_level/0359-0422/ArcStrokes.h"
#include "rules/a/first_level/0359-0422/Chords.h"
#include "rules/a/first_level/0359-0422/LeftStem.h"

namespace Draveth::Rules {

namespace {

/// The height against the line, the place on it and the proportions, the bays that rays from either side find, how
/// near the corners the outline comes, and the shape of the upper right.
bool PassesGate(const CFirstLevelRun& run, const CImageView& copy) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    if (copy.RasterHeight() < 614_fx * run.LetterHeight())
        return false;
    if (Pixels(run.BaseRow() - box.bottom) / run.LetterHeight() > 286_fx)
        return false;
    if (Pixels(run.BaseRow() - box.top) / run.LetterHeight() < 665_fx)
        return false;
    const CFixedNumber aspect = width / Pixels(box.Height() + box.Width());
    if (aspect < 184_fx || aspect > 542_fx)
        return false;

    const CContourPixel upperLeftHit = copy.Hit(box.LeftSide().PointAt(256_fx), 0);
    const CContourPixel lowerLeftHit = copy.Hit(box.LeftSide().PointAt(768_fx), 0);
    const auto leftSide = Between(lowerLeftHit, upperLeftHit);
    if (leftSide) {
        if (leftSide.ConcavityDepth(180, Bend::Right) / width > 126_fx)
            return false;
        const CFixedNumber leftBay = leftSide.ConcavityDepth(0, Bend::Left);
        run.Context().SetNumber(leftBay / copy.RasterWidth());
        if (leftBay > 1_px && leftBay / copy.RasterWidth() > 97_fx)
            return false;
    }
    const CContourPixel upperRightHit = copy.Hit(box.RightSide().PointAt(153_fx), 180);
    const CContourPixel lowerRightHit = copy.Hit(box.RightSide().PointAt(665_fx), 180);
    const auto rightSide = Between(upperRightHit, lowerRightHit);
    if (rightSide) {
        if (rightSide.ConcavityDepth(0, Bend::Right) / width > 148_fx)
            return false;
        if (rightSide.ConcavityDepth(90, Bend::Left) / height > 204_fx)
            return false;
    }
    const CContourPixel nearTopLeft = copy.OuterContours().NearestPixel(box.TopLeft());
    if (Distance(nearTopLeft, box.TopLeft()) / height > 163_fx)
        return false;

    const CConnectedContour upperRightPiece = ContourOf(copy.Extreme(-45));
    const CContourPixel nearBottomRight = copy.OuterContours().NearestPixel(box.BottomRight());
    const CContourPixel nearBottom = copy.OuterContours().NearestPixel(box.BottomSide().PointAt(614_fx));
    const CContourPixel nearRight = copy.OuterContours().NearestPixel(box.RightSide().PointAt(716_fx));
    const CImageSegment rightChord = Segment(nearRight, nearBottomRight);
    const CImageSegment bottomChord = Segment(nearBottom, nearBottomRight);
    if (rightChord.LengthFixed() > 0_fx && bottomChord.LengthFixed() > 0_fx) {
        const CFixedNumber cornerTurn = TurnBetween(rightChord, bottomChord);
        if (cornerTurn < 256_fx || cornerTurn > 614_fx)
            return false;
    }
    const CFixedNumber cornerGap = Distance(nearBottomRight, box.BottomRight()) / width;
    if (cornerGap > 163_fx && upperRightPiece.HoleCount(1024_fx) > 0)
        return false;
    if (cornerGap > 204_fx)
        return false;

    const CContourPixel throughHit = copy.Hit(box.LeftSide().PointAt(256_fx), 0);
    const CContourPixel throughExit = copy.Exit(box.LeftSide().PointAt(256_fx), 0);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (throughHit && throughExit && throughHit.SameContour(throughExit)) {
        const auto stroke = Between(throughHit, throughExit);
        if (stroke && stroke.ConcavityDepth(0, Bend::Right) / width > 174_fx)
            return false;
    }
    if (copy.RayCrossings({box.LeftSide().PointAt(716_fx), 0}) > 4)
        return false;
    const CContourPixel leftBottom = run.Extreme(run.Region(0_fx, 0_fx, 307_fx, 1024_fx), 90);
    const CContourPixel rightBottom = run.Extreme(run.Region(614_fx, 0_fx, 1024_fx, 1024_fx), 90);
    if (Abs(DeltaY(leftBottom, rightBottom)) / height > 171_fx)
        return false;
    const CConnectedContour topPiece = copy.OuterContours().TopmostContour();
    const CFixedNumber topPieceBottom = FromTop(box, topPiece.ExtremePixel(90)) / height;
    const CFixedNumber topPieceInset = FromRight(box, topPiece.ExtremePixel(0)) / width;
    if (topPieceBottom < 512_fx && topPieceInset < 768_fx)
        return false;
    const CContourPixel upperLeft = run.Extreme(box.TopHalf(), 180);
    const CContourPixel lowerLeft = run.Extreme(box.BottomHalf(), 180);
    const CFixedNumber lowerInset = FromLeft(box, lowerLeft);
    const CFixedNumber upperInset = FromLeft(box, upperLeft);
    if (upperInset / lowerInset < 256_fx)
        return false;

    const CImageView upperRight = copy.CroppedTo(run.Region(614_fx, 102_fx, 1024_fx, 819_fx));
    if (upperRight.IsEmpty())
        return false;
    const CContourPixel armEnd = upperRight.Extreme(50);
    const CContourPixel armTop = upperRight.Extreme(-100);
    // Never true, `!armTop`: it is searched for over the same pixels as the arm's end, which was found.
    if (!armEnd || !armTop || armEnd.Point() == armTop.Point())
        return true;
    const auto arm = Between(armTop, armEnd);
    if (!arm)
        return true;
    const CContourPixel nearCorner = upperRight.OuterContours().NearestPixel(upperRight.Frame().TopRight());
    const CImageSegment topChord = Segment(armTop, nearCorner);
    const CImageSegment endChord = Segment(armEnd, nearCorner);
    if (topChord.LengthFixed() > 0_fx && endChord.LengthFixed() > 0_fx) {
        const CFixedNumber armTurn = TurnBetween(topChord, endChord);
        if (armTurn < 512_fx || armTurn > 890_fx)
            return false;
    }
    return true;
}

/// Whether the image is empty or keeps only a little of the character: its largest piece narrow and low against the
/// character's frame, with little of its ink, and no large piece at all.
bool IsSmallLeftover(const CFirstLevelRun& run, const CImageView& rest) {
    return IsSmallRest(run, rest, {.width = 235_fx, .height = 235_fx, .ink = 81_fx});
}

/// The arch from the right end of the top, round the upper left, as it stands once the stem is gone: undefined
/// unless its ends and its lowest reach lie where an arch's do and it is neither flat nor bent too far.
CImageArc FitArch(const CFirstLevelRun& run, const CImageView& image) {
    if (image.IsEmpty())
        return {};
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = run.Height();
    const CConnectedContour piece = ContourOf(image.Extreme(45));
    const CImageRect upperHalf = image.Frame().TopHalf();
    const CImageRect leftHalf = image.Frame().LeftHalf();
    const CContourPixel leftInTop = piece.ExtremePixelInRect(179, upperHalf);
    const CContourPixel lowerLeft = piece.ExtremePixel(132);
    const CContourPixel bottom = piece.ExtremePixel(90);
    const CContourPixel top = piece.ExtremePixel(-90);
    const CContourPixel topInLeft = piece.ExtremePixelInRect(-90, leftHalf);
    if (!topInLeft)
        return {};
    const CFixedNumber leftTopRise = FromBottom(box, topInLeft) / height;
    if (leftTopRise < 358_fx || leftTopRise > 860_fx)
        return {};
    const CFixedNumber topDrop = FromTop(box, top) / height;
    if (topDrop < 153_fx || topDrop > 614_fx)
        return {};
    // Never true, `!leftInTop.SameContour(lowerLeft)`: both are extremes of the one outer piece, leftwards and
    // downwards, so each faces paper outside it, not a hole, and a pixel passed twice is still taken on the piece.
    if (!leftInTop || !leftInTop.SameContour(lowerLeft))
        return {};
    if (DeltaY(lowerLeft, leftInTop) < 3_px)
        return {};
    const CFixedNumber leftDrop = FromTop(box, leftInTop) / height;
    if (leftDrop < 194_fx || leftDrop > 614_fx)
        return {};
    run.Context().TouchImage();
    if (FromBottom(run.Frame(), bottom) / height > 102_fx)
        return {};
    const auto arch = Between(leftInTop, lowerLeft);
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
    return CImageArc::FromPart(image.Image(), arch);
}

/// The arch has at most one bay seen from the right, reaches below the top quarter, begins in the upper part, and its
/// top has no deep bay.
bool IsArch(const CFirstLevelRun& run, const CImageArc& arc) {
    if (arc.IsUndefined())
        return false;
    const CImageRect box = run.ImageRect();
    const CFixedNumber height = run.Height();
    if (arc.side1.part->ConcavityCount(0, 2048_fx, Bend::Left) > 1)
        return false;
    const CImageView ink = InkOf(arc);
    if (FromTop(box, ink.Extreme(90)) < 256_fx * height)
        return false;
    const CFixedNumber topDrop = FromTop(box, ink.Extreme(-90)) / height;
    if (topDrop < 122_fx || topDrop > 583_fx)
        return false;
    const CImageRect topBand = ink.Frame().SubRect(0_fx, 0_fx, 1024_fx, 204_fx);
    const CContourPixel bandBottom = ink.Extreme(topBand, 95);
    const CContourPixel bandTop = ink.Extreme(topBand, -85);
    const auto top = Between(bandBottom, bandTop);
    if (!top)
        return true;
    return top.ConcavityDepth(0, Bend::Left) / ink.RasterWidth() <= 153_fx;
}

/// The stem ends left of the arch's right side, the arch is about as tall as the stem, and the gap between them is
/// narrow unless the character is small.
bool FitsStem(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& arc) {
    const CImageView arcInk = InkOf(arc);
    const CImageView stemInk = InkOf(stem);
    const CContourPixel arcRight = arcInk.Extreme(0);
    const CContourPixel stemRight = stemInk.Extreme(0);
    if (DeltaX(stemRight, arcRight) >= 0_fx)
        return false;
    const CFixedNumber tallness = Height(arcInk.Frame()) / Height(stemInk.Frame());
    if (tallness < 430_fx || tallness > 942_fx)
        return false;
    const CContourPixel arcLeft = arcInk.Extreme(180);
    const CContourPixel stemRightAgain = stemInk.Extreme(0);
    if (DeltaX(arcLeft, stemRightAgain) / run.Width() <= 122_fx)
        return true;
    return run.Width() <= 10_px;
}

/// A serif at the top left: no taller than four tenths of the raster, and less than half its width.
bool IsTopSerif(const CFirstLevelRun& run, const CImageStick& stick) {
    if (stick.IsUndefined())
        return false;
    const CImageView ink = InkOf(stick);
    if (Height(ink.Frame()) > 409_fx * run.RasterHeight())
        return false;
    run.Context().TouchImage();
    return Width(ink.Frame()) / run.RasterWidth() <= 460_fx;
}

}  // namespace

// The gate, then the stem, the arch, the top serif and the foot bar cut away in turn.
CDecision RuleA367(CFirstLevelRun& run) {
    CImageView work = run.WorkCopy();
    if (!PassesGate(run, work))
        return DontKnow();
    const CImageStick stem = FindLeftStem(work);
    if (!IsLeftStem(run, stem))
        return DontKnow();
    work = work.Without(InkOf(stem));
    const CImageArc arch = FitArch(run, work);
    if (!IsArch(run, arch))
        return DontKnow();
    if (!FitsStem(run, stem, arch))
        return DontKnow();
    work = work.Without(InkOf(arch));
    if (IsSmallLeftover(run, work))
        return Approved();
    run.Context().TouchImage();
    const CImageStick serif = FindCornerStick(run, UpperLeft);
    if (IsTopSerif(run, serif)) {
        work = work.Without(InkOf(serif));
        if (IsSmallLeftover(run, work))
            return Approved();
    }
    run.Context().TouchImage();
    const CImageStick foot = FindCornerStick(run, LowerLeft);
    if (!IsFootBar(run, foot))
        return DontKnow();
    if (!EndsLeftOf(stem, foot))
        return DontKnow();
    work = work.Without(InkOf(foot));
    if (IsSmallLeftover(run, work))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
