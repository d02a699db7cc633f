// A letter of full height that sits on the line or hangs below it, whose main contour holds two holes, one above the
// other. Gaps that print often leaves in such a shape are first closed on a copy; the outline round the holes and the
// ink between them then decide.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

CDecision TestLine(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber letterHeight = run.LetterHeight();
    if (run.Height() < 921_fx * letterHeight)
        return DontKnow();
    if (Pixels(box.bottom - run.BaseRow()) < 0_fx)
        return DontKnow();
    if (Pixels(run.BaseRow() - box.top) > 1536_fx * letterHeight)
        return DontKnow();
    return GoOn;
}

/// Across the bay under a long low stretch between the lowest ink of the upper part turning down and turning up.
void CloseLowBay(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    CContourPixel downward = work.Extreme(run.Rows(0_fx, 665_fx), 70);
    downward = ContourOf(downward).NearestPixelWithDirection(downward.Point(), 90);
    CContourPixel upward = work.Extreme(run.Rows(0_fx, 768_fx), 110);
    upward = ContourOf(upward).NearestPixelWithDirection(upward.Point(), -90);
    const auto stretch = Between(downward, upward);
    if (!stretch || !(Pixels(stretch.BoundingRect().bottom - run.BaseRow()) > pen) ||
        !(Pixels(stretch.Length()) > 2150_fx * width) || !(BoxHeight(stretch) < 563_fx * height))
        return;
    const CContourPixel bay = stretch.ConcavityPixel(-90, Bend::Left);
    const auto after = Between(bay, upward);
    const auto before = Between(downward, bay);
    // Never true for the second: where the bay has a bottom, it lies strictly inside the stretch, never at its start.
    if (!after || !before)
        return;
    const CImagePoint beforeEnd = before.ExtremePixel(105).Point();
    const CImagePoint afterEnd = after.ExtremePixel(70).Point();
    const CImageSegment join = Segment(afterEnd, beforeEnd);
    const CFixedNumber afterDepth = after.ConcavityDepth(0, Bend::Right);
    const CFixedNumber beforeDepth = before.ConcavityDepth(180, Bend::Right);
    const int direction = join.DirectionUnchecked();
    // Never true for the direction: a join that has length has a direction.
    if (!(join.LengthFixed() > 0_fx) || direction == UndefinedDirection || NormalizeAngle360(direction + 75) > 105)
        return;
    if (!(Pixels(join.BoundingRect().top - box.top) > 716_fx * height))
        return;
    if (!(after.ConcavityDepth(77, Bend::Right) > 2048_fx || afterDepth > pen))
        return;
    const CFixedNumber least = Max(716_fx * pen, 1024_fx);
    if (!(before.ConcavityDepth(95, Bend::Right) > least || beforeDepth > pen))
        return;
    if (!(afterDepth + beforeDepth > 133_fx * width))
        return;
    work.Image()->DrawSegment(join, 307_fx * pen);
}

/// From the bottom of a bay in the lower left piece across to the stretch beyond it.
void CloseLowerLeftBay(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CConnectedContour piece = ContourOf(work.Extreme(110));
    const CContourPixel left = piece.ExtremePixel(150);
    const CContourPixel lowerLeft = piece.ExtremePixelInRect(-130, run.Rows(512_fx, 1024_fx));
    const auto side = Between(left, lowerLeft);
    if (!side || !(side.ConcavityDepth(0, Bend::Left) > 522_fx * width) ||
        !(FromTop(box, side.ExtremePixel(-30)) > 604_fx * run.Height()))
        return;
    const CContourPixel bay = side.ConcavityPixel(0, Bend::Left);
    const auto upToBay = Between(work.Extreme(110), bay);
    const auto beyondBay = Between(bay, side.LastPixel());
    if (!upToBay || !beyondBay || !(upToBay.ConcavityDepth(-90, Bend::Right) > 1024_fx))
        return;
    const CContourPixel notch = upToBay.ConcavityPixel(-90, Bend::Right);
    // Never true: the bay was found deeper than a pixel just above, so it has a bottom.
    if (!notch)
        return;
    if (!(Pixels(CPlace(notch).X() - box.left - 1) < 307_fx * width))
        return;
    const CContourPixel across = beyondBay.NearestPixel(notch.Point());
    const CImageSegment join = Segment(notch, across);
    if (!(Pixels(join.BoundingRect().right - box.left - 1) < 563_fx * width) || !(join.LengthFixed() < 307_fx * width))
        return;
    work.Image()->DrawSegment(join, 512_fx * run.PenWidth());
}

