#include "image/rle/SmallTranspose.h"

#include <array>
#include <bit>

#include "platform/corvix/Vectorised.h"

namespace Draveth {

namespace {

constexpr int Side = MaxSmallImageSize + 1;

/// Bit x of word y is the pixel (x, y).
using CBitMatrix = std::array<uint64_t, Side>;

/// Exchanges the upper right and the lower left quarter of every square of side 2 * Half along the grid.
template <int Half>
[[gnu::always_inline]] inline void SwapQuarters(CBitMatrix& matrix) {
    constexpr uint64_t LeftHalves = ~uint64_t{0} / ((uint64_t{1} << Half) + 1);
    for (int top = 0; top < Side; top += 2 * Half) {
        for (int y = 0; y < Half; y++) {
            uint64_t &upper = matrix[top + y], &lower = matrix[top + y + Half];
            const uint64_t difference = (upper >> Half ^ lower) & LeftHalves;
            upper ^= difference << Half;
            lower ^= difference;
        }
    }
    if constexpr (Half > 1)
        SwapQuarters<Half / 2>(matrix);
}

/// Leaves in word x a bit for each row at which column x changes colour, and returns the number of such changes.
CVX_VECTORISED int FindColumnEdges(const CRun* run, int width, int height, CBitMatrix& matrix) {
    for (int y = 0; y < height; ++run) {
        // Both ends of RowEnd give the same bit, so it adds nothing.
        matrix[y] |= (uint64_t{1} << (run->end & (Side - 1))) - (uint64_t{1} << (run->start & (Side - 1)));
        y += run->IsRowEnd();
    }
    SwapQuarters<Side / 2>(matrix);
    int count = 0;
    for (int x = 0; x < width; x++) {
        matrix[x] ^= matrix[x] << 1;
        count += std::popcount(matrix[x]);
    }
    return count;
}

int TakeLowestBit(uint64_t& bits) {
    const int position = std::countr_zero(bits);
    bits &= bits - 1;
    return position;
}

}  // namespace

CRLEImage TransposeSmallImage(const CRLEImage& image) {
    const int width = image.Width(), height = image.Height();
    CBitMatrix edges{};
    const int edgeCount = FindColumnEdges(image.Rows(), width, height, edges);
    auto result = CRLEImageData::Create(height, width, edgeCount / 2 + width);
    CRun* target = result->Rows();
    for (int x = 0; x < width; x++) {
        for (uint64_t bits = edges[x]; bits != 0;) {
            const int start = TakeLowestBit(bits);
            *target++ = {start, TakeLowestBit(bits)};
        }
        *target++ = RowEnd;
    }
    return result;
}

}  // namespace Draveth
