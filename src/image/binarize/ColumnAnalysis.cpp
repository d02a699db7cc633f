#include "image/binarize/ColumnAnalysis.h"

#include "image/binarize/LevelCurves.h"

#include <algorithm>

namespace Draveth {

namespace {

constexpr uint8_t MarginBackground = UINT8_MAX;
/// Stands for the contrast of a column that has its ink below the text.
constexpr uint8_t InkBelowText = UINT8_MAX;
/// Rows above and below the small letters are mostly paper, and count for that much more.
constexpr int OuterRowWeight = 3;
constexpr int MarginBucket = LevelCount;

/// The darkest greys count as white, so that solid ink does not darken the estimate of the paper.
constexpr auto BucketOfGrey = [] {
    std::array<uint8_t, 256> buckets{};
    for (int grey = 0; grey < 240; ++grey)
        buckets[grey] = static_cast<uint8_t>(grey / GreysPerLevel + (grey >= 176 ? 4 : 0));
    buckets[CGrayImage::MarginValue] = MarginBucket;
    return buckets;
}();

constexpr int GreyOfBucket(int bucket) {
    return bucket == 0 ? 0 : bucket == DarkestLevel ? UINT8_MAX : GreysPerLevel * bucket + 2;
}

struct CRows {
    int top;
    int bottom;

    int Count() const { return std::max(bottom - top, 0); }
};

/// Where the text lies in the band, and how far the rows around it are free of other objects.
struct CRowZones {
    CRows middle;    ///< the small letters
    CRows contrast;  ///< those and half the free rows on either side
    CRows lower;     ///< their lowest third and half the free rows below
    CRows bottom;    ///< what lies under that

    CRowZones(const CBinarizerParams& line, int height) {
        // A record that does not fit the band would have the zones read rows outside it, so they are kept inside.
        const int top = std::clamp(height + line.upperLine - line.lowerBound, 0, height);
        const int base = std::clamp(height + line.baseLine - line.lowerBound, top, height);
        const int freeTop = line.upperIntrusion.IsEmpty() ? 0 : std::clamp(line.upperIntrusion.bottom, 0, top);
        const int freeBottom =
            line.lowerIntrusion.IsEmpty() ? height : std::clamp(line.lowerIntrusion.top, base, height);
        middle = {top, base};
        contrast = {(top + freeTop) / 2, (base + freeBottom) / 2};
        lower = {(2 * base + top) / 3, contrast.bottom};
        bottom = {contrast.bottom, std::min(2 * base - top, freeBottom)};
    }
};

/// Divides by a 15-bit reciprocal, which comes out a little low; 0 for a count of 0.
class CAverager {
public:
    explicit CAverager(int count) : reciprocal(count > 0 ? (1 << Bits) / count : 0) {}
    int operator()(int64_t sum) const { return static_cast<int>(reciprocal * sum >> Bits); }

private:
    static constexpr int Bits = 15;
    int reciprocal;
};

/// Up to 2 below the true root.
uint8_t RoughSquareRoot(int value) {
    int low = 0;
    for (int high = 256; high - low > 1;) {
        const int middle = (low + high + 1) / 2;
        const bool isBelow = middle * middle < value;
        low = isBelow ? middle : low;
        high = isBelow ? high : middle - 1;
    }
    return static_cast<uint8_t>(low);
}

/// The weighted greys of one column.
class CColumnGreys {
public:
    void Add(uint8_t grey, int weight) {
        buckets[BucketOfGrey[grey]] += weight;
        sum += grey * weight;
    }

    int MarginWeight() const { return buckets[MarginBucket]; }

