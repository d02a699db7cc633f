#pragma once

#include <string>

#include "shape/RecognizerImage.h"

namespace Draveth {

/// A band around a straight axis: where a stick lies.
struct CStickBand {
    double x = 0;  ///< of the middle of the axis
    double y = 0;
    int angle = 0;
    double bandWidth = -1;  ///< -1 marks no band at all
    double length = 0;

    bool IsUndefined() const { return bandWidth == -1; }
    bool operator==(const CStickBand&) const = default;
    /// Its place in the transposed image.
    CStickBand Transposed() const { return {y, x, 90 - angle, bandWidth, length}; }

    /// The pixels of a row that lie in the band; RowEnd when there are none.
    CRun RowSpan(int row) const;
};

/// How two sticks, a and b, meet.
enum class StickRelation {
    Apart = 0,
    Overlapping = 1,
    BothPresent = 2,  ///< they meet at an end of each, as in an L
    SecondOnly = 3,   ///< an end of b meets the middle of a
    FirstOnly = 4,    ///< an end of a meets the middle of b
    Neither = 5,      ///< they cross
};

/// A straight stroke of a character, with an image of its own ink. Copies share that image.
/// Reading a measure of the undefined stick fails an assertion, and so ends the rule.
class CImageStick {
public:
    CImageStick() = default;
    CImageStick(const CStickBand& band, double width, double maxWidth, Cvx::CPtr<CRecognizerImage> source)
        : band(band), width(width), maxWidth(maxWidth), source(std::move(source)) {}

    bool IsUndefined() const { return band.IsUndefined(); }
    explicit operator bool() const { return !IsUndefined(); }
    /// Only the bands are compared. Undefined sticks are equal.
    bool operator==(const CImageStick& other) const { return IsUndefined() ? other.IsUndefined() : band == other.band; }
    /// Makes the stick undefined; its image, if it has one, gives way to an empty one.
    void Reset();

    const CStickBand& Band() const { return Defined().band; }
    double X() const { return Band().x; }
    double Y() const { return Band().y; }
    int Angle() const { return Band().angle; }
    double BandWidth() const { return Band().bandWidth; }
    double Length() const { return Band().length; }
    /// Its ink divided by its length.
    double Width() const { return Defined().width; }
    double MaxWidth() const { return Defined().maxWidth; }
    /// The stick's own ink. A search that found no stick leaves an empty image; a default stick has none, and fails.
    const Cvx::CPtr<CRecognizerImage>& Source() const {
        CVX_ASSERT(source != nullptr);
        return source;
    }

    /// 1.0 when the other image reaches an end of this stick, falling to 0 when it keeps a fifth of the length away
    /// from both. It is 0.5 when either image is empty.
    CFixedNumber Presence(const CRecognizerImage& other) const;

    // This stick is a and the other b. Presence is taken against the ink that they have in common.

    CFixedNumber PairBoth(const CImageStick& b) const;
    CFixedNumber PairSecondOnly(const CImageStick& b) const;
    CFixedNumber PairNeither(const CImageStick& b) const;
    /// 1.0 when they share all of the smaller one's ink, falling to 0 at half of it.
    CFixedNumber PairOverlap(const CImageStick& b) const;
    /// 1.0 when they share no ink, else 0.
    CFixedNumber PairGapClear(const CImageStick& b) const;
    StickRelation PairRelation(const CImageStick& b) const;

    /// For rule traces.
    std::u16string ToText() const;

private:
    friend class CRecognizerImage;  // which slants sticks along with itself

    CStickBand band;
    double width = 0;
    double maxWidth = 0;
    Cvx::CPtr<CRecognizerImage> source;

    const CImageStick& Defined() const {
        CVX_ASSERT(!IsUndefined());
        return *this;
    }
};

}  // namespace Draveth
