// A short letter of one stroke standing on the line with an arm at its top right: a level top, a left side that
// is one straight stem, and a right part that reaches out above and falls away below. A ray from the right across the
// lower part that meets more than one stroke rejects it.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

/// Whether the copy of the character has the proportions, pieces, outline and the stem met by a ray from the left
/// that the letter needs.
CDecision RuleA421(const CFirstLevelRun& run, const CImageView& work) {
    // Shares are written in 1024ths, so 512_fx is a half. Failing any test below gives DontKnow,
    // never a rejection, and approval comes only after the outline tests, from the ray step at the
    // end.
    const CImageRect box = run.ImageRect();
    const CFixedNumber pen = run.PenWidth();
    const int baseRow = run.BaseRow();
    const CFixedNumber letterHeight = run.LetterHeight();
    const CFixedNumber width = Width(box);
    const CFixedNumber height = Height(box);
    const CFixedNumber copyRows = work.RasterHeight();
    const CImageRect frame = work.Frame();

    // The letter height is the divisor of the next two ratios, so zero has to be ruled out first.
    Check(letterHeight != 0_fx);
    const CFixedNumber rowsToLetterHeight = copyRows / letterHeight;
    // With a letter height of 30, a copy of 20 rows gives about 682 and is too short, 21 rows give
    // about 716 and pass, and 37 rows give about 1262 and are too tall.
    if (rowsToLetterHeight < 686_fx || rowsToLetterHeight > 1249_fx)
        return DontKnow();
    if (Pixels(baseRow - box.top) / letterHeight < 655_fx)
        return DontKnow();
    const CFixedNumber breadth = width / Pixels(box.Height() + box.Width());
    // Width is taken against width plus height, which keeps the ratio below one: 10 wide and 30
    // high gives 10/40, or 256, and passes, while 7 wide gives about 193 and is too narrow.
    if (breadth < 204_fx || breadth > 563_fx)
        return DontKnow();
    // The absolute value lets the bottom lie above or below the line, by up to a quarter of the
    // raster height.
    if (Abs(Pixels(box.bottom - baseRow) / run.RasterHeight()) > 256_fx)
        return DontKnow();

    const CPlace topOfLeft = work.Extreme(run.LeftHalf(), -90);
    const CPlace topOfRight = work.Extreme(run.RightHalf(), -90);
    // The tops of the two halves may differ by about a ninth of the rows: of 30 rows, a step of 3
    // passes and a step of 4 does not. The step is used again near the end, measured against the
    // pen.
    const CFixedNumber topStep = Pixels(Abs(topOfLeft.Y() - topOfRight.Y()));
    if (topStep / copyRows > 112_fx)
        return DontKnow();

    if (work.CountContours(1_px) > 3)
        return DontKnow();
    if (work.CountContours(2_px) > 2)
        return DontKnow();
    const CConnectedContour largest = work.OuterContours().LargestContour();
    // A second piece is accepted only as a part broken off near the top: it must begin within the
    // upper two fifths and lie close to the largest piece both down and across. With one piece or
    // three these tests are skipped.
    if (work.CountContours(1_px) == 2) {
        CMultipleContourParts others = work.OuterContours();
        // The largest piece is taken out of the set first, so that asking for the largest again
        // yields the runner-up.
        others.RemoveContour(largest);
        const CConnectedContour second = others.LargestContour();
        const CPlace secondTop = second.ExtremePixel(-90);
        if (FromTop(frame, secondTop) / copyRows > 409_fx)
            return DontKnow();
        const CImageSegment gap = largest.DistanceToWholeContour(second);
        if (gap.AbsDeltaYFixed() / copyRows > 138_fx)
            return DontKnow();
        if (gap.AbsDeltaXFixed() / work.RasterWidth() > 204_fx)
            return DontKnow();
    }
    if (largest.HoleCount(2_px) > 0)
        return DontKnow();

    const CContourPixel rightOfTop = run.Extreme(run.TopHalf(), 0);
    const CContourPixel rightOfBottom = run.Extreme(run.BottomHalf(), 0);
    // The upper half must reach more than one pixel further right than the lower half. This is the
    // arm; a lead of exactly one pixel is not enough.
    if (DeltaX(rightOfTop, rightOfBottom) <= 1_px)
        return DontKnow();
    const CContourPixel leftOfTop = run.Extreme(run.Rows(0_fx, 204_fx), 180);
    const CContourPixel leftOfFoot = run.Extreme(run.Rows(819_fx, 1024_fx), 180);
    if (FromLeft(frame, leftOfTop) / work.RasterWidth() > 204_fx)
        return DontKnow();
    // The foot may stand further in from the left than the top does, about a third of the width
    // against a fifth.
    if (FromLeft(frame, leftOfFoot) / work.RasterWidth() > 348_fx)
        return DontKnow();

    const CContourPixel upperLeft = largest.ExtremePixel(-140);
    const CContourPixel lowerLeft = largest.ExtremePixel(140);
    // The search is kept to the lower half of the piece's box so that the arm, which reaches
    // further right, cannot supply the lower right corner.
    const CContourPixel lowerRight = largest.ExtremePixelInRect(60, largest.BoundingRect().BottomHalf());
    const CContourPixel upperRight = largest.ExtremePixel(-40);
    if (FromTop(frame, upperRight) / copyRows > 225_fx)
        return DontKnow();
    const CPlace lowestLeft = work.Extreme(160);
    if (FromBottom(frame, lowestLeft) / copyRows > 225_fx)
        return DontKnow();
    // The four sides follow one another round the outline, each ending at the corner where the
    // next begins. The order of the two pixels decides which way round a side runs, so they must
    // not be swapped. A side can come back empty, hence the test before each use.
    const CSingleContourPart rightPart = Between(upperRight, lowerRight);
    const CSingleContourPart leftSide = Between(lowerLeft, upperLeft);
    const CSingleContourPart bottom = Between(lowerRight, lowerLeft);
    const CSingleContourPart top = Between(upperLeft, upperRight);

    if (top) {
        const CFixedNumber topBay = top.ConcavityDepth(90, Bend::Left) / height;
        if (topBay > 358_fx)
            return DontKnow();
        const CContourPixel topBayPixel = top.ConcavityPixel(90, Bend::Left);
        // A bay of medium depth in the right part of the top is compared with the left side's
        // rightmost pixel. If that pixel lies more than two rows below the bay, the letter is
        // turned down.
        if (topBayPixel && topBay > 225_fx && FromLeft(frame, topBayPixel) / work.RasterWidth() > 460_fx && leftSide) {
            const CPlace leftTop =
                leftSide.ExtremePixelInRect(-3, leftSide.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 819_fx));
            if (DeltaY(leftTop, topBayPixel) > 2_px)
                return DontKnow();
        }
        const int topSlope = NormalizeAngle(top.Direction());
        // The slope is taken as a share of a right angle, and the limit is about 12.6 degrees: 12
        // degrees give 136 and pass, 13 give 147 and fail.
        if (Pixels(topSlope) / Pixels(90) > 143_fx)
            return DontKnow();
    }

    if (leftSide) {
        if (leftSide.ConcavityDepth(180, Bend::Right) / width > 163_fx)
            return DontKnow();
        const CContourPixel leftTop = leftSide.ExtremePixelInRect(-175, leftSide.BoundingRect().TopHalf());
        // Never without its pixel: the top half of the side's own box holds the side's topmost pixel.
        if (leftTop && FromTop(frame, leftTop) / copyRows > 307_fx &&
            Pixels(leftSide.ConcavityOpening(180, Bend::Right)) > 1_px)
            return DontKnow();
        const CContourPixel leftBay = leftSide.ConcavityPixel(0, Bend::Left);
        if (leftBay && FromLeft(frame, leftBay) / work.RasterWidth() > 409_fx)
            return DontKnow();
        if (rightPart) {
            const CSingleContourPart armUnderside =
                Between(rightPart.ExtremePixelInRect(5, rightPart.BoundingRect().TopHalf()), rightPart.LastPixel());
            const CSingleContourPart stemTop =
                Between(leftSide.FirstPixel(), leftSide.ExtremePixelInRect(175, leftSide.BoundingRect().TopHalf()));
            if (armUnderside && stemTop) {
                Check(pen != 0_fx);
                // The right part below the arm must depart from its chord by at least a tenth of a
                // pen more than the left side departs from its own, so two equally straight sides
                // fail here.
                if ((armUnderside.ChordDeviationPos() - stemTop.ChordDeviationPos()) / pen < 102_fx)
                    return DontKnow();
            }
        }
    }

    if (rightPart) {
        if (rightPart.ConcavityDepth(0, Bend::Right) / width > 204_fx)
            return DontKnow();
        const CContourPixel underArm = rightPart.ConcavityPixel(90, Bend::Right);
        if (underArm) {
            const CFixedNumber fromRight = FromRight(frame, underArm) / work.RasterWidth();
            const CFixedNumber depth = rightPart.ConcavityDepth(90, Bend::Right) / copyRows;
            // Both conditions are needed: a deep bay under the arm is accepted near the right
            // edge, and a shallow one anywhere.
            if (depth > 204_fx && fromRight > 307_fx)
                return DontKnow();
        }
        const CContourPixel armTop =
            rightPart.ExtremePixelInRect(-105, rightPart.BoundingRect().SubRect(0_fx, 0_fx, 512_fx, 1024_fx));
        const CContourPixel armStart = rightPart.ExtremePixel(-175);
        if (Distance(armTop, armStart) < 2_px && rightPart.FirstPoint().Y() == frame.top && top &&
            top.ConcavityDepth(90, Bend::Left) == 0_fx)
            return DontKnow();
        const CPlace armLeftEnd = rightPart.ExtremePixel(-165);
        // A right part whose leftmost pixel lies in the bottom fifth is turned down only where the
        // top has no bay at all.
        if (FromBottom(frame, armLeftEnd) / copyRows < 204_fx && top && top.ConcavityDepth(90, Bend::Left) == 0_fx)
            return DontKnow();
    }

    if (bottom && bottom.ConcavityDepth(-90, Bend::Left) / height > 102_fx)
        return DontKnow();

    const CContourPixel nearTopLeft = work.OuterContours().NearestPixel(box.TopLeft());
    const CContourPixel nearTop = work.OuterContours().NearestPixel(box.TopSide().PointAt(563_fx));
    const CContourPixel nearLeft = work.OuterContours().NearestPixel(box.LeftSide().PointAt(512_fx));
    // The corner pixel need share its contour with only one of the two neighbours, since a letter
    // of two pieces may have its top and its left side on different contours.
    if (!nearTopLeft.SameContour(nearTop) && !nearTopLeft.SameContour(nearLeft))
        return DontKnow();
    const CImageSegment downLeft = CImageSegment::FromPoints(CPlace(nearLeft), CPlace(nearTopLeft));
    const CImageSegment alongTop = CImageSegment::FromPoints(CPlace(nearTop), CPlace(nearTopLeft));
    // Chords of two pixels or less are too short to give a usable direction, so the corner's angle
    // is then left untested.
    if (downLeft.LengthFixed() > 2_px && alongTop.LengthFixed() > 2_px) {
        const int corner = NormalizeAngle(downLeft.Direction() - alongTop.Direction());
        // The accepted corner lies between about 43 and 122 degrees. A square one has chords
        // pointing at -90 and 180, whose difference normalizes to 90; 90/180 is 512 and passes.
        const CFixedNumber cornerRatio = Pixels(corner) / Pixels(180);
        if (cornerRatio < 245_fx)
            return DontKnow();
        if (cornerRatio > 696_fx)
            return DontKnow();
    }

    const CImageRect middleBand = run.Rows(307_fx, 716_fx);
    const CContourPixel middleLeft = work.Extreme(middleBand, -170);
    const CContourPixel middleLowLeft = work.Extreme(middleBand, 165);
    // Never false, `middleLowLeft`: it is searched for in the same band as the middle left pixel, among the same
    // pixels.
    if (middleLeft && middleLowLeft) {
        const CSingleContourPart middleSide = Between(middleLowLeft, middleLeft);
        // The one pixel test protects narrow letters: at a width of 7 a single pixel notch is
        // already about 146 of the width, above the limit of 133.
        if (middleSide && middleSide.ConcavityDepth(0, Bend::Left) > 1_px &&
            middleSide.ConcavityDepth(0, Bend::Left) / width > 133_fx)
            return DontKnow();
    }

    const CImagePoint rayStart = box.LeftSide().PointAt(634_fx);
    const CContourPixel stemLeft = work.Hit(rayStart, 0);
    const CContourPixel stemRight = work.Exit(rayStart, 0);
    // Never without an exit once a ray meets ink: the frame keeps paper all round the ink.
    if (!stemLeft || !stemRight)
        return Approved();
    const CSingleContourPart stemFront = Between(stemLeft, stemRight);
    if (!stemFront)
        return Approved();
    const CFixedNumber tipRight = stemFront.ConcavityDepth(0, Bend::Right);
    const CFixedNumber tipLeft = stemFront.ConcavityDepth(180, Bend::Right);
    const CFixedNumber bayBelow = stemFront.ConcavityDepth(90, Bend::Left);
    const CPlace stemTop = stemFront.ExtremePixel(-90);
    // The front must climb to within about a fourteenth of the rows from the top, which shows that
    // it runs over the top of the letter and not round the foot. The tests below rely on this.
    if (FromTop(frame, stemTop) / copyRows > 71_fx)
        return DontKnow();
    // The two tip tests apply to a single piece only, because with two pieces the front follows
    // just one of them.
    if (bayBelow < 337_fx * pen && (tipRight - tipLeft) / pen < 552_fx && work.CountContours(1_px) == 1)
        return DontKnow();
    // A long right tip must also outreach the left one by half a pen. With a pen of 4 and a right
    // tip of 7, a left tip of 6 leaves 1/4, or 256, and fails; a left tip of 4 leaves 768 and
    // passes.
    if (tipRight > 1536_fx * pen && (tipRight - tipLeft) / pen < 512_fx && work.CountContours(1_px) == 1)
        return DontKnow();
    if (bayBelow < 204_fx * pen && stemFront.ConcavityDepth(90, Bend::Right) > 1_px &&
        stemFront.ConcavityDepth(-90, Bend::Right) < 1_px)
        return DontKnow();
    if (bayBelow < 1_px && topStep / pen > 409_fx)
        return DontKnow();
    const CSingleContourPart stemBack = Between(stemRight, stemLeft);
    // Never true: the front was found between the same two pixels, taken the other way round.
    if (!stemBack)
        return Approved();
    if (tipLeft > 1_px && bayBelow <= 1_px) {
        if (stemBack.ConcavityDepth(0, Bend::Right) == 0_fx)
            return DontKnow();
        if (stemBack.ConcavityDepth(180, Bend::Right) == 0_fx)
            return DontKnow();
    }
    // The difference keeps its sign, so a back that is deeper on the left gives a negative value
    // and is approved by the limit of 225 below.
    const CFixedNumber backTips =
        (stemBack.ConcavityDepth(0, Bend::Right) - stemBack.ConcavityDepth(180, Bend::Right)) / work.RasterWidth();
    if (backTips > 307_fx && tipLeft < 1_px)
        return DontKnow();
    if (backTips <= 225_fx)
        return Approved();
    if (stemBack.ConcavityDepth(180, Bend::Right) == 0_fx)
        return DontKnow();
    // Above that limit the left depth decides: zero has been turned down, anything but exactly one
    // pixel is approved, and exactly one pixel depends on how near the foot it lies.
    if (stemBack.ConcavityDepth(180, Bend::Right) != 1_px)
        return Approved();
    const CPlace backTip = stemBack.ConcavityPixel(180, Bend::Right);
    if (FromBottom(frame, backTip) > 890_fx * pen)
        return DontKnow();
    return Approved();
}

}  // namespace

CDecision RuleA420(CFirstLevelRun& run) {
    // One stroke gives two crossings, one going in and one coming out, so a third means another
    // stroke. This is the one test here that rejects outright, and it runs before the working copy
    // is made.
    if (run.RayCrossings({run.ImageRect().RightSide().PointAt(614_fx), 180}) > 2)
        return Rejected();
    return RuleA421(run, run.WorkCopy());
}

}  // namespace Draveth::Rules
