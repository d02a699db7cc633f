// Two bowls that open to the left, one above the other, with a tongue between them and a notch behind it.

#include "rules/a/first_level/0000-0058/HookedDigit.h"

namespace Draveth::Rules {

namespace {

// Decides whether a character consists of two bowls open to the left, working on a repaired copy
// of its image. The rule first checks the gate, then joins loose ends, opens bowls that have run
// shut and cuts serifs. After that the outline is divided at its turns, and again where the bowls
// meet. The tests that follow measure these parts, and the first condition that fails ends the
// rule with DontKnow. GoOn counts as false in the `if`s and lets the next step run; approval comes
// from the two final judgements, one for a notch about halfway down and one for a high notch.
constexpr CGate Gate = {
    .minHeightToWidth = 747_fx,
    .minWidthToHeight = 174_fx,
    .maxLift = 307_fx,
    .maxDescent = 399_fx,
    .minHeight = 788_fx,
    .maxHeight = 2355_fx,
    .maxPenWidth = 440_fx,
};

/// The holes that the character had before it was repaired; either may be undefined.
struct CHoles {
    // Stays set even when Repair fills the hole in, so that TestBaysAroundNotch can still ask how
    // wide the loop was.
    CConnectedContour central;
    // Looked up after the loose ends are joined, so a hole closed by a join counts too.
    // TestRoundBacks asks only whether there was one.
    CConnectedContour lower;
};

// Repairs

bool IsFullHeight(const CFirstLevelRun& run, const CConnectedContour& body) {
    // Fractions are in 1024ths: 890 is 0.87, so in a character 40 px high the body must be at
    // least 35 px high. This keeps a hole in a mere fragment from being taken for a closed bowl.
    return ContourHeight(body) > 890_fx * run.Height();
}

/// Whether a hole is a small loop in the tongue.
bool IsLoopInTongue(const CFirstLevelRun& run, const CConnectedContour& hole) {
    // The larger limit wins: at a height of 40 px and a pen of 4 px it is 8.4 px from the height
    // against 6.8 px from the pen. A hole nearer to the top or bottom may be a bowl that has run
    // shut, which must be opened and not filled.
    const CFixedNumber margin = Max(215_fx * run.Height(), 1740_fx * run.PenWidth());
    const CImageRect box = hole.BoundingRect();
    return run.FromInkTop(box.TopLeft()) > margin && run.FromInkBottom(box.BottomLeft()) > margin &&
           ContourHeight(hole) < 215_fx * run.Height() && ContourWidth(hole) < 512_fx * run.Width() &&
           Abs(DeltaX(box.Center(), run.Center())) < 215_fx * run.Width();
}

CDecision JoinUpperEnd(const CFirstLevelRun& run, CImageView& work) {
    const auto hook = FindLooseHook(run, work);
    if (!hook)
        return GoOn;
    // If all ink from 55% of the height downwards begins at or beyond the hook's right edge,
    // nothing reaches back to the left below the hook, so there is no lower bowl to go with it.
    if (work.Extreme(run.Rows(563_fx, 1024_fx), 180).X() >= hook->piece.BoundingRect().right)
        return DontKnow();
    JoinHook(run, work, *hook, 215_fx);
    return GoOn;
}

CDecision JoinLowerEnd(const CFirstLevelRun& run, CImageView& work) {
    // The two directions pick the contours at the lower left and the upper right. When both are
    // the same contour, the lower end is already attached.
    const auto piece = work.ContourAt(150);
    const auto body = work.ContourAt(-65);
    const bool isLoose = !piece.SameContour(body) && ContourHeight(body) > 808_fx * run.Height() &&
                         ContourHeight(piece) < 307_fx * run.Height() && ContourWidth(piece) < 716_fx * run.Width() &&
                         run.FromInkBottom(piece.BoundingRect().TopLeft()) < 440_fx * run.Height();
    if (!isLoose)
        return GoOn;
    // The piece must overlap the body horizontally; one that stands wholly to its left is no end
    // of the lower bowl.
    if (body.BoundingRect().left >= piece.BoundingRect().right)
        return DontKnow();

    // The join runs from the body's lower left extreme to the nearest pixel of the piece. If it is
    // longer than 0.3 of the width, or reaches higher than 0.21 of the height above the bottom,
    // nothing is painted and TestOnePiece later gets the pieces as they are.
    const CImagePoint stump = body.ExtremePixel(130).Point();
    const CImageSegment join = Segment(piece.NearestPixel(stump), stump);
    if (join.LengthFixed() < 307_fx * run.Width() && run.FromInkBottom(join.UpperEnd()) < 215_fx * run.Height())
        PaintJoin(run, work, join);
    return GoOn;
}

/// Parts the upper end from the tongue where they have run together.
CDecision OpenUpperBowl(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& body) {
    const CFixedNumber pen = run.PenWidth();
    const auto hole = body.LargestChildContourInRect(run.Rows(0_fx, 563_fx));
    // The hole must start near the top and be of some size in relation to the pen, so that a speck
    // in a thick stroke does not pass for a closed bowl.
    const bool isClosed = hole && IsFullHeight(run, body) &&
                          run.FromInkTop(hole.BoundingRect().TopLeft()) < Max(1177_fx * pen, 215_fx * run.Height()) &&
                          ContourHeight(hole) > Max(378_fx * pen, 112_fx * run.Height()) &&
                          BoxWidth(hole) > Max(512_fx * pen, 102_fx * run.Width());
    if (!isClosed)
        return GoOn;

    // The hole's contour is followed the opposite way round to the body's, so its angles fall (165
    // to 115) where the body's rise (110 to -150). Swapping a pair would select the rest of the
    // contour instead.
    const auto holeLeft = BetweenExtremes(hole, 165, 115);
    const auto holeRight = BetweenExtremes(hole, 87, 21);
    const auto bodyLeft = BetweenExtremes(body, 110, -150);
    const auto bodyRight = BetweenExtremes(body, -50, 30);
    if (!holeLeft || !holeRight || !bodyLeft || !bodyRight)
        return GoOn;

    // The shortest line between the left side of the hole and that of the body crosses the wall at
    // its thinnest, where the upper end touches the tongue.
    const CImageSegment bridge = holeLeft.DistanceTo(bodyLeft);
    const CFixedNumber thickness = bridge.LengthFixed();
    // A hole higher than 2.1 pens, 8.4 px for a pen of 4 px, is a real loop and not a bowl closed
    // by a touch.
    if (thickness > 0_px && ContourHeight(hole) > 2150_fx * pen)
        return DontKnow();
    const CFixedNumber depth = run.FromInkTop(bridge.UpperEnd());
    // The bridge must also be thinner than the right wall, which is the stroke itself. With a pen
    // of 4 px the first limit is 2.8 px, so a bridge of 2 px passes and one of 3 px does not.
    const bool isThin = thickness < 727_fx * pen && thickness <= 3_px &&
                        thickness < 890_fx * holeRight.DistanceTo(bodyRight).LengthFixed();
    if (!isThin || depth <= 174_fx * run.Height())
        return GoOn;
    // A thin wall this far down is no place where the upper end could touch the tongue.
    if (depth > Max(2150_fx * pen, 358_fx * run.Height()))
        return DontKnow();

    const auto back = BetweenExtremes(body, -70, 70);
    if (!back)
        return GoOn;
    const bool isNotched = back.HullDeviation(Bend::Right) >= 102_fx * run.Width();
    // A dent in the back already speaks for two bowls, so the bridge goes unless the bay on the
    // right is half the width deep. Without a dent the bridge must be slight: a pen of 10 px
    // allows less than 1.2 px, and a pen of 4 px allows none.
    if (isNotched ? back.ConcavityDepth(180, Bend::Left) < 512_fx * run.Width() : thickness + 921_fx < 215_fx * pen)
        Edit(work).EraseRect(bridge.BoundingRect());
    return GoOn;
}

// Counterpart of the test in OpenUpperBowl, with one more condition: the bottom extremes must lie
// less than 0.7 of the width apart, which rules out a wide flat base.
bool IsClosedLowerBowl(const CFirstLevelRun& run, const CConnectedContour& body, const CConnectedContour& hole) {
    const CFixedNumber halfPen = 512_fx * run.PenWidth();
    return hole && IsFullHeight(run, body) &&
           run.FromInkBottom(hole.BoundingRect().BottomLeft()) < 153_fx * run.Height() &&
           ContourHeight(hole) > Max(halfPen, 102_fx * run.Height()) &&
           ContourWidth(hole) > Max(halfPen, 102_fx * run.Width()) &&
           DeltaX(body.ExtremePixel(70), body.ExtremePixel(110)) < 716_fx * run.Width();
}

void CutLowerBridge(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& body, CImageSegment bridge) {
    const auto back = BetweenExtremes(body, -70, 70);
    if (!back)
        return;
    // The extra pixel makes the limits stricter for small pens. With a back that has no dent, a
    // bridge of 1 px counts as 2 and is erased only if the pen is at least 10 px (0.21 * 10 =
    // 2.1).
    const CFixedNumber thickness = bridge.LengthFixed() + 1_px;
    if (back.HullDeviation(Bend::Right) < 102_fx * run.Width()) {
        if (thickness < 215_fx * run.PenWidth())
            Edit(work).EraseRect(bridge.BoundingRect());
    } else if (thickness < 890_fx * run.PenWidth() &&
               FromLeft(body.BoundingRect(), bridge.BoundingRect().TopRight()) < 440_fx * ContourWidth(body)) {
        // This gives `work` a new image, while `body` and the hole still describe the old one.
        // Neither OpenLowerBowl nor Repair measures them after this step.
        work = DeriveImageAlongSegment(run, work, bridge, 1536_fx);
    }
}

/// Parts the lower end from the tongue. A bridge of some thickness may as well be the bowl of an "a".
CDecision OpenLowerBowl(CFirstLevelRun& run, CImageView& work, const CConnectedContour& body,
                        const CConnectedContour& hole) {
    if (!IsClosedLowerBowl(run, body, hole))
        return GoOn;
    const CFixedNumber pen = run.PenWidth();
    // A hole higher than three pens is a bowl meant to be closed.
    if (ContourHeight(hole) > 3 * pen)
        return DontKnow();
    const auto holeLeft = BetweenExtremes(hole, -115, 170);
    const auto bodyLeft = BetweenExtremes(body, 110, -150);
    if (!holeLeft || !bodyLeft)
        return GoOn;

    // Around a round bowl the outer edge stays about a stroke away from the hole. A lower right
    // extreme more than 1.5 pens off belongs to a corner or a tail.
    if (hole.DistanceToPoint(body.ExtremePixel(50).Point()) > 1536_fx * pen)
        return DontKnow();
    // The lower half must bulge furthest to the right well above the bottom; an extreme in the
    // lowest 0.21 of the height points to a foot or tail.
    const auto belly = body.ExtremePixelInRect(-13, body.BoundingRect().SubRect(0_fx, 512_fx, 1024_fx, 1024_fx));
    if (run.FromInkBottom(belly) < 215_fx * run.Height())
        return DontKnow();
    // While the lower bowl is closed, the left side has room for one bay only, the mouth of the
    // upper bowl.
    if (bodyLeft.ConcavityCount(0, 2_px, Bend::Left) > 1)
        return DontKnow();

    const CImageSegment bridge = holeLeft.DistanceTo(bodyLeft);
    const CFixedNumber thickness = bridge.LengthFixed();
    if (thickness < 768_fx * (pen + 1_px) && thickness <= 3_px &&
        run.FromInkTop(bridge.UpperEnd()) > 174_fx * run.Height()) {
        // The candidate is added before the cut, and it stays even if CutLowerBridge leaves the
        // bridge alone or a later test ends the rule.
        if (thickness > 1_px)
            run.AddProbable("a"_grapheme, 100);
        CutLowerBridge(run, work, body, bridge);
    }
    return GoOn;
}

/// Cuts off a serif that hangs from the left end of the bottom stroke.
void CutBottomSerif(const CFirstLevelRun& run, CImageView& work) {
    const CFixedNumber pen = run.PenWidth();
    const CImageLine ray = run.RayFromBottom(512_fx);
    // The ray enters the bottom stroke from below and leaves it at its upper edge. The contour
    // between these two points therefore runs round the stroke's left end, where a serif would
    // hang.
    const auto bottomStroke = Between(work.Hit(ray), work.Exit(ray));
    if (!bottomStroke || bottomStroke.ConcavityDepth(90, Bend::Right) < Max(215_fx * pen, 51_fx * run.Height()))
        return;
    auto notch = bottomStroke.ConcavityPixel(-90, Bend::Left);
    if (!notch)
        notch = bottomStroke.ConcavityPixel(-100, Bend::Left);
    if (!notch)
        return;

    // Stops 0.55 of a pen before the upper extreme, 2 px for a pen of 4 px, so that the stroke's
    // own upper edge is not measured as part of the serif.
    const auto serif = Between(notch, bottomStroke.ExtremePixel(-100).Prev(FixedRound(563_fx * pen)));
    // These limits on size and place keep the curled end of the bowl itself from being cut off as
    // a serif.
    if (!serif || BoxWidth(serif) >= 337_fx * run.Width() || BoxHeight(serif) >= Max(378_fx * run.Height(), 2 * pen) ||
        !IsSmallBulge(work, serif, 307_fx) || FromLeft(work.Frame(), serif.ExtremePixel(97)) >= 194_fx * run.Width())
        return;

    // Turned to point to the right, the line has a direction of 0 to 70 only if it falls from the
    // notch to the underside of the stroke. Adding 90 then names the side below it: 30 gives 120,
    // down and to the left. Without the turn, both the sector test and the side could come out
    // reversed.
    const CImageLine cut = CImageLine::FromPoints(bottomStroke.FirstPoint(), serif.FirstPoint()).OrientAlong(0);
    if (AngleInSector(cut.direction, 0, 70))
        Edit(work).SplitAlongLine(cut, NormalizeAngle(cut.direction + 90), 1.0);
}

CDecision Repair(CFirstLevelRun& run, CImageView& work, CHoles& holes) {
    auto body = work.ContourAt(-30);
    // At most one hole larger than a pinhole is accepted, counted before a join can close another.
    if (body.HoleCount(PinholeSize(run)) > 1)
        return DontKnow();
    holes.central = body.LargestChildContourInRect(run.Region(215_fx, 307_fx, 890_fx, 665_fx));
    if (holes.central && IsFullHeight(run, body) && IsLoopInTongue(run, holes.central))
        Edit(work).FillInsideContour(holes.central);
    if (const CDecision end = JoinUpperEnd(run, work))
        return end;
    if (const CDecision end = JoinLowerEnd(run, work))
        return end;

    // Fetched again because the fill and the joins may have changed the outline; an end that was
    // loose belongs to the body only now.
    body = work.ContourAt(-30);
    if (const CDecision end = OpenUpperBowl(run, work, body))
        return end;
    holes.lower = body.LargestChildContourInRect(run.Rows(440_fx, 1024_fx));
    if (const CDecision end = OpenLowerBowl(run, work, body, holes.lower))
        return end;

    // Serifs come last: CutBottomSerif follows the contour round the free end of the bottom
    // stroke, and while the lower bowl is closed that stroke's upper edge lies on the hole's
    // contour instead.
    CutTopSerif(run, work, -73);
    CutBottomSerif(run, work);
    // The erasing and cutting above may leave no ink, and the steps that follow need a contour.
    if (work.IsEmpty())
        return DontKnow();
    return GoOn;
}

// The outline as a whole

CHookedOutline FindOutline(const CImageView& work) {
    const auto contour = work.ContourAt(-70);
    // The search leaves out the lowest quarter, so that a turn at the foot is not taken for the
    // one between the bowls. RuleA010 asks IsComplete() before it measures the parts.
    const auto lowerTurn = TurnNear(contour, 70, contour.BoundingRect().SubRect(0_fx, 0_fx, 1024_fx, 768_fx), 90);
    return DivideOutline(contour, UpperTurn(contour, 90), lowerTurn);
}

/// Two bays on the left, and at most one on the right.
CDecision TestBays(const CFirstLevelRun& run, CImageRect frame, const CHookedOutline& outline) {
    if (BoxHeight(outline.rightSide) < 890_fx * (Height(frame) - 1_px))
        return DontKnow();
    // Exactly two bays deeper than a tenth of the width: one means that a bowl is missing or still
    // closed, three that the left side is wavy.
    if (outline.leftSide.ConcavityCount(0, 102_fx * Width(frame), Bend::Left) != 2)
        return DontKnow();
    // Dents up to half a pen, or up to 1 px for a thin pen, do not count, so a rough edge adds no
    // second notch.
    if (outline.rightSide.ConcavityCount(180, Max(1_px, 512_fx * run.PenWidth()), Bend::Left) > 1)
        return DontKnow();
    return GoOn;
}

/// The head, the tongue and the foot all reach out to the left.
CDecision TestArms(const CFirstLevelRun& run, CImageRect frame, const CHookedOutline& outline) {
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber footCurl = outline.foot.ConcavityDepth(-90, Bend::Right);
    if (footCurl > Max(665_fx * outline.Width(), 440_fx * outline.Height()))
        return DontKnow();
    if (FromLeft(outline.leftMiddle.BoundingRect(), outline.head.BoundingRect().TopLeft()) > 102_fx * outline.Width())
        return DontKnow();
    // Rejects a slim character with no tongue to speak of, where the gap between the bowls is
    // narrower than the stroke.
    if (outline.leftMiddle.ConcavityDepth(180, Bend::Right) <= 1_px && Width(frame) < 716_fx * Height(frame) &&
        Pixels(outline.leftMiddle.ConcavityOpening(180, Bend::Right)) < pen)
        return DontKnow();
    // The smaller limit applies: 3 px for a pen of 5 px but 2 px for a pen of 2 px, so thin
    // writing is not asked for more than its own stroke.
    if (outline.head.ConcavityDepth(180, Bend::Right) < Min(3_px, pen))
        return DontKnow();
    // A foot at least three pens wide is long enough by itself; a shorter one has to show that it
    // reaches out.
    if (BoxWidth(outline.foot) < 3 * pen && outline.foot.ConcavityDepth(180, Bend::Right) < Min(3_px, pen))
        return DontKnow();
    if (footCurl > 440_fx * run.Height())
        return DontKnow();
    return GoOn;
}

/// Whether the head and the foot are both very long, and curl inwards well before their left ends.
bool HasLongCurledArms(const CFirstLevelRun& run, const CHookedOutline& outline) {
    // With a width of 30 px and a pen of 4 px an arm is long beyond 23.1 px (0.77 of the width,
    // against 22 px for 5.5 pens). Both arms must exceed this, and JudgeBowls then answers
    // DontKnow.
    const CFixedNumber longArm = Max(788_fx * outline.Width(), 5632_fx * run.PenWidth());
    if (!outline.leftSide.ConcavityPixel(-90, Bend::Right) ||
        outline.head.ConcavityDepth(180, Bend::Right) <= longArm ||
        outline.foot.ConcavityDepth(180, Bend::Right) <= longArm)
        return false;
    // Takes the lowest pixel of the head and the highest of the foot. If both lie more than a
    // tenth of the width in from the left ends, the arms bend towards each other before they end.
    const auto headCurl = ContourPartExtremePixel(run, outline.head, 100);
    const auto footCurl = ContourPartExtremePixel(run, outline.foot, -100);
    return headCurl && footCurl && FromLeft(outline.head.BoundingRect(), headCurl) > 102_fx * outline.Width() &&
           FromLeft(outline.foot.BoundingRect(), footCurl) > 102_fx * outline.Width();
}

// The two bowls

/// The outline, divided where the bowls meet.
struct CBowls : CHookedOutline {
    CImageRect frame;  ///< of the repaired image
    CHoles holes;
    // This, the tongue and the two backs may be undefined; TestNotch rejects such a character, so
    // it has to run before the other tests.
    CContourPixel notch;  ///< in the right side
    // Measured over the whole right side, whereas the notch itself is sought in its middle part.
    CFixedNumber notchDepth;
    CContourPixel tongue;  ///< its tip
    CFixedNumber tongueLength;
    CSingleContourPart upperBack;  ///< the outside of a bowl
    CSingleContourPart lowerBack;
    CSingleContourPart upperBay;  ///< the inside of a bowl; it may be undefined
    CSingleContourPart lowerBay;

