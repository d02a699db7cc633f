#include "shape/features/ContourFeatures.h"

#include <algorithm>
#include <span>

#include "platform/corvix/FastArray.h"
#include "shape/MetricImage.h"
#include "shape/contour/ContourImage.h"

namespace Draveth {

namespace {

/// The share that a part makes of a whole, in thirtieths and at most thirty.
uint8_t Share(int64_t part, int64_t whole) {
    constexpr int Scale = CContourFeatures::MaxValue;
    return static_cast<uint8_t>(std::min<int64_t>(part * Scale / std::max<int64_t>(whole, 1), Scale));
}

/// The rows or columns [start, end).
struct CBand {
    int start;
    int end;

    int Size() const { return end - start; }
    bool Contains(int position) const { return position >= start && position < end; }
};

/// The two halves of a side of the box. They overlap on a short side, and leave out the middle of an odd one.
struct CHalves {
    CBand bands[2];

    CHalves(int start, int end) {
        const int size = end - start <= 4 ? end - start : std::max(4, (end - start) / 2);
        bands[0] = {start, start + size};
        bands[1] = {end - size, end};
    }

    /// One bit for each half that holds the position.
    int MaskOf(int position) const { return bands[0].Contains(position) + 2 * bands[1].Contains(position); }
};

/// The direction of a chord over four contour pixels, in sixteenths of a turn, by [dx + 4][dy + 4].
constexpr int ChordSpan = 4;
constexpr int DirectionCount = 16;
constexpr int8_t NoDirection = -1;
constexpr int8_t ChordDirections[9][9] = {
    {11, 11, 10, 10, 9, 8, 8, 7, 7},            //
    {11, 11, 11, 10, 9, 8, 7, 7, 7},            //
    {12, 11, 11, 10, 9, 8, 7, 7, 6},            //
    {12, 12, 12, 11, 9, 7, 6, 6, 6},            //
    {13, 13, 13, 13, NoDirection, 5, 5, 5, 5},  //
    {14, 14, 14, 15, 1, 3, 4, 4, 4},            //
    {14, 15, 15, 0, 1, 2, 3, 3, 4},             //
    {15, 15, 15, 0, 1, 2, 3, 3, 3},             //
    {15, 15, 0, 0, 1, 2, 2, 3, 3},
};

/// What the contours contribute to a region.
struct CContourCounts {
    int pixels = 0;
    int horizontalEdges = 0;
    int verticalEdges = 0;
    int directions[DirectionCount] = {};

    void operator+=(const CContourCounts& other) {
        pixels += other.pixels;
        horizontalEdges += other.horizontalEdges;
        verticalEdges += other.verticalEdges;
        for (int i = 0; i < DirectionCount; ++i)
            directions[i] += other.directions[i];
    }
};

/// The ink of a zone, with its moments.
struct CZoneInk {
    int64_t area = 0;
    int64_t sumOfX = 0;
    int64_t sumOfDoubledY = 0;  ///< of the pixels' centres: 2y + 1 each
};

/// Computes the contour features of one character: the zones from its contours, the profiles from its rows and
/// its columns.
class CContourFeatureBuilder {
public:
    CContourFeatureBuilder(const CMetricImage& metric, const CContourImage& contours);

    void Write(std::span<uint8_t, ContourFeatureCount> values) const;

private:
    const CRLEImage& image;
    CHalves rows;
    CHalves columns;
    int64_t imageArea;
    int letterHeight;
    int64_t contourPixels = 0;
    /// A point may lie in several zones. It is counted once, by the masks of its row and its column.
    CContourCounts counts[4][4];
    CZoneInk ink[2][2];

