#pragma once

#include "geometry/FixedNumber.h"

namespace Draveth {

/// A displacement in pixels.
struct CImageVector {
    int32_t dx = 0;
    int32_t dy = 0;

    friend constexpr bool operator==(CImageVector, CImageVector) = default;

    // Components wrap around in 32 bits.
    friend constexpr CImageVector operator+(CImageVector a, CImageVector b) {
        return {WrapAdd(a.dx, b.dx), WrapAdd(a.dy, b.dy)};
    }
    friend constexpr CImageVector operator-(CImageVector a, CImageVector b) {
        return {WrapSub(a.dx, b.dx), WrapSub(a.dy, b.dy)};
    }
    constexpr CImageVector operator-() const { return {WrapNegate(dx), WrapNegate(dy)}; }

    /// Scaled and rounded to whole pixels, halves upwards.
    friend constexpr CImageVector operator*(CImageVector vector, CFixedNumber factor) {
        return {FixedRound(vector.dx * factor), FixedRound(vector.dy * factor)};
    }
    /// Each component becomes a number, is divided and is rounded to whole pixels. A zero divisor fails the rule
    /// check. Components beyond 2047 pixels wrap as they are scaled.
    friend constexpr CImageVector operator/(CImageVector vector, CFixedNumber divisor) {
        return {FixedRound(FixedFromInt(vector.dx) / divisor), FixedRound(FixedFromInt(vector.dy) / divisor)};
    }
};

/// A value for every vector whose components lie in 0..63. Longer vectors are halved until they fit.
struct CVectorTable {
    static constexpr int SizeBits = 6;
    static constexpr int Size = 1 << SizeBits;

    /// How often both components must be halved to index the table.
    static constexpr int Halvings(uint32_t x, uint32_t y) { return 32 - SizeBits - __builtin_clz(x | y | (Size - 1)); }

    uint8_t entries[Size][Size];
};

extern const CVectorTable LengthTable;  ///< The length, to the nearest integer.
extern const CVectorTable AngleTable;   ///< The direction, to the nearest degree.

/// Contour lengths and fixed-point distances are measured in this many parts of a pixel.
constexpr int SubpixelsPerPixel = 32;

/// The length of a vector: the nearest integer below 64, and six significant bits from there on.
inline int VectorLength(int dx, int dy) {
    const auto x = static_cast<uint32_t>(Abs(dx));
    const auto y = static_cast<uint32_t>(Abs(dy));
    const int halvings = CVectorTable::Halvings(x, y);
    // Shifted unsigned: the longest vectors, with a component of INT32_MIN, wrap instead of overflowing.
    return static_cast<int>(uint32_t{LengthTable.entries[x >> halvings][y >> halvings]} << halvings);
}

/// The length in 1/32 pixel: 32 for a straight step and 45 for a diagonal one.
inline int VectorLengthInSubpixels(int dx, int dy) {
    return VectorLength(WrapMul(dx, SubpixelsPerPixel), WrapMul(dy, SubpixelsPerPixel));
}

/// The direction of a vector, which must not be null. The result lies in [-180, 180]: a long vector
/// that points left and very slightly up gives -180.
inline int VectorDirection(int dx, int dy) {
    Check(dx != 0 || dy != 0);
    const auto x = static_cast<uint32_t>(Abs(dx));
    const auto y = static_cast<uint32_t>(Abs(dy));
    const int halvings = CVectorTable::Halvings(x, y);
    const int slope = AngleTable.entries[x >> halvings][y >> halvings];
    const int turn = dx < 0 ? 180 - slope : slope;
    return dy < 0 ? -turn : turn;
}

inline int VectorLength(CImageVector vector) {
    return VectorLength(vector.dx, vector.dy);
}
inline int VectorDirection(CImageVector vector) {
    return VectorDirection(vector.dx, vector.dy);
}

/// The length, measured in 1/32 pixel.
inline CFixedNumber VectorLengthFixed(CImageVector vector) {
    return VectorLengthInSubpixels(vector.dx, vector.dy) *
           CFixedNumber::FromRaw(CFixedNumber::RawOne / SubpixelsPerPixel);
}

}  // namespace Draveth
