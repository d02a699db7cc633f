// A loop at the bottom, whose left wall rises into a hook that bends to the right. The loop may be broken, and bold
// type has limits and a few tests of its own.

#include "rules/a/first_level/0000-0058/Loops.h"

namespace Draveth::Rules {

namespace {

constexpr CGate Gate(bool isBold) {
    return {
        .minHeightToWidth = isBold ? 583_fx : 890_fx,
        .minWidthToHeight = 174_fx,
        .maxLift = 307_fx,
        .maxDescent = 307_fx,
        .minHeight = 890_fx,
        .maxHeight = 2764_fx,
        .maxPenWidth = 512_fx,
    };
}

/// The stroke that overhangs the loop.
struct CHook {
    CSingleContourPart lining;     ///< from the tip to the bottom of the bay
    CSingleContourPart underside;  ///< the lining as far as it runs to the left
    CSingleContourPart top;        ///< from the left side over to the tip
    CSingleContourPart tip;        ///< from the top's right end on along the underside; it may be undefined
};

/// The repaired character. Each stage relies on the stretches that the earlier ones have found.
class CFigure {
public:
    CFigure(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& contour)
        : run(run), work(work), contour(contour) {}

    CDecision Decide();

private:
    const CFirstLevelRun& run;
    const CImageView& work;
    const CConnectedContour contour;
    const bool isBold = run.IsBold();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = contour.BoundingRect();
    const CFixedNumber width = ContourWidth(contour);
    const CFixedNumber height = ContourHeight(contour);

    CSingleContourPart back;       ///< from the lower right round the left side to the hook's end
    CSingleContourPart rightSide;  ///< from the hook's end through the bay to the loop
    CSingleContourPart leftSide;
    CSingleContourPart leftPart;  ///< all that lies to the left of the middle
    CSingleContourPart bottom;
    CSingleContourPart outline;  ///< from the bay all the way round to the hook's end
    CSingleContourPart loopTop;  ///< from the bay to the loop's right side; it may be undefined
    CContourPixel bay;
    CFixedNumber droop;  ///< how far the hook hangs down before the bay
    CConnectedContour hole;
    CImageRect holeBox;

    CDecision FindSides();
    CDecision TestCorners() const;
    CDecision TestLeftSideAndBottom() const;
    CDecision TestShoulder() const;
    CDecision DecideWithoutHole() const;
    CDecision DecideWithHole() const;
    CDecision TestPlaceOfHole() const;
    CDecision TestBay() const;
    CDecision TestHook() const;
    CDecision TestBendOfHook(const CHook& hook) const;
    CDecision TestTopOfHook(const CHook& hook) const;
    CDecision TestTipOfHook(const CHook& hook) const;
    CDecision TestWallsOfLoop() const;
    CDecision TestNotchOnTheLeft() const;
    CDecision TestSmallLoop() const;