    CContourCounts& CountsAt(int x, int y) { return counts[rows.MaskOf(y)][columns.MaskOf(x)]; }
    CContourCounts CountsOfZone(int rowHalf, int columnHalf) const;
    void WriteZone(int rowHalf, int columnHalf, std::span<uint8_t> out) const;
    void AddPixels(std::span<const CImagePoint> pixels);
    void AddEdges(const CContour& contour);
    void AddEdgeInk(int y, int column, int sign);
};

CContourFeatureBuilder::CContourFeatureBuilder(const CMetricImage& metric, const CContourImage& contours)
    : image(metric.image),
      rows(metric.rect.top, metric.rect.bottom),
      columns(metric.rect.left, metric.rect.right),
      imageArea(std::max(metric.Width() * metric.Rows(), 1)),
      letterHeight(metric.height) {
    for (const CContour& contour : contours.AllContours()) {
        AddPixels(contour.Pixels());
        AddEdges(contour);
    }
}

void CContourFeatureBuilder::AddPixels(std::span<const CImagePoint> pixels) {
    const int count = static_cast<int>(pixels.size());
    contourPixels += count;
    for (int i = 0; i < count; ++i) {
        CContourCounts& here = CountsAt(pixels[i].x, pixels[i].y);
        ++here.pixels;
        if (count <= ChordSpan)
            continue;
        constexpr int Reach = ChordSpan / 2;
        const CImagePoint ahead = pixels[i + Reach < count ? i + Reach : i + Reach - count];
        const CImagePoint behind = pixels[i >= Reach ? i - Reach : i - Reach + count];
        const CImageVector chord = ahead - behind;
        if (const int direction = ChordDirections[chord.dx + ChordSpan][chord.dy + ChordSpan]; direction != NoDirection)
            ++here.directions[direction];
    }
}

/// An edge counts for the pixel below it or right of it, whatever its colour. The ink comes from the horizontal
/// edges: a top edge runs right and a bottom edge left.
void CContourFeatureBuilder::AddEdges(const CContour& contour) {
    CImagePoint vertex = contour.StartVertex();
    for (const ContourStep step : contour.Steps()) {
        const CImagePoint next = VertexAfter(vertex, step);
        CContourCounts& here = CountsAt(std::min(vertex.x, next.x), std::min(vertex.y, next.y));
        if (vertex.y == next.y) {
            ++here.horizontalEdges;
            AddEdgeInk(vertex.y, std::min(vertex.x, next.x), step == ContourStep::Right ? -1 : 1);
        } else {
            ++here.verticalEdges;
        }
        vertex = next;
    }
}

/// Counts a horizontal edge of a column at row y, held within each zone's rows, towards the zones' ink: between a
/// top and a bottom edge lie as many rows as their rows differ by, and their squares differ by the sum of 2y + 1.
void CContourFeatureBuilder::AddEdgeInk(int y, int column, int sign) {
    for (int columnHalf = 0; columnHalf < 2; ++columnHalf) {
        if (!columns.bands[columnHalf].Contains(column))
            continue;
        for (int rowHalf = 0; rowHalf < 2; ++rowHalf) {
            const CBand band = rows.bands[rowHalf];
            const int64_t row = std::clamp(y, band.start, band.end);
            CZoneInk& zone = ink[rowHalf][columnHalf];
            zone.area += sign * row;
            zone.sumOfX += sign * column * row;
            zone.sumOfDoubledY += sign * row * row;
        }
    }
}

CContourCounts CContourFeatureBuilder::CountsOfZone(int rowHalf, int columnHalf) const {
    constexpr int BothHalves = 3;
    CContourCounts sum;
    for (const int rowMask : {1 << rowHalf, BothHalves}) {
        for (const int columnMask : {1 << columnHalf, BothHalves})
            sum += counts[rowMask][columnMask];
    }
    return sum;
}

void CContourFeatureBuilder::WriteZone(int rowHalf, int columnHalf, std::span<uint8_t> out) const {
    const int height = rows.bands[rowHalf].Size();
    const int width = columns.bands[columnHalf].Size();
    const auto zoneShareOf = [&](int64_t whole) { return whole * std::max(height * width, 1) / imageArea; };
    const CContourCounts contour = CountsOfZone(rowHalf, columnHalf);
    const CZoneInk& black = ink[rowHalf][columnHalf];

    auto next = out.begin();
    *next++ = Share(black.area, zoneShareOf(imageArea / 2));
    *next++ = Share(contour.pixels, zoneShareOf(2 * contourPixels));
    *next++ = Share(contour.horizontalEdges, 6 * width);
    *next++ = Share(contour.verticalEdges, 6 * height);
    *next++ = Share(black.sumOfDoubledY - 2 * black.area * rows.bands[rowHalf].start, 2 * black.area * height);
    *next++ = Share(black.sumOfX - black.area * columns.bands[columnHalf].start, black.area * width);
    for (int first = 0; first < DirectionCount; first += 2) {
        const int* directions = contour.directions;
        const int chords = directions[first] + directions[first + 1] + directions[(first + 2) % DirectionCount];
        *next++ = Share(chords, zoneShareOf(3 * letterHeight));
    }
}

/// The outline of one row: the white pixels before and after its ink, and its runs.
struct CRowOutline {
    static constexpr int MaxCrossings = 6;