/// Between a tall lower piece and a tall upper one just above it.
void JoinUpperAndLower(const CFirstLevelRun& run, const CImageView& work) {
    const CFixedNumber height = run.Height();
    const CConnectedContour lower = ContourOf(work.Extreme(130));
    const CConnectedContour upper = ContourOf(work.Extreme(-130));
    const CFixedNumber gap = Pixels(lower.BoundingRect().top - upper.BoundingRect().bottom);
    if (!(BoxHeight(lower) > 307_fx * height) || !(BoxHeight(upper) > 307_fx * height) || gap < 0_fx ||
        !(gap < 215_fx * height))
        return;
    const CContourPixel lowerTop = lower.ExtremePixel(-87);
    const CContourPixel nearest = upper.NearestPixel(lowerTop.Point());
    work.Image()->DrawSegment(Segment(lowerTop, nearest), 378_fx * run.PenWidth());
}

/// Between a stretch at the top left and one at the top right that bend towards each other.
void JoinTopPieces(const CFirstLevelRun& run, const CImageView& work) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect topLeft = run.Region(0_fx, 0_fx, 440_fx, 307_fx);
    const auto leftPiece = Between(work.Extreme(topLeft, 100), work.Extreme(topLeft, 77));
    const CImageRect topRight = run.Region(542_fx, 0_fx, 1024_fx, 307_fx);
    const auto rightPiece = Between(work.Extreme(topRight, 100), work.Extreme(topRight, 77));
    if (!leftPiece || !rightPiece || leftPiece.Overlaps(rightPiece) ||
        !(FromLeft(leftPiece.BoundingRect(), leftPiece.ExtremePixel(-77)) > pen) ||
        !(leftPiece.ConcavityDepth(0, Bend::Right) >= 1024_fx) ||
        !(rightPiece.ConcavityDepth(180, Bend::Right) >= 1024_fx))
        return;
    const CImageSegment join = leftPiece.DistanceTo(rightPiece);
    if (!(Pixels(join.BoundingRect().bottom - box.top - 1) < 174_fx * run.Height()) ||
        !(join.LengthFixed() < 307_fx * width))
        return;
    work.Image()->DrawSegment(join, 358_fx * pen);
}

/// From the stretch that a ray to the left leaves, over to the stretch on its left.
void JoinLeftOfBay(const CFirstLevelRun& run, const CImageView& work) {
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CContourPixel rising = work.Extreme(run.Rows(215_fx, 1024_fx), -70);
    const CContourPixel falling = work.Extreme(run.Rows(0_fx, 665_fx), 70);
    const auto stretch = Between(rising, falling);
    if (!stretch || !(Pixels(stretch.BoundingRect().Width()) > 358_fx * width) ||
        !(stretch.ConcavityDepth(-90, Bend::Left) > 215_fx * height))
        return;
    const CImagePoint start = stretch.FirstPoint();
    const CContourPixel leftExit = work.Exit(start, 180);
    const auto right = Between(stretch.FirstPixel(), leftExit);
    const auto left = Between(stretch.ExtremePixel(-137), stretch.ExtremePixel(150));
    if (!right || !left || !(BoxHeight(right) < 358_fx * height) ||
        !(Pixels(right.BoundingRect().left - left.BoundingRect().right) >= 1024_fx) ||
        !(left.ConcavityDepth(0, Bend::Right) >= 1024_fx) || !(right.ConcavityDepth(90, Bend::Right) > pen))
        return;
    const CContourPixel lowLeft = right.ExtremePixel(137);
    const CContourPixel nearest = left.NearestPixel(lowLeft.Point());
    const CImageSegment join = CImageSegment::FromPoints(nearest.Point(), lowLeft.Point());
    if (!(join.LengthFixed() < 307_fx * width) || !(join.AbsDeltaYFixed() < pen))
        return;
    work.Image()->DrawSegment(join, 215_fx * pen);
}

/// The main contour, the holes it holds and the stretches that the tests share.
struct CHoles {
    CConnectedContour main;        ///< through the highest ink
    CSingleContourPart right;      ///< the main contour's right side
    CSingleContourPart left;       ///< from the lower left up to the top
    CConnectedContour lower;       ///< the largest hole below four tenths of the height
    CConnectedContour upper;       ///< the largest hole above two thirds of it
    CSingleContourPart crown;      ///< the main contour over the top, from its upper left to its upper right extreme
    CContourPixel lowerRightmost;  ///< the rightmost ink of the lower part
};

/// A rectangle from R's left to its right, between two rows.
CImageRect RowsBetween(const CImageRect box, int top, int bottom) {
    return CImageRect::FromPoints(CImagePoint::Make(box.left, top), CImagePoint::Make(box.right, bottom));
}

/// The rows between the holes.
CFixedNumber GapBetween(const CHoles& holes) {
    return Pixels(holes.lower.BoundingRect().top - holes.upper.BoundingRect().bottom);
}

