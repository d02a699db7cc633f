#pragma once

#include <array>
#include <cstdint>

namespace Draveth {

class CContourImage;
class CMetricImage;

inline constexpr int ContourFeatureCount = 74;

/// What the contour classifier sees of a character, each value in 0..30.
///
/// First come three column bands and three row bands, each with its two margins and its number of crossings. Then
/// come the upper left, lower left, upper right and lower right zones, each with its ink density, share of the
/// contour, horizontal and vertical edges, vertical and horizontal centre of ink, and eight contour directions.
struct CContourFeatures {
    static constexpr int MaxValue = 30;
    static constexpr int PerBand = 3;
    static constexpr int PerZone = 14;
    static constexpr int FirstColumnBand = 0;
    static constexpr int FirstRowBand = 9;
    static constexpr int FirstZone = 18;

    std::array<uint8_t, ContourFeatureCount> values{};
    bool isValid = false;
};

/// The contours must be those of the metric image, traced at the place of its rectangle.
void ComputeContourFeatures(CContourFeatures& features, const CMetricImage& metric, const CContourImage& contours);

}  // namespace Draveth
