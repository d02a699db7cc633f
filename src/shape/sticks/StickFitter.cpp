#include "shape/sticks/StickFitter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometry/Angle.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rounding.h"
#include "shape/edits/PlacedImage.h"
#include "shape/sticks/BandRows.h"

namespace Draveth {

namespace {

constexpr int MaxRounds = 5;
constexpr double FirstBandWidth = 2.0;

CFixedNumber Halved(CFixedNumber value) {
    return CFixedNumber::FromRaw(value.Raw() / 2);
}

int Floor(CFixedNumber value) {
    return Cvx::FloorDiv(value.Raw(), CFixedNumber::RawOne);
}

int Ceil(CFixedNumber value) {
    return Cvx::CeilDiv(value.Raw(), CFixedNumber::RawOne);
}

/// Rows or columns, both ends included.
struct CRange {
    CFixedNumber from;
    CFixedNumber to;

    CFixedNumber Size() const { return to - from; }
    double Middle() const { return FixedToDouble(Halved(from + to)); }
};

/// The black pixels that each row of an image has in some columns.
class CInkProfile {
public:
    CInkProfile(const CPlacedImage& ink, int firstColumn, int lastColumn) : firstRow(ink.frame.top) {
        const int left = Max(firstColumn - ink.frame.left, 0);
        const int right = Min(lastColumn + 1 - ink.frame.left, ink.frame.Width());
        counts.resize(ink.frame.Height());
        ink.image.ForEachRun([&](int y, CRun run) { counts[y] += Max(Min(run.end, right) - Max(run.start, left), 0); });
    }

    /// Measures the rows against their mean, counting one white row below the image.
    void SubtractMean() {
        counts.push_back(0);
        const int mean = std::accumulate(counts.begin(), counts.end(), 0) / counts.size();
        for (int& count : counts)
            count -= mean;
    }

    /// Climbs from a row to a peak, and gives the rows around it that reach a share of its height.
    CRange PeakRange(int startRow, double share) const {
        const int start = std::clamp(startRow - firstRow, 0, counts.size() - 1);
        int peak = start;
        while (peak + 1 < counts.size() && counts[peak] <= counts[peak + 1])
            ++peak;
        for (int row = start - 1; row >= 0 && counts[peak] <= counts[row]; --row)
            peak = row;

        const CFixedNumber least = counts[peak] * FixedFromDouble(share);
        int last = peak;
        while (last + 1 < counts.size() && FixedFromInt(counts[last + 1]) >= least)
            ++last;
        int first = peak;
        while (first > 0 && FixedFromInt(counts[first - 1]) >= least)
            --first;
        return {FixedFromInt(firstRow + first), FixedFromInt(firstRow + last)};
    }

    /// The ink for each row of a range of several. Its first row only counts when it is the image's first.
    CFixedNumber Mean(CRange rows) const {
        const int first = FixedRound(rows.from) - firstRow;
        const int last = FixedRound(rows.to) - firstRow;
        const int sum = std::accumulate(counts.begin() + (first == 0 ? 0 : first + 1), counts.begin() + last + 1, 0);
        return IntDivideToFixed(sum, last - first);
    }

private:
    int firstRow;
    Cvx::CFastArray<int, 128> counts;
};

/// Measures a band anew. It takes the band for upright: a level one is measured on the transposed image.
class CBandMeasurer {
public:
    CBandMeasurer(const CRecognizerImage& image, const CStickExtractionParams& params)
        : params(params),
          isLevel(params.direction % 180 == 0),
          start(isLevel ? params.startPoint.Transposed() : params.startPoint),
          rows(isLevel ? image.TransposedPixels() : image.Pixels()),
          columns(isLevel ? image.Pixels() : image.TransposedPixels()) {}

    CStickBand Measure(const CStickBand& band) const {
        return isLevel ? MeasureAcross(MeasureAlong(band.Transposed())).Transposed()
                       : MeasureAcross(MeasureAlong(band));
    }

private:
    const CStickExtractionParams& params;
    bool isLevel;
    CImagePoint start;
    CPlacedImage rows;
    CPlacedImage columns;

