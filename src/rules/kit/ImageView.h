#pragma once

#include "rules/kit/Measures.h"
#include "shape/tools/RasterAndContourTools.h"

namespace Draveth::Rules {

/// An image as rules look at it: the character itself, a working copy, or the ink of one stroke.
///
/// Sizes, halves, fractions and rays all refer to ImageRect(), which keeps a white pixel round the ink. A view keeps
/// no measure, so it follows the edits made through Image(). Copies of a view show the same image.
///
/// An image without ink is measured like any other, with no guard of its own: ImageRect() is the empty rectangle, so
/// Width() and Height() are -65535 pixels and halves, fractions and the centre follow from those corners; extremes and
/// rays find nothing, the pen width is 0, and the raster's size fails the check, there being no raster. A rule that
/// measures only sizes and the pen pushes its features for such an image.
class CImageView : public CRasterAndContourTools {
public:
    using CRasterAndContourTools::CRasterAndContourTools;

    // Sizes

    bool IsEmpty() const;
    CFixedNumber Width() const;
    CFixedNumber Height() const;
    /// The mean stroke width. An empty image has none: asking fails.
    CFixedNumber PenWidth() const;
    /// The pixels that the image holds, which edits may leave wider than the ink.
    CImageRect Frame() const;
    /// The number of columns and rows in the frame. An empty image has none: asking fails.
    CFixedNumber RasterWidth() const;
    CFixedNumber RasterHeight() const;

    /// The height of the part's whole contour against a share of Height(). Both are strict.
    bool IsTaller(const COneContourPart& part, CFixedNumber share) const;
    bool IsLower(const COneContourPart& part, CFixedNumber share) const;
    /// Whether one contour takes more than three fifths of the height and the other less than three tenths.
    bool AreBodyAndDot(const COneContourPart& body, const COneContourPart& dot) const;
    /// Whether the piece is the only one longer than 3 pixels, has no such hole, is taller than half the height and
    /// more than twice as tall as wide, and whether rays from the left at a fifth and four fifths of the height each
    /// cross one stroke.
    bool IsPlainStem(const COneContourPart& piece) const;

    // The text line

    int BaseRow() const;
    CFixedNumber LetterHeight() const;
    /// How many times the line's image was enlarged, a whole number and at least 1.
    CFixedNumber LineScale() const;
    /// How far the last row of ink lies below the base line.
    CFixedNumber Descent() const;
    /// How far the top of ImageRect() lies above the base line.
    CFixedNumber Ascent() const;
    CFixedNumber AboveBase(CPlace place) const;
    /// How far the middle of ImageRect() lies above the base line, in letter heights.
    CFixedNumber MiddleAboveBase() const;

    // Regions and points

    CImageRect LeftHalf() const;
    CImageRect RightHalf() const;
    CImageRect TopHalf() const;
    CImageRect BottomHalf() const;
    /// From the fractions (left, top) to the fractions (right, bottom).
    CImageRect Region(CFixedNumber left, CFixedNumber top, CFixedNumber right, CFixedNumber bottom) const;
    /// The whole width between two fractions of the height, and the other way round.
    CImageRect Rows(CFixedNumber top, CFixedNumber bottom) const { return Region(0_fx, top, 1024_fx, bottom); }
    CImageRect Columns(CFixedNumber left, CFixedNumber right) const { return Region(left, 0_fx, right, 1024_fx); }
    CImagePoint PointAt(CFixedNumber x, CFixedNumber y) const;
    CImagePoint Center() const;
    /// How far a place lies above or below the middle row.
    CFixedNumber FromMiddleRow(CPlace place) const;

    // How far a place lies inside the ink's outermost column or row: one less than inside ImageRect().

    CFixedNumber FromInkLeft(CPlace place) const;
    CFixedNumber FromInkRight(CPlace place) const;
    CFixedNumber FromInkTop(CPlace place) const;
    CFixedNumber FromInkBottom(CPlace place) const;

    // Extreme pixels

    CContourPixel Extreme(int direction) const { return ExtremePixelInImage(direction); }
    CContourPixel Extreme(CImageRect region, int direction) const { return ExtremePixel(region, direction); }
    /// The whole contour through the extreme pixel.
    CConnectedContour ContourAt(int direction) const;
    /// The stretch between the extreme pixels in two directions.
    CSingleContourPart Outline(int firstDirection, int lastDirection) const;

    // Rays. A hit is where one enters ink and an exit where it leaves it; either may be undefined.

    CContourPixel Hit(CImageLine ray) const { return CastRayToInk(ray); }
    CContourPixel Exit(CImageLine ray) const { return CastRayOutOfInk(ray); }
    CContourPixel Hit(CPlace origin, int direction) const { return Hit({origin, direction}); }
    CContourPixel Exit(CPlace origin, int direction) const { return Exit({origin, direction}); }

    /// Straight across from a side, at a fraction of the way down it or along it to the right.
    CImageLine RayFromLeft(CFixedNumber fraction) const;
    CImageLine RayFromRight(CFixedNumber fraction) const;
    CImageLine RayFromTop(CFixedNumber fraction) const;
    CImageLine RayFromBottom(CFixedNumber fraction) const;

    CContourPixel HitFromLeft(CFixedNumber fraction) const { return Hit(RayFromLeft(fraction)); }
    CContourPixel HitFromRight(CFixedNumber fraction) const { return Hit(RayFromRight(fraction)); }
    CContourPixel HitFromTop(CFixedNumber fraction) const { return Hit(RayFromTop(fraction)); }
    CContourPixel HitFromBottom(CFixedNumber fraction) const { return Hit(RayFromBottom(fraction)); }
    CContourPixel ExitFromLeft(CFixedNumber fraction) const { return Exit(RayFromLeft(fraction)); }
    CContourPixel ExitFromRight(CFixedNumber fraction) const { return Exit(RayFromRight(fraction)); }
    CContourPixel ExitFromTop(CFixedNumber fraction) const { return Exit(RayFromTop(fraction)); }
    CContourPixel ExitFromBottom(CFixedNumber fraction) const { return Exit(RayFromBottom(fraction)); }

    /// The hole into which a ray comes out of its first stroke; undefined when it comes out into the open.
    CConnectedContour HoleBehind(CImageLine ray) const;

    // Ink and contours

    /// The black pixels of one region for each of the other's. It is right for any number of them, as `/` is not.
    CFixedNumber InkRatio(CImageRect region, CImageRect other) const;
    CMultipleContourParts OuterContours() const;
    CMultipleContourParts AllContours() const;

    // New images. Each has contours of its own: no stretch joins pixels of two images.

    CImageView Copy() const;
    /// The ink that the other image does not have.
    CImageView Without(const CImageView& other) const;
    CImageView SharedWith(const CImageView& other) const;
    CImageView CroppedTo(CImageRect rect) const;
};

}  // namespace Draveth::Rules
