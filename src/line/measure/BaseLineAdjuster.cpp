#include "line/measure/BaseLineAdjuster.h"

#include "image/rle/RleRowMeasures.h"
#include "line/gaps/GapKinds.h"
#include "line/measure/PeakClipping.h"
#include "platform/corvix/Rational.h"

#include <cstdlib>
#include <numeric>

namespace Draveth {
namespace {

constexpr int LoosePercent = 40;
constexpr int StrictPercent = 60;

/// Runs and black pixels of every row of an image, without the peaks that thin horizontal strokes make.
class CRowCounts {
public:
    CRowCounts(const CRLEImage& image, int letterHeight) : letterHeight(letterHeight) {
        const int rowCount = image.Height();
        std::vector<CRowProfile> profile(rowCount);
        RleRowsProfile(image.Rows(), profile.data(), image.Width(), rowCount);
        runs.reserve(rowCount);
        ink.reserve(rowCount);
        for (const CRowProfile& row : profile) {
            runs.push_back(row.runCount);
            ink.push_back(row.ink);
        }
        for (int window = 1; window / 2 <= letterHeight / 48 && 2 * window <= rowCount; window *= 2) {
            ClipPeaks<int>(runs, window);
            ClipPeaks<int>(ink, window);
        }
    }

    int MostRuns() const { return std::ranges::max(runs); }
    int TotalInk() const { return std::accumulate(ink.begin(), ink.end(), 0); }

    /// The row below the lowest one that has this share of the most runs.
    int BelowBusyRows(int percent) const {
        const int least = std::max(1, percent * MostRuns() / 100);
        int row = static_cast<int>(runs.size());
        while (row > 0 && runs[row - 1] < least)
            --row;
        return row;
    }

    /// The row below the one at which, from the bottom, a fiftieth of the ink is reached.
    int BelowNearlyAllInk() const {
        int row = static_cast<int>(ink.size());
        for (int missing = TotalInk() / 50 - ink.back(); missing > 0; missing -= ink[row - 1])
            --row;
        return row;
    }

    /// Moves an estimate up to the row at which the ink drops most steeply.
    int Refine(int estimate, int expected) const {
        const int highest = std::max(std::min(estimate, expected) - 30 * letterHeight / 100, 0) + 2;
        if (estimate <= highest)
            return estimate;
        int best = estimate;
        int steepest = ink[estimate - 2];
        for (int row = estimate - 1; row >= highest; --row) {
            if (const int drop = ink[row - 2] - ink[row]; drop > steepest) {
                steepest = drop;
                best = row;
            }
        }
        return best;
    }

private:
    const int letterHeight;
    std::vector<int> runs;
    std::vector<int> ink;
};

}  // namespace

CBaseLineAdjuster::CBaseLineAdjuster(const CRLEImage& image, CLineTypeFlags type, int height, int baseRow)
    : image(image), isIndexLine(type.Has(LineType::Index)), height(height), baseRow(baseRow) {}

CBaseRows CBaseLineAdjuster::AdjustBaseLine(std::span<const CGap> gaps, bool useWholeLine, int rightLimit) const {
    CBaseRows rows{baseRow, baseRow};
    if (const auto estimate = TwoPieceEstimate(gaps, rightLimit))
        rows = *estimate;
    else if (useWholeLine && rightLimit > image.Width())
        rows = WholeLineEstimate(false);
    if (std::abs(rows.strict - rows.loose) < height / 5)
        rows.strict = rows.loose;
    return rows;
}

CBaseRows CBaseLineAdjuster::WholeLineEstimate(bool refine) const {
    const CRowCounts counts(image, height);
    if (counts.MostRuns() < 3)
        return {baseRow, baseRow};
    CBaseRows rows;
    if (isIndexLine) {
        rows.loose = rows.strict = counts.BelowNearlyAllInk();
    } else {
        rows = {counts.BelowBusyRows(LoosePercent), counts.BelowBusyRows(StrictPercent)};
        if (std::abs(rows.strict - rows.loose) < height / 5 && std::abs(baseRow - rows.loose) > height / 3)
            rows.strict = baseRow;
    }
    // The expected row may lie below the image; the search for the steepest drop starts at its last row then.
    if (refine)
        rows = {counts.Refine(rows.loose, baseRow), counts.Refine(std::min(rows.strict, image.Height()), baseRow)};
    return rows;
}

int CBaseLineAdjuster::BaseLineHelper() const {
    return WholeLineEstimate(image.Width() >= 6 * height).loose;
}

/// Finds two gaps with a few letters' worth of ink between them, searching from gap `first` on. The first
/// character is left out, as it may be a bullet or an initial.
bool CBaseLineAdjuster::NextMeasuringPiece(std::span<const CGap> gaps, int rightLimit, int& first, int& last) const {
    const int lastGap = static_cast<int>(gaps.size()) - 1;
    while (first < lastGap && InkAfterGap(gaps, first) < 25 * height / 100)
        ++first;
    ++first;
    int passedWhite = 0;
    for (last = first + 1; last <= lastGap && gaps[last].start < rightLimit; ++last) {
        const int span = gaps[last].start - gaps[first].end;
        if (span - passedWhite > 4 * height)
            return span <= 15 * height;
        if (span > 12 * height)
            return false;
        passedWhite += gaps[last].width;
    }
    return false;
}

std::optional<CBaseLineAdjuster::CPieceEstimate> CBaseLineAdjuster::MeasureNextPiece(std::span<const CGap> gaps,
                                                                                     int rightLimit,
                                                                                     int& gapIndex) const {
    int first = gapIndex;
    if (!NextMeasuringPiece(gaps, rightLimit, first, gapIndex))
        return std::nullopt;
    Cvx::CPoint origin;
    const CRLEImage piece = CutBetweenGaps(CRLEBound(image), gaps[first], gaps[gapIndex], origin);
    if (piece.IsNull())
        return std::nullopt;
    const CRowCounts counts(piece, height);
    if (20 * int64_t{counts.TotalInk()} < piece.Height() * piece.Width() || counts.MostRuns() < 6)
        return std::nullopt;
    const auto measure = [&](int percent) {
        return origin.y + (isIndexLine ? counts.BelowNearlyAllInk()
                                       : counts.Refine(counts.BelowBusyRows(percent), baseRow - origin.y));
    };
    return CPieceEstimate{{measure(LoosePercent), measure(StrictPercent)}, origin.x + piece.Width() / 2};
}

/// An estimate far from the expected row needs a second piece to confirm it, or the strict row stays as expected.
std::optional<CBaseRows> CBaseLineAdjuster::TwoPieceEstimate(std::span<const CGap> gaps, int rightLimit) const {
    constexpr Cvx::rational MaxTilt{1, 20};
    int gapIndex = 0;
    const auto first = MeasureNextPiece(gaps, rightLimit, gapIndex);
    if (!first)
        return std::nullopt;
    const int distance = std::abs(first->rows.loose - baseRow);
    if (distance <= 30 * height / 100)
        return first->rows;
    if (const auto second = MeasureNextPiece(gaps, rightLimit, gapIndex)) {
        const Cvx::rational tilt(second->rows.loose - first->rows.loose, second->centre - first->centre);
        if (tilt.Abs() <= MaxTilt || std::abs(second->rows.loose - baseRow) > distance / 2)
            return first->rows;
    }
    return CBaseRows{first->rows.loose, baseRow};
}

}  // namespace Draveth
