#include "classify/user/BalanceRaster.h"

#include <algorithm>
#include <cstdlib>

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

CGreyBitmap LimitStepTotal(CGreyBitmap grey) {
    const int64_t samples = grey.MaxValue();
    int64_t total = 0;
    for (const int16_t black : grey.Cells())
        total += std::abs(2 * black - samples);
    if (total < CBalanceRaster::StepTotalLimit)
        return grey;
    const auto fewerSamples = static_cast<int>(samples * (CBalanceRaster::StepTotalLimit - 1) / total);
    // Never zero: each cell adds at most `samples` to the total, and every raster has fewer cells than the limit.
    CVX_ASSERT(fewerSamples > 0);
    return grey.Rescale(fewerSamples);
}

}  // namespace

CBalanceRaster::CBalanceRaster(int width, int height)
    : entries((width + 1) * height + ReadPadding), width(width), height(height) {}

CBalanceRaster::CBalanceRaster(int width, int height, int sampleCount, std::vector<int16_t> storedEntries)
    : entries(std::move(storedEntries)), width(width), height(height), sampleCount(sampleCount) {
    CVX_ASSERT(std::ssize(entries) == int64_t{Stride()} * height);
    entries.resize(entries.size() + ReadPadding);
    ComputeTotals();
}

CBalanceRaster::CBalanceRaster(CGreyBitmap grey) : CBalanceRaster(grey.Width(), grey.Height()) {
    grey = LimitStepTotal(std::move(grey));
    sampleCount = grey.MaxValue();
    for (int y = 0; y < height; ++y) {
        int16_t* row = MutableRow(y);
        for (int x = 0; x < width; ++x)
            row[x + 1] = static_cast<int16_t>(row[x] + 2 * grey.At(x, y) - sampleCount);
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

CGreyBitmap CBalanceRaster::ToGreyImage() const {
    // The grey cells count in 16 bits. A raster of more samples, as a stored one of 40000 may be, gives its counts in
    // proportion to 32767: a cell black in all 40000 would read as -25536 black samples, and a mirror or a conversion
    // would build a raster of such cells that no longer adds up. What uses the grey image needs the proportions only.
    const int greyCount = std::min(sampleCount, int{INT16_MAX});
    CGreyBitmap grey(width, height, greyCount);
    for (int y = 0; y < height; ++y) {
        int16_t* cells = grey.MutableRow(y);
        for (int x = 0; x < width; ++x) {
            const int64_t black = (int64_t{Row(y)[x + 1]} - Row(y)[x] + sampleCount) / 2;
            CVX_ASSERT(black >= 0 && black <= sampleCount);
            cells[x] = static_cast<int16_t>(greyCount == sampleCount ? black : black * greyCount / sampleCount);
        }
    }
    return grey;
}

}  // namespace Draveth
