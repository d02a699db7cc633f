/*
 * Judges a character by the upright stem on its left. The place, the right corners and the stem's
 * ink are tested by functions that return GoOn when nothing speaks against the character.
 * DecideOnRest then looks at what remains beside the parts already explained, with a test of the
 * rest that the caller supplies, such as HasOnlyCrumbs.
 */
#include "rules/a/first_level/0000-0058/LeftStem.h"

#include "rules/a/first_level/0000-0058/Capitals.h"

namespace Draveth::Rules {

CDecision TestPlaceAndRightCorners(const CFirstLevelRun& run, CFixedNumber maxLift) {
    if (IsStunted(run))
        return DontKnow();
    if (Abs(Lift(run)) > maxLift)
        return DontKnow();
    if (!ReachesCapitalHeight(run))
        return DontKnow();
    if (run.IsBlackAt(run.Frame().TopRight()) || run.IsBlackAt(run.Frame().BottomRight()))
        return DontKnow();
    return GoOn;
}

CBevel TopLeftBevel(const CImageView& character) {
    // The directions lean a few degrees towards the corner, so on a flat edge the pixel nearest
    // the corner wins, and a square corner gives a slope of zero height and width.
    const auto side = character.Extreme(-172);
    const auto top = character.Extreme(-108);
    return {DeltaY(side, top), DeltaX(top, side), Distance(character.ImageRect().TopLeft(), character.Extreme(-135))};
}

CBevel BottomLeftBevel(const CImageView& character) {
    const auto side = character.Extreme(165);
    const auto bottom = character.Extreme(108);
    // The rows are subtracted the other way round than at the top, which keeps the height positive
    // when the bottom lies below the side.
    return {DeltaY(bottom, side), DeltaX(bottom, side),
            Distance(character.ImageRect().BottomLeft(), character.Extreme(135))};
}

CImageStick FindStem(const CImageView& character) {
    const auto edge = character.OuterContours().NearestPixel(character.Frame().LeftSide().Midpoint());
    return FindStick(character, {.direction = 90, .startPoint = edge.Point(), .side = true});
}

CDecision TestStemInk(const CFirstLevelRun& run, const CImageView& ink) {
    if (Width(ink.Frame()) / run.RasterWidth() > 583_fx)
        return DontKnow();
    const int pieces = ink.CountContours(1_px);
    if (pieces > 2)
        return DontKnow();
    if (pieces == 2) {
        // Two pieces pass only if there is no distance at all between the upper and the lower one.
        const CFixedNumber gap = ink.ContourAt(-90).DistanceToWholeContour(ink.ContourAt(90)).LengthFixed();
        if (gap / run.Height() > 0_fx)
            return DontKnow();
    }
    if (DeltaX(ink.Extreme(0), run.Center()) / run.Width() > 153_fx)
        return DontKnow();
    return GoOn;
}

bool IsStemNotched(const CImageStick& stem, const CSingleContourPart& leftSide) {
    // A stem 4 pixels wide needs a bay deeper than about 1.5 pixels. The width is truncated, so
    // 2.9 counts as 2 and is too thin.
    return leftSide && leftSide.ConcavityDepth(0, Bend::Left) / FixedFromDouble(stem.MaxWidth()) > 373_fx &&
           TruncateDouble(stem.MaxWidth()) > 2;
}

bool HasSharpCorner(const CImageView& image, int direction, int otherDirection) {
    return image.Extreme(direction).Point() == image.Extreme(otherDirection).Point();
}

bool HasOnlyCrumbs(const CImageView& character, const CImageView& rest) {
    if (rest.CountContours(2_px) > 2)
        return false;
    const CImageRect frame = character.Frame();
    const CConnectedContour piece = rest.OuterContours().LargestContour();
    return ContourWidth(piece) <= 153_fx * Width(frame) && ContourHeight(piece) <= 153_fx * Height(frame) &&
           rest.Image()->HasNoLargeContour(frame);
}

CDecision DecideOnRest(const CFirstLevelRun& run, CImageView rest, RestTest* isNegligible) {
    if (isNegligible(run, rest))
        return Approved();

    const CImageView lowerLeft = run.CroppedTo(run.Frame().SubRect(0_fx, 512_fx, 512_fx, 1024_fx));
    if (const CImageStick serif = FindSerif(lowerLeft, lowerLeft.Frame().BottomLeft())) {
        // The lower serif stays removed for the last test below. If none was found, that test
        // takes away the upper serif alone.
        rest = rest.Without(InkOf(serif));
        if (isNegligible(run, rest))
            return Approved();
    }

    const CImageView upperLeft = run.CroppedTo(run.Frame().SubRect(0_fx, 0_fx, 512_fx, 512_fx));
    const CImageStick serif = FindSerif(upperLeft, upperLeft.Frame().TopLeft());
    if (serif && isNegligible(run, rest.Without(InkOf(serif))))
        return Approved();
    return DontKnow();
}

}  // namespace Draveth::Rules