    int leadingMargin;
    int trailingMargin;
    int crossings;
};
using CRowOutlines = Cvx::CFastArray<CRowOutline, 150>;

int Median(int a, int b, int c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

/// Levels the peaks and pits that are one row high.
void Smooth(std::span<CRowOutline> rows) {
    CRowOutline above = rows.front();
    for (size_t y = 1; y + 1 < rows.size(); ++y) {
        const CRowOutline here = rows[y];
        const CRowOutline below = rows[y + 1];
        rows[y] = {Median(above.leadingMargin, here.leadingMargin, below.leadingMargin),
                   Median(above.trailingMargin, here.trailingMargin, below.trailingMargin),
                   Median(above.crossings, here.crossings, below.crossings)};
        above = here;
    }
}

CRowOutlines MeasureRows(const CRLEImage& image) {
    const int width = image.Width();
    CRowOutlines outlines(image.Height(), {width, width, 0});
    const CRun* row = image.Rows();
    for (CRowOutline& outline : outlines) {
        const std::span<const CRun> runs = RowRuns(row);
        const int count = static_cast<int>(runs.size());
        if (count > 0)
            outline = {runs.front().start, width - runs.back().end, std::min(count, CRowOutline::MaxCrossings)};
        row += count + 1;
    }
    Smooth(outlines);
    return outlines;
}

/// Three bands of rows, the outer ones `endEighths` / 8 of the height each. The first and last row of all but the
/// lowest images are left out.
std::array<CBand, 3> ProfileBands(int height, int endEighths) {
    const int inset = height >= 6 ? 1 : 0;
    const CBand all{inset, height - inset};
    if (all.Size() < 5)
        return {all, all, all};

    const int end = all.Size() * endEighths / 8;
    const int half = all.Size() / 2;
    const int outer = std::max(end, 4);
    return {CBand{all.start, all.start + outer},
            CBand{all.start + std::min(end, half - 2), all.start + std::max(half + 2, all.Size() - end)},
            CBand{all.end - outer, all.end}};
}

void WriteProfiles(const CRLEImage& image, int endEighths, std::span<uint8_t> out) {
    const CRowOutlines outlines = MeasureRows(image);
    // A narrow image is measured as if it stood in the middle of a wider frame.
    const int frameWidth = std::max(image.Width(), image.Height() / 3);

    auto next = out.begin();
    for (const CBand band : ProfileBands(image.Height(), endEighths)) {
        CRowOutline sum{};
        for (int y = band.start; y < band.end; ++y) {
            sum.leadingMargin += outlines[y].leadingMargin - 1;
            sum.trailingMargin += outlines[y].trailingMargin - 1;
            sum.crossings += outlines[y].crossings;
        }
        const int padding = (frameWidth - image.Width()) * band.Size() / 2;
        const int widest = (frameWidth - 1) * band.Size();
        *next++ = Share(std::max(sum.leadingMargin, 0) + padding, widest);
        *next++ = Share(std::max(sum.trailingMargin, 0) + padding, widest);
        *next++ = Share(sum.crossings, CRowOutline::MaxCrossings * band.Size());
    }
}

void CContourFeatureBuilder::Write(std::span<uint8_t, ContourFeatureCount> values) const {
    for (int zone = 0; zone < 4; ++zone)
        WriteZone(zone % 2, zone / 2, values.subspan(CContourFeatures::FirstZone + zone * CContourFeatures::PerZone));
    WriteProfiles(image, 2, values.subspan(CContourFeatures::FirstRowBand));
    WriteProfiles(image.Transpose(), 3, values.subspan(CContourFeatures::FirstColumnBand));
}

}  // namespace

void ComputeContourFeatures(CContourFeatures& features, const CMetricImage& metric, const CContourImage& contours) {
    CContourFeatureBuilder(metric, contours).Write(features.values);
    features.isValid = true;
}

}  // namespace Draveth