    // Must hold before both bays are measured; a character without them can still be approved.
    bool HasBays() const { return upperBay && lowerBay; }
};

CBowls FindBowls(const CHookedOutline& outline, CImageRect frame, const CHoles& holes) {
    auto notch = outline.rightMiddle.ConcavityPixel(180, Bend::Left);
    // Where no dent shows when seen level, a view tilted by ten degrees gives a second chance to
    // find where the bowls meet.
    if (!notch)
        notch = outline.rightMiddle.ConcavityPixel(170, Bend::Left);
    const auto tongue = outline.leftMiddle.ConcavityPixel(180, Bend::Right);
    // The contour runs up the left side, over the top and down the right. The left side therefore
    // ends at the upper end and starts at the lower one, and the four parts below follow one
    // another round the contour. Their order must match the members of CBowls.
    const auto upperEnd = outline.leftSide.LastPixel();
    const auto lowerEnd = outline.leftSide.FirstPixel();
    return {outline,
            frame,
            holes,
            notch,
            outline.rightSide.ConcavityDepth(180, Bend::Left),
            tongue,
            outline.leftMiddle.ConcavityDepth(180, Bend::Right),
            Between(upperEnd, notch),
            Between(notch, lowerEnd),
            Between(tongue, upperEnd),
            Between(lowerEnd, tongue)};
}

/// The notch is shallow and not too low or high, and the backs above and below it are convex.
CDecision TestNotch(const CFirstLevelRun& run, const CBowls& bowls) {
    if (bowls.notchDepth > 604_fx * run.Width())
        return DontKnow();
    if (!bowls.notch || !bowls.tongue || !bowls.upperBack || !bowls.lowerBack)
        return DontKnow();
    // A tongue in the top third is accepted unless the image is more than three times as high as
    // wide.
    if (run.FromInkTop(bowls.tongue) < 337_fx * run.Height() && bowls.frame.Height() > 3 * bowls.frame.Width())
        return DontKnow();
    const CFixedNumber lowerDent = bowls.lowerBack.HullDeviation(Bend::Right);
    if (lowerDent > 153_fx * run.Width())
        return DontKnow();
    // The notch may lie much closer to the top than to the bottom, a tenth of the height against a
    // third, because JudgeFlatTop handles high ones.
    if (run.FromInkTop(bowls.notch) <= 102_fx * run.Height() || run.FromInkBottom(bowls.notch) <= 337_fx * run.Height())
        return DontKnow();
    // Dents in either back must stay below both the pen and a tenth of the height: with a pen of 4
    // px and a height of 50 px, below 4 px.
    if (Max(bowls.upperBack.HullDeviation(Bend::Right), lowerDent) >= Min(run.PenWidth(), 102_fx * run.Height()))
        return DontKnow();
    return GoOn;
}

/// The direction from a little left of the middle of the top to the bottom right corner.
int FlankDirection(const CFirstLevelRun& run) {
    // For 30 by 40 px the line runs about 17 px across and 40 px down, a direction of about 67.
    // Its perpendicular, 67 - 90 = -23, points right and slightly up and finds the upper shoulder;
    // JudgeRoundTop uses the mirrored 23 for the lower one.
    return Direction(run.PointAt(440_fx, 0_fx), run.PointAt(1024_fx, 1024_fx));
}

CContourPixel UpperShoulder(const CFirstLevelRun& run, const CBowls& bowls) {
    return bowls.upperBack.ExtremePixel(NormalizeAngle(FlankDirection(run) - 90));
}

/// The extreme pixel of the lower bay's right end.
CContourPixel LowerBayCorner(const CBowls& bowls, int direction) {
    // Only the right 35% of the bay's box is searched; otherwise a pixel near the open left end
    // could be the extreme for an upward direction.
    const CImageRect rightEnd = bowls.lowerBay.BoundingRect().SubRect(665_fx, 0_fx, 1024_fx, 1024_fx);
    return bowls.lowerBay.ExtremePixelInRect(direction, rightEnd);
}

/// The notch lies between the bottoms of the two bays.
CDecision TestBaysAroundNotch(const CFirstLevelRun& run, const CBowls& bowls) {
    const auto upperBottom = bowls.upperBay.ExtremePixel(15);
    const auto lowerBottom = bowls.lowerBay.ExtremePixel(-15);
    if (upperBottom.Y() > bowls.notch.Y())
        return DontKnow();

    // A wide loop in the tongue is itself a sign that two bowls meet there, so it excuses a
    // missing notch.
    const bool hadWideLoop = bowls.holes.central && ContourWidth(bowls.holes.central) >= 153_fx * run.Width();
    // Rejects only when all six signs of a single bulge come together; each of them alone is
    // tolerated.
    if (bowls.notchDepth <= 1_px && !hadWideLoop && bowls.tongueLength > run.PenWidth() &&
        FromTop(bowls.upperBack.BoundingRect(), bowls.upperBack.ExtremePixel(-10)) > 153_fx * Height(bowls.frame) &&
        DeltaY(lowerBottom, upperBottom) < 215_fx * run.Height() &&
        bowls.lowerBack.ConcavityDepth(0, Bend::Right) <= 1_px)
        return DontKnow();
    // A shallow notch must lie strictly between the two bays, and level with either is not enough.
    // A deep one has only to be no higher than the bottom of the upper bay.
    if (bowls.notchDepth < 66_fx * run.Width() &&
        (upperBottom.Y() >= bowls.notch.Y() || lowerBottom.Y() <= bowls.notch.Y()))
        return DontKnow();
    return GoOn;
}

/// The bowls bulge well apart, and the lower one well above the bottom.
CDecision TestBulges(const CFirstLevelRun& run, const CBowls& bowls) {
    const CFixedNumber height = run.Height();
    if (run.FromInkTop(UpperShoulder(run, bowls)) > 256_fx * height && bowls.notchDepth < 66_fx * run.Width() &&
        Pixels(bowls.rightMiddle.ConcavityOpening(180, Bend::Left)) < 153_fx * height)
        return DontKnow();
    if (DeltaY(bowls.lowerBack.ExtremePixel(10), bowls.upperBack.ExtremePixel(-10)) < 337_fx * height)
        return DontKnow();
    if (const auto belly = bowls.lowerBack.ConcavityPixel(0, Bend::Right)) {
        if (bowls.tongueLength < run.PenWidth() && run.FromInkBottom(belly) < 133_fx * height)
            return DontKnow();
        if (bowls.foot.DistanceToPoint(bowls.tongue.Point()) < run.PenWidth() &&
            run.FromInkBottom(belly) < 102_fx * height)
            return DontKnow();
    }
    // Without a notch, the lower back must bulge clearly below the tongue, or there is a single
    // bulge at the tongue's own level.
    if (bowls.notchDepth < 1_px && DeltaY(bowls.lowerBack.ExtremePixel(5), bowls.tongue) < 102_fx * height)
        return DontKnow();
    return GoOn;
}

/// The upper bowl is a little smaller than the lower one, or a very little larger.
CDecision TestLikeSizes(const CFirstLevelRun& run, const CBowls& bowls) {
    const CImageRect upper = bowls.upperBack.BoundingRect();
    const CImageRect lower = bowls.lowerBack.BoundingRect();
    // The smaller limit counts: for a lower bowl 30 px wide and a pen of 4 px, 12 px is enough,
    // although 0.57 of the width would be 17.1 px.
    if (Width(upper) < Min(583_fx * Width(lower), 3 * run.PenWidth()))
        return DontKnow();
    if (Width(upper) > 1331_fx * Width(lower) || Width(upper) - Width(lower) > run.PenWidth())
        return DontKnow();
    if (Height(upper) < Min(440_fx * Height(lower), 215_fx * run.Height()) || Height(upper) > 1331_fx * Height(lower))
        return DontKnow();
    // Positive when the upper bowl reaches further to the right. In bold writing without a notch
    // it must be negative by at least a tenth of the width, so that the step between the bowls
    // stands in for the notch.
    const CFixedNumber overhang = Pixels(upper.right - lower.right);
    if (overhang > 102_fx * bowls.Height())
        return DontKnow();
    if (run.IsBold() && bowls.notchDepth < 1_px && -overhang < 102_fx * bowls.Width())
        return DontKnow();
    return GoOn;
}

CDecision TestRoundBacks(const CFirstLevelRun& run, const CBowls& bowls) {
    if (bowls.upperBack.ConcavityDepth(180, Bend::Left) > 102_fx * bowls.Width())
        return DontKnow();
    if (bowls.upperBack.ConcavityDepth(90, Bend::Right) > 71_fx * bowls.Height())
        return DontKnow();
    // A back that comes this near to the corner of its own box is square there and not round.
    if (DistanceToBoxPoint(bowls.lowerBack, 1024_fx, 1024_fx) < 51_fx * run.Width())
        return DontKnow();
    if (run.FromInkLeft(bowls.upperBack.ExtremePixel(-57)) < Min(440_fx * run.Width(), 1536_fx * run.PenWidth()))
        return DontKnow();
    if (DistanceToBoxPoint(bowls.upperBack, 1024_fx, 0_fx) < 51_fx * bowls.Height() && bowls.notchDepth < 1_px &&
        bowls.holes.lower)
        return DontKnow();
    return GoOn;
}

/// The notch lies about halfway down.
CDecision JudgeRoundTop(const CFirstLevelRun& run, const CBowls& bowls) {
    if (const CDecision end = TestLikeSizes(run, bowls))
        return end;
    if (const CDecision end = TestRoundBacks(run, bowls))
        return end;
    const CFixedNumber tongueDrop = DeltaY(bowls.tongue, bowls.notch);
    // The tongue may lie further below the notch than above it: at a height of 40 px, up to 8.4 px
    // below but only 5.2 px above.
    if (tongueDrop > 215_fx * run.Height() || -tongueDrop > 133_fx * run.Height())
        return DontKnow();

    if (bowls.HasBays()) {
        if (BoxWidth(bowls.lowerBay) < 378_fx * bowls.Width())
            return DontKnow();
        const CFixedNumber shallow = Min(174_fx * bowls.Width(), 563_fx * run.PenWidth());
        // In a very slim character the bays may be narrow, so it is rejected only if both are
        // shallow and the lower one has little height as well.
        if (bowls.Height() > 2355_fx * bowls.Width() &&
            bowls.lowerBay.ConcavityDepth(90, Bend::Left) < 102_fx * bowls.Height() &&
            bowls.upperBay.ConcavityDepth(0, Bend::Left) < shallow &&
            bowls.lowerBay.ConcavityDepth(0, Bend::Left) < shallow)
            return DontKnow();
    }
    if (bowls.lowerBay) {
        const auto lowerShoulder = bowls.lowerBack.ExtremePixel(NormalizeAngle(90 - FlankDirection(run)));
        // Rejects a lower bay whose right end is square at the top, its rightmost pixel lying
        // almost level with its highest, if the shoulders are also close together and the notch is
        // slight.
        if (DeltaY(lowerShoulder, UpperShoulder(run, bowls)) < 563_fx * Height(bowls.Box()) &&
            bowls.notchDepth <= 66_fx * bowls.Width() &&
            DeltaY(bowls.lowerBay.ExtremePixel(-10), LowerBayCorner(bowls, -90)) < 89_fx * bowls.Height())
            return DontKnow();
    }
    return Approved();
}

/// The notch lies high, as it does below a top bar.
CDecision JudgeFlatTop(const CFirstLevelRun& run, const CBowls& bowls) {
    if (bowls.notchDepth < 1_px &&
        FromRight(bowls.upperBack.BoundingRect(), bowls.upperBack.ExtremePixel(-70)) > 153_fx * run.Width())
        return DontKnow();
    if (bowls.HasBays()) {
        if (FromBottom(bowls.Box(), LowerBayCorner(bowls, -65)) < 378_fx * bowls.Height())
            return DontKnow();
        // Compares the inside of the lower bowl with the outer edge at the lower right; a large
        // distance means a corner or tail and not a stroke of even thickness.
        if (Distance(bowls.lowerBay.ExtremePixel(15), bowls.contour.ExtremePixel(30)) > 307_fx * bowls.Height())
            return DontKnow();
        const CFixedNumber shallow = 921_fx * run.PenWidth();
        // One bay of at least 0.9 of a pen is enough; only two shallow ones are rejected.
        if (bowls.upperBay.ConcavityDepth(0, Bend::Left) < shallow &&
            bowls.lowerBay.ConcavityDepth(0, Bend::Left) < shallow)
            return DontKnow();
    }
    return Approved();
}

CDecision JudgeBowls(const CFirstLevelRun& run, const CBowls& bowls) {
    // Has to come first, since the tests below use the notch, the tongue and the backs without
    // asking whether they are defined.
    if (const CDecision end = TestNotch(run, bowls))
        return end;
    if (HasLongCurledArms(run, bowls))
        return DontKnow();
    if (const CDecision end = bowls.HasBays() ? TestBaysAroundNotch(run, bowls) : GoOn)
        return end;
    if (const CDecision end = TestBulges(run, bowls))
        return end;
    // TestNotch lets through notches from a tenth of the height downwards. At a height of 40 px,
    // those more than about 12 px below the top are judged as a round top and the higher ones as a
    // flat top.
    return run.FromInkTop(bowls.notch) > 307_fx * run.Height() ? JudgeRoundTop(run, bowls) : JudgeFlatTop(run, bowls);
}

}  // namespace

CDecision RuleA010(CFirstLevelRun& run) {
    if (!run.Passes(Gate))
        return DontKnow();
    CImageView work = run;
    CHoles holes;
    if (const CDecision end = Repair(run, work, holes))
        return end;
    // Asked only after the repair, because a loose upper or lower end may have been joined by
    // then.
    if (const CDecision end = TestOnePiece(run, work))
        return end;

    const CHookedOutline outline = FindOutline(work);
    if (!outline.IsComplete())
        return DontKnow();
    if (const CDecision end = TestBays(run, work.Frame(), outline))
        return end;
    if (const CDecision end = TestArms(run, work.Frame(), outline))
        return end;
    return JudgeBowls(run, FindBowls(outline, work.Frame(), holes));
}

}  // namespace Draveth::Rules