    CInkProfile ProfileAlong(CRange window) const { return {rows, Floor(window.from), Ceil(window.to)}; }

    /// The window stretched about the start point to a new size.
    CRange Resized(CRange window, CFixedNumber size) const {
        const CFixedNumber centre = FixedFromInt(start.x);
        if (window.Size() == 0_fx)
            return {centre - Halved(size), centre + Halved(size)};
        const CFixedNumber ratio = size / window.Size();
        return {centre - (centre - window.from) * ratio, centre + (window.to - centre) * ratio};
    }

    CStickBand MeasureAlong(CStickBand band) const {
        CRange window{FixedFromDouble(band.x - band.bandWidth * 0.5), FixedFromDouble(band.x + band.bandWidth * 0.5)};
        const CInkProfile profile = ProfileAlong(window);
        CRange reach = profile.PeakRange(start.y, params.alongThreshold);
        if (reach.Size() != 0_fx) {
            window = Resized(window, Min(reach.Size(), profile.Mean(reach)));
            reach = ProfileAlong(window).PeakRange(start.y, params.alongThreshold);
        }
        band.y = reach.Middle();
        band.length = params.height.value_or(FixedToDouble(reach.Size()));
        return band;
    }

    CStickBand MeasureAcross(CStickBand band) const {
        const CFixedNumber middle = FixedFromInt(TruncateDouble(band.y));
        const CFixedNumber halfLength = Halved(FixedFromInt(TruncateDouble(band.length)));
        CInkProfile profile(columns, Ceil(middle - halfLength), Floor(middle + halfLength));
        profile.SubtractMean();
        const CRange stroke = profile.PeakRange(start.x, params.acrossThreshold);
        band.x = stroke.Middle();
        band.bandWidth = params.width.value_or(FixedToDouble(stroke.Size()));
        return band;
    }
};

/// How much of a band is black.
struct CBandFill {
    int area = 0;
    int ink = 0;
    int width;

    CBandFill(const CRecognizerImage& image, const CStickBand& band) : width(RoundDouble(band.bandWidth)) {
        const CMetricImage& picture = image.Descriptor();
        const double reach = band.length + band.bandWidth;
        // The area takes the rows that the band reaches, and the ink every row of the picture.
        const int first = TruncateDouble(std::floor(band.y - reach));
        const int last = TruncateDouble(std::ceil(band.y + reach));
        // A rule's height of 1e10 puts the last row at 2147483647, which the row count can never pass.
        Check(last < INT32_MAX);
        const CRun* row = picture.image.Rows();
        const CBandRows spans(band);
        for (int y = Min(first, picture.rect.top); y <= Max(last, picture.rect.bottom - 1); ++y) {
            const bool isInFrame = y >= picture.rect.top && y < picture.rect.bottom;
            const CRun* const runs = isInFrame ? std::exchange(row, NextRow(row)) : EmptyRow;
            const CRun span = spans.Span(y);
            if (span.IsRowEnd())
                continue;
            // Sums of 32 bits, as the rules have them: a rule's height of 1e9 takes the area past 2^31.
            if (y >= first && y <= last)
                area = WrapAdd(area, span.Length());
            for (const CRun run : RowRuns(runs))
                ink = WrapAdd(ink, Max(Min(run.end, span.end - picture.rect.left) -
                                           Max(run.start, span.start - picture.rect.left),
                                       0));
        }
    }

