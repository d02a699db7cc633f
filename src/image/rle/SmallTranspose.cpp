#include "image/rle/SmallTranspose.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/corvix/Vectorised.h"

namespace Draveth {

namespace {

/// Bit x of word y is the pixel (x, y). The side is that of a word, so that a row fits with a bit to spare for its end.
template <class Word>
using CBitMatrix = std::array<Word, std::numeric_limits<Word>::digits>;

/// Exchanges the upper right and the lower left quarter of every square of side 2 * Half along the grid.
template <int Half, class Word>
[[gnu::always_inline]] inline void SwapQuarters(CBitMatrix<Word>& matrix) {
    constexpr int Side = std::numeric_limits<Word>::digits;
    constexpr Word LeftHalves = static_cast<Word>(std::numeric_limits<Word>::max() / ((Word{1} << Half) + 1));
    for (int top = 0; top < Side; top += 2 * Half) {
        for (int y = 0; y < Half; y++) {
            Word &upper = matrix[top + y], &lower = matrix[top + y + Half];
            const Word difference = static_cast<Word>((upper >> Half ^ lower) & LeftHalves);
            upper ^= static_cast<Word>(difference << Half);
            lower ^= difference;
        }
    }
    if constexpr (Half > 1)
        SwapQuarters<Half / 2>(matrix);
}

/// Leaves in word x a bit for each row at which column x changes colour, and returns the number of such changes.
template <class Word>
[[gnu::always_inline]] inline int FindColumnEdges(const CRun* run, int width, int height, CBitMatrix<Word>& matrix) {
    constexpr int Side = std::numeric_limits<Word>::digits;
    for (int y = 0; y < height; ++run) {
        // Both ends of RowEnd give the same bit, so it adds nothing.
        matrix[y] |= static_cast<Word>((Word{1} << (run->end & (Side - 1))) - (Word{1} << (run->start & (Side - 1))));
        y += run->IsRowEnd();
    }
    SwapQuarters<Side / 2>(matrix);
    int count = 0;
    for (int x = 0; x < width; x++) {
        matrix[x] ^= static_cast<Word>(matrix[x] << 1);
        count += std::popcount(matrix[x]);
    }
    return count;
}

// A matrix no larger than the character: the work grows with the side of the matrix, most characters are small.
CVX_VECTORISED int FindColumnEdges16(const CRun* run, int width, int height, CBitMatrix<uint16_t>& matrix) {
    return FindColumnEdges<uint16_t>(run, width, height, matrix);
}

CVX_VECTORISED int FindColumnEdges32(const CRun* run, int width, int height, CBitMatrix<uint32_t>& matrix) {
    return FindColumnEdges<uint32_t>(run, width, height, matrix);
}

CVX_VECTORISED int FindColumnEdges64(const CRun* run, int width, int height, CBitMatrix<uint64_t>& matrix) {
    return FindColumnEdges<uint64_t>(run, width, height, matrix);
}

template <class Word>
int TakeLowestBit(Word& bits) {
    const int position = std::countr_zero(bits);
    bits &= static_cast<Word>(bits - 1);
    return position;
}

template <class Word>
CRLEImage TransposeByMatrix(const CRLEImage& image, int (*findEdges)(const CRun*, int, int, CBitMatrix<Word>&)) {
    const int width = image.Width(), height = image.Height();
    CBitMatrix<Word> edges{};
    const int edgeCount = findEdges(image.Rows(), width, height, edges);
    auto result = CRLEImageData::Create(height, width, edgeCount / 2 + width);
    CRun* target = result->Rows();
    for (int x = 0; x < width; x++) {
        for (Word bits = edges[x]; bits != 0;) {
            const int start = TakeLowestBit(bits);
            *target++ = {start, TakeLowestBit(bits)};
        }
        *target++ = RowEnd;
    }
    return result;
}

}  // namespace

CRLEImage TransposeSmallImage(const CRLEImage& image) {
    const int side = std::max(image.Width(), image.Height());
    CVX_ASSERT(side <= MaxSmallImageSize);
    if (side < std::numeric_limits<uint16_t>::digits)
        return TransposeByMatrix<uint16_t>(image, FindColumnEdges16);
    if (side < std::numeric_limits<uint32_t>::digits)
        return TransposeByMatrix<uint32_t>(image, FindColumnEdges32);
    return TransposeByMatrix<uint64_t>(image, FindColumnEdges64);
}

}  // namespace Draveth
