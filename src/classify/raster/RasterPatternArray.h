#pragma once

#include <array>
#include <span>
#include <vector>

#include "classify/patterns/GraphemeIndex.h"
#include "classify/raster/RasterCompareCode.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

/// The records of a raster set by grapheme, with a rearranged copy that compares an image with 64 at once.
class CRasterPatternArray {
public:
    static constexpr int Lanes = 64;

    /// One running sum of the patterns of a block: a cache line. Word i holds the byte of lane i and, above it, that
    /// of lane i + WordCount.
    struct alignas(Lanes) CSumLine {
        static constexpr int WordCount = Lanes / 2;

        std::array<uint16_t, WordCount> words;
    };
    using CRecordNumbers = Cvx::CFastArray<int, 256>;
    using CLaneSums = std::array<int16_t, Lanes>;

    CRasterPatternArray() = default;
    /// The records must be in ascending order of standard graphemes.
    CRasterPatternArray(std::vector<CRasterPattern> records, const CRasterGeometry& geometry);

    std::span<const CRasterPattern> Records() const { return records; }
    const CGraphemeIndex& Index() const { return index; }

    /// Appends, in order, the numbers of the records that may be nearer than MaxRasterDistance. None is missed,
    /// whether or not the comparison stops early.
    void Screen(const CRasterCompareCode& code, CRecordNumbers& numbers) const;
    /// What `code.Compare` gives the record, for a code that does not stop early. The sums of a whole block are taken
    /// at once and kept in `sums`, with the block's number in `summedBlock` (-1 for none yet).
    int Sum(const CRasterCompareCode& code, int number, CLaneSums& sums, int& summedBlock) const;

private:
    std::vector<CRasterPattern> records;
    CGraphemeIndex index;
    int sumsPerRecord = 0;
    std::vector<CSumLine> lines;    ///< block after block, `sumsPerRecord` each
    std::vector<int16_t> passSums;  ///< by record: the least sum that is worth an exact comparison
    std::vector<bool> fitsLane;     ///< by record: whether every sum of an image fits a 16-bit lane
};

}  // namespace Draveth
