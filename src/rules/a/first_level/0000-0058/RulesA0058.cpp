// An upright stem on the left with one bowl of its whole height on its right.

#include "rules/a/first_level/0000-0058/LeftStem.h"

namespace Draveth::Rules {

namespace {

/// The side does not swell, and both its corners are square.
CDecision TestLeftSide(const CFirstLevelRun& run) {
    const CFixedNumber pen = run.PenWidth();
    const CImageRect middle = run.Rows(256_fx, 768_fx);
    const auto side = Between(run.Extreme(middle, 135), run.Extreme(middle, -120));
    // The limit is 40 percent of the pen, which a single pixel exceeds when the pen is thin: at 2
    // pixels it makes 50 percent. The swelling therefore counts only for pens over 2.5 pixels,
    // where one pixel stays below the limit.
    if (side && TipRatio(side, 180, pen) > 409_fx && pen > 2560_fx)
        return DontKnow();

    const CFixedNumber width = run.Width();
    const CBevel top = TopLeftBevel(run);
    // The corner is refused only if all three measures are too large. Here the width is held
    // against the pen, about half of it, and not against the character as at the bottom.
    if (top.width / pen > 522_fx && top.height / run.RasterHeight() > 92_fx && top.gap / width > 122_fx)
        return DontKnow();
    const CBevel bottom = BottomLeftBevel(run);
    if (bottom.height / run.RasterHeight() > 86_fx && bottom.width / width > 112_fx && bottom.gap / width > 112_fx)
        return DontKnow();
    return GoOn;
}

CDecision TestStem(const CFirstLevelRun& run, const CImageStick& stem) {
    if (!stem)
        return DontKnow();
    const CImageView ink = InkOf(stem);
    if (ink.RasterHeight() < 768_fx * Height(run.Frame()))
        return DontKnow();
    if (const CDecision end = TestStemInk(run, ink))
        return end;
    const auto leftSide = ink.Outline(140, -140);
    // The dip is measured against the stem's own width, so a thick stem may have a deeper one; the
    // limit is 71 percent.
    if (leftSide && BayRatio(leftSide, 0, FixedFromDouble(stem.Width())) > 727_fx)
        return DontKnow();
    const CImageRect middle = ink.Frame().SubRect(0_fx, 256_fx, 1024_fx, 768_fx);
    if (IsStemNotched(stem, Between(ink.Extreme(middle, 135), ink.Extreme(middle, -120))))
        return DontKnow();
    return GoOn;
}

/// The bowl's ends lie at the top and at the bottom, in the left half but clear of the left side.
CDecision TestBowlEnds(const CFirstLevelRun& run, const CContourPixel& upperEnd, const CContourPixel& lowerEnd) {
    const CImageRect box = run.ImageRect();
    if (FromTop(box, upperEnd) > 3_px)
        return DontKnow();
    // The lower end has more freedom than the upper: 15 percent of the height instead of a fixed 3
    // pixels.
    if (FromBottom(box, lowerEnd) / run.RasterHeight() > 153_fx)
        return DontKnow();
    for (const CContourPixel& end : {upperEnd, lowerEnd}) {
        // Counted from the right, so a larger reach lies further left. In a raster 40 pixels wide,
        // both ends must be 20 to about 36 pixels from the right side.
        const CFixedNumber reach = FromRight(box, end) / run.RasterWidth();
        if (reach > 931_fx || reach < 512_fx)
            return DontKnow();
    }
    return GoOn;
}

/// Nothing juts into the bowl, and its back has no waist.
CDecision TestBowlSides(const CFirstLevelRun& run, const CImageView& bowl, const CSingleContourPart& inside) {
    if (!inside)
        return DontKnow();
    if (TipRatio(inside, 180, bowl.RasterWidth()) > 102_fx)
        return DontKnow();
    if (TipRatio(inside, -90, run.Height()) > 113_fx)
        return DontKnow();
    // Going on from the last pixel to the first takes the other way round the contour, which gives
    // the outer side of the bowl.
    const auto back = Between(inside.LastPixel(), inside.FirstPixel());
    if (BayRatio(back, 180, bowl.RasterWidth()) >= 102_fx)
        return DontKnow();
    return GoOn;
}

/// The two strokes come close to each other at the bottom.
CDecision TestLowerJoint(const CFirstLevelRun& run, const CImageStick& stem, const CImageArc& bowl) {
    const CImageRect bottom = run.Frame().SubRect(0_fx, 716_fx, 1024_fx, 1024_fx);
    const CImageView stemFoot = InkOf(stem).CroppedTo(bottom);
    const CImageView bowlFoot = InkOf(bowl).CroppedTo(bottom);
    // A stroke with no ink in the lowest 30 percent cannot form the joint, and the contours below
    // need ink in both feet.
    if (stemFoot.IsEmpty() || bowlFoot.IsEmpty())
        return DontKnow();
    const CFixedNumber gap = stemFoot.ContourAt(-45).DistanceToWholeContour(bowlFoot.ContourAt(-45)).LengthFixed();
    if (gap / run.Width() > 145_fx)
        return DontKnow();
    return GoOn;
}

// Both conditions must hold: a largest piece of at most 2 percent of the ink, and nothing but
// crumbs.
bool IsRestNegligible(const CImageView& character, const CImageView& rest) {
    if (rest.IsEmpty())
        return true;
    const int area = rest.OuterContours().LargestContour().ContourArea();
    return IntDivideToFixed(area, character.BlackPixelCount(character.Frame())) <= 20_fx &&
           HasOnlyCrumbs(character, rest);
}

}  // namespace

CDecision RuleA058(CFirstLevelRun& run) {
    if (const CDecision end = TestPlaceAndRightCorners(run, 204_fx))
        return end;
    if (const CDecision end = TestLeftSide(run))
        return end;
    const CImageStick stem = FindStem(run);
    if (const CDecision end = TestStem(run, stem))
        return end;

    // Once the stem is taken away, the remaining ink should be the bowl alone. It must not be
    // empty, since its contour is followed next.
    const CImageView rest = run.Without(InkOf(stem));
    if (rest.IsEmpty() || HasSharpCorner(rest, -72, -20) || HasSharpCorner(rest, 20, 72))
        return DontKnow();
    // Both ends are sought on this one contour, from the upper right. If the bowl is broken
    // halfway down, its lower end is found too high and TestBowlEnds refuses it.
    const auto contour = rest.ContourAt(-45);
    const auto upperEnd = contour.ExtremePixel(-150);
    const auto lowerEnd = contour.ExtremePixel(150);
    if (const CDecision end = TestBowlEnds(run, upperEnd, lowerEnd))
        return end;
    const auto inside = Between(lowerEnd, upperEnd);
    if (const CDecision end = TestBowlSides(run, rest, inside))
        return end;

    // The arc is built from the inner side, which TestBowlSides has already found not to be empty.
    const CImageArc bowl = CImageArc::FromPart(rest.Image(), inside);
    if (!bowl)
        return DontKnow();
    if (const CDecision end = TestLowerJoint(run, stem, bowl))
        return end;
    // Whatever neither the stem nor the bowl covers is left to decide the result.
    return DecideOnRest(run, rest.Without(InkOf(bowl)), IsRestNegligible);
}

}  // namespace Draveth::Rules
