/*
 * Works out which pixels of a row a tilted band covers, and grades how two sticks meet from the
 * ink they share. A CBandRows is prepared from a band once and then asked for row after row. The
 * pair measures build a CStickPair, which intersects the two images, and pass the common ink to
 * Presence. Presence compares the reach of that ink along the stick's axis with the reach of the
 * stick's own ink. PairRelation weighs these grades against each other to name one relation.
 */
#include "shape/sticks/ImageStick.h"

#include <cmath>

#include "platform/corvix/Text.h"
#include "shape/parts/ExtremePixelSearch.h"
#include "shape/sticks/BandRows.h"

namespace Draveth {

namespace {

// In raw units, where 1024 stands for 1.0.
constexpr CFixedNumber One = 1024_fx;
constexpr CFixedNumber Half = 512_fx;

/// The reach of an image's runs along a direction, from the top-left corner of its frame.
struct CProjectionRange {
    int least;
    int most = 0;

    CProjectionRange(const CRLEImage& image, const CProjection& axis)
        : least(axis.Along(CImageVector{image.Width(), image.Height()})) {
        image.ForEachRun([&](int y, CRun run) {
            const int start = axis.Along(CImageVector{run.start, y});
            const int end = axis.Along(CImageVector{run.end, y});
            // Either end of a run may project lower, depending on which way the axis points.
            least = Min(least, Min(start, end));
            most = Max(most, Max(start, end));
        });
    }
};

/// Two sticks and the ink that they share.
struct CStickPair {
    const CImageStick& a;
    const CImageStick& b;
    // Made from the two sticks above, so it must stay declared after them. Both need an image,
    // even an empty one.
    Cvx::CPtr<CRecognizerImage> common = CRecognizerImage::Intersection(a.Source(), b.Source());

    CFixedNumber First() const { return a.Presence(*common); }
    CFixedNumber Second() const { return b.Presence(*common); }
    CFixedNumber GapClear() const { return common->IsEmpty() ? One : 0_fx; }

