#pragma once

#include <cstdint>

#include "grapheme/Grapheme.h"
#include "platform/corvix/Rect.h"

namespace Draveth {

class CGraphImage;
class CMetricImage;
class COmnifontPatterns;

/// What a differential feature measures in its region.
enum class DiffFeatureType : uint8_t {
    InkDensity,
    Dent,        ///< how far an edge recedes between its ends
    Slope,       ///< of an edge
    LongestGap,  ///< of rows or columns without ink
    Bump,        ///< how far an edge juts out between its ends
    Jump,        ///< the largest step of an edge
    Breaks,      ///< the steps of an edge where it passes to another stroke
    WidestRow,
    CentreHeight,
    Slant,
    GraphemePair,  ///< which of two graphemes the region looks like
};

/// The edge that a feature follows. Left and Right scan the rows and Top and Bottom the columns, except that
/// CentreHeight has it the other way round.
enum class DiffDirection : uint16_t { Left, Top, Right, Bottom };

/// One small measurement, 0..30, of a region of a character.
struct CDiffFeature {
    /// The region, inclusive, in 1/256 of the normalised width and height.
    uint8_t left = 0;
    uint8_t top = 0;
    uint8_t right = 255;
    uint8_t bottom = 255;
    DiffFeatureType type = DiffFeatureType::InkDensity;
    uint8_t defaultValue = 0;  ///< when the feature cannot be measured
    DiffDirection direction = DiffDirection::Left;
    Grapheme firstGrapheme = 0;  ///< of a GraphemePair feature, which has no direction
    Grapheme secondGrapheme = 0;

    bool IsValid() const;

    bool operator==(const CDiffFeature&) const = default;
};

/// What differential features are measured on. Only GraphemePair features need more than the graph image, and they
/// need all of it.
struct CDiffFeatureInput {
    const CGraphImage& graphImage;
    const CMetricImage* metricImage = nullptr;
    const COmnifontPatterns* partPatterns = nullptr;  ///< the set that knows parts of characters
};

uint8_t EvaluateDiffFeature(const CDiffFeature& feature, const CDiffFeatureInput& input);

/// Cuts a region of the graph image out of the metric image and scores it as one grapheme against another:
/// 30 for surely the first, 0 for surely the second.
uint8_t DecideGraphemePair(const CGraphImage& graphImage, const Cvx::CRect& region, Grapheme first, Grapheme second,
                           const COmnifontPatterns& patterns, uint8_t defaultValue, const CMetricImage& metricImage);

}  // namespace Draveth
