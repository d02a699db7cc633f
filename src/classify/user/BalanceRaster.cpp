#include "classify/user/BalanceRaster.h"

#include <algorithm>
#include <cstdlib>

#include "image/rle/RatioTable.h"

namespace Draveth {
namespace {

/// Adds the balance of one row of a sample whose column 0 lies at `left`.
void AddRow(int16_t* row, int width, const CRun* run, int left) {
    int x = 0, balance = 0;
    const auto advanceTo = [&](int end, int step) {
        while (x < end) {
            balance += step;
            ++x;
            row[x] = static_cast<int16_t>(row[x] + balance);
        }
    };
    for (; !run->IsRowEnd(); ++run) {
        advanceTo(left + run->start, -1);
        advanceTo(left + run->end, 1);
    }
    advanceTo(width, -1);
}

/// A cell of `oldMax` samples counted again out of `newMax`, rounded up, as in a grey bitmap.
int32_t RescaledCell(int64_t cell, int64_t newMax, int64_t oldMax) {
    return static_cast<int32_t>((cell * newMax + (cell > 0 ? oldMax - 1 : 0)) / oldMax);
}

/// Whether, counted out of `samples`, every row's steps total at most what an entry holds, so that every entry and
/// every difference of two entries of a row lies within 16 bits.
bool HasFittingRows(const CBlackCounts& grey, int64_t samples) {
    for (int y = 0; y < grey.Height(); ++y) {
        int64_t total = 0;
        for (int x = 0; x < grey.Width() && total <= INT16_MAX; ++x)
            total += std::abs(2 * int64_t{RescaledCell(grey.At(x, y), samples, grey.MaxValue())} - samples);
        if (total > INT16_MAX)
            return false;
    }
    return true;
}

int64_t StepTotalOf(const CBlackCounts& grey) {
    int64_t total = 0;
    for (const int32_t black : grey.Cells())
        total += std::abs(2 * int64_t{black} - grey.MaxValue());  // a stored count may reach 2147483647
    return total;
}

/// The number of samples to count the cells out of when their steps total `total`, the limit or more: fewer in
/// proportion. 0 when the proportion leaves none, for more cells than the limit, or when a row of one sample would
/// not fit the entries either.
int FewerSamples(const CBlackCounts& grey, int64_t total) {
    const auto fewer = static_cast<int>(grey.MaxValue() * int64_t{CBalanceRaster::StepTotalLimit - 1} / total);
    // Cells are rounded up, so the proportion alone does not keep a wide row within the entries' 16 bits: 44 rows
    // of 30000 cells, each black in 51 of 101 samples, give 2 samples, 2 of 2 in every cell and rows that climb to
    // 60000. Then the largest count below it that still fits is taken, halving between it and one sample, whose row
    // of one step a cell fits whenever the row is narrower than the limit.
    if (fewer == 0 || HasFittingRows(grey, fewer))
        return fewer;
    if (!HasFittingRows(grey, 1))
        return 0;
    int fitting = 1, tooMany = fewer;
    while (tooMany - fitting > 1) {
        const int middle = fitting + (tooMany - fitting) / 2;
        (HasFittingRows(grey, middle) ? fitting : tooMany) = middle;
    }
    return fitting;
}

/// Resamples one row or column of `oldLength` cells into `newLength`, cells `step` apart in both.
void Resample(const int32_t* source, int oldLength, int32_t* target, int newLength, std::ptrdiff_t step) {
    const int shorter = std::min(oldLength, newLength);
    const CRatioTable table(std::max(oldLength, newLength), shorter);
    for (int i = 0; i < shorter; ++i) {
        if (newLength < oldLength) {
            int64_t sum = 0;
            for (int j = table[i]; j < table[i + 1]; ++j)
                sum += source[j * step];
            target[i * step] = static_cast<int32_t>(sum > 0 ? (sum + table.Span(i) - 1) / table.Span(i) : 0);
        } else {
            for (int j = table[i]; j < table[i + 1]; ++j)
                target[j * step] = source[i * step];
        }
    }
}

}  // namespace

CBlackCounts::CBlackCounts(int width, int height, int maxValue)
    : width(width),
      height(height),
      maxValue(maxValue),
      cells(static_cast<size_t>(width) * static_cast<size_t>(height)) {
    CVX_ASSERT(width >= 1 && height >= 1);
}

CBlackCounts CBlackCounts::Rescale(int newMaxValue) const {
    CVX_ASSERT(maxValue >= 1 && newMaxValue >= 1);
    CBlackCounts result(width, height, newMaxValue);
    std::ranges::transform(cells, result.cells.begin(),
                           [&](int32_t cell) { return RescaledCell(cell, newMaxValue, maxValue); });
    return result;
}

CBlackCounts CBlackCounts::Resize(int newWidth, int newHeight) const {
    CBlackCounts wide(newWidth, height, maxValue);
    for (int y = 0; y < height; ++y)
        Resample(Row(y), width, wide.MutableRow(y), newWidth, 1);
    CBlackCounts result(newWidth, newHeight, maxValue);
    for (int x = 0; x < newWidth; ++x)
        Resample(wide.Row(0) + x, height, result.MutableRow(0) + x, newHeight, newWidth);
    return result;
}

CBlackCounts CBlackCounts::Mirror() const {
    CBlackCounts result(width, height, maxValue);
    for (int y = 0; y < height; ++y)
        std::reverse_copy(Row(y), Row(y) + width, result.MutableRow(y));
    return result;
}

CGreyBitmap CBlackCounts::ToGreyBitmap() const {
    CVX_ASSERT(maxValue <= INT16_MAX);
    CGreyBitmap grey(width, height, maxValue);
    std::ranges::transform(cells, grey.MutableCells().begin(), [](int32_t cell) { return static_cast<int16_t>(cell); });
    return grey;
}

CBalanceRaster::CBalanceRaster(int width, int height)
    : entries((width + 1) * height + ReadPadding), width(width), height(height) {}

CBalanceRaster::CBalanceRaster(int width, int height, int sampleCount, std::vector<int16_t> storedEntries)
    : entries(std::move(storedEntries)), width(width), height(height), sampleCount(sampleCount) {
    CVX_ASSERT(std::ssize(entries) == int64_t{Stride()} * height);
    entries.resize(entries.size() + ReadPadding);
    ComputeTotals();
}

std::optional<CBalanceRaster> CBalanceRaster::FromGreyImage(const CBlackCounts& grey) {
    const int64_t total = StepTotalOf(grey);
    if (total < StepTotalLimit)
        return CBalanceRaster(grey);
    const int samples = FewerSamples(grey, total);
    if (samples == 0)
        return std::nullopt;
    return CBalanceRaster(grey.Rescale(samples));
}

std::optional<CBalanceRaster> CBalanceRaster::TryMirrored() const {
    CBlackCounts mirror = ToGreyImage().Mirror();
    // Too many steps for any count of samples only in a raster of more cells than the limit, which only a file gives
    // (184 by 184 cells of one sample). It is kept at one sample, every cell black or white: its steps then total
    // more than the limit, as they did when it was read, and each row of one step a cell still fits the entries when
    // it is narrower than the limit. A wider one, which only a file gives too, may not.
    if (std::optional<CBalanceRaster> rebuilt = FromGreyImage(mirror))
        return rebuilt;
    if (!HasFittingRows(mirror, 1))
        return std::nullopt;
    return CBalanceRaster(mirror.Rescale(1));
}

CBalanceRaster CBalanceRaster::Mirrored() const {
    std::optional<CBalanceRaster> mirrored = TryMirrored();
    CVX_ASSERT(mirrored.has_value());
    return *std::move(mirrored);
}

CBalanceRaster::CBalanceRaster(const CBlackCounts& grey) : CBalanceRaster(grey.Width(), grey.Height()) {
    sampleCount = grey.MaxValue();
    for (int y = 0; y < height; ++y) {
        int16_t* row = MutableRow(y);
        for (int x = 0; x < width; ++x)
            row[x + 1] = static_cast<int16_t>(row[x] + 2 * int64_t{grey.At(x, y)} - sampleCount);
    }
    ComputeTotals();
}

bool CBalanceRaster::Add(const CRLEImage& sample, Cvx::CPoint corner) {
    const Cvx::CRect place(corner.x, corner.y, corner.x + sample.Width(), corner.y + sample.Height());
    // A stored raster may count as many samples as an int holds, with steps that leave room: one more would overflow.
    if (std::ssize(Entries()) + stepTotal >= StepTotalLimit || sampleCount == INT32_MAX ||
        !Cvx::CRect(0, 0, width, height).Contains(place))
        return false;
    const CRun* runs = sample.Rows();
    for (int y = 0; y < height; ++y) {
        const bool isCovered = y >= place.top && y < place.bottom;
        AddRow(MutableRow(y), width, isCovered ? runs : EmptyRow, corner.x);
        if (isCovered)
            runs = NextRow(runs);
    }
    ++sampleCount;
    ComputeTotals();
    return true;
}

void CBalanceRaster::ComputeTotals() {
    int64_t steps = 0, balance = 0;
    for (int y = 0; y < height; ++y) {
        const int16_t* row = Row(y);
        for (int x = 0; x < width; ++x)
            steps += std::abs(row[x + 1] - row[x]);
        balance -= row[width];
    }
    stepTotal = steps;
    endBalance = balance;
    normFactor = steps == 0 ? 0 : Unit / steps;
}

bool CBalanceRaster::HasPossibleSteps() const {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (std::abs(Row(y)[x + 1] - Row(y)[x]) > sampleCount)
                return false;
    return true;
}

CBlackCounts CBalanceRaster::ToGreyImage() const {
    CBlackCounts grey(width, height, sampleCount);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int64_t black = (int64_t{Row(y)[x + 1]} - Row(y)[x] + sampleCount) / 2;
            CVX_ASSERT(black >= 0 && black <= sampleCount);
            grey.MutableRow(y)[x] = static_cast<int32_t>(black);
        }
    }
    return grey;
}

}  // namespace Draveth
