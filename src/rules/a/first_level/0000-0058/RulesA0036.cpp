// An upright stem on the left with two bowls on its right, one above the other.

#include "rules/a/first_level/0000-0058/Capitals.h"
#include "rules/a/first_level/0000-0058/LeftStem.h"

namespace Draveth::Rules {

namespace {

// The outline as a whole

/// Both corners are square, and the side between them is straight.
CDecision TestLeftSide(const CFirstLevelRun& run) {
    const CFixedNumber width = run.Width();
    const CBevel top = TopLeftBevel(run);
    // All three measures must reach their limits before the corner counts as cut, so a tall but
    // shallow bevel still goes on. Ratios are in parts of 1024: 102 is about a tenth, 122 about 12
    // percent.
    if (top.height / run.RasterHeight() >= 102_fx && top.width / width > 122_fx && top.gap / width > 143_fx)
        return DontKnow();
    const CBevel bottom = BottomLeftBevel(run);
    if (bottom.height / run.RasterHeight() >= 122_fx && bottom.width / width > 122_fx && bottom.gap / width > 122_fx)
        return DontKnow();

    // The stretch runs up the left side from 70 to 30 percent of the way down, clear of both
    // corners. If it is empty, the side goes untested.
    if (const auto side = Between(run.HitFromLeft(716_fx), run.HitFromLeft(307_fx))) {
        if (TipRatio(side, 180, width) > 102_fx)
            return DontKnow();
        if (BayRatio(side, 0, width) > 133_fx)
            return DontKnow();
    }
    return GoOn;
}

/// The bottom is closed, and its right corner is round: neither square nor cut straight.
CDecision TestBottom(const CFirstLevelRun& run) {
    const CImageRect box = run.ImageRect();
    const auto contours = run.OuterContours();
    const CImagePoint corner = contours.NearestPixel(box.BottomRight()).Point();
    const CImagePoint bottom = contours.NearestPixel(box.BottomSide().PointAt(614_fx)).Point();
    const CImagePoint side = contours.NearestPixel(box.RightSide().PointAt(665_fx)).Point();
    // A point that coincides with the corner gives no direction to measure, so the angle is then
    // left untested.
    if (side != corner && bottom != corner) {
        const int angle = AngleDifference(Direction(bottom, corner), Direction(side, corner));
        // A straight angle is 1024. An angle of 90 degrees gives 512 and is refused as square, 135
        // gives 768 and goes on, 175 gives 995 and is refused as a straight cut.
        const CFixedNumber openness = IntDivideToFixed(angle, 180);
        if (openness <= 512_fx || openness > 972_fx)
            return DontKnow();
    }

    // Taken from the lower right end of the left half to the lower left end of the right half.
    // More than 35 percent of the width between them means an open bottom.
    const CFixedNumber gap = DeltaX(run.Extreme(run.RightHalf(), 140), run.Extreme(run.LeftHalf(), 40));
    if (gap / run.RasterWidth() > 358_fx)
        return DontKnow();
    return GoOn;
}

// The strokes

CDecision TestStem(const CFirstLevelRun& run, const CImageStick& stem) {
    if (!stem)
        return DontKnow();
    // The length loses its fraction before the comparison: in a frame 40 pixels high the limit is
    // 30, so a stem of 29.9 counts as 29 and is refused.
    if (Pixels(TruncateDouble(stem.Length())) < 768_fx * Height(run.Frame()))
        return DontKnow();
    const CImageView ink = InkOf(stem);
    if (const CDecision end = TestStemInk(run, ink))
        return end;
    const CImageRect middle = ink.Frame().SubRect(0_fx, 358_fx, 1024_fx, 665_fx);
    if (IsStemNotched(stem, Between(ink.Extreme(middle, 135), ink.Extreme(middle, -135))))
        return DontKnow();
    return GoOn;
}

/// How many pixels of contour lead round a bowl's outer end.
int BowlEndLength(const CFirstLevelRun& run) {
    // Two thirds of the pen width, so a pen of 6 pixels gives 4.
    return FixedRound(run.PenWidth() / 1536_fx);
}

/// How far a bowl's end lies from the right side, in widths.
CFixedNumber Reach(const CFirstLevelRun& run, const CContourPixel& end) {
    return FromRight(run.ImageRect(), end) / run.Width();
}

// Returns an empty arc when no bowl is found, which TestUpperBowl turns into DontKnow.
CImageArc FindUpperBowl(const CFirstLevelRun& run, const CImageView& bowls) {
    if (bowls.IsEmpty() || HasSharpCorner(bowls, -72, -20))
        return {};
    const auto contour = bowls.ContourAt(-45);
    const auto upperEnd = contour.ExtremePixel(-150);
    // The ink still holds both bowls, so the search stops 70 percent down to keep it from running
    // on to the lower end of the lower bowl.
    const auto lowerEnd = contour.ExtremePixelInRect(155, run.Frame().SubRect(0_fx, 0_fx, 1024_fx, 716_fx));
    const auto inside = Between(lowerEnd, upperEnd);
    if (!inside || FromTop(run.ImageRect(), upperEnd) > 3_px || Reach(run, lowerEnd) < 368_fx)
        return {};
    // The inside runs from the lower end to the upper, so the last length goes with the upper,
    // outer end. The end near the other bowl gets none.
    return FitBowl(bowls, inside, 0, BowlEndLength(run));
}

CImageArc FindLowerBowl(const CFirstLevelRun& run, const CImageView& bowls) {
    // Never empty: the rule looks for the lower bowl only once it has found the upper one in this same ink.
    if (bowls.IsEmpty() || HasSharpCorner(bowls, 20, 72))
        return {};
    const auto contour = bowls.ContourAt(45);
    // Starts 30 percent down, while the search in FindUpperBowl stops at 70, so the level where
    // the bowls meet may vary within the shared band.
    const auto upperEnd = contour.ExtremePixelInRect(-150, run.Frame().SubRect(0_fx, 307_fx, 1024_fx, 1024_fx));
    const auto lowerEnd = contour.ExtremePixel(150);
    const auto inside = Between(lowerEnd, upperEnd);
    if (!inside || FromBottom(run.ImageRect(), lowerEnd) > 4_px)
        return {};
    if (Reach(run, upperEnd) < 307_fx || Reach(run, lowerEnd) < 348_fx)
        return {};
    return FitBowl(bowls, inside, BowlEndLength(run), 0);
}

// At least one pixel, so that the depth ratios in both bowl tests never divide by zero.
CFixedNumber Thickness(const CImageArc& bowl) {
    return Max(1_px, FixedFromDouble(bowl.maxThickness));
}

CDecision TestUpperBowl(const CFirstLevelRun& run, const CImageArc& bowl) {
    if (!bowl)
        return DontKnow();
    const CImageView ink = InkOf(bowl);
    const CImageRect box = run.ImageRect();
    if (FromRight(box, ink.Extreme(0)) / run.Width() > 327_fx)
        return DontKnow();
    if (FromLeft(box, ink.Extreme(180)) / run.Width() > 655_fx)
        return DontKnow();
    if (bowl.side1.part->ConcavityDepth(180, Bend::Right) / Thickness(bowl) > 512_fx)
        return DontKnow();
    // The hollow must be at least 15 percent of the thickness deep, which a nearly straight stroke
    // does not reach.
    if (bowl.side1.part->ConcavityDepth(0, Bend::Left) / Thickness(bowl) < 153_fx)
        return DontKnow();
    // In a character 40 pixels high, the bowl must end about 12 to 27 pixels below the top.
    const CFixedNumber bottomLevel = FromTop(box, ink.Extreme(90)) / run.Height();
    if (bottomLevel > 686_fx || bottomLevel < 307_fx)
        return DontKnow();
    return GoOn;
}

CDecision TestLowerBowl(const CFirstLevelRun& run, const CImageArc& bowl) {
    if (!bowl)
        return DontKnow();
    const CImageView ink = InkOf(bowl);
    if (FromRight(run.Frame(), ink.Extreme(0)) / run.Width() > 143_fx)
        return DontKnow();
    if (bowl.side1.part->ConcavityDepth(90, Bend::Left) / Thickness(bowl) > 665_fx)
        return DontKnow();
    if (bowl.side1.part->ConcavityDepth(180, Bend::Right) / Thickness(bowl) > 409_fx)
        return DontKnow();
    // The range, 20 to 50 percent down, overlaps the one for the upper bowl's bottom, so passing
    // both does not yet show that the bowls meet; RuleA036 compares them.
    const CFixedNumber topLevel = FromTop(run.ImageRect(), ink.Extreme(-90)) / run.Height();
    if (topLevel > 512_fx || topLevel < 204_fx)
        return DontKnow();
    return GoOn;
}

bool IsRestNegligible(const CImageView& character, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const CImageRect frame = character.Frame();
    const int ink = character.BlackPixelCount(frame);
    // With 500 pixels of ink, a largest piece of 50 gives 102 and is refused at once. Below that
    // limit, a rest of 19 pixels gives 38 and passes, while one of 20 gives 40 and must consist of
    // crumbs.
    if (IntDivideToFixed(rest.OuterContours().LargestAreaContour().ContourArea(), ink) > 92_fx)
        return false;
    return IntDivideToFixed(rest.BlackPixelCount(frame), ink) < 40_fx || HasOnlyCrumbs(character, rest);
}

}  // namespace

// GoOn converts to false, so the first test with any other decision ends the rule. The outline is
// tested before any stroke is sought, and each stroke is tested before the next step uses its ink.
CDecision RuleA036(CFirstLevelRun& run) {
    if (const CDecision end = TestPlaceAndRightCorners(run, 194_fx))
        return end;
    if (const CDecision end = TestLeftSide(run))
        return end;
    if (const CDecision end = TestBottom(run))
        return end;

    const CImageStick stem = FindStem(run);
    if (const CDecision end = TestStem(run, stem))
        return end;

    const CImageView bowls = run.Without(InkOf(stem));
    const CImageArc upper = FindUpperBowl(run, bowls);
    if (const CDecision end = TestUpperBowl(run, upper))
        return end;
    const CImageArc lower = FindLowerBowl(run, bowls);
    if (const CDecision end = TestLowerBowl(run, lower))
        return end;
    // Y grows downwards, so the lower bowl must begin no lower than the last row of the upper one.
    // If the upper ends in row 20, a start in row 20 passes and one in row 21 does not.
    if (InkOf(lower).Extreme(-90).Y() > InkOf(upper).Extreme(90).Y())
        return DontKnow();

    // The stem is already gone from this ink, so what stays after both subtractions belongs to
    // none of the three strokes.
    return DecideOnRest(run, bowls.Without(InkOf(upper)).Without(InkOf(lower)), IsRestNegligible);
}

}  // namespace Draveth::Rules