    /// How far an extreme pixel lies from the right side.
    CFixedNumber Inset(int direction) const { return FromRight(box, contour.ExtremePixel(direction)); }
};

CDecision CFigure::FindSides() {
    back = Between(ExtremeInRows(contour, 30, 665_fx, 1024_fx), ExtremeInRows(contour, -35, 0_fx, 256_fx));
    if (!back || back.HullDeviation(Bend::Right, 51_fx * height) >= 102_fx * height)
        return DontKnow();
    rightSide = Between(ExtremeInRows(contour, 10, 0_fx, 174_fx), ExtremeInRows(contour, -10, 512_fx, 1024_fx));
    if (!rightSide || rightSide.ConcavityDepth(180, Bend::Left) < 71_fx * width)
        return DontKnow();
    bay = rightSide.ConcavityPixel(151, Bend::Left);
    if (!bay)
        return DontKnow();
    droop = rightSide.ConcavityDepth(-90, Bend::Left);

    const auto lowerLeft = work.Hit(run.RayFromLeft(808_fx));
    leftSide = Between(lowerLeft, work.Hit(run.RayFromLeft(133_fx)));
    leftPart = Between(ExtremeInColumns(contour, 10, 0_fx, 440_fx), ExtremeInColumns(contour, -10, 0_fx, 440_fx));
    bottom = Between(work.Hit(run.RayFromRight(716_fx)), lowerLeft);
    outline = Between(bay, rightSide.FirstPixel());
    // Never true, `!outline`: the bay is a deepest pixel of the right side, which is never one of its ends.
    if (!leftSide || !leftPart || !bottom || !outline)
        return DontKnow();
    loopTop = Between(bay.Next(1), bottom.FirstPixel());
    return GoOn;
}

/// No corner is square, nor much squarer than the others.
CDecision CFigure::TestCorners() const {
    const CFixedNumber lowerLeftCut = DistanceToBoxPoint(leftPart, 0_fx, 1024_fx);
    const CFixedNumber upperLeftCut = DistanceToBoxPoint(back, 0_fx, 0_fx);
    const CFixedNumber lowerRightCut = DistanceToBoxPoint(bottom, 1024_fx, 1024_fx);
    const CImageRect outlineBox = outline.BoundingRect();
    if (FromLeft(outlineBox, outline.ExtremePixel(-119)) < 174_fx * width &&
        FromTop(box, outline.ExtremePixel(-165)) < 174_fx * height) {
        const CFixedNumber leftInset = FromLeft(outlineBox, outline.ExtremePixel(110));
        if (leftInset < 102_fx * width && FromRight(outlineBox, outline.ExtremePixel(70)) - leftInset > 102_fx * width)
            return DontKnow();
        if (DeltaY(ExtremeInRows(contour, 165, 665_fx, 1024_fx), ExtremeInRows(contour, 21, 665_fx, 1024_fx)) >
            71_fx * height)
            return DontKnow();
        if (lowerLeftCut - upperLeftCut > 78_fx * height)
            return DontKnow();
    }
    if (lowerLeftCut < 102_fx * width && lowerRightCut < 153_fx * width && upperLeftCut - lowerLeftCut > 102_fx * width)
        return DontKnow();
    if (lowerRightCut < 215_fx * pen && lowerRightCut < 716_fx * DistanceToBoxPoint(bottom, 0_fx, 1024_fx))
        return DontKnow();
    return GoOn;
}

/// No serif juts out of a straight stem, and the bottom is one smooth curve.
CDecision CFigure::TestLeftSideAndBottom() const {
    const CImagePoint stem = leftSide.VerticalTangent(307_fx).origin;
    if (stem.IsDefined() && FromLeft(back.BoundingRect(), stem) > 71_fx * width &&
        leftSide.ConcavityDepth(180, Bend::Right) > 1_px &&
        FromTop(box, leftSide.ExtremePixel(179)) < 563_fx * height &&
        DeltaX(ExtremeInColumns(contour, 110, 0_fx, 563_fx), stem) < 153_fx * width)
        return DontKnow();

    const CFixedNumber notch = bottom.ConcavityDepth(-90, Bend::Left);
    const CFixedNumber rightTip = bottom.ConcavityDepth(0, Bend::Right);
    if (notch > 102_fx * height)
        return DontKnow();
    if (bottom.ConcavityDepth(180, Bend::Right) + rightTip > 102_fx * width)
        return DontKnow();
    if (notch >= Max(1_px, 35_fx * height) && rightTip >= Max(1_px, 44_fx * width) &&
        leftSide.ConcavityDepth(0, Bend::Left) >= Max(1_px, 44_fx * width))
        return DontKnow();
    if (FromBottom(box, ExtremeInColumns(contour, 90, 0_fx, 512_fx)) > 92_fx * height)
        return DontKnow();
    return GoOn;
}

/// The bay reaches under the hook, and the loop is round below it.
CDecision CFigure::TestShoulder() const {
    const CImagePoint bayEnd = rightSide.BoundingRect().TopLeft();
    if (FromRight(box, bayEnd) < 317_fx * width &&
        DeltaX(bayEnd, back.ExtremePixel(-110)) > Max(102_fx * width, 512_fx * pen))
        return DontKnow();

    const auto hookEnd = Between(contour.ExtremePixel(-70), rightSide.ExtremePixel(-95));
    if (!hookEnd || !loopTop)
        return GoOn;
    if (hookEnd.ConcavityDepth(-90, Bend::Left) > 1_px)
        return DontKnow();
    if (DistanceToBoxPoint(loopTop, 1024_fx, 0_fx) < 56_fx * width &&
        DistanceToBoxPoint(leftPart, 0_fx, 0_fx) > 112_fx * width)
        return DontKnow();
    return GoOn;
}

/// A loop that is broken at its upper left ends in a tip that all but touches the left wall.
CDecision CFigure::DecideWithoutHole() const {
    const CImageLine ray = run.RayFromRight(665_fx);
    const auto curl = Between(work.Exit(ray), work.Hit(ray));
    if (!curl || curl.ConcavityDepth(180, Bend::Right) <= Max(2_px, 512_fx * pen) ||
        curl.ConcavityDepth(0, Bend::Left) > Max(1_px, 307_fx * pen))
        return DontKnow();

    const auto hookEnd = contour.ExtremePixelInRect(50, work.Frame().SubRect(0_fx, 0_fx, 1024_fx, 215_fx));
    const auto inside = Between(hookEnd, curl.ExtremePixel(170));
    const auto outside = Between(curl.ExtremePixel(-170), hookEnd);
    if (!inside || !outside || inside.HullDeviation(Bend::Left) >= 1740_fx ||
        outside.HullDeviation(Bend::Right) >= 102_fx * height)
        return DontKnow();

    const auto leftWall = BetweenExtremes(inside, -150, 150);
    if (!leftWall)
        return DontKnow();
    const CImagePoint tip = curl.ExtremePixel(180).Point();
    const auto facing = leftWall.PixelInSector(tip, 165, 195);
    if (facing && Distance(tip, facing) > 307_fx * width)
        return DontKnow();
    if (DistanceToBoxPoint(curl, 1024_fx, 0_fx) < 102_fx * width)
        return DontKnow();
    return Approved();
}

CDecision CFigure::TestPlaceOfHole() const {
    const CFixedNumber holeHeight = ContourHeight(hole);
    if (holeHeight <= Min(pen, (isBold ? 107_fx : 112_fx) * height))
        return DontKnow();
    if (holeHeight - (isBold ? 1_px : 0_px) > 665_fx * height)
        return DontKnow();
    if (FromBottom(box, holeBox.BottomLeft()) > 307_fx * height)
        return DontKnow();
    if (FromLeft(box, holeBox.TopLeft()) > 512_fx * width)
        return DontKnow();
    if (FromTop(holeBox, bay) > 174_fx * height && FromLeft(holeBox, bay) > Min(174_fx * width, ContourWidth(hole)))
        return DontKnow();
    if (FromLeft(holeBox, bay) > Max(665_fx * ContourWidth(hole), 1239_fx * pen))
        return DontKnow();
    if (!isBold && FromLeft(holeBox, ExtremeInRows(contour, -30, 0_fx, 215_fx)) < Min(1126_fx * pen, 337_fx * width))
        return DontKnow();
    return GoOn;
}

/// The bay is the only dent in the figure, lies well below the top, and does not pinch the left wall.
CDecision CFigure::TestBay() const {
    if (isBold && FromTop(box, leftPart.ExtremePixel(-170)) < 153_fx * height &&
        rightSide.ConcavityDepth(-155, Bend::Left) < 215_fx * width)
        return DontKnow();
    if (outline.HullDeviation(Bend::Right, run.LineScale() * Max(1198_fx, 44_fx * height)) > 102_fx * height)
        return DontKnow();

    const auto behind = back.PixelInSector(bay.Point(), 150, 180);
    if (behind && Distance(behind, bay) + 1_px < 665_fx * pen && droop < 102_fx * height &&
        FromLeft(back.BoundingRect(), behind) > 153_fx * width && loopTop &&
        FromTop(box, loopTop.BoundingRect().TopLeft()) < 358_fx * height)
        return DontKnow();
    const auto dent = leftSide.ConcavityPixel(0, Bend::Left);
    if (leftSide.ConcavityCount(0, 716_fx, Bend::Left) == 1 && Distance(dent, bay) < 890_fx * pen &&
        FromLeft(holeBox, dent) >= 1_px)
        return DontKnow();
    if (droop <= 1_px && FromTop(box, bay) < 215_fx * height)
        return DontKnow();
    return GoOn;
}

/// The hook does not wave, like a flag that first falls and then rises.
CDecision CFigure::TestBendOfHook(const CHook& hook) const {
    const CImageRect topBox = hook.top.BoundingRect();
    if (hook.underside.HullDeviation(Bend::Left) > Max(1_px, 21_fx * height) &&
        hook.top.HullDeviation(Bend::Right) > Max(29_fx * height, 665_fx) &&
        DeltaY(ExtremeInRows(contour, -10, 0_fx, 153_fx), ExtremeInColumns(contour, -87, 0_fx, 563_fx)) < 1_px &&
        droop <= 1126_fx * pen) {
        if (!isBold)
            return DontKnow();
        const auto sag = hook.underside.ConcavityPixel(50, Bend::Right);
        if (FromRight(topBox, hook.top.ExtremePixel(-110)) > 1331_fx * pen && sag &&
            DeltaY(sag, hook.top.LastPixel()) > 358_fx * pen)
            return DontKnow();
    }
    if (isBold) {
        const auto sag = Between(hook.underside.ExtremePixel(30), hook.underside.LastPixel().Next(1));
        if (sag && sag.MaxConcavityDepth(NormalizeAngle(sag.Direction() - 90)) > 1_px &&
            AngleInSector(hook.underside.FittedLine().OrientAlong(0).direction, -90, -7) &&
            FromRight(topBox, hook.top.ExtremePixel(-70)) < 51_fx * width)
            return DontKnow();
    }
    if (hook.lining.ConcavityDepth(0, Bend::Right) > 1_px && hook.underside.ConcavityDepth(90, Bend::Right) > 1_px)
        return DontKnow();
    return GoOn;
}

/// Its top is neither a flat bar with a raised end nor hollow, and it is not much thicker than the left wall.
CDecision CFigure::TestTopOfHook(const CHook& hook) const {
    if (hook.tip && AngleInSector(hook.top.Direction(), -21, 10) &&
        BoxWidth(hook.top) > 512_fx * BoxWidth(hook.lining) && droop <= 1_px) {
        const CImageRect ink = run.ImageRect();
        const auto crestLeft = work.Hit(CImagePoint::Make(ink.left, ink.top + 1), 0);
        const auto crestRight = work.Hit(CImagePoint::Make(ink.right, ink.top + 1), 180);
        const auto lowerLeft = work.Hit(CImagePoint::Make(ink.left, ink.top + FixedRound(102_fx * height)), 0);
        if (crestLeft.Point() != crestRight.Point() && DeltaX(crestLeft, lowerLeft) > 440_fx * width)
            return DontKnow();
    }

    const CImageSegment rise = Segment(hook.top.FirstPoint(), hook.top.ExtremePixel(-70));
    if (rise.LengthFixed() > 215_fx * width) {
        const int inward = NormalizeAngle(rise.Direction() + 90);
        const CFixedNumber hollow = MeasureAroundConcavityPixel(hook.top, inward);
        if (isBold ? hollow > 215_fx * width && hook.top.MaxConcavityDepth(inward) > 1_px : hollow > 358_fx * width)
            return DontKnow();
    }

    const CImagePoint above = run.ImageRect().TopSide().PointAt(583_fx);
    const auto under = hook.lining.PixelTowards(above, 90);
    const auto over = hook.top.PixelTowards(above, 90);
    if (under && over &&
        DeltaY(under, over) + 1_px > 3 * (leftSide.DistanceToPoint(hook.lining.ExtremePixel(-170).Point()) + 1_px) &&
        FromBottom(box, holeBox.BottomLeft()) < 1689_fx * pen)
        return DontKnow();
    return GoOn;
}

/// A drooping tip is not too heavy and reaches the right side.
CDecision CFigure::TestTipOfHook(const CHook& hook) const {
    if (droop > 1_px && FromRight(hook.top.BoundingRect(), hook.top.ExtremePixel(-70)) <= 1_px &&
        Pixels(hook.tip.ConcavityOpening(90, Bend::Right)) > Max(1331_fx * pen, 317_fx * width) &&
        FromRight(hook.tip.BoundingRect(), hook.tip.ExtremePixel(70)) > 51_fx * width)
        return DontKnow();

    const auto behindBay = back.NearestPixelWithDirection(bay.Point(), -90);
    const CImagePoint root = hook.tip.LastPixel().Point();
    const auto overRoot = hook.top.PixelTowards(root, -90);
    if (behindBay && overRoot && FromBottom(box, bay) > 716_fx * height &&
        DeltaX(bay, behindBay) < 768_fx * Distance(root, overRoot) && droop > 89_fx * height &&
        FromLeft(box, back.ExtremePixel(-115)) > 102_fx * width)
        return DontKnow();
    if (droop > 1_px && FromBottom(box, bay) > 665_fx * height && Inset(-50) > 337_fx * width)
        return DontKnow();
    return GoOn;
}

CDecision CFigure::TestHook() const {
    CHook hook;
    hook.lining = Between(ExtremeInRows(rightSide, 10, 0_fx, 307_fx), bay);
    if (!hook.lining)
        return GoOn;
    if (Inset(-95) < 215_fx * width && hook.lining.FittedLine().DistanceToPoint(hook.lining.FirstPoint()) >= 1_px &&
        droop <= 1_px)
        return DontKnow();
    const CFixedNumber maxSwell = isBold ? Max(1_px, 33_fx * height) : 1_px;
    if (Inset(-105) < 215_fx * width && hook.lining.HullDeviation(Bend::Left) > maxSwell && droop <= 1_px)
        return DontKnow();

    const auto root = hook.lining.NearestPixelWithDirection(back.ExtremePixel(isBold ? -130 : -150).Point(), 190);
    hook.underside = Between(hook.lining.FirstPixel(), root);
    if (!hook.underside)
        return GoOn;
    hook.top = Between(leftSide.NearestPixel(root.Point()), hook.underside.FirstPixel());
    if (!hook.top)
        return DontKnow();
    hook.tip = Between(hook.top.ExtremePixel(-10), root);

    if (const CDecision end = TestBendOfHook(hook))
        return end;
    if (const CDecision end = TestTopOfHook(hook))
        return end;
    return TestTipOfHook(hook);
}

/// The loop is not closed by a mere touch.
CDecision CFigure::TestWallsOfLoop() const {
    const auto holeLeft = BetweenExtremes(hole, -90, 90);
    if (!holeLeft)
        return GoOn;
    const CImageSegment leftWall = leftSide.ArcsBetween(holeLeft);
    if (Inset(-65) < 215_fx * width && leftWall.LengthFixed() < 890_fx * pen &&
        FromBottom(box, leftWall.start) > 215_fx * height)
        return DontKnow();
    const CImageSegment upperWall = hole.DistanceFromContourOf(rightSide);
    if (upperWall.LengthFixed() < 307_fx * pen && width < 7 * pen &&
        FromLeft(box, upperWall.LeftEnd()) > 665_fx * width && rightSide.ConcavityDepth(90, Bend::Left) < 1_px)
        return DontKnow();

    if (isBold && rightSide.DistanceToPoint(hole.ExtremePixel(-30).Point()) < 512_fx * pen && droop > 102_fx * height &&
        loopTop && loopTop.HullDeviation(Bend::Right) > 215_fx * pen) {
        if (ContourHeight(hole) < 1536_fx * pen)
            return DontKnow();
        const auto holeRight = BetweenExtremes(hole, 100, -100);
        if (holeRight && holeRight.HullDeviation(Bend::Left) > 30_fx * height)
            return DontKnow();
    }
    return GoOn;
}

/// A slanting left side has no wide notch above the hole.
CDecision CFigure::TestNotchOnTheLeft() const {
    const auto slope = Between(ExtremeInRows(contour, 165, 512_fx, 1024_fx), contour.ExtremePixel(-110));
    if (!slope)
        return GoOn;
    const int inward = NormalizeAngle(slope.Direction() + 90);
    const CFixedNumber notchWidth = MeasureAroundConcavityPixel(slope, inward);
    const auto notch = slope.ConcavityPixel(inward, Bend::Left);
    if (AngleInSector(slope.Direction(), -85, -30) && notch && FromTop(holeBox, notch) < 1_px &&
        slope.HullDeviation(Bend::Right) > 66_fx * width && notchWidth > 174_fx * height)
        return DontKnow();
    return GoOn;
}

/// A small hole level with a dent in the back is a bay that the ink has closed.
CDecision CFigure::TestSmallLoop() const {
    if (back.ConcavityDepth(0, Bend::Left) <= 71_fx * width || ContourHeight(hole) >= 1536_fx * pen)
        return GoOn;
    const auto lining = Between(rightSide.ExtremePixel(-150), rightSide.PixelTowards(holeBox.Center(), -90));
    const auto dent = back.ConcavityPixel(0, Bend::Left);
    // Never false, `dent`: the same bay of the back was just found deeper than 71/1024 of the width, and a bay of some
    // depth has its deepest pixel.
    if (lining && dent && DistanceToBoxPoint(lining, 0_fx, 1024_fx) > 102_fx * width &&
        Abs(FromTop(holeBox, dent)) < pen)
        return DontKnow();
    return GoOn;
}

CDecision CFigure::DecideWithHole() const {
    if (const CDecision end = TestPlaceOfHole())
        return end;
    if (const CDecision end = TestBay())
        return end;
    if (const CDecision end = TestHook())
        return end;
    if (const CDecision end = TestWallsOfLoop())
        return end;
    if (const CDecision end = TestNotchOnTheLeft())
        return end;
    if (const CDecision end = isBold ? GoOn : TestSmallLoop())
        return end;
    return Approved();
}

CDecision CFigure::Decide() {
    if (const CDecision end = FindSides())
        return end;
    if (const CDecision end = TestCorners())
        return end;
    if (const CDecision end = TestLeftSideAndBottom())
        return end;
    if (const CDecision end = TestShoulder())
        return end;

    hole = contour.LargestChildContourInRect(work.Frame().SubRect(0_fx, 215_fx, 1024_fx, 1024_fx));
    if (!hole)
        return DecideWithoutHole();
    holeBox = hole.BoundingRect();
    return DecideWithHole();
}

}  // namespace

CDecision RuleA013(CFirstLevelRun& run) {
    if (!run.Passes(Gate(run.IsBold())))
        return DontKnow();
    CImageView work = run;
    const auto unrepaired = work.ContourAt(150);
    if (CountSizeableHoles(unrepaired, run.PenWidth()) > 1)
        return DontKnow();
    CloseBreakAtBottom(run, work, unrepaired);

    const auto contour = SoleContour(work);
    if (!contour || contour.HoleCount(133_fx * ContourHeight(contour)) > 1)
        return DontKnow();
    return CFigure(run, work, contour).Decide();
}

}  // namespace Draveth::Rules
