// A bar on a short stem at the upper left, over a bowl that opens to the left: one piece without holes, with a high bay
// on its right side and a low one on its left. Bold type has limits and a few tests of its own.

#include "rules/a/first_level/0000-0058/Loops.h"

namespace Draveth::Rules {

namespace {

// Numbers with _fx count 1/1024ths, so 1024_fx is a whole and 747_fx is about 0.73. The same scale
// holds for every share of width, height or pen below.
constexpr CGate Gate = {
    .minHeightToWidth = 747_fx,
    .minWidthToHeight = 174_fx,
    .maxLift = 307_fx,
    .maxDescent = 399_fx,
    .minHeight = 788_fx,
    .maxHeight = 2355_fx,
    .maxPenWidth = 512_fx,
};

/// Joins a small piece at the lower left, the broken end of the bowl, to the body.
void JoinTail(const CFirstLevelRun& run, CImageView& work) {
    // Body and tail are looked up from the lower right and the lower left. In an unbroken
    // character both lookups give the same contour, and nothing is painted.
    const auto body = work.ContourAt(30);
    const auto tail = work.ContourAt(150);
    if (body.SameContour(tail) || !run.IsTaller(body, 808_fx) || !run.IsLower(tail, 337_fx))
        return;
    // The tail must be a low, narrow piece: under 0.7 of the character's width, with its top less
    // than 0.43 of the height above the bottom of the ink.
    if (ContourWidth(tail) >= 716_fx * run.Width() ||
        run.FromInkBottom(tail.BoundingRect().TopLeft()) >= 440_fx * run.Height())
        return;

    const CImagePoint stump = body.ExtremePixel(130).Point();
    // The gap runs from the body's lower left end to the tail pixel nearest to it. The limit on
    // its upper end keeps the join near the bottom, so that a join cannot close the lower bay
    // higher up.
    const CImageSegment gap = Segment(tail.NearestPixel(stump), stump);
    if (gap.LengthFixed() < 307_fx * run.Width() && run.FromInkBottom(gap.UpperEnd()) < 215_fx * run.Height())
        PaintJoin(run, work, gap);
}

/// Under a thick pen the bar may touch the bowl, which turns the upper bay into a flat hole with a thin wall.
void OpenUpperBay(const CFirstLevelRun& run, CImageView& work, const CConnectedContour& contour) {
    // With a contour 40 pixels high the limit is just under 6 pixels: a pen of 5 leaves the image
    // alone, a pen of 6 goes on.
    if (run.PenWidth() <= 153_fx * ContourHeight(contour))
        return;
    const auto rightSide = BetweenExtremes(contour, -30, 30);
    // The hole is sought high in the character and must be flat, more than about 1.9 times as wide
    // as it is high. At a height of 5 pixels a width of 10 qualifies and a width of 9 does not.
    // The right side must also be dented already, since the hole is taken as the inner end of that
    // dent.
    const auto hole = contour.LargestChildContourInRect(contour.BoundingRect().SubRect(102_fx, 102_fx, 890_fx, 358_fx));
    if (!rightSide || !hole || ContourWidth(hole) <= 1945_fx * ContourHeight(hole) ||
        rightSide.ConcavityDepth(180, Bend::Left) <= 153_fx * ContourWidth(contour))
        return;

    // The wall is measured from the hole's rightmost pixel to the nearest pixel of the right side.
    // Nothing is erased unless that distance is under 0.3 of the pen.
    const CImagePoint inside = hole.ExtremePixel(0).Point();
    const CImagePoint outside = rightSide.NearestPixel(inside).Point();
    if (Distance(inside, outside) < 307_fx * run.PenWidth()) {
        CRecognizerImage& image = Edit(work);
        image.EraseRect(CImageRect::FromPoint(inside));
        image.EraseRect(CImageRect::FromPoint(outside));
    }
}

/// The repaired character. Each stage relies on the stretches that the earlier ones have found.
class CFigure {
public:
    CFigure(CFirstLevelRun& run, const CImageView& work, const CConnectedContour& contour)
        : run(run), work(work), contour(contour) {}

