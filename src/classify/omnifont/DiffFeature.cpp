#include "classify/omnifont/DiffFeature.h"

#include <algorithm>
#include <cstdlib>

#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rounding.h"
#include "shape/MetricImage.h"

namespace Draveth {

namespace {

constexpr int FullScale = 30;

/// The part's share of the whole, 0..30.
int Scaled(int64_t part, int64_t whole) {
    return static_cast<int>(Cvx::RoundDiv(std::clamp<int64_t>(part, 0, whole) * FullScale, whole));
}

/// One row of a region.
struct CScanRow {
    /// The outermost run on the side that is followed, clipped to the region. Without ink it is empty and lies at
    /// the opposite side.
    int runStart;
    int runEnd;
    int edge;  ///< the outer end of that run
    int ink;
};

/// The rows of a region, seen from its left or right.
struct CScan {
    Cvx::CFastArray<CScanRow, 100> rows;
    int width;

    CScan(const CRLEImage& image, const Cvx::CRect& region, bool fromRight);
};

CScan::CScan(const CRLEImage& image, const Cvx::CRect& region, bool fromRight) : width(region.Width()) {
    const int oppositeSide = fromRight ? region.left : region.right;
    const CRun* run = image.Row(region.top);
    for (int y = region.top; y < region.bottom; y++, run++) {
        CScanRow row{oppositeSide, oppositeSide, 0, 0};
        for (; !run->IsRowEnd(); run++) {
            const int start = std::max<int>(run->start, region.left), end = std::min<int>(run->end, region.right);
            if (start >= end)
                continue;
            if (fromRight || row.ink == 0) {
                row.runStart = start;
                row.runEnd = end;
            }
            row.ink += end - start;
        }
        row.edge = fromRight ? row.runEnd : row.runStart;
        rows.push_back(row);
    }
}

int InkDensity(const CScan& scan) {
    int64_t ink = 0;
    for (const CScanRow& row : scan.rows)
        ink += row.ink;
    return Scaled(ink, int64_t{scan.width} * scan.rows.size());
}

/// How far the edge's extreme to the right (sign 1) or left (sign -1) stands out from the rows on both its sides.
int Prominence(const CScan& scan, int sign) {
    const auto position = [sign](const CScanRow& row) { return sign * row.edge; };
    const CScanRow* peak = std::ranges::max_element(scan.rows, {}, position);
    const int before = position(*std::ranges::min_element(scan.rows.begin(), peak + 1, {}, position));
    const int after = position(*std::ranges::min_element(peak, scan.rows.end(), {}, position));
    return Scaled(position(*peak) - std::max(before, after), scan.width);
}

/// The least-squares slope of the edge: 15 when upright, 30 when it moves right by a column a row.
int Slope(const CScan& scan) {
    const int64_t count = scan.rows.size();
    int64_t moment = 0;
    for (int row = 0; row < count; row++)
        moment += (2 * row - count + 1) * scan.rows[row].edge;
    const int64_t unit = (count * count - 1) * count / 6;
    return static_cast<int>(std::clamp<int64_t>((moment + unit) * FullScale / 2 / unit, 0, FullScale));
}

int Jump(const CScan& scan) {
    CVX_ASSERT(!scan.rows.empty());
    int jump = 0;
    for (int row = 1; row < scan.rows.size(); row++)
        jump = std::max(jump, std::abs(scan.rows[row].edge - scan.rows[row - 1].edge));
    return Scaled(jump + scan.width, 2 * scan.width);
}

int Breaks(const CScan& scan) {
    int sum = 0;
    for (int row = 1; row < scan.rows.size(); row++) {
        const CScanRow &upper = scan.rows[row - 1], &lower = scan.rows[row];
        if (std::max(upper.runStart, lower.runStart) >= std::min(upper.runEnd, lower.runEnd))
            sum += std::abs(lower.edge - upper.edge);
    }
    return Scaled(sum, scan.width);
}

int LongestGap(const CScan& scan) {
    int longest = 0, gap = 0;
    for (const CScanRow& row : scan.rows) {
        gap = row.ink == 0 ? gap + 1 : 0;
        longest = std::max(longest, gap);
    }
    return Scaled(longest, scan.rows.size());
}

/// `along` and `across` are the region's sizes as its definition gives them, along the rows and across them.
int WidestRow(const CScan& scan, int along, int across) {
    const int ink = std::ranges::max_element(scan.rows, {}, &CScanRow::ink)->ink;
    return Scaled(ink * across, std::max(scan.rows.size() * along, 1));
}

/// 0 when the centre of the ink lies in the lowest fifth, 30 in the highest.
int CentreHeight(const CScan& scan) {
    const int count = scan.rows.size();
    int64_t ink = 0, moment = 0;
    for (int row = 0; row < count; row++) {
        ink += scan.rows[row].ink;
        moment += int64_t{count - 1 - row} * scan.rows[row].ink;
    }
    const int64_t whole = count * ink, fifth = whole / 5;
    return Scaled(moment - fifth, std::max(fifth + 1, whole - fifth) - fifth);
}

/// The covariance of the ink's columns and rows, against the area of the region.
int Slant(const CRLEImage& image, const Cvx::CRect& region, int defaultValue) {
    int64_t ink = 0, sumX = 0, sumY = 0, sumXY = 0;
    const CRun* run = image.Row(region.top);
    for (int64_t y = region.Height(); y > 0; y--, run++) {
        for (; !run->IsRowEnd(); run++) {
            const int64_t start = std::max<int>(run->start, region.left), end = std::min<int>(run->end, region.right);
            const int64_t length = std::max<int64_t>(end - start, 0), columns = (start + end - 1) * length / 2;
            ink += length;
            sumX += columns;
            sumY += y * length;
            sumXY += y * columns;
        }
    }
    if (ink == 0 || ink > INT32_MAX / std::max(region.bottom * region.right, 1))
        return defaultValue;
    const int64_t area = int64_t{region.Width()} * region.Height();
    // The products in 64 bits: in 32 the area times the ink squared wraps already for a solid 40 x 40 region
    // (1600 x 1600 x 1600 > 2147483647), and the cross term Sx x Sy with it.
    if (sumXY <= INT32_MAX / ink)
        return Scaled(std::abs(8 * (sumXY * ink - sumX * sumY)), area * ink * ink);
    return Scaled(std::abs(8 * (sumXY / ink - Cvx::CeilDiv(sumX, ink) * sumY / ink)), area);
}

/// The feature's region in the pixels of the image, which is centred in its frame.
Cvx::CRect FindRegion(const CDiffFeature& feature, const CGraphImage& graph) {
    const int frameWidth = graph.FrameWidth(), frameHeight = graph.FrameHeight();
    const int width = graph.Image().Width(), rows = graph.Image().Height();
    const Cvx::CRect inFrame(feature.left * frameWidth / 256, feature.top * frameHeight / 256,
                             ((feature.right + 1) * frameWidth + 255) / 256,
                             ((feature.bottom + 1) * frameHeight + 255) / 256);
    return inFrame.Shifted(-((frameWidth - width) / 2), -((frameHeight - rows) / 2)).Intersection({0, 0, width, rows});
}

bool ScansColumns(const CDiffFeature& feature) {
    if (feature.type == DiffFeatureType::InkDensity)
        return false;
    const bool isVertical = feature.direction == DiffDirection::Top || feature.direction == DiffDirection::Bottom;
    return isVertical != (feature.type == DiffFeatureType::CentreHeight);
}

int EvaluateScan(const CDiffFeature& feature, const CGraphImage& graph, const Cvx::CRect& region) {
    const bool fromRight = feature.direction == DiffDirection::Right || feature.direction == DiffDirection::Bottom;
    const bool scansColumns = ScansColumns(feature);
    const CScan scan(scansColumns ? graph.TransposedImage() : graph.Image(),
                     scansColumns ? Cvx::CRect(region.top, region.left, region.bottom, region.right) : region,
                     fromRight);
    const int inwards = fromRight ? -1 : 1;
    const int regionWidth = feature.right - feature.left + 1, regionHeight = feature.bottom - feature.top + 1;
    switch (feature.type) {
        case DiffFeatureType::InkDensity:
            return InkDensity(scan);
        case DiffFeatureType::Dent:
            return Prominence(scan, inwards);
        case DiffFeatureType::Bump:
            return Prominence(scan, -inwards);
        case DiffFeatureType::Slope:
            return Slope(scan);
        case DiffFeatureType::LongestGap:
            return LongestGap(scan);
        case DiffFeatureType::Jump:
            return Jump(scan);
        case DiffFeatureType::Breaks:
            return Breaks(scan);
        case DiffFeatureType::WidestRow:
            return scansColumns ? WidestRow(scan, regionHeight, regionWidth)
                                : WidestRow(scan, regionWidth, regionHeight);
        case DiffFeatureType::CentreHeight:
            return CentreHeight(scan);
        default:
            CVX_FAIL();
    }
}

}  // namespace

bool CDiffFeature::IsValid() const {
    // Ink density and slant measure the whole region and read no edge, so their direction field is left unchecked,
    // as the grapheme pair's holds a grapheme.
    const bool hasDirection = type != DiffFeatureType::InkDensity && type < DiffFeatureType::Slant;
    return type <= DiffFeatureType::GraphemePair && (!hasDirection || direction <= DiffDirection::Bottom);
}

uint8_t EvaluateDiffFeature(const CDiffFeature& feature, const CDiffFeatureInput& input) {
    const CGraphImage& graph = input.graphImage;
    const Cvx::CRect region = FindRegion(feature, graph);
    if (region.Width() < 2 || region.Height() < 2)
        return feature.defaultValue;
    // The files that hold features refuse a kind or a direction that no feature has, in every record they score.
    CVX_ASSERT(feature.IsValid());
    if (feature.type == DiffFeatureType::GraphemePair) {
        // The one set without a set of character parts is that set itself, and its file is refused where it asks
        // for this; every caller gives the metric image.
        CVX_ASSERT(input.partPatterns != nullptr && input.metricImage != nullptr);
        return DecideGraphemePair(graph, region, feature.firstGrapheme, feature.secondGrapheme, *input.partPatterns,
                                  feature.defaultValue, *input.metricImage);
    }
    return static_cast<uint8_t>(feature.type == DiffFeatureType::Slant
                                    ? Slant(graph.Image(), region, feature.defaultValue)
                                    : EvaluateScan(feature, graph, region));
}

uint8_t DecideGraphemePair(const CGraphImage& graphImage, const Cvx::CRect& region, Grapheme first, Grapheme second,
                           const COmnifontPatterns& patterns, uint8_t defaultValue, const CMetricImage& metricImage) {
    const Cvx::CRect source =
        graphImage.MapRectToSource(region).Intersection({0, 0, metricImage.Width(), metricImage.Rows()});
    if (source.IsEmpty())
        return defaultValue;
    CRLEImage cut = metricImage.image.CutRect(source);
    if (!cut.HasInk())
        return defaultValue;
    const CMetricImage part(std::move(cut), source, source.Height(), graphImage.LetterHeight(), metricImage.scale);

    const CRLEImage comparisonImage = patterns.RasterPatterns().MakeComparisonImage(part);
    const CGraphImage partGraph(part, false);
    COmnifontFeatures features;
    ExtractOmnifontFeatures(features, partGraph);
    CRecVariant a{.grapheme = first}, b{.grapheme = second};
    return patterns.DiffScore(a, b, {features, part, partGraph, comparisonImage}, defaultValue);
}

}  // namespace Draveth
