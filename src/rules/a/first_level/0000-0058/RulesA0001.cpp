// An upright stick along the right side with a flag at its upper left, and nothing else.

#include "rules/kit/FirstLevelRun.h"

namespace Draveth::Rules {

namespace {

// RuleA001 uses these limits twice: what is left without the stick must exceed them, and what is
// left without the flag as well must keep within them.
constexpr CResidueLimits Specks = {.ink = 102_fx, .width = 225_fx, .height = 307_fx, .area = 59_fx};

// The outline as a whole

CDecision TestProportions(const CFirstLevelRun& run) {
    // Dividing by the sum keeps the share below one. The limits amount to a width between about
    // 0.12 and 0.92 of the height, or 5 to 37 pixels at a height of 40.
    const CFixedNumber widthShare = run.Width() / (run.Height() + run.Width());
    if (widthShare < 112_fx || widthShare > 491_fx)
        return DontKnow();
    const CImageRect frame = run.Frame();
    if (run.IsBlackAt(frame.TopLeft()))
        return DontKnow();
    // The bottom may miss the base line by the same amount upwards or downwards.
    if (Pixels(Abs(run.BaseRow() - frame.bottom)) > 307_fx * run.LetterHeight())
        return DontKnow();
    if (Pixels(run.BaseRow() - frame.top) < 614_fx * run.LetterHeight())
        return DontKnow();
    if (run.CountContours(1_px) > 1 || run.ContourAt(45).HasHoleLargerThan(1_px))
        return DontKnow();
    return GoOn;
}

/// The foot has no serif.
CDecision TestFoot(const CFirstLevelRun& run) {
    const CImageView foot = run.CroppedTo(run.Frame().SubRect(0_fx, 716_fx, 1024_fx, 1024_fx));
    // The upper and lower corners of the cropped strip give its width at both ends. A stem 5
    // pixels wide at the top of the strip may be 6 at the bottom, but 7 counts as a serif.
    const CFixedNumber topWidth = DeltaX(foot.Extreme(-40), foot.Extreme(-140));
    const CFixedNumber bottomWidth = DeltaX(foot.Extreme(40), foot.Extreme(140));
    if (bottomWidth - topWidth > 1_px)
        return DontKnow();
    if (run.IsBlackAt(run.Frame().BottomLeft()))
        return DontKnow();
    return GoOn;
}

/// Whether the top and the right side meet in a very blunt angle.
bool HasBluntCorner(const CFirstLevelRun& run) {
    const auto contours = run.OuterContours();
    const auto top = contours.PixelTowards(run.Frame().TopSide().PointAt(409_fx), 90);
    const auto right = contours.NearestPixel(run.Frame().RightSide().PointAt(409_fx));
    // This is the ink nearest the corner of the box. A measuring point within two pixels of it is
    // too close to give a useful angle, and the answer is then no.
    const auto corner = contours.NearestPixel(run.ImageRect().TopRight());
    // Never true, `!right`: once the top is found there is an outline, and a nearest pixel of it.
    if (!top || !right || Distance(top, corner) <= 2_px || Distance(right, corner) <= 2_px)
        return false;
    // The two directions are those of travel towards the corner, up the side and along the top. A
    // square corner gives 90 of 180 degrees, or 512_fx; the limit is passed at about 108, when the
    // top falls away to the right.
    return IntDivideToFixed(AngleDifference(Direction(right, corner), Direction(top, corner)), 180) > 614_fx;
}

/// Whether the ink keeps away from the point where the right side's line reaches the level of the summit.
bool HasRoundedCorner(const CFirstLevelRun& run, CImageLine rightSide) {
    const CImagePoint corner = LineIntersection(run, rightSide, {run.Extreme(-90).Point(), 0});
    // A side that runs level never crosses the level of the summit, so there is no corner to
    // judge.
    if (!corner.IsDefined())
        return false;
    const CFixedNumber gap = Distance(corner, run.OuterContours().NearestPixel(corner));
    // More than one and a half pixels of white is enough by itself. A smaller gap has to be
    // confirmed by the two rays below.
    if (gap > 1536_fx)
        return true;

    // From the corner, the ink to the left and the ink below must both be farther away than the
    // nearest ink, and the pen must be thinner than three and a half pixels.
    const auto left = run.Hit(corner, 180);
    const auto below = run.Hit(corner, 90);
    return left && below && DeltaX(corner, left) > gap && DeltaX(corner, left) / run.RasterWidth() > 174_fx &&
           DeltaY(below, corner) > gap && run.PenWidth() < 3584_fx;
}

/// The outline runs from the tip of the flag over the top and down the right side.
CDecision TestTop(const CFirstLevelRun& run, const CSingleContourPart& outline) {
    if (outline.ConcavityDepth(90, Bend::Left) / run.Height() > 122_fx)
        return DontKnow();
    if (outline.ConcavityDepth(0, Bend::Right) / run.Width() > 256_fx)
        return DontKnow();
    if (HasBluntCorner(run))
        return DontKnow();
    // Without a tangent both tests of the right side are skipped, and the character is not
    // rejected for it.
    if (const CImageLine rightSide = outline.VerticalTangent(409_fx); rightSide.IsDefined()) {
        if (FromRight(run.Frame(), rightSide.origin) / run.RasterWidth() > 163_fx)
            return DontKnow();
        if (HasRoundedCorner(run, rightSide))
            return DontKnow();
    }
    const auto dip = outline.ConcavityPixel(90, Bend::Left);
    if (dip && FromTop(run.Frame(), dip) / run.RasterHeight() > 276_fx)
        return DontKnow();
    return GoOn;
}

/// Whether the upper half bulges to the right, about level with its bulge to the left.
bool HasBulgingHead(const CFirstLevelRun& run) {
    // The stretch runs from the left hit over the top to the right hit, so nothing in the lower
    // half can add to the bulges.
    const auto head = Between(run.HitFromLeft(491_fx), run.HitFromRight(491_fx));
    if (!head)
        return false;
    const auto rightTip = head.ConcavityPixel(0, Bend::Right);
    const auto leftTip = head.ConcavityPixel(180, Bend::Right);
    // The difference in rows is signed: the left tip must lie less than two pixels below the right
    // one, but may lie higher by any amount.
    return rightTip && leftTip && DeltaY(leftTip, rightTip) < 2_px && head.ConcavityDepth(0, Bend::Right) > 1_px;
}

CDecision TestOutline(const CFirstLevelRun& run) {
    const auto flagTip = run.Extreme(-170);
    const auto heel = run.Extreme(40);
    if (!flagTip.SameContour(heel))
        return DontKnow();
    // If the stretch is undefined, the tests of the top are left out and the flag's edge below
    // still has to pass.
    if (const auto outline = Between(flagTip, heel)) {
        if (const CDecision end = TestTop(run, outline))
            return end;
    }
    const auto flagEdge = Between(flagTip, run.Extreme(-70));
    // The edge must climb from the tip to the summit: -45 passes, while -5 is almost level and is
    // rejected, as is any direction from there down to 90.
    if (!flagEdge || AngleInSector(flagEdge.Direction(), -10, 90))
        return DontKnow();
    if (HasBulgingHead(run))
        return DontKnow();
    return GoOn;
}

// The two strokes

CImageStick FindRightStick(const CFirstLevelRun& run) {
    const auto upper = run.HitFromRight(245_fx);
    const auto lower = run.HitFromRight(819_fx);
    // The line from the lower hit to the upper one may lean nine degrees from upright. Over 40
    // rows, a shift of 5 pixels is about seven degrees and passes.
    if (!upper || !lower || upper.Point() == lower.Point() || !AngleInSector(Direction(lower, upper), -99, -81))
        return {};

    const CImageLine middleRay = run.RayFromRight(512_fx);
    CContourPixel edge = run.Hit(middleRay);
    // The ray may meet no ink at half height; the outline pixel nearest to its origin then serves
    // instead.
    if (!edge)
        edge = run.OuterContours().NearestPixel(middleRay.origin);
    // The search starts a fifth of a pen width to the left of the edge, inside the stroke: one
    // pixel for a pen of 6.
    const auto start = CImagePoint::Make(edge.X() - FixedRound(204_fx * run.PenWidth()), edge.Y());
    return FindStick(run, {.direction = -90, .startPoint = start, .side = true});
}

CDecision TestRightStick(const CFirstLevelRun& run, const CImageStick& stick) {
    if (!stick)
        return DontKnow();
    const CImageView ink = InkOf(stick);
    if (ink.RasterHeight() < 921_fx * run.RasterHeight())
        return DontKnow();
    if (ink.CountContours(2_px) > 1)
        return DontKnow();
    if (FromRight(run.Frame(), ink.Extreme(0)) > 102_fx * run.RasterWidth())
        return DontKnow();
    // An outline that cannot be followed does not reject the stick; its test is simply passed
    // over, here and for the left side.
    const auto rightSide = ink.Outline(-40, 40);
    if (rightSide && rightSide.ConcavityDepth(180, Bend::Left) > 204_fx * run.RasterWidth())
        return DontKnow();
    const auto leftSide = ink.Outline(140, -140);
    // The left side may have a deeper bay than the right: at a raster width of 20, about 6 pixels
    // against 4.
    if (leftSide && leftSide.ConcavityDepth(0, Bend::Left) > 307_fx * run.RasterWidth())
        return DontKnow();
    return GoOn;
}

CImageArc FindUpperArc(const CFirstLevelRun& run) {
    // The tip is sought only in the left quarter of the upper half. From there the clockwise
    // stretch follows the flag's upper edge to the summit.
    const auto tip = run.Extreme(run.Region(0_fx, 0_fx, 256_fx, 512_fx), 170);
    return ArcBehind(run, Between(tip, run.Extreme(-85)), 3, 4);
}

CDecision TestUpperArc(const CFirstLevelRun& run, const CImageArc& arc, const CImageStick& stick) {
    if (!arc)
        return DontKnow();
    const CImageView ink = InkOf(arc);
    const CImageRect frame = run.Frame();
    if (ink.RasterHeight() > 512_fx * run.RasterHeight())
        return DontKnow();
    const auto tip = ink.Extreme(180);
    // The arc has to begin near the left edge: in a raster 20 pixels wide, no more than about 4
    // pixels in.
    if (FromLeft(frame, tip) > 204_fx * run.RasterWidth())
        return DontKnow();
    if (tip.Y() > frame.Center().y)
        return DontKnow();
    if (FromBottom(frame, ink.Extreme(90)) < 512_fx * run.RasterHeight())
        return DontKnow();
    // The flag must reach at least as far left as the stick does, otherwise it would not stand out
    // from it.
    if (InkOf(stick).Extreme(180).X() < tip.X())
        return DontKnow();
    return GoOn;
}

}  // namespace

CDecision RuleA001(CFirstLevelRun& run) {
    if (const CDecision end = TestProportions(run))
        return end;
    if (const CDecision end = TestFoot(run))
        return end;
    if (const CDecision end = TestOutline(run))
        return end;

    const CImageStick stick = FindRightStick(run);
    // This also turns away an undefined stick, so it has to come before TestUpperArc and the
    // subtraction below, which both take the stick's ink.
    if (const CDecision end = TestRightStick(run, stick))
        return end;
    const CImageArc flag = FindUpperArc(run);
    if (const CDecision end = TestUpperArc(run, flag, stick))
        return end;

    const CImageView withoutStick = run.Without(InkOf(stick));
    // A plain upright bar ends here, because the stick alone accounts for its ink and no flag
    // remains.
    if (IsNegligible(withoutStick, run, Specks))
        return DontKnow();
    // The flag is taken from what the stick has left, so ink that belongs to neither stroke, if it
    // is more than specks, prevents approval.
    if (!IsNegligible(withoutStick.Without(InkOf(flag)), run, Specks))
        return DontKnow();
    return Approved();
}

}  // namespace Draveth::Rules