    CFixedNumber Overlap() const {
        const int smaller = Min(a.Source()->Descriptor().InkTotal(), b.Source()->Descriptor().InkTotal());
        // The added ones keep the divisor from being zero. With 74 common pixels and 99 in the
        // smaller stick, the share is 75/100 and the overlap 2 * 0.75 - 1 = 0.5.
        const CFixedNumber share = FixedDivideWide(CFixedNumber::FromRaw(common->Descriptor().InkTotal() + 1),
                                                   CFixedNumber::FromRaw(smaller + 1));
        return Max(0_fx, Min(2 * share - One, One));
    }
};

}  // namespace

CRun CStickBand::RowSpan(int row) const {
    // Prepares the whole band for a single row; a loop over many rows does better to keep one
    // CBandRows.
    return CBandRows(*this).Span(row);
}

// The initializers read sine and cosine, so the members must stay declared in this order. A sine
// of 0 leaves the cosecant at 0, which Span then does not use.
CBandRows::CBandRows(const CStickBand& band)
    : y(band.y),
      halfBandWidth(band.bandWidth * 0.5),
      sine(SineByDegree(band.angle)),
      cosine(CosineByDegree(band.angle)),
      wholeY(TruncateDouble(band.y)),
      columnTerm(WrapMul(TruncateDouble(band.x), sine)),
      cosecant(sine != 0 ? IntDivideToFixed(CFixedNumber::RawOne, sine) : CFixedNumber{}),
      halfWidth(FixedFromInt(TruncateDouble(band.bandWidth * 0.5))),
      isSteep(Abs(cosine) <= Abs(sine)) {
    CVX_ASSERT(!band.IsUndefined());
    const int wholeX = TruncateDouble(band.x);
    const int wholeLength = TruncateDouble(band.length);
    // The factor is in 1/1024, so the product is already a raw fixed-point number: a length of 40
    // at 90 degrees gives 40960 / 2, or 20.0.
    const auto halfLengthBy = [&](int factor) { return CFixedNumber::FromRaw(WrapMul(wholeLength, Abs(factor)) / 2); };
    if (isSteep) {
        halfLength = halfLengthBy(sine);
    } else {
        const CFixedNumber reach = Abs(halfLengthBy(cosine));
        // Both end columns belong to the band: 30 to 70 for a level band of length 40 about column
        // 50.
        leftEnd = FixedRound(FixedFromInt(wholeX) - reach);
        rightEnd = FixedRound(FixedFromInt(wholeX) + reach);
    }
}

CRun CBandRows::Span(int row) const {
    // Beyond the ends of a steep band, which are cut along the rows. Asked first, as it is the cheapest.
    if (isSteep && FixedFromInt(TruncateDouble(std::abs(row - y))) - halfLength >= Half)
        return RowEnd;

    // Between the band's two long sides
    int left = INT32_MIN;
    // These stay open only for a level band, which is flat, so its ends narrow them before 1 is
    // added to the right one.
    int right = INT32_MAX;
    if (sine != 0) {
        // The axis column in this row times the sine, which the cosecant divides out again. At 30
        // degrees the cosecant is 2.0, so a half width of 3 reaches 6 columns to each side.
        const CFixedNumber axis = CFixedNumber::FromRaw(WrapSub(columnTerm, WrapMul(WrapSub(wholeY, row), cosine)));
        const int oneSide = FixedRound(cosecant * (axis - halfWidth));
        const int otherSide = FixedRound(cosecant * (axis + halfWidth));
        // A negative sine swaps the two sides.
        left = Min(oneSide, otherSide);
        right = Max(oneSide, otherSide);
    } else if (std::abs(y - row) > halfBandWidth) {
        return RowEnd;
    }

    // Between the ends of a flat band, which are cut along the columns
    if (!isSteep) {
        left = Max(left, leftEnd);
        right = Min(right, rightEnd);
    }
    return left <= right ? CRun(left, right + 1) : RowEnd;
}

void CImageStick::Reset() {
    // Copies share the image, so it is replaced and not cleared. One that is already empty, or a
    // null pointer, is kept.
    const bool hasPicture = source && !source->IsEmpty();
    *this = {{}, 0, 0, hasPicture ? source->CreateEmptyLike() : source};
}

CFixedNumber CImageStick::Presence(const CRecognizerImage& other) const {
    if (Source()->IsEmpty() || other.IsEmpty())
        return Half;
    const CProjection axis(band.angle);
    // Each range is measured from the corner of its own frame; this shifts the other's into this
    // stick's.
    const int offset = axis.Along(other.Rect().TopLeft() - source->Rect().TopLeft());
    const CProjectionRange own(source->Descriptor().image, axis);
    const CProjectionRange theirs(other.Descriptor().image, axis);
    // The distance from the other ink to the nearer end of this stick.
    const int overhang = Min(own.most - offset - theirs.most, theirs.least - own.least + offset);
    // Projections are in 1/1024 pixel, so One.Raw() adds a pixel and keeps the divisor above zero.
    // Ink 10 pixels short of the end of a 100-pixel stick gives 1 - 5 * 0.1 = 0.5.
    return Max(One - 5 * IntDivideToFixed(overhang, own.most - own.least + One.Raw()), 0_fx);
}

// With no common ink both presences are 0.5, so this product and the two below come to 0.25.
CFixedNumber CImageStick::PairBoth(const CImageStick& b) const {
    const CStickPair pair{*this, b};
    return pair.First() * pair.Second();
}

CFixedNumber CImageStick::PairSecondOnly(const CImageStick& b) const {
    const CStickPair pair{*this, b};
    return (One - pair.First()) * pair.Second();
}

CFixedNumber CImageStick::PairNeither(const CImageStick& b) const {
    const CStickPair pair{*this, b};
    return (One - pair.First()) * (One - pair.Second());
}

CFixedNumber CImageStick::PairOverlap(const CImageStick& b) const {
    return CStickPair{*this, b}.Overlap();
}

CFixedNumber CImageStick::PairGapClear(const CImageStick& b) const {
    return CStickPair{*this, b}.GapClear();
}

StickRelation CImageStick::PairRelation(const CImageStick& b) const {
    const CStickPair pair{*this, b};
    const CFixedNumber apart = pair.GapClear();
    const CFixedNumber overlap = pair.Overlap();
    const CFixedNumber first = pair.First();
    const CFixedNumber second = pair.Second();
    // The greatest of the four products of presence and absence: 0.9 and 0.2 give 0.9 * 0.8 =
    // 0.72, for FirstOnly.
    const CFixedNumber meeting = Max(first, One - first) * Max(second, One - second);
    // Ties go against a meeting, and between these two to Apart, as for two empty images, where
    // both grades are 1.0.
    if (meeting <= Max(apart, overlap))
        return overlap > apart ? StickRelation::Overlapping : StickRelation::Apart;
    if (first > Half)
        return second > Half ? StickRelation::BothPresent : StickRelation::FirstOnly;
    return second > Half ? StickRelation::SecondOnly : StickRelation::Neither;
}

std::u16string CImageStick::ToText() const {
    if (IsUndefined())
        return u"Undefined";
    // The text of the rule variables, which owns this form, closes the braces it opens.
    return Cvx::ToUtf16(Cvx::Format("{ A:%d, L:%g, W:%g, MW:%g, X:%g, Y:%g }", band.angle, band.length, width, maxWidth,
                                    band.x, band.y));
}

}  // namespace Draveth
