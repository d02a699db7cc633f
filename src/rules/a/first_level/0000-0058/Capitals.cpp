/*
 * Places a character against its base line and letter height, and finds its serifs and bowls from
 * the contour.
 */
#include "rules/a/first_level/0000-0058/Capitals.h"

namespace Draveth::Rules {

CFixedNumber Lift(const CImageView& character) {
    // Rows are counted downwards, so ink ending above the base line gives a positive lift and a
    // descender a negative one: base row 100, bottom 90 and height 40 give 256_fx, a quarter.
    return Pixels(character.BaseRow() - character.ImageRect().bottom) / character.Height();
}

bool ReachesCapitalHeight(const CImageView& character) {
    return character.Ascent() / character.LetterHeight() >= 665_fx;
}

bool IsStunted(const CImageView& character) {
    return character.RasterHeight() < 614_fx * character.LetterHeight();
}

CFixedNumber DropBelowTop(const CImageView& character, const CImageView& ink) {
    return Pixels(ink.Frame().top - character.Frame().top);
}

CImageStick FindSerif(const CImageView& image, CImagePoint corner) {
    const CImagePoint tip = image.OuterContours().NearestPixel(corner).Point();
    return FindStick(image, {.direction = 0, .startPoint = tip, .side = false, .end = true});
}

CImageArc FitBowl(const CImageView& image, const CSingleContourPart& stretch, int pixelsBefore, int pixelsAfter) {
    // The margins can bring both ends onto one pixel; the arc is then built from the stretch
    // without them.
    if (stretch.FirstPixel().Prev(pixelsBefore) == stretch.LastPixel().Next(pixelsAfter))
        return CImageArc::FromPart(image.Image(), stretch);
    return ArcBehind(image, stretch, pixelsBefore, pixelsAfter);
}

}  // namespace Draveth::Rules