    CDecision Decide();

private:
    // Both references must outlive the figure. The run is not const because SuggestS adds a guess
    // to it.
    CFirstLevelRun& run;
    const CImageView& work;
    // The members below take their values from this one and from the run, in the order of
    // declaration. Moving them above either would read a member that is not yet set.
    const CConnectedContour contour;
    const bool isBold = run.IsBold();
    const CFixedNumber pen = run.PenWidth();
    const CImageRect box = contour.BoundingRect();
    const CFixedNumber width = ContourWidth(contour);
    const CFixedNumber height = ContourHeight(contour);

    // From here on the fields start empty. The Find functions fill them, except for the bowl,
    // which Decide sets itself.
    CSingleContourPart leftSide;
    CSingleContourPart rightSide;
    CSingleContourPart top;
    CSingleContourPart bottom;
    CSingleContourPart lowerHalf;  ///< from the outside of the bowl round its tail to its inside
    CSingleContourPart upperHalf;  ///< the rest
    CContourPixel leftBay;
    CContourPixel rightBay;
    // Kept by FindBays because TestBowl weighs it against the pen again.
    CFixedNumber leftBayDepth;
    CSingleContourPart underside;  ///< from inside the bowl to the upper left corner
    CSingleContourPart stem;       ///< its left side, from the spur up
    CFixedNumber spurLength;       ///< how far the stem juts down into the lower bay
    CSingleContourPart bowl;       ///< its outside, from the upper bay to the bottom

    // A stage returns GoOn, which counts as false, to pass the figure on; any other decision ends
    // the rule. The tests are const, so they can be reordered among themselves as long as the
    // fields they read have been filled.
    CDecision FindSides();
    CDecision FindBays();
    CDecision FindStem();
    CDecision TestStem() const;
    CDecision TestStemWithoutSpur() const;
    CDecision TestCrossings() const;
    CDecision TestColumn(CImageLine down, CImageLine up, CFixedNumber lowestArch, CGate::CLimit maxReach = {}) const;
    CDecision TestBar() const;
    CDecision TestPlaceOfStrokes() const;
    CDecision TestTail() const;
    CDecision TestRegularShoulder() const;
    CDecision TestBoldShoulder() const;
    CDecision TestBowl() const;
    CDecision TestMouth() const;
    void SuggestS();

