#include "classify/raster/RasterPatternArray.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/corvix/Settings.h"
#include "platform/corvix/Vectorised.h"

namespace Draveth {

namespace {

/// Off, every record is compared on its own. The results are the same.
constinit Cvx::CSetup<bool> RasterUseCompiledCode{"Draveth\\Raster", "RasterUseCompiledCode", true};

using CSumLine = CRasterPatternArray::CSumLine;
using CLaneMarks = std::array<uint8_t, CRasterPatternArray::Lanes>;

constexpr int WordCount = CSumLine::WordCount;
constexpr int WordsPerRegister = 16;
constexpr int16_t AlwaysPasses = INT16_MIN;
constexpr int16_t NeverPasses = INT16_MAX;

/// The sums of the negative and of the positive weights of the pixels: every sum of an image's runs, whole or cut
/// short at a checkpoint, lies between them.
std::pair<int, int> SumRange(const CRasterPattern& record, const CRasterGeometry& geometry) {
    std::pair<int, int> range;
    for (int row = 0; row < geometry.rows; row++) {
        const uint8_t* sums = &record.sums[row * geometry.SumsPerRow()];
        for (int column = 0; column < geometry.width; column++) {
            const int weight = sums[column + 1] - sums[column];
            (weight < 0 ? range.first : range.second) += weight;
        }
    }
    return range;
}

/// The sum of the absolute weights of the pixels. No sum of an image's runs lies further from zero.
int AbsoluteWeight(const CRasterPattern& record, const CRasterGeometry& geometry) {
    const auto [lowest, highest] = SumRange(record, geometry);
    return highest - lowest;
}

/// Screening takes 16-bit sums over all rows. A record for which that could hide a match is always passed on.
int16_t PassSum(const CRasterPattern& record, const CRasterGeometry& geometry, int absoluteWeight) {
    // Where the distance could wrap, a sum below the least near one may still come out near.
    if (record.scale <= 0)
        return AlwaysPasses;
    if (const auto [lowest, highest] = SumRange(record, geometry); !record.IsDistanceLinear(lowest, highest))
        return AlwaysPasses;
    const int leastNearSum = record.LeastNearSum();
    for (int row = 0; row < geometry.rows; row++) {
        if (geometry.HasCheckpoint(row) && record.thresholds[row] >= leastNearSum)
            return AlwaysPasses;
    }
    return absoluteWeight > INT16_MAX ? AlwaysPasses
                                      : static_cast<int16_t>(std::clamp<int>(leastNearSum, AlwaysPasses, NeverPasses));
}

/// One bit for each lane, the lowest for lane 0.
using CLaneMask = uint64_t;

/// Packs eight marks of 0 or 1 into the low byte: each term of the product lands on a bit of its own.
CLaneMask PackMarks(const uint8_t* marks) {
    uint64_t bytes;
    std::memcpy(&bytes, marks, sizeof(bytes));
    return bytes * 0x0102040810204080 >> 56;
}

/// Sums the runs over the 64 patterns of a block, modulo 2^16: whole words and their high bytes, from which the sums
/// of the low bytes follow.
struct CBlockSums {
    std::array<uint16_t, WordCount> whole{}, high{};

    [[gnu::always_inline]] inline CBlockSums(const CSumLine* lines,
                                             std::span<const CRasterCompareCode::CRunOffsets> runs) {
        for (const auto [start, end] : runs) {
#pragma GCC unroll 2
            for (int first = 0; first < WordCount; first += WordsPerRegister) {
                for (int word = first; word < first + WordsPerRegister; word++) {
                    const uint16_t before = lines[start].words[word], after = lines[end].words[word];
                    whole[word] = static_cast<uint16_t>(whole[word] + after - before);
                    high[word] = static_cast<uint16_t>(high[word] + (after >> 8) - (before >> 8));
                }
            }
        }
    }
    int16_t Low(int word) const {
        return static_cast<int16_t>(whole[word] - (high[word] << 8));
    }
    int16_t High(int word) const {
        return static_cast<int16_t>(high[word]);
    }
};

/// The patterns of a block whose sums reach their pass sums.
CVX_VECTORISED CLaneMask ScreenBlock(const CSumLine* lines, const int16_t* passSums,
                                     std::span<const CRasterCompareCode::CRunOffsets> runs) {
    const CBlockSums sums(lines, runs);
    CLaneMarks marks;
    for (int word = 0; word < WordCount; word++) {
        marks[word] = sums.Low(word) >= passSums[word];
        marks[word + WordCount] = sums.High(word) >= passSums[word + WordCount];
    }
    CLaneMask mask = 0;
    for (int lane = 0; lane < CRasterPatternArray::Lanes; lane += 8)
        mask |= PackMarks(&marks[lane]) << lane;
    return mask;
}

CVX_VECTORISED void SumBlock(const CSumLine* lines, std::span<const CRasterCompareCode::CRunOffsets> runs,
                             CRasterPatternArray::CLaneSums& laneSums) {
    const CBlockSums sums(lines, runs);
    for (int word = 0; word < WordCount; word++) {
        laneSums[word] = sums.Low(word);
        laneSums[word + WordCount] = sums.High(word);
    }
}

}  // namespace

CRasterPatternArray::CRasterPatternArray(std::vector<CRasterPattern> patterns, const CRasterGeometry& geometry)
    : records(std::move(patterns)),
      index(records, [](const CRasterPattern& record) { return record.id.grapheme; }),
      sumsPerRecord(geometry.rows * geometry.SumsPerRow()) {
    const size_t blockCount = (records.size() + Lanes - 1) / Lanes;
    lines.resize(blockCount * sumsPerRecord);
    passSums.resize(blockCount * Lanes, NeverPasses);
    fitsLane.resize(records.size());
    for (size_t number = 0; number < records.size(); number++) {
        const CRasterPattern& record = records[number];
        CVX_ASSERT(std::ssize(record.sums) == sumsPerRecord);
        CSumLine* line = &lines[number / Lanes * sumsPerRecord];
        const int shift = number % Lanes < WordCount ? 0 : 8;
        for (const uint8_t sum : record.sums)
            line++->words[number % WordCount] |= static_cast<uint16_t>(sum << shift);
        const int absoluteWeight = AbsoluteWeight(record, geometry);
        passSums[number] = PassSum(record, geometry, absoluteWeight);
        fitsLane[number] = absoluteWeight <= INT16_MAX;
    }
}

void CRasterPatternArray::Screen(const CRasterCompareCode& code, CRecordNumbers& numbers) const {
    const int count = static_cast<int>(records.size());
    const bool screens = RasterUseCompiledCode.Get();
    for (int first = 0; first < count; first += Lanes) {
        const int lanes = std::min(Lanes, count - first);
        CLaneMask passes = lanes == Lanes ? ~CLaneMask{0} : (CLaneMask{1} << lanes) - 1;
        if (screens)
            passes &= ScreenBlock(&lines[first / Lanes * sumsPerRecord], &passSums[first], code.Runs());
        for (; passes != 0; passes &= passes - 1)
            numbers.push_back(first + std::countr_zero(passes));
    }
}

int CRasterPatternArray::Sum(const CRasterCompareCode& code, int number, CLaneSums& sums, int& summedBlock) const {
    CVX_ASSERT(!code.StopsEarly());
    if (!fitsLane[number])
        return code.Compare(records[number]);
    if (const int block = number / Lanes; block != summedBlock) {
        SumBlock(&lines[block * sumsPerRecord], code.Runs(), sums);
        summedBlock = block;
    }
    return sums[number % Lanes];
}

}  // namespace Draveth
