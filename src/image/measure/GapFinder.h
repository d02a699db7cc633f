#pragma once

#include "image/rle/RleImage.h"

namespace Draveth {

enum class GapKind : uint8_t { WordSpace, InsideWord, NarrowInsideWord };

/// A white channel from the top row of a line to its bottom row.
struct CGap {
    /// Columns [start, end) are white all the way down. A channel that winds has its end before its start.
    int16_t start = 0;
    int16_t end = 0;
    /// The channel's width where it is narrowest: in its narrowest row, or, for one that winds all the way across
    /// through a passage, that passage's height where it is less.
    int16_t width = 0;
    /// The line's own marks; the finder leaves both as they are here.
    uint8_t flags = 0;
    GapKind kind = GapKind::WordSpace;
    /// The white interval in which the channel reaches the last row.
    int16_t lastStart = 0;
    int16_t lastEnd = 0;

    bool IsInverted() const { return end < start; }
};

/// The index of the gap nearest to column x; -1 without gaps.
int FindNearestGap(std::span<const CGap> gaps, int x);

/// The gaps of a line image, left to right. The first and the last are the margins.
class CGapFinder {
public:
    CGapFinder(const CRLEImage& lineImage, int lineHeight);

    /// How far a channel may wind sideways; a third of the line height unless set before FindGaps.
    void SetMaxShift(int shift) { maxShift = shift; }
    void FindGaps();

    const std::vector<CGap>& Gaps() const { return gaps; }
    std::vector<CGap>& Gaps() { return gaps; }
    int GapCount() const { return static_cast<int>(gaps.size()); }
    const CGap& operator[](int index) const { return gaps[CheckedIndex(index)]; }
    CGap& operator[](int index) { return gaps[CheckedIndex(index)]; }

    /// The columns that no gap covers.
    int GetInkWidth() const;
    int FindNearestGap(int x) const { return Draveth::FindNearestGap(gaps, x); }

private:
    CRLEImage image;
    std::vector<CGap> gaps;
    int maxShift;
    int maxChannels;

    size_t CheckedIndex(int index) const {
        CVX_ASSERT(index >= 0 && index < GapCount());
        return static_cast<size_t>(index);
    }

    bool TraceChannels();
    void FindProjectionGaps();
};

}  // namespace Draveth