    CFixedNumber Diagonal() const { return Pixels(box.Diagonal().Length()); }
    /// How far the end of the bowl curls up.
    CFixedNumber TailCurl() const { return lowerHalf.ConcavityDepth(-90, Bend::Right); }
};

/// How far a stretch swells to its left, which is out of the ink.
CFixedNumber Swell(const CSingleContourPart& stretch) {
    // Rows grow downwards, so a quarter turn back from the direction of travel points out of the
    // ink. A stem that is followed straight up (-90) is thus measured towards the left (180).
    return MeasureAroundExtremePixel(stretch, NormalizeAngle(stretch.Direction() - 90));
}

// The outer contour is followed clockwise as seen on the page: up the left side, along the top,
// down the right side and back along the bottom. The order of the two ends passed to Between
// therefore decides which stretch comes out.
CDecision CFigure::FindSides() {
    const CImageRect leftColumns = run.Columns(0_fx, 563_fx);
    leftSide = Between(work.Extreme(leftColumns, 100), work.Extreme(leftColumns, -100));
    rightSide = BetweenExtremes(contour, -70, 70);
    // The cut through the bowl starts about 0.65 of the way down the right side. The outside pixel
    // must lie where the contour runs downwards; from there the line goes left through the ink
    // until it leaves it. If the ink of that row spans columns 30 to 36, the outside is at 36 and
    // the inside at 30.
    const auto nearBelly = contour.NearestPixel(run.ImageRect().RightSide().PointAt(665_fx));
    const auto outside = contour.NearestPixelWithDirection(nearBelly.Point(), 90);
    const auto inside = work.Exit(outside, 180);
    lowerHalf = Between(outside, inside);
    upperHalf = Between(inside, outside);
    top = BetweenExtremes(contour, -150, -30);
    bottom = BetweenExtremes(contour, 30, 150);
    // Never false, `lowerHalf`: it joins the upper half's two pixels the other way round, so it is there when that is.
    return leftSide && rightSide && upperHalf && lowerHalf && top && bottom ? GoOn : DontKnow();
}

CDecision CFigure::FindBays() {
    // Exactly one bay is allowed on each side: none means that the strokes do not turn as
    // expected, and a second one means an additional stroke or notch.
    if (leftSide.ConcavityCount(0, 2_px, Bend::Left) != 1)
        return DontKnow();
    if (rightSide.ConcavityCount(180, 2_px, Bend::Left) != 1)
        return DontKnow();
    if (bottom.ConcavityDepth(-90, Bend::Left) > Max(1_px, 71_fx * height))
        return DontKnow();
    if (rightSide.ConcavityDepth(-90, Bend::Right) > 153_fx * height)
        return DontKnow();
    if (isBold && bottom.HullDeviation(Bend::Right, 71_fx * width) > 153_fx * width)
        return DontKnow();

    leftBay = leftSide.ConcavityPixel(0, Bend::Left);
    rightBay = rightSide.ConcavityPixel(180, Bend::Left);
    // The left bay must lie lower than the right one by at least 0.15 of the height. This is what
    // tells the figure from its mirror image.
    if (!leftBay || !rightBay || DeltaY(leftBay, rightBay) < 153_fx * height)
        return DontKnow();
    // Positive when the left bay reaches further right than the right bay reaches left, so that
    // the two pass each other. Bold bays may miss each other by up to 0.3 of a pen. Regular type
    // needs an overlap of 0.15 of the width, but only when the character is wider than 3.3 pens:
    // at a width of 40, a pen of 10 applies the test and a pen of 13 skips it.
    const CFixedNumber overlap = DeltaX(leftBay, rightBay);
    if (isBold ? overlap < -307_fx * pen : overlap < 153_fx * width && run.Width() > 3379_fx * pen)
        return DontKnow();

    leftBayDepth = leftSide.ConcavityDepth(0, Bend::Left);
    const CFixedNumber rightBayDepth = rightSide.ConcavityDepth(180, Bend::Left);
    // The two weights are guarded in opposite directions. Bold type fails when the right bay is
    // over 2.5 times as deep as the left, as with 11 against 4 pixels. Regular type fails when the
    // left bay is over 1.7 times as deep as the right, as with 9 against 5.
    if (isBold ? 2560_fx * leftBayDepth < rightBayDepth : 1740_fx * rightBayDepth < leftBayDepth)
        return DontKnow();
    return GoOn;
}

CDecision CFigure::FindStem() {
    const CImageRect lowerRight = box.SubRect(378_fx, isBold ? 358_fx : 307_fx, 1024_fx, 1024_fx);
    // The left side also takes in the lining of the lower bay, so its extreme towards the upper
    // right, within the lower right of the box, is the innermost point under the arch.
    const auto insideBowl = leftSide.ExtremePixelInRect(isBold ? -27 : -21, lowerRight);
    underside = Between(insideBowl, ExtremeInRows(contour, -150, 0_fx, 440_fx));
    if (!underside)
        return DontKnow();
    if (isBold && underside.ConcavityDepth(-15, Bend::Left) > 102_fx * height)
        return DontKnow();

    // Regular type takes the deepest pixel of a bend as the spur, bold type the extreme pixel
    // towards the lower left. Either one becomes the first pixel of the stem, where TestMouth
    // later ends the lining of the bay.
    const auto spur =
        isBold ? ContourPartExtremePixel(run, underside, 119) : underside.ConcavityPixel(130, Bend::Right);
    stem = Between(spur, upperHalf.ExtremePixel(-110));
    if (!stem)
        return DontKnow();
    if (isBold && stem.HullDeviation(Bend::Right) > 102_fx * height)
        return DontKnow();
    // Less than one pixel counts as no spur in the later tests, several of which apply only then.
    spurLength = underside.ConcavityDepth(90, Bend::Right);
    return GoOn;
}

/// Without a clear spur, the stem must be straight.
CDecision CFigure::TestStem() const {
    if (FromTop(box, underside.ExtremePixel(143)) > 440_fx * height && spurLength < 1_px &&
        stem.ChordDeviationNeg() > Max(123_fx * width, 665_fx * pen))
        return DontKnow();
    // A spur of exactly one pixel is still tested for swelling here, but it is enough to skip
    // TestStemWithoutSpur below.
    if (spurLength <= 1_px && Swell(stem) > Max(102_fx * width, (isBold ? 583_fx : 768_fx) * pen) &&
        FromLeft(box, stem.LastPoint()) < 716_fx * width && FromTop(box, stem.ExtremePixel(-159)) < 307_fx * height)
        return DontKnow();
    return spurLength < 1_px ? TestStemWithoutSpur() : GoOn;
}

/// The underside must turn into the stem at a corner, not along a curve.
CDecision CFigure::TestStemWithoutSpur() const {
    // This is the direction square to the underside as a whole. If the underside runs to the upper
    // left (-135), the corner is sought towards the lower left (135).
    const int outward = NormalizeAngle(Direction(underside.FirstPoint(), underside.LastPoint()) - 90);
    const auto corner = underside.ExtremePixel(outward);
    const auto before = Between(underside.FirstPixel(), corner);
    const auto after = Between(corner, upperHalf.ExtremePixelInRect(-115, box.SubRect(0_fx, 0_fx, 665_fx, 1024_fx)));
    if (!before || !after)
        return DontKnow();
    // All four signs of a curve must come together: the stem swells, the stretch before the corner
    // is almost straight, that stretch has a real height, and the two meet at less than 80
    // degrees.
    if (Swell(after) > 92_fx * width && before.HullDeviation(Bend::Right) < Max(1_px, 52_fx * width) &&
        BoxHeight(before) > 102_fx * width && AngleLess(AngleDifference(before.Direction(), after.Direction()), 80))
        return DontKnow();
    return GoOn;
}

/// A column near the middle crosses the bar, then the arch of the bowl, which may lie neither low nor far from the
/// left side. `lowestArch` is in heights and `maxReach` in pens.
CDecision CFigure::TestColumn(CImageLine down, CImageLine up, CFixedNumber lowestArch, CGate::CLimit maxReach) const {
    // Going down, the line leaves the ink under the bar; going up, it leaves the ink at the floor
    // of the lower bay. Without both there is no open space to measure, and the figure is given
    // up.
    const auto underBar = work.Exit(down);
    const auto floor = work.Exit(up);
    if (!underBar || !floor)
        return DontKnow();
    const auto overArch = work.Hit(underBar, 90);
    if (!overArch)
        return DontKnow();

    const auto underArch = work.Exit(overArch, 90);
    // Looking up from the floor must meet the same pixel as looking down through the arch.
    // Otherwise something else lies between them, and the height of the arch is not judged.
    const auto ceiling = work.Hit(floor, -90);
    const auto bay = Between(floor, underArch);
    if (bay && BoxWidth(bay) > 1_px && ceiling && ceiling.Point() == underArch.Point() &&
        FromTop(box, underArch) > lowestArch * height)
        return DontKnow();
    // Without a limit only the height of the arch counts. The limit may not be read before this
    // check.
    if (!maxReach)
        return GoOn;
    const auto across = leftSide.PixelInSector(overArch.Point(), 77, 130);
    return across && Distance(overArch, across) > Max(215_fx * height, *maxReach * pen) ? DontKnow() : GoOn;
}

CDecision CFigure::TestCrossings() const {
    if (isBold) {
        const CImageRect ink = run.ImageRect();
        const int shift = FixedRound(215_fx * pen);
        const auto above = CImagePoint::Make(ink.left + FixedRound(583_fx * width) + shift, ink.top);
        const auto below = CImagePoint::Make(ink.left + FixedRound(542_fx * width) - shift, ink.bottom);
        if (const CDecision end = TestColumn({above, 90}, {below, -90}, 716_fx, 1740_fx))
            return end;
    } else if (const CDecision end = TestColumn(run.RayFromTop(563_fx), run.RayFromBottom(563_fx), 665_fx, 1536_fx)) {
        return end;
    }
    // The second column, a little left of the middle, is tested for both weights and sets no limit
    // on the reach.
    return TestColumn(run.RayFromTop(481_fx), run.RayFromBottom(481_fx), 665_fx);
}

/// The free end of the bar neither rounds off nor hangs down.
CDecision CFigure::TestBar() const {
    // The stretch runs from the upper left corner over the top and round the free end into the
    // upper bay. If it cannot be formed, the figure passes this test.
    const auto bar = Between(leftSide.LastPixel(), rightBay);
    if (!bar)
        return GoOn;
    const CImageRect barBox = bar.BoundingRect();
    if (spurLength < 1_px && FromRight(barBox, bar.ExtremePixel(-70)) > 102_fx * width &&
        FromTop(barBox, bar.ExtremePixel(-20)) > 102_fx * height && (!isBold || TailCurl() > 51_fx * height))
        return DontKnow();

    // The end of the bar hangs down if this bend lies well below the top of the left part and is
    // also deep in itself. A clear spur switches the test off.
    const auto beak = bar.ConcavityPixel(90, Bend::Right);
    if (spurLength < Max(52_fx * height, 1_px) && beak &&
        DeltaY(beak, ExtremeInColumns(upperHalf, -90, 0_fx, 665_fx)) > Max(102_fx * height, 716_fx * pen) &&
        bar.ConcavityDepth(90, Bend::Right) > Max(102_fx * height, 512_fx * pen))
        return DontKnow();
    if (bar.ConcavityCount(0, 112_fx * width, Bend::Right) > 1)
        return DontKnow();
    return GoOn;
}

CDecision CFigure::TestPlaceOfStrokes() const {
    // A wide, flat bottom is no reason by itself to give up; the highest point must also lie in
    // the right half.
    if (DeltaX(lowerHalf.ExtremePixel(70), lowerHalf.ExtremePixel(110)) > 716_fx * width &&
        FromLeft(box, upperHalf.ExtremePixel(-100)) > 512_fx * width)
        return DontKnow();

    const CFixedNumber bowlHeight = FromBottom(box, underside.FirstPoint());
    if (bowlHeight < 215_fx * Height(box))
        return DontKnow();
    // A squat box needs a higher bowl. A box 24 wide and 30 high is below the ratio of 1.3 (31.2),
    // so its bowl must measure about 9 pixels, or 6.9 in bold type, instead of 6.3.
    if (Height(box) < 1331_fx * Width(box) && bowlHeight < (isBold ? 235_fx : 307_fx) * Height(box))
        return DontKnow();

    // A depth over 0.9 of a pen is refused only when the upper left extreme of the left side also
    // sits low. Beyond 0.3 of the height it is refused in any case.
    const CFixedNumber overhang = underside.MaxConcavityDepth(90);
    if (overhang > 921_fx * pen && FromTop(leftSide.BoundingRect(), leftSide.ExtremePixel(-157)) > 112_fx * height)
        return DontKnow();
    if (overhang > 307_fx * height)
        return DontKnow();
    if (FromRight(box, top.ExtremePixel(-70)) > 440_fx * width)
        return DontKnow();
    return GoOn;
}

CDecision CFigure::TestTail() const {
    if (TailCurl() > (isBold ? 447_fx : 440_fx) * height)
        return DontKnow();

    const CImageRect lowerBox = lowerHalf.BoundingRect();
    const auto outside = Between(lowerHalf.FirstPixel(), lowerHalf.ExtremePixel(100));
    const auto inside = Between(lowerHalf.ExtremePixel(150), lowerHalf.LastPixel());
    // The dent outside and the raised floor inside must occur together. A missing stretch skips
    // the test.
    if (outside && inside && outside.ConcavityDepth(0, Bend::Right) > 92_fx * width &&
        FromBottom(lowerBox, ExtremeInColumns(inside, 70, 440_fx, 1024_fx)) > 153_fx * height)
        return DontKnow();
    if (isBold && outside && outside.HullDeviation(Bend::Right) > 102_fx * width)
        return DontKnow();

    // A raised tail under a long, rounded stem without a spur.
    if (spurLength < 51_fx * height && stem.HullDeviation(Bend::Left) > 215_fx * stem.ExtentAlong(stem.Direction()) &&
        stem.HullDeviation(Bend::Right) < 716_fx && BoxHeight(stem) > 337_fx * height &&
        FromBottom(lowerBox, ExtremeInColumns(lowerHalf, -121, 0_fx, 307_fx)) > 153_fx * height)
        return DontKnow();
    return GoOn;
}

/// A shoulder that falls straight from a high bay must start above the stem's leftmost point.
CDecision CFigure::TestRegularShoulder() const {
    const auto shoulder =
        Between(rightBay, rightSide.ExtremePixelInRect(-15, box.SubRect(0_fx, 665_fx, 1024_fx, 1024_fx)));
    // Only a nearly straight shoulder below a bay in the top 0.3 of the box is judged; all others
    // pass.
    if (!shoulder || shoulder.HullDeviation(Bend::Left) >= Min(71_fx * height, 112_fx * width) ||
        FromTop(box, rightBay) >= 307_fx * height)
        return GoOn;
    // Positive when the bay lies lower than the stem's leftmost point. Up to 17 pixels of height,
    // level points already fail; above that, one pixel of difference is tolerated. With the stem's
    // point in row 12, a bay in row 12 fails the small character, while a larger one fails only
    // from row 14.
    const CFixedNumber drop = DeltaY(rightBay, underside.ExtremePixel(-175));
    return (run.Height() <= 17_px ? drop >= 0_px : drop > 1_px) ? DontKnow() : GoOn;
}

/// The underside of the arch is no long straight diagonal.
CDecision CFigure::TestBoldShoulder() const {
    const auto arch = Between(underside.FirstPixel(), underside.ExtremePixel(165));
    if (!arch)
        return DontKnow();
    // The chord is taken from left to right, so a fall towards the lower right gives an angle
    // between 0 and 90. With a width of 40 and a pen of 12, only a chord longer than about 30.8
    // pixels counts as long.
    const CImageSegment chord = Segment(arch.LastPoint(), arch.FirstPoint());
    if (arch.ChordDeviationNeg() + arch.ChordDeviationPos() < 76_fx * Diagonal() &&
        chord.LengthFixed() > 1126_fx * (width - pen) &&
        FromTop(top.BoundingRect(), top.ExtremePixel(-30)) > 44_fx * height && AngleInSector(chord.Direction(), 35, 77))
        return DontKnow();
    return GoOn;
}

/// The bowl is round, and fullest low down.
CDecision CFigure::TestBowl() const {
    const auto belly = Between(rightSide.PixelTowards(leftBay.Point(), -90), lowerHalf.ExtremePixel(165));
    const CFixedNumber speck = isBold ? Max(run.LineScale(), 71_fx * height) : run.LineScale();
    if (belly && belly.HullDeviation(Bend::Right, speck) > 102_fx * width)
        return DontKnow();

    // The figure fails if the bowl's rightmost points lie high above its bottom and the contour
    // below them runs almost straight. That last limit is a fixed 1.5 pixels and does not grow
    // with the character.
    const CImageRect lowerBox = lowerHalf.BoundingRect();
    const auto fullest = bowl.ExtremePixel(17);
    const auto below = Between(fullest, bowl.LastPixel());
    if (below && leftBayDepth < 1740_fx * pen && FromBottom(lowerBox, fullest) > 358_fx * height &&
        FromBottom(lowerBox, bowl.ExtremePixel(-17)) > 440_fx * height && below.ChordDeviationNeg() < 1536_fx)
        return DontKnow();

    // Two nearby directions pick out the ends of a steep side. If they lie far apart and the upper
    // one is near the top, the side is a tall straight stroke rather than a bowl.
    const auto shoulder = bowl.ExtremePixel(-15);
    if (DeltaY(bowl.ExtremePixel(15), shoulder) > 440_fx * height && FromTop(box, shoulder) < 307_fx * height)
        return DontKnow();
    return GoOn;
}

/// The lower bay reaches well into the bowl.
CDecision CFigure::TestMouth() const {
    // The lining leads from the lower part of the bay up to the spur. The figure fails if its
    // deepest point is close under the arch and more than 2.1 pens above the bottom.
    const auto lining = Between(leftSide.ExtremePixelInRect(50, run.Rows(215_fx, 788_fx)), stem.FirstPixel());
    if (lining) {
        const auto deepest = lining.ExtremePixel(30);
        if (FromTop(lining.BoundingRect(), deepest) < 153_fx * height && FromBottom(box, deepest) > 2150_fx * pen)
            return DontKnow();
    }
    // A bay that stays shallow leaves a long way from the left side to the outside of the bowl.
    // Bold type measures this above the tail, against the diagonal; regular type uses the whole
    // left side, against the width, and only if its top starts well to the right.
    if (isBold) {
        const auto aboveTail = Between(lowerHalf.ExtremePixel(-165), leftSide.LastPixel());
        if (aboveTail && aboveTail.DistanceToPoint(bowl.ExtremePixel(50).Point()) > 440_fx * Diagonal())
            return DontKnow();
    } else if (leftSide.DistanceToPoint(bowl.ExtremePixel(30).Point()) > 563_fx * width &&
               FromLeft(box, leftSide.ExtremePixel(-110)) > 307_fx * width) {
        return DontKnow();
    }
    return GoOn;
}

/// A small or heavy figure without a spur may as well be the letter.
void CFigure::SuggestS() {
    if (height < 11 * run.LineScale() && width < 3788_fx * pen && spurLength < 1_px)
        run.AddProbable("S"_grapheme, 70);

    const auto heel = contour.ExtremePixel(50);
    const auto outside = Between(rightBay, heel);
    const CImagePoint corner = outside.NearestPixel(outside.BoundingRect().TopRight()).Point();
    const CImagePoint start = outside.ExtremePixel(165).Next(1).Point();
    // The comparisons come first because a direction between two equal points would mean nothing.
    // The angle at the upper right corner, between the heel and the start of the shoulder, then
    // has to be near a right angle.
    if (heel.Point() != corner && start != corner && outside.ConcavityDepth(90, Bend::Left) < 102_fx * height &&
        spurLength < 102_fx * height && (width < 4198_fx * pen || run.InkDensity() > 512_fx) &&
        TailCurl() < 153_fx * height &&
        AngleInSector(AngleDifference(Direction(corner, heel), Direction(corner, start)), 50, 103))
        run.AddProbable("S"_grapheme, 30);
}

// The three Find stages must run first and in this order: the bays are sought on the sides, and
// the stem needs both the left side and the upper half.
CDecision CFigure::Decide() {
    if (const CDecision end = FindSides())
        return end;
    if (const CDecision end = FindBays())
        return end;
    if (const CDecision end = FindStem())
        return end;
    if (const CDecision end = TestStem())
        return end;
    if (const CDecision end = TestCrossings())
        return end;
    if (const CDecision end = TestBar())
        return end;
    if (const CDecision end = TestPlaceOfStrokes())
        return end;
    if (const CDecision end = TestTail())
        return end;
    if (const CDecision end = isBold ? TestBoldShoulder() : TestRegularShoulder())
        return end;

    // TestBowl and TestMouth both read the bowl, so it has to be set before them. Without it the
    // figure is given up.
    bowl = Between(rightBay, rightSide.LastPixel());
    if (const CDecision end = bowl ? TestBowl() : DontKnow())
        return end;
    if (const CDecision end = TestMouth())
        return end;
    if (!isBold)
        SuggestS();
    return Approved();
}

}  // namespace

CDecision RuleA012(CFirstLevelRun& run) {
    if (!run.Passes(Gate))
        return DontKnow();
    // Repairs go to this view, and the figure is traced on it, while the pen, the weight and the
    // rows and columns still come from the run.
    CImageView work = run;
    const auto unrepaired = work.ContourAt(-30);
    // One real hole is let through, since it may be the closed upper bay that OpenUpperBay deals
    // with. If a hole larger than 0.1 of the height is left after the repairs, the rule gives up
    // below.
    if (unrepaired.HoleCount(PinholeSize(run)) > 1)
        return DontKnow();
    JoinTail(run, work);
    OpenUpperBay(run, work, unrepaired);

    // The test for a single piece has to wait for JoinTail, or a character with a broken bowl
    // would be lost here.
    const auto contour = SoleContour(work);
    if (!contour || contour.HasHoleLargerThan(102_fx * ContourHeight(contour)))
        return DontKnow();
    return CFigure(run, work, contour).Decide();
}

}  // namespace Draveth::Rules