CDecision TestAroundHoles(const CFirstLevelRun& run, const CImageView& work, const CHoles& holes) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CFixedNumber pen = run.PenWidth();
    const CConnectedContour& main = holes.main;
    const CConnectedContour& lower = holes.lower;
    const CConnectedContour& upper = holes.upper;
    // Never true for the right side: the rule has already ended where there is none.
    if (!lower || !upper || !holes.right || !holes.crown)
        return GoOn;
    const CImageRect lowerBox = lower.BoundingRect();
    const CImageRect upperBox = upper.BoundingRect();
    if (!(Pixels(lowerBox.Width()) > 307_fx * width) || !(upper.ContourDiameter().LengthFixed() > 307_fx * width) ||
        !(Abs(Pixels(lowerBox.Center().X() - upperBox.Center().X())) < 512_fx * Pixels(lowerBox.Width())) ||
        !(Pixels(CPlace(holes.lowerRightmost).X() - lowerBox.right) < 307_fx * width))
        return GoOn;

    const CImageRect belowLowerHole = CImageRect::FromPoints(
        CImagePoint::Make(box.left, lowerBox.PointAtFraction(0_fx, 604_fx).Y()), box.PointAtFraction(1024_fx, 1024_fx));
    const auto bottom =
        Between(main.ExtremePixelInRect(-70, belowLowerHole), main.ExtremePixelInRect(-110, belowLowerHole));
    const CFixedNumber bottomBay = Max(2048_fx, 76_fx * width);
    if (bottom && Pixels(bottom.BoundingRect().Height()) < 512_fx * height &&
        (bottom.ConcavityDepth(180, Bend::Right) > bottomBay || bottom.ConcavityDepth(0, Bend::Right) > bottomBay))
        return DontKnow();

    const CFixedNumber holeSize = Max(pen, 3072_fx, 153_fx * height);
    if (main.HoleCount(holeSize) > 2)
        return DontKnow();

    const auto upperLeft = Between(work.Extreme(run.Rows(0_fx, 307_fx), 100), work.Extreme(-110));
    if (upperLeft && upperLeft.ConcavityDepth(0, Bend::Left) > 358_fx * width)
        return DontKnow();

    if (holes.left.ConcavityDepth(0, Bend::Left) > 378_fx * width)
        return DontKnow();

    const CImageRect aboveUpperHole = RowsBetween(box, box.top, upperBox.PointAtFraction(0_fx, 716_fx).Y());
    const auto top = Between(main.ExtremePixelInRect(100, aboveUpperHole), main.ExtremePixelInRect(30, aboveUpperHole));
    if (top.ConcavityCount(0, 1024_fx, Bend::Right) > 1)
        return DontKnow();

    if (upperLeft && Pixels(upperLeft.BoundingRect().right - box.left - 1) < 665_fx * width &&
        upperLeft.ConcavityDepth(0, Bend::Left) > Max(1024_fx, 358_fx * pen))
        return DontKnow();

    if (top && Pixels(top.BoundingRect().Width()) > 512_fx * width &&
        top.HullDeviation(Bend::Right, 1536_fx) > 583_fx * width)
        return DontKnow();

    const auto topRight = Between(work.Extreme(-77), top.LastPixel());
    if (topRight && topRight.ConcavityDepth(180, Bend::Left) > 1331_fx * pen &&
        topRight.ConcavityDepth(-90, Bend::Left) < 1024_fx) {
        const CContourPixel bay = topRight.ConcavityPixel(180, Bend::Left);
        const auto aboveBay = Between(topRight.FirstPixel(), bay);
        // Never false: the bay is deeper than 1.3 pens (checked above), so it has a bottom, after the stretch's start.
        if (aboveBay && DeltaY(bay, aboveBay.ExtremePixel(30)) > 89_fx * height)
            return DontKnow();
    }

    if (upperLeft && upperLeft.ConcavityDepth(0, Bend::Left) > Max(1024_fx, pen) &&
        holes.crown.ConcavityDepth(90, Bend::Left) > 1024_fx &&
        Pixels(holes.crown.ConcavityOpening(90, Bend::Left)) > 378_fx * width)
        return DontKnow();

    const CImageRect belowUpperPart = CImageRect::FromPoints(
        CImagePoint::Make(box.left, lowerBox.PointAtFraction(0_fx, 307_fx).Y()), box.PointAtFraction(1024_fx, 1024_fx));
    const auto lowerRound =
        Between(main.ExtremePixelInRect(-30, belowUpperPart), main.ExtremePixelInRect(-150, belowUpperPart));
    if (lowerRound && Pixels(lowerRound.BoundingRect().Width()) > 716_fx * width) {
        const CFixedNumber fromCorners =
            DistanceToBoxPoint(lowerRound, 1024_fx, 1024_fx) + DistanceToBoxPoint(lowerRound, 0_fx, 1024_fx);
        if (fromCorners < 153_fx * width && holes.right.ConcavityDepth(180, Bend::Left) < 2 * pen)
            return DontKnow();
        if (lowerRound.HullDeviation(Bend::Right, 890_fx * run.LineScale()) > 153_fx * width)
            return DontKnow();
    }

    const CFixedNumber gap = GapBetween(holes);
    if (gap > 215_fx * width && gap > 174_fx * height && gap < 378_fx * height &&
        holes.right.ConcavityDepth(180, Bend::Left) > 440_fx * width)
        return Approved();

    if (topRight && Pixels(lowerBox.Width()) > 307_fx * height && gap > 1433_fx * pen &&
        upper.DistanceToPoint(topRight.ExtremePixel(-50).Point()) > Min(1740_fx * pen, 215_fx * width))
        return Approved();
    return GoOn;
}

