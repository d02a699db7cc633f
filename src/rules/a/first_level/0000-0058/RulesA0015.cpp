// Two round loops, one above the other, with a waist that is notched on both sides.

#include "rules/a/first_level/0000-0058/Loops.h"

namespace Draveth::Rules {

namespace {

// Approves a character whose outline splits at two notches into an upper and a lower loop, or
// leaves it undecided. RuleA015 gates on proportions, repairs a working view and hands its one
// contour to CFigure. There FindWaist sets the notches, FindLoops cuts the outline at them, and
// the tests read what those two stored, so the order in Decide matters. A stage answers GoOn to
// let the next one run; another answer ends the rule. Shares are in 1024ths, so 512_fx is a half.
constexpr CGate Gate(bool isBold) {
    return {
        .minHeightToWidth = isBold ? 624_fx : 808_fx,
        .minWidthToHeight = 215_fx,
        .maxLift = 307_fx,
        .maxDescent = 307_fx,
        .minAscent = 788_fx,
        .minHeight = 890_fx,
        .maxHeight = 2560_fx,
        .maxPenWidth = isBold ? 512_fx : 440_fx,
    };
}

/// What lies on one side of the waist.
struct CLoop {
    // Runs clockwise: the upper one from the left notch over the top, the lower one from the right
    // notch under the bottom.
    CSingleContourPart outline;
    CImageRect box;
    CConnectedContour hole;
    // Stays a default rectangle without a hole; FindLoops ends the rule in that case, before a
    // test reads it.
    CImageRect holeBox;
    // From the outline to the two corners of its box that lie away from the waist.
    CFixedNumber leftCut;
    CFixedNumber rightCut;
};

/// The repaired character. Each stage relies on what the earlier ones have found.
class CFigure {
public:
    CFigure(const CFirstLevelRun& run, const CImageView& work, const CConnectedContour& contour)
        : run(run), work(work), contour(contour) {}

    CDecision Decide();

private:
    // Both references must outlive the figure, which RuleA015 uses up within one expression.
    const CFirstLevelRun& run;
    const CImageView& work;
    const CConnectedContour contour;
    // Members are initialised in the order they are declared, so this and the next three must stay
    // below `run` and `contour`.
    const bool isBold = run.IsBold();
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber width = ContourWidth(contour);
    const CFixedNumber height = ContourHeight(contour);

    CContourPixel leftNotch;
    CContourPixel rightNotch;
    CFixedNumber leftDepth;
    // Set in FindLoops, not with the left depth in FindWaist, because it is measured between
    // points of the two finished loops.
    CFixedNumber rightDepth;
    CLoop upper;
    CLoop lower;

