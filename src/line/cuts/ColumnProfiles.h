#pragma once

#include <cstdint>
#include <vector>

namespace Draveth {

class CRLEImage;

/// Measures of every column of a line image. Each array has one spare zero entry at its end.
struct CColumnProfiles {
    std::vector<int16_t> ink;        ///< black pixels
    std::vector<int16_t> upper;      ///< rows from the topmost black pixel to the bottom; 0 for a white column
    std::vector<int16_t> lower;      ///< the row after the lowest black pixel; 0 for a white column
    std::vector<int32_t> crossings;  ///< vertical black runs

    explicit CColumnProfiles(const CRLEImage& image);

    /// Clips peaks that are narrow for letters of this height.
    void Smooth(int letterHeight);
};

/// For every column but the last, the rows in which it and the next column are both black.
std::vector<int16_t> CountColumnLinks(const CRLEImage& image);

}  // namespace Draveth
