#pragma once

#include <array>
#include <cstdint>

namespace Draveth {

class CGraphImage;

inline constexpr int OmnifontFeatureCount = 73;

/// Run-length statistics of a character, each scaled to about 0..30: seven for each of ten zones of its rows,
/// columns and diagonals, then three for its size and position on the line.
struct COmnifontFeatures {
    static constexpr int RelativeWidth = 70;
    static constexpr int BottomPosition = 71;
    static constexpr int RelativeHeight = 72;

    std::array<uint8_t, OmnifontFeatureCount> values{};
    bool isValid = false;
};

void ExtractOmnifontFeatures(COmnifontFeatures& features, const CGraphImage& image);

/// Rewrites the position features as if the piece were a letter of full size standing on the base line.
void NeutralisePositionFeatures(COmnifontFeatures& features, const CGraphImage& image);

}  // namespace Draveth