    /// The ink beyond two thirds of the area, three times over, with an allowance for the ragged edge of a thin band.
    /// A rule's width that rounds to -1 would divide by zero, and ends the rule; so does -2 in a comparison, whose
    /// core, halved, rounds to -1. The products are taken in 64 bits: a rule's band a million rows long and a thousand
    /// wide holds some 10^9 pixels, three times which wraps in 32 bits and would turn a thin band into a full one.
    int Surplus() const {
        Check(width != -1);
        return static_cast<int>(3 * int64_t{ink} * (width + 2) / (width + 1) - 2 * int64_t{area});
    }
};

bool IsLongerThanWide(const CStickBand& band) {
    return band.length > band.bandWidth;
}

/// Rates the core of a band: half its width and three quarters of its length.
int Score(const CRecognizerImage& image, CStickBand band) {
    band.bandWidth *= 0.5;
    band.length = band.length * 3 * 0.25;
    const int surplus = CBandFill(image, band).Surplus();
    return RoundDouble(band.length * WrapMul(surplus, surplus));
}

/// Positive when the first is the better stick.
int CompareSticks(const CRecognizerImage& image, const CStickBand& a, const CStickBand& b) {
    if (a.IsUndefined() || b.IsUndefined())
        return b.IsUndefined() - a.IsUndefined();
    if (IsLongerThanWide(a) != IsLongerThanWide(b))
        return IsLongerThanWide(a) ? 1 : -1;
    return WrapSub(Score(image, a), Score(image, b));
}

bool IsWithinReach(const CStickBand& band, CImagePoint point) {
    const double dx = point.x - band.x;
    const double dy = point.y - band.y;
    return band.length * band.length + band.bandWidth * band.bandWidth >= 4 * (dx * dx + dy * dy);
}

bool IsAtAnEnd(const CStickBand& band, CImagePoint point) {
    const auto halfLengthBy = [&](int factor) {
        return FixedRound(Halved(CFixedNumber::FromRaw(WrapMul(TruncateDouble(band.length), factor))));
    };
    const int dx = halfLengthBy(CosineByDegree(band.angle));
    const int dy = halfLengthBy(SineByDegree(band.angle));
    const auto isNear = [&](int sign) {
        const auto end = CImagePoint::Make(RoundDouble(band.x) + sign * dx, RoundDouble(band.y) + sign * dy);
        return SquaredDistance(end, point) <= (band.bandWidth + 2) * (band.bandWidth + 2);
    };
    return isNear(1) || isNear(-1);
}

bool IsAcceptable(const CRecognizerImage& image, const CStickBand& band, const CStickExtractionParams& params) {
    if (!IsLongerThanWide(band))
        return false;
    const CBandFill fill(image, band);
    // In 64 bits, as in the surplus: three times a band area of 10^9 wraps in 32.
    return (params.hf ? 3 * int64_t{fill.area} <= 4 * int64_t{fill.ink} : fill.Surplus() >= 0) &&
           (!params.side || IsWithinReach(band, params.startPoint)) &&
           (!params.end || IsAtAnEnd(band, params.startPoint));
}

CStickBand FirstGuess(const CRecognizerImage& image, const CStickExtractionParams& params) {
    const auto shifted = [&](int offset) {
        const bool isLevel = params.direction % 180 == 0;
        return CStickBand{.x = static_cast<double>(params.startPoint.x + (isLevel ? 0 : offset)),
                          .y = static_cast<double>(params.startPoint.y + (isLevel ? offset : 0)),
                          .angle = params.direction,
                          .bandWidth = params.width.value_or(FirstBandWidth),
                          .length = static_cast<double>(Cvx::FloorDiv(image.Rect().Diagonal().Length(), 3))};
    };
    if (!params.side)
        return shifted(0);
    // Any difference between the two picks the first, also one against it. The rules are tuned to that.
    return shifted(CompareSticks(image, shifted(1), shifted(-1)) != 0 ? 1 : -1);
}

}  // namespace

CStickBand FitStickBand(const CRecognizerImage& image, const CStickExtractionParams& params) {
    const CBandMeasurer measurer(image, params);
    CStickBand band = FirstGuess(image, params);
    CStickBand best;
    for (int round = 0; round < MaxRounds; ++round) {
        const CStickBand previous = std::exchange(band, measurer.Measure(band));
        if (band == previous && round > 0)
            break;  // judged in the last round
        if (IsAcceptable(image, band, params) && CompareSticks(image, band, best) >= 0)
            best = band;
    }
    return best;
}

}  // namespace Draveth