    CDecision FindWaist();
    CDecision FindLoops();
    CLoop FindLoop(const CSingleContourPart& outline, bool isUpper) const;
    CDecision TestProportions() const;
    CDecision TestWaist() const;
    CDecision TestCorners() const;
    CDecision TestWalls() const;
    CDecision TestBoldLoops() const;
    bool IsTouchingOutside(const CSingleContourPart& wall) const;
};

CDecision CFigure::FindWaist() {
    // The left side is taken upwards and the right side downwards, so that both follow the outline
    // clockwise and Bend::Left means a notch on either.
    const auto leftSide =
        Between(ExtremeInRows(contour, 150, 512_fx, 716_fx), ExtremeInRows(contour, -150, 0_fx, 307_fx));
    const auto rightSide =
        Between(ExtremeInRows(contour, -30, 215_fx, 307_fx), ExtremeInRows(contour, 30, 512_fx, 1024_fx));
    if (!leftSide || !rightSide)
        return DontKnow();
    leftNotch = leftSide.ConcavityPixel(0, Bend::Left);
    rightNotch = rightSide.ConcavityPixel(180, Bend::Left);
    // One pixel cannot cut the outline into two stretches.
    if (!leftNotch || !rightNotch || leftNotch == rightNotch)
        return DontKnow();
    leftDepth = leftSide.ConcavityDepth(0, Bend::Left);
    // In a contour 100 pixels high, notches 14 rows apart pass and notches 15 rows apart do not.
    return Abs(DeltaY(leftNotch, rightNotch)) > 153_fx * height ? DontKnow() : GoOn;
}

/// The hole may reach a little beyond the waist.
CLoop CFigure::FindLoop(const CSingleContourPart& outline, bool isUpper) const {
    const CImageRect box = outline.BoundingRect();
    // At a height of 60 this is 6 rows. They are added at the waist only: below the upper box,
    // above the lower one.
    const int beyond = FixedRound(102_fx * height);
    const auto hole = contour.LargestChildContourInRect(
        CImageRect::Make(box.left, box.top - (isUpper ? 0 : beyond), box.right, box.bottom + (isUpper ? beyond : 0)));
    // Picks the top corners for the upper loop and the bottom corners for the lower.
    const CFixedNumber farEnd = isUpper ? 0_fx : 1024_fx;
    return {
        .outline = outline,
        .box = box,
        .hole = hole,
        .holeBox = hole ? hole.BoundingRect() : CImageRect(),
        .leftCut = DistanceToBoxPoint(outline, 0_fx, farEnd),
        .rightCut = DistanceToBoxPoint(outline, 1024_fx, farEnd),
    };
}

CDecision CFigure::FindLoops() {
    // The order of the arguments chooses the loop. Swapping the notches would exchange upper and
    // lower.
    upper = FindLoop(Between(leftNotch, rightNotch), true);
    lower = FindLoop(Between(rightNotch, leftNotch), false);
    // The two search areas overlap at the waist, so both may find one and the same hole.
    if (!upper.hole || !lower.hole || upper.hole.SameContour(lower.hole))
        return DontKnow();
    if (upper.outline.HullDeviation(Bend::Right, 44_fx * height) > 71_fx * height)
        return DontKnow();
    if (lower.outline.HullDeviation(Bend::Right, 44_fx * height) > 71_fx * height)
        return DontKnow();
    rightDepth = Between(upper.outline.ExtremePixel(5), lower.outline.ExtremePixel(-5)).ConcavityDepth(180, Bend::Left);
    return GoOn;
}

/// The loops are of like size, and one stands on the other.
CDecision CFigure::TestProportions() const {
    if (lower.hole.ContourHeight() > 3 * upper.hole.ContourHeight())
        return DontKnow();
    // The floor of two pixels spares small holes. With holes 8 and 10 pixels wide the limits are 6
    // and 5, so 5 decides.
    const CFixedNumber offset = Abs(DeltaX(upper.holeBox.Center(), lower.holeBox.Center()));
    if (offset > Max(2_px, 768_fx * ContourWidth(upper.hole)) || offset > Max(2_px, 512_fx * ContourWidth(lower.hole)))
        return DontKnow();
    // The area of a hole is negative.
    if (Pixels(lower.hole.ContourArea()) < 3788_fx * upper.hole.ContourArea() &&
        Height(lower.box) > 1331_fx * Height(upper.box) && Width(lower.box) > 1536_fx * Width(upper.box))
        return DontKnow();
    // All three must hold: a much higher lower hole, a much higher lower box, and an upper loop
    // whose right edge is fullest below its middle.
    if (ContourHeight(lower.hole) > 1536_fx * ContourHeight(upper.hole) &&
        Height(lower.box) > 1740_fx * Height(upper.box) &&
        FromTop(upper.box, upper.outline.ExtremePixel(-15)) > 512_fx * Height(upper.box))
        return DontKnow();
    return GoOn;
}

/// The notches are alike, and the left one reaches in as far as the holes do or else lies on a plain crossing.
CDecision CFigure::TestWaist() const {
    // A right notch over 1.7 times as deep as the left is still accepted up to 0.37 of the width,
    // unless the holes lie far apart and the lower one is wide for its height.
    if (rightDepth > 1740_fx * leftDepth) {
        if (rightDepth > 378_fx * width)
            return DontKnow();
        // Negative when the holes share rows, and then the test below cannot object.
        const CFixedNumber betweenHoles = Pixels(lower.holeBox.top - upper.holeBox.bottom);
        if (betweenHoles > (isBold ? 307_fx : 215_fx) * height &&
            ContourWidth(lower.hole) > 1126_fx * ContourHeight(lower.hole))
            return DontKnow();
    }
    // The opposite case is a difference and not a ratio, so it also works for a right depth of
    // zero.
    if (leftDepth - rightDepth > 215_fx * width)
        return DontKnow();

    // FromLeft is negative for a notch left of both holes. With a pen of 6 the limit is 1.97, so a
    // notch 2 pixels short of them must pass the tests inside.
    if (-FromLeft(upper.holeBox.United(lower.holeBox), leftNotch) > 337_fx * pen) {
        // Different contour pixels may share a point, which gives the ray no direction. More than
        // two crossings mean white within the waist.
        if (leftNotch.Point() != rightNotch.Point() &&
            work.RayCrossings(CImageLine::FromPoints(rightNotch.Point(), leftNotch.Point())) > 2)
            return DontKnow();
        if (Pixels(upper.outline.ConcavityOpening(0, Bend::Right)) < 133_fx * height)
            return DontKnow();
        if (Pixels(upper.outline.ConcavityOpening(180, Bend::Right)) < 133_fx * height)
            return DontKnow();
    }
    return GoOn;
}

/// All four corners are rounded, and the left ones no less than the right ones.
CDecision CFigure::TestCorners() const {
    // The smallest of the four cuts decides; at a height of 100 it must be at least 2.93 pixels.
    if (Min(Min(upper.leftCut, upper.rightCut), lower.leftCut, lower.rightCut) < 30_fx * height)
        return DontKnow();
    if (lower.leftCut < 89_fx * width && lower.rightCut > 102_fx * width && leftDepth < 102_fx * width)
        return DontKnow();
    // After the first test, a cut under 2 pixels can occur only up to a height of 68, so this and
    // the next test concern small characters.
    if (lower.leftCut < 2_px && lower.rightCut > 1740_fx * lower.leftCut &&
        FromLeft(lower.holeBox, lower.hole.ExtremePixel(-110)) <= 1_px &&
        FromRight(upper.holeBox, upper.hole.ExtremePixel(70)) <= 1_px)
        return DontKnow();
    if (DistanceToBoxPoint(lower.outline, 1024_fx, 0_fx) > 215_fx * width && lower.rightCut < 2_px &&
        lower.leftCut > 1740_fx * lower.rightCut && -FromBottom(lower.holeBox, lower.outline.ExtremePixel(21)) > 1_px)
        return DontKnow();
    // The left edge is fullest close to the very top and close to the very bottom, not at the
    // middle of each loop.
    if (FromTop(upper.box, upper.outline.ExtremePixel(170)) < Min(1239_fx * pen, 174_fx * height) &&
        FromBottom(lower.box, lower.outline.ExtremePixel(-170)) < 276_fx * height)
        return DontKnow();
    if (upper.rightCut > 2150_fx * upper.leftCut && lower.rightCut > 1536_fx * lower.leftCut)
        return DontKnow();

    const auto leftSide = BetweenExtremes(contour, 130, -130);
    // The extremes on either side of straight up, or straight down, lie far apart only on a flat
    // edge. Flat top, flat bottom and a wide left opening together end the rule.
    if (leftSide && DeltaX(upper.outline.ExtremePixel(-70), upper.outline.ExtremePixel(-110)) > 716_fx * width &&
        DeltaX(lower.outline.ExtremePixel(70), lower.outline.ExtremePixel(110)) > 716_fx * width &&
        Pixels(leftSide.ConcavityOpening(0, Bend::Left)) > 378_fx * height)
        return DontKnow();
    return GoOn;
}

/// Whether a stretch of a hole comes much nearer to the outside than a thick pen allows.
bool CFigure::IsTouchingOutside(const CSingleContourPart& wall) const {
    // The added pixel keeps thin pens out: with a pen of 9 a distance under 1.96 counts as
    // touching, with a pen of 3 none does.
    return wall && pen > 102_fx * height && contour.DistanceFromContourOf(wall).LengthFixed() + 1_px < 337_fx * pen;
}

/// Each loop is drawn whole, and is not the end of a stroke that has run into another.
CDecision CFigure::TestWalls() const {
    // A ray to the right from inside the hole finds the wall, and the stretch goes on from there
    // to the bottom. If it cannot be formed, the test is passed over.
    const auto lowerRight =
        Between(work.Exit(lower.holeBox.PointAtFraction(665_fx, 563_fx), 0), lower.outline.ExtremePixel(110));
    if (lowerRight && width < 7 * pen && lowerRight.ConcavityDepth(0, Bend::Right) > 102_fx * width &&
        Pixels(lowerRight.ConcavityOpening(0, Bend::Right)) > 102_fx * height &&
        FromBottom(lower.box, lowerRight.ExtremePixel(15)) < 153_fx * height)
        return DontKnow();
    const auto upperRight =
        Between(upper.outline.ExtremePixel(-110), work.Exit(upper.holeBox.PointAtFraction(563_fx, 563_fx), 0));
    if (upperRight && width < 7 * pen && upperRight.ConcavityDepth(0, Bend::Right) > 102_fx * width &&
        upperRight.ConcavityOpening(0, Bend::Right) > 1)
        return DontKnow();

    // For a hole 20 high in a character 60 high the limits are 4.20 and 4.16, and the larger
    // counts.
    if (RegionHullDeviation(run, lower.hole) > Max(215_fx * ContourHeight(lower.hole), 71_fx * height))
        return DontKnow();
    // Holes run counter-clockwise, so this stretch is the floor of the upper hole. The lower hole
    // is tested along its ceiling, which also faces the waist.
    if (!isBold && IsTouchingOutside(BetweenExtremes(upper.hole, 150, 30)))
        return DontKnow();
    if (ContourHeight(lower.hole) < 1740_fx * pen && IsTouchingOutside(BetweenExtremes(lower.hole, -30, -150)))
        return DontKnow();
    return GoOn;
}

/// The upper loop is not the larger, and neither hole leans on the left notch.
CDecision CFigure::TestBoldLoops() const {
    if (Height(upper.box) > 1239_fx * Height(lower.box) || Width(upper.box) > 1157_fx * Width(lower.box))
        return DontKnow();
    if (lower.hole.DistanceToPoint(leftNotch.Point()) < 512_fx * lower.hole.DistanceToPoint(rightNotch.Point()) &&
        FromLeft(lower.holeBox, lower.hole.ExtremePixel(-95)) > 716_fx * ContourWidth(lower.hole))
        return DontKnow();
    const CFixedNumber rightWall = upper.hole.DistanceToPoint(rightNotch.Point());
    // With a pen of 10, a height of 40 and a right wall of 8, a left wall under 5.2 ends the rule.
    if (pen > 235_fx * height && rightWall > 716_fx * pen && rightDepth < 102_fx * width &&
        upper.hole.DistanceToPoint(leftNotch.Point()) < Min(890_fx * pen, 665_fx * rightWall))
        return DontKnow();
    return GoOn;
}

CDecision CFigure::Decide() {
    // A thick pen leaves smaller holes, so the least size counted drops from 0.13 to 0.07 of the
    // height.
    if (contour.HoleCount((pen < 215_fx * height ? 133_fx : 71_fx) * height) != 2)
        return DontKnow();
    if (const CDecision end = FindWaist())
        return end;
    if (const CDecision end = FindLoops())
        return end;
    if (const CDecision end = TestProportions())
        return end;
    if (const CDecision end = TestWaist())
        return end;
    if (const CDecision end = TestCorners())
        return end;
    if (const CDecision end = TestWalls())
        return end;
    if (const CDecision end = isBold ? TestBoldLoops() : GoOn)
        return end;
    return Approved();
}

}  // namespace

CDecision RuleA015(CFirstLevelRun& run) {
    if (!run.Passes(Gate(run.IsBold())))
        return DontKnow();
    CImageView work = run;
    const auto unrepaired = work.ContourAt(150);
    // Fewer than two holes may still go on, because the repair can close a missing one. Decide
    // asks for exactly two afterwards.
    if (CountSizeableHoles(unrepaired, run.PenWidth()) > 2)
        return DontKnow();
    CloseBreakAtBottom(run, work, unrepaired);

    // Must be taken after the repair, since `unrepaired` describes the outline before it.
    const auto contour = SoleContour(work);
    return contour ? CFigure(run, work, contour).Decide() : DontKnow();
}

}  // namespace Draveth::Rules
