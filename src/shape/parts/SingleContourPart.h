#pragma once

#include "shape/parts/ImageContourPart.h"

namespace Draveth {

class CConcavityProfile;

/// The way a contour turns, as seen on the screen. Ink lies to the right of a contour, so it bends left (side 0,
/// false) at the bottom of a white bay and right (side 1, true) round the tip of a stroke.
enum class Bend : bool { Left = false, Right = true };

/// For HullDeviation: only the deepest retreat counts.
inline constexpr CFixedNumber NoThreshold = -1024_fx;

/// A stretch of a contour, from one pixel forwards to another, round the end of the chain if need be.
class CSingleContourPart final : public COneContourPart {
public:
    CSingleContourPart() = default;
    CSingleContourPart(const CContour& contour, int start, int end);
    /// Both pixels must lie on one contour, or both be undefined. The same pixel twice gives a stretch of one pixel.
    CSingleContourPart(const CContourPixel& first, const CContourPixel& last);
    static CSingleContourPart WholeContour(const CContour& contour) { return {contour, 0, contour.PixelCount() - 1}; }
    /// Forgets the measures kept from earlier calls.
    void ResetCache();

    /// A stretch of one pixel claims every pixel of its contour, as does any other whose ends meet. An undefined
    /// stretch, on no contour, claims the undefined pixel.
    bool ContainsPixel(const CContourPixel& pixel) const override;
    CContourPixel ExtremePixel(int direction) const override;
    CContourPixel ExtremePixelInRect(int direction, CImageRect rect) const override;
    int Length() const override;
    /// The length of the stretch's projection on a direction.
    CFixedNumber ExtentAlong(int direction) const override;
    CImageRect BoundingRect() const override;
    CFixedNumber DistanceToPoint(CImagePoint point) const override;
    CContourPixel PixelInSector(CImagePoint point, int from, int to) const override;
    CContourPixel PixelTowards(CImagePoint point, int direction) const override;
    CContourPixel NearestPixel(CImagePoint point) const override;
    CContourPixel NearestPixelWithDirection(CImagePoint point, int direction) const override;

    // Its pixels

    int StartIndex() const { return start; }
    int EndIndex() const { return end; }
    int PixelCount() const { return end - start + 1 + (start > end ? Contour().PixelCount() : 0); }
    /// These two are undefined for an undefined stretch.
    CContourPixel FirstPixel() const;
    CContourPixel LastPixel() const;
    CImagePoint FirstPoint() const { return Contour().Pixels()[start]; }
    CImagePoint LastPoint() const { return Contour().Pixels()[end]; }
    /// Counted from the first pixel of the stretch.
    CContourPixel PixelAt(int position) const;
    CImagePoint PointAt(int position) const;
    /// Calls `visit(point, index in the contour)` for every pixel in order.
    template <class Visitor>
    void ForEachPoint(Visitor&& visit) const;

    // Against another part

    /// Two undefined stretches overlap; an undefined and a defined one do not.
    bool Overlaps(const CSingleContourPart& other) const;
    /// The shortest segment from a pixel of this stretch to one of the other.
    CImageSegment DistanceTo(const CSingleContourPart& other) const;
    /// Likewise to the whole contour on which the other part lies.
    CImageSegment DistanceToContourOf(const COneContourPart& other) const;
    /// The narrowest gap between the two stretches' boundaries, from a white pixel beside this to one beside the other.
    CImageSegment ArcsBetween(const CSingleContourPart& other) const;

    // Straightness

    /// The direction of the least-squares line, turned to run with the stretch. It fails when all points coincide.
    int Direction() const;
    CImageLine FittedLine() const;
    /// The column in which the stretch runs straight for at least `ratio` of its height; undefined when there is no
    /// single one. The line starts at the top of the image's ink.
    CImageLine VerticalTangent(CFixedNumber ratio) const;
    CImageLine HorizontalTangent(CFixedNumber ratio) const;
    /// The largest distance from the chord to its right (Pos) or left (Neg); half the length when the ends meet.
    CFixedNumber ChordDeviationPos() const;
    CFixedNumber ChordDeviationNeg() const;
    /// The area between the stretch and its chord. It fails when the stretch crosses the chord.
    CFixedNumber ChordArea() const;
    /// The deepest retreat from the hull that only bends the given way: Bend::Right measures the white bays. With a
    /// threshold, the sum of all retreats deeper than that.
    CFixedNumber HullDeviation(Bend hull, CFixedNumber threshold = NoThreshold) const;

    // Concavities. One's bottom points in the given direction: a U is a concavity of direction 90. Its depth is taken
    // from the lower of its two rims. Without one, the measures give 0 and the pixel is undefined.

    CConcavityProfile ConcavityProfile(int direction) const;
    /// Whichever way the contour bends at the bottom.
    CFixedNumber MaxConcavityDepth(int direction) const;
    CFixedNumber ConcavityDepth(int direction, Bend bottom) const;
    /// The middle of the deepest concavity's bottom.
    CContourPixel ConcavityPixel(int direction, Bend bottom) const;
    /// How many are strictly deeper than `minDepth`.
    int ConcavityCount(int direction, CFixedNumber minDepth, Bend bottom) const;
    /// The width of the deepest concavity between its rims. The direction must be a multiple of 90.
    int MaxConcavityOpening(int direction) const;
    int ConcavityOpening(int direction, Bend bottom) const;

private:
    static constexpr int NotMeasured = -1;

    // Indexes and length in full ints, not 16 bits: on a contour of 40000 points the whole stretch (0, 39999) would
    // end at -25537, so that its last point is read from before the points and it counts 14464 pixels, not 40000; and
    // a stretch longer than 32767 pixels would wrap its length.
    int start = 0;
    int end = 0;
    mutable CImageRect boundingRect;
    mutable int length = NotMeasured;
    mutable int fittedDirection = UndefinedDirection;
    mutable CImagePoint fittedOrigin;

    bool ContainsIndex(int index) const;
    int IndexAt(int position) const;
};

/// The stretch from one pixel to another; undefined unless they are different places on one contour.
CSingleContourPart MakeSingleContourPart(const CContourPixel& first, const CContourPixel& last);

template <class Visitor>
void CSingleContourPart::ForEachPoint(Visitor&& visit) const {
    const std::span<const CImagePoint> chain = Contour().Pixels();
    const int last = static_cast<int>(chain.size()) - 1;
    for (int index = start;; index = index == last ? 0 : index + 1) {
        visit(chain[index], index);
        if (index == end)
            return;
    }
}

}  // namespace Draveth