    /// The mean grey, or the middle between two percentiles where that is darker.
    uint8_t Background(int height, int middleRows) const {
        const int fullWeight = OuterRowWeight * (height - middleRows) + middleRows;
        const int weight = fullWeight - MarginWeight();
        // Every sample counted is margin, as in a column beside the block of a line with no middle rows: there is no
        // mean to take (it would divide by 0), and the column is margin as much as one whose middle is mostly margin.
        if (weight == 0)
            return MarginBackground;
        int mean = CAverager(weight)(sum);
        if (mean == CGrayImage::MarginValue)
            ++mean;

        int bucket = 0;
        int reached = buckets[0];
        const auto greyAtRank = [&](int rank) {
            while (reached < std::min(rank, weight))
                reached += buckets[++bucket];
            return GreyOfBucket(bucket);
        };
        const int light = greyAtRank((fullWeight - middleRows) / 2);
        const int dark = greyAtRank(fullWeight - middleRows / 2);
        return static_cast<uint8_t>(std::max(mean, (light + dark) / 2));
    }

private:
    std::array<int, LevelCount + 1> buckets{};
    int sum = 0;
};

/// Takes the columns in groups and those row by row, which keeps both pixels and histograms in the cache.
void EstimateBackground(const CGrayImage& band, CRows middle, std::span<uint8_t> background) {
    constexpr int GroupWidth = 16;
    for (int left = 0; left < band.Width(); left += GroupWidth) {
        const int width = std::min(GroupWidth, band.Width() - left);
        std::array<CColumnGreys, GroupWidth> columns;
        const auto addRows = [&](CRows rows, int weight) {
            for (int y = rows.top; y < rows.bottom; ++y) {
                const uint8_t* const row = band.Row(y) + left;
                for (int x = 0; x < width; ++x)
                    columns[x].Add(row[x], weight);
            }
        };
        addRows(middle, 1);
        std::array<bool, GroupWidth> isMargin{};
        for (int x = 0; x < width; ++x)
            isMargin[x] = columns[x].MarginWeight() > middle.Count() / 2;
        addRows({0, middle.top}, OuterRowWeight);
        addRows({middle.bottom, band.Height()}, OuterRowWeight);
        for (int x = 0; x < width; ++x)
            background[left + x] =
                isMargin[x] ? MarginBackground : columns[x].Background(band.Height(), middle.Count());
    }
}

/// For each column, the root mean square of how much darker than its background the rows of the zones are.
std::vector<uint8_t> MeasureDeviations(const CGrayImage& band, std::span<const uint8_t> background,
                                       std::initializer_list<CRows> zones) {
    std::vector<uint32_t> squares(background.size());
    int rowCount = 0;
    for (const CRows zone : zones) {
        rowCount += zone.Count();
        for (int y = zone.top; y < zone.bottom; ++y) {
            const uint8_t* const row = band.Row(y);
            for (size_t x = 0; x < background.size(); ++x) {
                const uint8_t excess = std::max(row[x], background[x]) - background[x];
                squares[x] += static_cast<uint16_t>(excess * excess);
            }
        }
    }
    const CAverager average(rowCount);
    std::vector<uint8_t> deviations(squares.size());
    std::ranges::transform(squares, deviations.begin(), [&](uint32_t sum) { return RoughSquareRoot(average(sum)); });
    return deviations;
}

/// The greatest contrast, drawn a quarter of the way towards the least that was once the greatest of a window.
int FindTextLevel(std::span<const uint8_t> contrast, int window) {
    std::array<int, 256> lastSeen{};
    int maxContrast = 1;
    int windowMax = 1;
    int minWindowMax = UINT8_MAX;
    for (int x = 0; x < std::ssize(contrast); ++x) {
        lastSeen[contrast[x]] = x;
        maxContrast = std::max<int>(maxContrast, contrast[x]);
        windowMax = std::max<int>(windowMax, contrast[x]);
        const auto isBehind = [&](int value) { return value >= 2 && x - lastSeen[value] > window; };
        if (isBehind(windowMax)) {
            minWindowMax = std::min(minWindowMax, windowMax);
            while (isBehind(windowMax))
                --windowMax;
        }
    }
    return (3 * maxContrast + std::min(maxContrast, minWindowMax)) / 4;
}

void WeighLowInk(const CGrayImage& band, const CRowZones& zones, CColumnAnalysis& columns) {
    const std::vector<uint8_t> lower = MeasureDeviations(band, columns.background, {zones.lower});
    const std::vector<uint8_t> bottom = MeasureDeviations(band, columns.background, {zones.bottom});
    for (size_t x = 0; x < lower.size(); ++x) {
        uint8_t& contrast = columns.contrast[x];
        if (lower[x] < bottom[x] && 2 * contrast < bottom[x] && 5 * bottom[x] > columns.level)
            contrast = InkBelowText;
        else
            contrast = std::max(contrast, std::min(lower[x], static_cast<uint8_t>(columns.level)));
    }
}

/// A long stretch of ink below the text is an underline and counts as text; a short one belongs to the next line.
void ResolveInkBelowText(CColumnAnalysis& columns, int cellWidth) {
    const auto last = columns.contrast.end();
    for (auto start = columns.contrast.begin(); (start = std::find(start, last, InkBelowText)) != last;) {
        const auto end = std::find_if(start, last, [](uint8_t contrast) { return contrast != InkBelowText; });
        const bool isLong = (end == last ? 2 : 1) * (end - start) >= cellWidth;
        std::fill(start, end, isLong ? columns.level : 0);
        start = end;
    }
}

}  // namespace

CColumnAnalysis AnalyseColumns(const CGrayImage& band, const CBinarizerParams& line) {
    const CRowZones zones(line, band.Height());
    const int cellWidth = GetCellWidth(band.Resolution());
    CColumnAnalysis columns;
    columns.background.resize(band.Width());
    EstimateBackground(band, zones.middle, columns.background);
    columns.contrast = MeasureDeviations(band, columns.background, {zones.contrast, zones.middle});
    columns.level = FindTextLevel(columns.contrast, 5 * cellWidth);
    WeighLowInk(band, zones, columns);
    ResolveInkBelowText(columns, cellWidth);
    return columns;
}

}  // namespace Draveth