CDecision TestBetweenHoles(const CFirstLevelRun& run, const CImageView& work, const CHoles& holes) {
    const CImageRect box = run.ImageRect();
    const CFixedNumber width = run.Width();
    const CFixedNumber height = run.Height();
    const CConnectedContour& main = holes.main;
    const CConnectedContour& lower = holes.lower;
    const CConnectedContour& upper = holes.upper;
    if (!lower || !upper || !(Pixels(upper.BoundingRect().Height()) > 2048_fx) ||
        !(Pixels(lower.BoundingRect().Height()) > 2048_fx) ||
        !(Abs(Pixels(upper.BoundingRect().Center().X() - lower.BoundingRect().Center().X())) <
          716_fx * Pixels(lower.BoundingRect().Width())) ||
        !(GapBetween(holes) > 215_fx * height))
        return DontKnow();

    const int upperMiddle = upper.BoundingRect().Center().Y();
    const CImageRect between = RowsBetween(box, upperMiddle, lower.BoundingRect().Center().Y());
    const auto leftWaist = Between(main.ExtremePixelInRect(100, between), main.ExtremePixelInRect(-100, between));
    const auto rightWaist = Between(main.ExtremePixelInRect(-77, between), main.ExtremePixelInRect(77, between));
    const CImageRect aboveMiddle = RowsBetween(box, box.top, upperMiddle + 1);
    const CContourPixel upperLow = work.Extreme(aboveMiddle, 87);
    const CContourPixel upperLeft = work.Extreme(run.Rows(0_fx, 215_fx), 150);
    const auto upperRound = Between(upperLeft, upperLow);
    if (upperRound && upperRound.ConcavityCount(0, 1024_fx, Bend::Right) > 1)
        return DontKnow();
    if (upperRound && upperRound.ConcavityDepth(0, Bend::Left) >= 3072_fx)
        return DontKnow();
    if (leftWaist && rightWaist && rightWaist.ConcavityDepth(180, Bend::Left) > 215_fx * height &&
        rightWaist.ConcavityCount(180, 1024_fx, Bend::Left) == 1 &&
        holes.left.ConcavityCount(0, 51_fx * width, Bend::Left) == 2 &&
        holes.left.ConcavityDepth(180, Bend::Right) < 153_fx * width)
        return Approved();
    return DontKnow();
}

}  // namespace

// On the line, mended, and settled by its two holes and the outline round them.
CDecision RuleA358(CFirstLevelRun& run) {
    if (const CDecision end = TestLine(run))
        return end;
    const CImageView work = run.WorkCopy();
    CloseLowBay(run, work);
    CloseLowerLeftBay(run, work);
    JoinUpperAndLower(run, work);
    JoinTopPieces(run, work);
    JoinLeftOfBay(run, work);

    CHoles holes;
    holes.main = ContourOf(work.Extreme(-100));
    holes.right = Between(holes.main.ExtremePixel(-30), holes.main.ExtremePixel(30));
    holes.left = Between(work.Extreme(run.Rows(788_fx, 1024_fx), 150), work.Extreme(run.Rows(0_fx, 307_fx), 100));
    const CMultipleContourParts allHoles = holes.main.HolesAsSet();
    if (!(ContourHeight(holes.main) > 890_fx * run.Height()) || !holes.right || !holes.left || !allHoles ||
        !(allHoles.Count() > 1))
        return DontKnow();
    holes.lower = holes.main.LargestChildContourInRect(run.Rows(440_fx, 1024_fx));
    holes.upper = holes.main.LargestChildContourInRect(run.Rows(0_fx, 665_fx));
    holes.crown = Between(holes.main.ExtremePixel(-130), holes.main.ExtremePixel(-70));
    holes.lowerRightmost = work.Extreme(run.Rows(563_fx, 1024_fx), 0);

    if (const CDecision end = TestAroundHoles(run, work, holes))
        return end;
    return TestBetweenHoles(run, work, holes);
}

}  // namespace Draveth::Rules
