// Two legs that meet at the top, with a crossbar and a hole above it. The outline alone may decide; otherwise the
// character is taken apart into its strokes. A deep bay in the right side rejects.

#include "rules/a/first_level/0000-0058/Capitals.h"

namespace Draveth::Rules {

namespace {

// What every such character must have

CDecision TestProportions(const CFirstLevelRun& run) {
    // Dividing by the sum keeps the share below one. At a height of 100, a width of 40 gives 0.286
    // and passes, while 38 gives 0.275 and does not.
    const CFixedNumber widthShare = run.Width() / (run.Height() + run.Width());
    if (widthShare < 286_fx || widthShare > 604_fx)
        return DontKnow();
    if (!ReachesCapitalHeight(run))
        return DontKnow();
    if (Abs(Lift(run)) > 236_fx)
        return DontKnow();
    if (run.IsBlackAt(run.Frame().TopLeft()))
        return DontKnow();
    // One hole of any number is enough at this point; HasCleanCounter later insists on a single
    // one.
    if (run.OuterContours().LargestContour().HoleCount(1_px) < 1)
        return DontKnow();
    return GoOn;
}

/// The feet stand about level, and a piece that has broken off is low.
CDecision TestFeet(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    // Angles grow clockwise from the right, so 90 asks for the lowest pixel. The lift is its
    // distance from the bottom of the box.
    const CFixedNumber leftLift = FromBottom(box, run.Extreme(run.Columns(0_fx, 358_fx), 90));
    const CFixedNumber rightLift = FromBottom(box, run.Extreme(run.RightHalf(), 90));
    // Lifts of 2 and 6 give 0.33 and pass; 2 and 8 give 0.25 and do not. The left foot may be
    // lifted up to three times as far as the right.
    if (leftLift / rightLift < 291_fx || leftLift / rightLift > 3072_fx)
        return DontKnow();

    const auto contours = run.OuterContours();
    const auto lowest = contours.BottommostContour();
    // With several pieces, the top of the lowest one must lie within the bottom two fifths. A
    // single piece is its own topmost and is exempt.
    if (!lowest.SameContour(contours.TopmostContour()) &&
        FromBottom(box, lowest.ExtremePixel(-90)) / run.Height() > 409_fx)
        return DontKnow();
    return GoOn;
}

/// A head with a neck, a bay on either side, has no hole and is wider than it is high.
CDecision TestNeck(const CFirstLevelRun& run, const CConnectedContour& head, const CSingleContourPart& leftSide,
                   const CSingleContourPart& rightSide) {
    if (head.HasHoles())
        return DontKnow();
    const auto rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    // Bays four or more pixels apart in level do not form a neck, and the head is left to the
    // other tests.
    if (Abs(DeltaY(leftSide.ConcavityPixel(0, Bend::Left), rightBay)) >= 4_px)
        return GoOn;
    const auto rightTip = rightSide.ConcavityPixel(0, Bend::Right);
    const auto leftTip = leftSide.ConcavityPixel(180, Bend::Right);
    // Compares the breadth between the tips with the height above the bay. A head 10 wide above a
    // bay 12 rows down gives 0.83 and ends the rule.
    if (rightTip && leftTip && DeltaX(rightTip, leftTip) / FromTop(run.ImageRect(), rightBay) < 1024_fx)
        return DontKnow();
    return GoOn;
}

/// The direction of the topmost piece when its breadth is less than a share of its length.
std::optional<int> SlenderCapDirection(const CImageView& cap, CFixedNumber breadth) {
    const auto piece = cap.ContourAt(-90);
    const CImageSegment axis = piece.ContourDiameter();
    const CFixedNumber length = axis.LengthFixed();
    // The length is checked first because it is the divisor. A piece 12 long and 5 broad gives
    // 0.42 and counts as slender under either caller's limit; 12 by 8 gives 0.67 and does not.
    if (length > 0_fx && piece.ExtentAlong(NormalizeAngle(axis.Direction() + 90)) / length < breadth)
        return axis.Direction();
    return std::nullopt;
}

// What lies above a bay in the head may be a level serif, but not a slanted accent.

bool HasAccentAboveRightBay(const CFirstLevelRun& run, const CContourPixel& bay) {
    // Rows takes shares, so the distance to the bay is divided by the raster height.
    const CImageView cap = run.CroppedTo(run.Rows(0_fx, FromTop(run.ImageRect(), bay) / run.RasterHeight()));
    const auto direction = SlenderCapDirection(cap, 593_fx);
    // The sector runs through 180: a direction of 170 is level, 150 is slanted. A cap of three
    // rows or fewer is too low to judge.
    return direction && !AngleInSector(*direction, 159, -163) && cap.RasterHeight() > 3_px;
}

bool HasAccentAboveLeftBay(const CFirstLevelRun& run, const CContourPixel& bay) {
    const CImageView cap = run.CroppedTo(run.Rows(0_fx, FromTop(run.Frame(), bay) / run.RasterHeight()));
    if (cap.RasterHeight() <= 3_px)
        return false;
    const auto direction = SlenderCapDirection(cap, 588_fx);
    // A level stroke may point either way, hence a sector around 180 and another around 0.
    return direction && !AngleInSector(*direction, 157, -157) && !AngleInSector(*direction, -21, 21);
}

/// The top two fifths carry no accent: no neck, no notch and no hole high up.
CDecision TestHead(const CFirstLevelRun& run) {
    const CImageView band = run.CroppedTo(run.Rows(0_fx, 409_fx));
    const auto head = band.ContourAt(-45);
    // Down the right side and, in the next line, up the left. A missing side leaves its bay
    // undefined, which skips the tests that need it.
    const auto rightSide = band.Outline(-85, 85);
    const auto leftSide = band.Outline(95, -105);
    const auto rightBay = rightSide ? rightSide.ConcavityPixel(180, Bend::Left) : CContourPixel();
    const auto leftBay = leftSide ? leftSide.ConcavityPixel(0, Bend::Left) : CContourPixel();
    // A neck needs both bays; the accent tests that follow make do with one.
    if (rightBay && leftBay) {
        if (const CDecision end = TestNeck(run, head, leftSide, rightSide))
            return end;
    }
    if (rightBay && HasAccentAboveRightBay(run, rightBay))
        return DontKnow();
    if (leftBay && HasAccentAboveLeftBay(run, leftBay))
        return DontKnow();

    if (const auto top = band.Outline(-100, -85)) {
        const CFixedNumber notch = top.ConcavityDepth(90, Bend::Left);
        // Both limits must be passed. With a pen of 5 and a height of 50, a notch of 2 pixels is
        // accepted and one of 3 is not.
        if (notch / run.PenWidth() > 102_fx && notch / run.Height() > 41_fx)
            return DontKnow();
    }
    // The search is made in the cropped band. Only a hole that starts within the top tenth of the
    // character counts against it.
    const auto hole = head.LargestChildContourInRect(band.Frame());
    if (hole && FromTop(run.ImageRect(), hole.BoundingRect().TopLeft()) / run.Height() < 102_fx)
        return DontKnow();
    return GoOn;
}

/// Both sides are straight, and the right one does not spread far.
CDecision TestSides(const CFirstLevelRun& run) {
    const CFixedNumber width = run.Width();
    const CFixedNumber pen = run.PenWidth();
    if (const auto wholeLeft = run.Outline(150, -150)) {
        const CFixedNumber bulge = wholeLeft.ConcavityDepth(180, Bend::Right);
        // The second condition forgives a step of one pixel, which with a pen of 2 would already
        // be half the pen.
        if (bulge / pen > 409_fx && bulge > 1_px)
            return DontKnow();
    }
    // Taken from the lower hit to the upper one, and the right side the other way, so that both
    // run clockwise.
    const auto left = Between(run.HitFromLeft(768_fx), run.HitFromLeft(256_fx));
    if (left && BayRatio(left, 0, width) > 143_fx)
        return DontKnow();

    if (const auto right = Between(run.HitFromRight(256_fx), run.HitFromRight(747_fx))) {
        if (TipRatio(right, 0, width) > 97_fx)
            return DontKnow();
        if (BayRatio(right, 180, width) > 113_fx)
            return DontKnow();
        // With a pen of two pixels or less, sag is not judged.
        if (pen > 2_px && SagRatio(right, pen) > 716_fx)
            return DontKnow();
    }
    // Positive when the lower half reaches further right. At a width of 50, an overhang of 17
    // passes and 19 does not; a top that reaches further than the foot passes too.
    if (DeltaX(run.Extreme(run.BottomHalf(), 0), run.Extreme(run.TopHalf(), 0)) / width > 368_fx)
        return DontKnow();
    return GoOn;
}

// The outline alone

/// One piece with one hole, which starts in the upper half and ends about the middle.
bool HasCleanCounter(const CFirstLevelRun& run) {
    const auto body = run.OuterContours().LargestContour();
    // Specks of ink and tiny holes are kept out of the counts by their least sizes, one and two
    // pixels.
    if (run.CountContours(1_px) > 1 || body.HoleCount(2_px) != 1)
        return false;
    const CImageRect box = run.ImageRect();
    const auto hole = body.LargestChildContourInRect(box);
    // Never undefined: the one hole over two pixels has a longer diagonal than any smaller one, and lies in the image.
    if (!hole || FromTop(box, hole.ExtremePixel(-90)) / run.Height() > 512_fx)
        return false;
    const CFixedNumber bottomLevel = FromTop(box, hole.ExtremePixel(90)) / run.Height();
    // At a height of 100 the hole must end between about 35 and 65 rows from the top.
    return bottomLevel >= 358_fx && bottomLevel <= 665_fx;
}

// Has three outcomes. Rejected and Approved end the rule, while GoOn means that the outline is not
// conclusive and the strokes must decide.
CDecision DecideOnOutline(CFirstLevelRun& run) {
    // The four points follow the outline clockwise from the upper left, so each Between gives the
    // side that joins two neighbours.
    const auto shoulder = run.Extreme(run.TopHalf(), -160);
    const auto apex = run.Extreme(-70);
    const auto rightFoot = run.Extreme(20);
    const auto leftFoot = run.Extreme(145);
    const auto rightSide = Between(apex, rightFoot);
    const auto underside = Between(rightFoot, leftFoot);
    const auto leftSide = Between(leftFoot, shoulder);
    // Rejects when none of the four stretches exists. If just some are missing, the strokes are
    // tried.
    if (!rightSide && !underside && !leftSide && !Between(shoulder, apex))
        return Rejected();
    if (!rightSide || !underside || !leftSide)
        return GoOn;

    const CFixedNumber width = run.Width();
    const CRatio rightBay = BayRatio(rightSide, 180, width);
    // Comes before the tests that answer GoOn, so a deep right bay rejects even a character
    // without a clean hole.
    if (rightBay > 256_fx)
        return Rejected();

    if (Pixels(run.BaseRow() - run.Frame().bottom) / run.Height() < -102_fx || !HasCleanCounter(run))
        return GoOn;
    // The right bay is judged again, more strictly: between 0.14 and 0.25 of the width it neither
    // rejects nor lets the outline approve.
    if (BayRatio(leftSide, 0, width) > 307_fx || rightBay > 143_fx)
        return GoOn;
    const CImageRect box = run.ImageRect();
    if (FromRight(box, rightFoot) / width > 307_fx || FromBottom(box, rightFoot) / run.Height() > 409_fx)
        return GoOn;
    if (BulgeRatio(leftSide, run.PenWidth()) > 256_fx)
        return GoOn;
    // The feet must stand further apart than the top points by 0.4 of the width. At a width of 50,
    // 44 against 10 gives 0.68 and is enough; 44 against 26 gives 0.36 and is not.
    if ((DeltaX(rightFoot, leftFoot) - DeltaX(apex, shoulder)) / width < 409_fx)
        return GoOn;

    if (BayRatio(rightSide, 90, run.RasterHeight()) <= 51_fx)
        return Approved();
    // Everything but the last limit was met. The run is marked although the strokes may still end
    // in DontKnow.
    run.MarkSelected();
    return GoOn;
}

// The legs and the crossbar

/// The direction from one hit of a side to another; undefined unless there are two.
int EdgeDirection(const CContourPixel& from, const CContourPixel& to) {
    return from && to && from.Point() != to.Point() ? Direction(from, to) : UndefinedDirection;
}

CImageStick FindLeftLeg(const CFirstLevelRun& run) {
    // Measured downwards, from the upper hit to the lower, so 90 is upright and larger angles lean
    // to the left: 10 left and 20 down gives about 117.
    const int direction = EdgeDirection(run.HitFromLeft(235_fx), run.HitFromLeft(747_fx));
    if (!AngleInSector(direction, 90, 160))
        return {};
    const CImageRect box = run.ImageRect();
    const auto edge = run.OuterContours().NearestPixel(box.LeftSide().Midpoint());
    // An edge beyond the middle cannot belong to the left leg. The empty stick makes TestLeftLeg
    // answer DontKnow.
    if (FromLeft(box, edge) / run.Width() > 512_fx)
        return {};
    return FindStick(run, {.direction = direction, .dif = 2, .startPoint = edge.Point(), .side = true});
}

CDecision TestLeftLeg(const CFirstLevelRun& run, const CImageStick& leg) {
    if (!leg)
        return DontKnow();
    // The length loses its fraction first: with a diagonal of 50, a leg of 24.9 counts as 24 and
    // is too short.
    if (Pixels(TruncateDouble(leg.Length())) < Pixels(run.Frame().Diagonal().Length()) / 2_px)
        return DontKnow();
    if (Pixels(TruncateDouble(leg.BandWidth())) > run.RasterWidth() / 2_px)
        return DontKnow();
    const auto leftSide = InkOf(leg).Outline(100, -100);
    // The tip on the left is examined only for a nearly upright leg.
    if (leftSide && AngleInSector(leg.Angle(), 87, 93) && TipRatio(leftSide, 180, run.Width()) > 97_fx)
        return DontKnow();
    return GoOn;
}

CImageStick FindRightLeg(const CFirstLevelRun& run) {
    // Measured upwards, the other way round from the left leg, so an upright edge gives -90 and
    // one leaning to the left lies towards -160.
    const int direction = EdgeDirection(run.HitFromRight(747_fx), run.HitFromRight(276_fx));
    if (!AngleInSector(direction, -160, -90))
        return {};
    const CImageLine middleRay = run.RayFromRight(512_fx);
    CContourPixel edge = run.Hit(middleRay);
    // The ray may pass through a gap in the ink; the outline pixel nearest to its origin then
    // serves as the start.
    if (!edge)
        edge = run.OuterContours().NearestPixel(middleRay.origin);
    return FindStick(run, {.direction = direction, .dif = 2, .startPoint = edge.Point(), .side = true});
}

CDecision TestRightLeg(const CFirstLevelRun& run, const CImageStick& leg) {
    if (!leg)
        return DontKnow();
    if (FixedFromDouble(leg.Length()) / Pixels(run.Frame().Diagonal().Length()) < 460_fx)
        return DontKnow();
    const CFixedNumber thickness = FixedFromDouble(leg.Width());
    if (thickness / run.RasterWidth() > 501_fx)
        return DontKnow();

    const CImageView ink = InkOf(leg);
    const CImageRect box = run.ImageRect();
    // The leg must keep clear of the left edge, come down close to the bottom and reach close to
    // the right edge; the next two tests see to the latter two.
    if (FromLeft(box, ink.Extreme(180)) < 3_px)
        return DontKnow();
    if (FromBottom(box, ink.Extreme(90)) / run.Height() > 143_fx)
        return DontKnow();
    if (FromRight(box, ink.Extreme(0)) / run.Width() > 245_fx)
        return DontKnow();

    // Without a hole in these rows the leg is not held to this. Otherwise, with a leg 4 thick, the
    // hole must start within 14 rows of the top.
    if (const auto hole = run.ContourAt(-45).LargestChildContourInRect(run.Rows(0_fx, 870_fx))) {
        const CImagePoint corner = hole.BoundingRect().TopLeft();
        if (FromTop(box, corner) / thickness > 3584_fx)
            return DontKnow();
        if (FromLeft(box, corner) / run.Width() > 563_fx)
            return DontKnow();
    }
    return GoOn;
}

CImageStick FindCrossbar(const CFirstLevelRun& run) {
    const CImagePoint betweenFeet = run.Frame().PointAtFraction(460_fx, 901_fx);
    // Looking up from between the feet, the first ink met is the underside of the bar. If there is
    // none, the search starts from the point itself.
    const auto edge = run.Hit(betweenFeet, -90);
    return FindStick(run, {.direction = 0, .startPoint = edge ? edge.Point() : betweenFeet, .side = true});
}

CDecision TestCrossbar(const CFirstLevelRun& run, const CImageStick& bar) {
    if (!bar)
        return DontKnow();
    const CFixedNumber height = run.RasterHeight();
    if (Pixels(run.BaseRow() - RoundDouble(bar.Y())) / height < 102_fx)
        return DontKnow();
    const CImageView ink = InkOf(bar);
    const CFixedNumber topLevel = FromTop(run.Frame(), ink.Extreme(-90)) / height;
    // The top of the bar must lie between 0.2 and 0.72 of the way down the frame.
    if (topLevel < 204_fx || topLevel > 737_fx)
        return DontKnow();
    if (FixedFromDouble(bar.Width()) / height > 286_fx)
        return DontKnow();
    if (Width(ink.Frame()) / run.RasterWidth() < 143_fx)
        return DontKnow();

    const auto rightFoot = run.Extreme(run.Rows(665_fx, 1024_fx), -5);
    const auto upperEdge = ink.Exit(ink.Frame().Center(), -90);
    // The right foot must reach below the upper edge of the bar by at least 0.08 of the height. If
    // no edge is found above the centre, this is passed over.
    if (upperEdge && DeltaY(rightFoot, upperEdge) / run.Height() < 81_fx)
        return DontKnow();
    return GoOn;
}

/// Whether the leg goes on both above and below the bar.
bool Straddles(const CFirstLevelRun& run, const CImageView& leg, const CImageView& bar) {
    // Rows grow downwards. Both comparisons are strict, so a leg that merely ends level with the
    // bar fails.
    return DeltaY(leg.Extreme(90), bar.Extreme(90)) / run.Height() > 0_fx &&
           leg.Extreme(-90).Y() < bar.Extreme(-90).Y();
}

// The serifs, and what is left

bool IsLeftFootSerif(const CFirstLevelRun& run, const CImageStick& serif) {
    const CImageRect frame = run.Frame();
    if (!serif || Pixels(TruncateDouble(serif.Length())) > Width(frame) / 2_px)
        return false;
    const CImageView ink = InkOf(serif);
    // The lowest pixel is what must lie in the bottom third. For the right foot it is the highest,
    // so that whole serif has to lie there.
    return Height(ink.Frame()) / Height(frame) <= 389_fx &&
           FromTop(run.ImageRect(), ink.Extreme(90)) / run.Height() >= 686_fx;
}

bool IsRightFootSerif(const CFirstLevelRun& run, const CImageStick& serif) {
    // Dividing by 1.5 allows two thirds of the width: in a frame 30 wide, 20 pixels against 15 for
    // the left serif.
    return serif && Pixels(TruncateDouble(serif.Length())) <= Width(run.Frame()) / 1536_fx &&
           FromTop(run.ImageRect(), InkOf(serif).Extreme(-90)) / run.Height() >= 686_fx;
}

CImageStick FindTopSerif(const CFirstLevelRun& run) {
    const CImagePoint middle = run.Frame().TopSide().Midpoint();
    // Never false: the strokes were found in this ink, so it has an outline, and some pixel of it is nearest.
    if (const auto edge = run.OuterContours().NearestPixel(middle))
        return FindStick(run, {.direction = 0, .startPoint = edge.Point(), .side = true});
    return FindStick(run, {.direction = 0, .startPoint = middle, .side = false, .end = true});
}

bool IsTopSerif(const CFirstLevelRun& run, const CImageStick& serif) {
    if (!serif || Pixels(TruncateDouble(serif.Length())) > Width(run.Frame()) / 1536_fx)
        return false;
    const CImageView ink = InkOf(serif);
    // The serif must be one piece, apart from specks, and begin in the left half.
    return ink.CountContours(1_px) <= 1 && FromLeft(run.ImageRect(), ink.Extreme(180)) / run.Width() <= 512_fx;
}

bool IsRestNegligible(const CFirstLevelRun& run, const CImageView& rest) {
    // Settled first, as the steps below need a largest piece to measure.
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = run.Frame();
    // Without the rest, the strokes must still come near the top: in a frame 44 high they may fall
    // 4 rows short. Otherwise the rest carries the top and matters, however small it is.
    if (DropBelowTop(run, run.Without(rest)) > Height(frame) / 11_px)
        return false;
    const auto piece = rest.OuterContours().LargestContour();
    const CImageRect box = run.ImageRect();
    // Of 400 black pixels the rest may hold 20 but not 21, and its largest piece must also be
    // small in both directions.
    return IntDivideToFixed(rest.BlackPixelCount(box), run.BlackPixelCount(box)) <= 51_fx &&
           ContourWidth(piece) <= 184_fx * run.Width() && ContourHeight(piece) <= 184_fx * run.Height() &&
           rest.Image()->HasNoLargeContour(frame);
}

/// Whether the largest piece of what has been taken away reaches the top.
bool DoStrokesReachTop(const CFirstLevelRun& run, const CImageView& rest) {
    // Never empty: it is asked only of a rest just found not negligible, and an empty rest is.
    if (rest.IsEmpty())
        return true;
    const CImageView strokes = run.Without(rest);
    // Drops the smaller pieces, so that a loose speck near the top does not count as reaching it.
    strokes.Image()->KeepInsideContour(strokes.OuterContours().LargestContour());
    return DropBelowTop(run, strokes) <= Height(run.Frame()) / 10_px;
}

/// Takes away one serif after another until the rest is negligible.
CDecision DecideOnRest(const CFirstLevelRun& run, CImageView rest) {
    if (IsRestNegligible(run, rest))
        return Approved();
    // A serif that fails its test is left in the rest, and the search simply goes on to the right
    // foot.
    if (const CImageStick serif = FindSerif(run, run.Frame().BottomLeft()); IsLeftFootSerif(run, serif)) {
        rest = rest.Without(InkOf(serif));
        if (IsRestNegligible(run, rest))
            return Approved();
    }
    // Searched in the whole run again, not in the rest, so what was taken away at the left foot
    // does not affect it.
    if (const CImageStick serif = FindSerif(run, run.Frame().BottomRight()); IsRightFootSerif(run, serif)) {
        rest = rest.Without(InkOf(serif));
        if (IsRestNegligible(run, rest))
            return Approved();
    }

    if (!DoStrokesReachTop(run, rest))
        return DontKnow();
    const CImageStick serif = FindTopSerif(run);
    // Unlike the foot serifs, this one is required: by now the rest is known not to be negligible
    // without it.
    if (!IsTopSerif(run, serif))
        return DontKnow();
    if (!IsRestNegligible(run, rest.Without(InkOf(serif))))
        return DontKnow();
    return Approved();
}

CDecision DecideOnStrokes(const CFirstLevelRun& run) {
    const CImageStick leftLeg = FindLeftLeg(run);
    // Each stroke is tested as soon as it is found, so the later steps can rely on the earlier
    // sticks being there.
    if (const CDecision end = TestLeftLeg(run, leftLeg))
        return end;
    const CImageStick rightLeg = FindRightLeg(run);
    if (const CDecision end = TestRightLeg(run, rightLeg))
        return end;
    // As a share of 180 degrees the limit is about 64.7: an angle of 64 between the legs passes,
    // 66 does not.
    if (IntDivideToFixed(AngleDifference(rightLeg.Angle(), leftLeg.Angle()), 180) > 368_fx)
        return DontKnow();

    const CImageStick bar = FindCrossbar(run);
    if (const CDecision end = TestCrossbar(run, bar))
        return end;
    if (!Straddles(run, InkOf(leftLeg), InkOf(bar)))
        return DontKnow();

    const CImageView withoutRightLeg = run.Without(InkOf(rightLeg));
    // If hardly anything is left without the right leg, that one stroke was the whole character.
    if (IsRestNegligible(run, withoutRightLeg))
        return DontKnow();
    return DecideOnRest(run, withoutRightLeg.Without(InkOf(leftLeg)).Without(InkOf(bar)));
}

}  // namespace

// The four tests that come first can only end in DontKnow. Then the outline may approve or reject,
// and what it leaves open goes to the strokes, which approve or answer DontKnow.
CDecision RuleA017(CFirstLevelRun& run) {
    if (const CDecision end = TestProportions(run))
        return end;
    if (const CDecision end = TestFeet(run))
        return end;
    if (const CDecision end = TestSides(run))
        return end;
    if (const CDecision end = TestHead(run))
        return end;
    if (const CDecision end = DecideOnOutline(run))
        return end;
    return DecideOnStrokes(run);
}

}  // namespace Draveth::Rules
