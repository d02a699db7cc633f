#include "shape/features/OmnifontFeatures.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <span>

#include "image/rle/GraphImage.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

namespace {

constexpr int FullScale = 30;

/// The zones in the order of their groups in the vector.
enum Zone {
    TopRows,
    MiddleRows,
    BottomRows,
    FirstColumns,
    MiddleColumns,
    LastColumns,
    InnerLeftColumns,
    InnerRightColumns,
    Diagonal,
    AntiDiagonal,
};

/// The features of one zone, in their order.
enum ZoneFeature {
    RunDensity,
    LeftMargin,
    RightMargin,
    InkShare,
    StrokeShare,
    LeftRoughness,
    RightRoughness,
    ZoneFeatureCount,
};

/// With this many rows or fewer an image is a single zone.
constexpr int LeastZoneRows = 4;

/// Ink, and the sum of the squared run lengths, which grows with the thickness of strokes.
struct CInk {
    int64_t pixels = 0;
    int64_t squares = 0;

    CInk operator+(const CInk& other) const { return {pixels + other.pixels, squares + other.squares}; }
    CInk AtLeastOne() const { return {std::max<int64_t>(pixels, 1), std::max<int64_t>(squares, 1)}; }
};

struct CFeatureRow {
    int rightMargin;
    int leftMargin;
    int runCount;
    int ink;
    int squares;
};

int Median(int a, int b, int c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

/// Builds the image of two bands, one along each diagonal of the source, set upright side by side with a blank
/// column between them.
CRLEImage MakeDiagonalBandImage(const CRLEImage& source) {
    const int columns = source.Width(), rows = source.Height();
    const int reach = std::max(columns / 6, 1), bandWidth = 2 * reach + 1;
    Cvx::CPtr<CRLEImageData> bands = CRLEImageData::Create(2 * bandWidth + 1, rows, 2 * source.Capacity());
    CRun* target = bands->Rows();
    const auto copyBand = [&](const CRun* run, int centre, int bandStart) {
        const int left = centre - reach, right = left + bandWidth, shift = bandStart - left;
        for (; run->start < right && !run->IsRowEnd(); run++) {
            if (run->end > left)
                *target++ = {std::max<int>(run->start, left) + shift, std::min<int>(run->end, right) + shift};
        }
    };

    const CRun* sourceRow = source.Rows();
    for (int column = 0, row = 0; column < columns; column++) {
        for (const int groupEnd = ((column + 1) * rows + columns / 2) / columns; row < groupEnd; row++) {
            copyBand(sourceRow, column, 0);
            copyBand(sourceRow, columns - 1 - column, bandWidth + 1);
            *target++ = RowEnd;
            sourceRow = NextRow(sourceRow);
        }
    }
    return bands;
}

/// Profiles one view of the character after the other and fills the groups of their zones.
class CProfileFeatureExtractor {
public:
    explicit CProfileFeatureExtractor(COmnifontFeatures& features) : features(features) {}

    void Extract(const CGraphImage& image);

private:
    COmnifontFeatures& features;
    Cvx::CFastArray<CFeatureRow, 100> profile;
    int width = 0;       ///< of the profiled image
    int frameWidth = 0;  ///< what its margins are measured against

    std::span<uint8_t, ZoneFeatureCount> Group(int zone) {
        return std::span(features.values).subspan(zone * ZoneFeatureCount).first<ZoneFeatureCount>();
    }
    void CopyGroup(int from, int to) { std::ranges::copy(Group(from), Group(to).begin()); }

    void BuildRowProfile(const CRLEImage& image, int newFrameWidth, bool zeroEnds);
    void SmoothProfile();
    CInk ZoneFeatures(int zone, int from, int to, int countedRows);
    void SetShares(int zone, const CInk& ink, const CInk& total);
    CInk ProfileBlock(int firstZone, int outerRows);
    void InnerZones(const CInk& total);
    void DiagonalBands(const CGraphImage& image, const CInk& total);
};

void CProfileFeatureExtractor::Extract(const CGraphImage& image) {
    BuildRowProfile(image.Image(), image.FrameWidth(), true);
    const CInk rowInk = ProfileBlock(TopRows, profile.size() / 4);

    BuildRowProfile(image.TransposedImage(), image.FrameHeight(), true);
    const CInk columnInk = ProfileBlock(FirstColumns, profile.size() * 3 / 8);
    InnerZones(columnInk);

    const CInk both = rowInk + columnInk;
    DiagonalBands(image, CInk{both.pixels / 2, both.squares / 2}.AtLeastOne());
}

void CProfileFeatureExtractor::BuildRowProfile(const CRLEImage& image, int newFrameWidth, bool zeroEnds) {
    width = image.Width();
    frameWidth = newFrameWidth;
    const int squaresShift = 2 * std::bit_width(static_cast<unsigned>(width / 256));
    profile.resize(image.Height());
    const CRun* run = image.Rows();
    for (CFeatureRow& row : profile) {
        const CRun* first = run;
        int ink = 0, squares = 0;
        for (; !run->IsRowEnd(); run++) {
            ink += run->Length();
            squares += run->Length() * run->Length();
        }
        row = run == first ? CFeatureRow{width, width, 0, 0, 0}
                           : CFeatureRow{width - run[-1].end, first->start, static_cast<int>(run - first), ink,
                                         squares >> squaresShift};
        run++;
    }
    if (zeroEnds) {
        profile.front().leftMargin = profile.front().rightMargin = 0;
        profile.back().leftMargin = profile.back().rightMargin = 0;
    }
    if (profile.size() > 2)
        SmoothProfile();
}

void CProfileFeatureExtractor::SmoothProfile() {
    CFeatureRow above{};
    for (CFeatureRow* row = profile.begin(); row != profile.end(); row++) {
        const CFeatureRow here = *row, below = row + 1 != profile.end() ? row[1] : CFeatureRow{};
        row->rightMargin = Median(above.rightMargin, here.rightMargin, below.rightMargin);
        row->leftMargin = Median(above.leftMargin, here.leftMargin, below.leftMargin);
        row->runCount = Median(above.runCount, here.runCount, below.runCount);
        above = here;
    }
}

/// All features of rows [from, to) but the two shares. The margins are averaged over `countedRows`.
CInk CProfileFeatureExtractor::ZoneFeatures(int zone, int from, int to, int countedRows) {
    constexpr int MaxRuns = 6;
    CVX_ASSERT(from >= 0 && from < to && to <= profile.size());
    const CFeatureRow* rows = profile.data();
    int leftMargins = 0, rightMargins = 0, runs = 0;
    CInk ink;
    for (int row = from; row < to; row++) {
        leftMargins += rows[row].leftMargin;
        rightMargins += rows[row].rightMargin;
        runs += std::min(rows[row].runCount, MaxRuns);
        ink = ink + CInk{rows[row].ink, rows[row].squares};
    }

    // A large step is a corner or another stroke, not roughness.
    const auto roughness = [limit = width / 8](int a, int b) { return std::abs(a - b) <= limit ? std::abs(a - b) : 0; };
    int leftRoughness = 0, rightRoughness = 0;
    for (int row = std::max(from, 1); row < std::min(to, profile.size() - 1) - 1; row++) {
        leftRoughness += roughness(rows[row].leftMargin, rows[row + 1].leftMargin);
        rightRoughness += roughness(rows[row].rightMargin, rows[row + 1].rightMargin);
    }

    const int count = to - from;
    const int area = std::max(countedRows * frameWidth, 1);
    const auto margin = [&](int sum) { return int64_t{FullScale} * std::max(0, sum - count) / area; };
    const auto edge = [&](int sum) { return FullScale * std::min(sum, width) / width; };
    const auto group = Group(zone);
    group[RunDensity] = static_cast<uint8_t>(FullScale * runs / (MaxRuns * count));
    group[LeftMargin] = static_cast<uint8_t>(margin(leftMargins));
    group[RightMargin] = static_cast<uint8_t>(margin(rightMargins));
    group[LeftRoughness] = static_cast<uint8_t>(edge(leftRoughness));
    group[RightRoughness] = static_cast<uint8_t>(edge(rightRoughness));
    return ink;
}

void CProfileFeatureExtractor::SetShares(int zone, const CInk& ink, const CInk& total) {
    Group(zone)[InkShare] = static_cast<uint8_t>(FullScale * std::min(ink.pixels, total.pixels) / total.pixels);
    Group(zone)[StrokeShare] = static_cast<uint8_t>(FullScale * std::min(ink.squares, total.squares) / total.squares);
}

/// Three zones that cover the profile; returns their ink together.
CInk CProfileFeatureExtractor::ProfileBlock(int firstZone, int outerRows) {
    const int rows = profile.size();
    const int middleZone = firstZone + 1, lastZone = firstZone + 2;
    CInk first, middle, last;
    if (rows > LeastZoneRows) {
        // The margins of the outermost rows were zeroed, so those rows do not count.
        const int outer = std::max(outerRows, LeastZoneRows);
        const int from = std::min(outerRows, rows / 2 - 2), to = std::max(rows / 2 + 2, rows - outerRows);
        first = ZoneFeatures(firstZone, 0, outer, outer - 1);
        middle = ZoneFeatures(middleZone, from, to, to - from);
        last = ZoneFeatures(lastZone, rows - outer, rows, outer - 1);
    } else {
        first = middle = last = ZoneFeatures(lastZone, 0, rows, rows - 2);
        CopyGroup(lastZone, firstZone);
        CopyGroup(lastZone, middleZone);
    }
    const CInk total = (first + middle + last).AtLeastOne();
    SetShares(firstZone, first, total);
    SetShares(middleZone, middle, total);
    SetShares(lastZone, last, total);
    return total;
}

/// Two zones on either side of the middle column.
void CProfileFeatureExtractor::InnerZones(const CInk& total) {
    const int rows = profile.size();
    if (rows <= LeastZoneRows) {
        ZoneFeatures(InnerLeftColumns, 0, rows, rows - 2);
        // Both zones hold all the ink of so narrow a piece, and each takes the full share, even without ink: not the
        // third that the column block's total would give, which counts that ink once for each of its three zones.
        SetShares(InnerLeftColumns, total, total);
        return CopyGroup(InnerLeftColumns, InnerRightColumns);
    }
    const int quarter = rows / 4;
    const int from = std::max(rows / 2 - std::max(quarter / 2, 2) - quarter / 2, 0);
    const int to = from + std::max(quarter, LeastZoneRows);
    const int countedRows = to - std::max(from, 1);
    SetShares(InnerLeftColumns, ZoneFeatures(InnerLeftColumns, from, to, countedRows), total);
    SetShares(InnerRightColumns, ZoneFeatures(InnerRightColumns, rows - to, rows - from, countedRows), total);
}

void CProfileFeatureExtractor::DiagonalBands(const CGraphImage& image, const CInk& total) {
    const bool isWide = image.Image().Width() > image.Image().Height();
    const CRLEImage bands = MakeDiagonalBandImage(isWide ? image.TransposedImage() : image.Image()).Transpose();
    // Two bands and the blank column between them: the middle row belongs to neither.
    CVX_ASSERT(bands.Height() % 2 == 1);
    BuildRowProfile(bands, isWide ? image.FrameWidth() : image.FrameHeight(), false);
    const int half = profile.size() / 2;
    SetShares(Diagonal, ZoneFeatures(Diagonal, 0, half, half), total);
    SetShares(AntiDiagonal, ZoneFeatures(AntiDiagonal, half + 1, profile.size(), half), total);
    // Transposing keeps the main diagonal but turns the other one round.
    if (isWide)
        std::swap(Group(AntiDiagonal)[LeftMargin], Group(AntiDiagonal)[RightMargin]);
}

uint8_t WidthFeature(int width, int height) {
    return static_cast<uint8_t>(std::min(FullScale, FullScale * width / (2 * height)));
}

void PositionFeatures(COmnifontFeatures& features, const CGraphImage& image) {
    const int rows = image.Image().Height();
    // Every piece comes with its line's letter height, which is at least 1 (a client's line, a single character and
    // a drop capital are refused or passed over without one), and a part of a piece takes its piece's.
    const int letterHeight = image.LetterHeight();
    CVX_ASSERT(letterHeight > 0);
    const int fullHeight = 5 * letterHeight / 7;
    const int bottomPosition = FullScale * (image.BaseLine() - rows + letterHeight) / (2 * letterHeight);
    features.values[COmnifontFeatures::RelativeWidth] = WidthFeature(image.Image().Width(), std::max(fullHeight, rows));
    features.values[COmnifontFeatures::BottomPosition] = static_cast<uint8_t>(std::clamp(bottomPosition, 0, FullScale));
    features.values[COmnifontFeatures::RelativeHeight] =
        static_cast<uint8_t>(rows < fullHeight ? FullScale * rows / fullHeight : FullScale);
}

}  // namespace

void ExtractOmnifontFeatures(COmnifontFeatures& features, const CGraphImage& image) {
    CProfileFeatureExtractor(features).Extract(image);
    PositionFeatures(features, image);
    features.isValid = true;
}

void NeutralisePositionFeatures(COmnifontFeatures& features, const CGraphImage& image) {
    features.values[COmnifontFeatures::RelativeWidth] = WidthFeature(image.Image().Width(), image.Image().Height());
    features.values[COmnifontFeatures::BottomPosition] = FullScale / 2;
    features.values[COmnifontFeatures::RelativeHeight] = FullScale;
}

}  // namespace Draveth
