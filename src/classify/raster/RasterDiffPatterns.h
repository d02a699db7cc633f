#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "classify/patterns/GraphemeIndex.h"
#include "classify/patterns/PatternId.h"

namespace Draveth {

class CRLEImage;
struct CPatternList;
struct CRecVariant;

/// A linear test on a few pixels of the comparison image that decides between two raster patterns.
struct CRasterDiffPattern {
    /// Only kinds up to this one give a score.
    static constexpr uint8_t LastScoredKind = 1;
    /// The one kind whose second pattern is any variant of a grapheme.
    static constexpr uint8_t WholeGraphemeKind = 3;
    /// The bytes a record takes in a file before its pixel terms, of two bytes each.
    static constexpr size_t FixedStoredSize = 12;

    struct CPixelTerm {
        uint8_t pixel = 0;  ///< row * width + column
        int8_t weight = 0;  ///< counts when the pixel is black

        bool operator==(const CPixelTerm&) const = default;
    };

    CPatternIdPair ids;
    int16_t bias = 0;
    int16_t divisor = 1;
    int16_t distanceWeight = 0;
    uint8_t kind = 0;
    std::vector<CPixelTerm> terms;  ///< at most 255
    /// Begins another group of a first pattern that an earlier group already has, even one that holds no record;
    /// lookups stop before it, and find nothing when it comes first.
    bool repeatsGroup = false;

    size_t StoredSize() const { return FixedStoredSize + 2 * terms.size(); }
    bool IsScored() const { return kind <= LastScoredKind; }
    /// A kind with a second pattern of one variant, or the kind of any variant with the any-variant number.
    bool IsValid() const;
    /// Whether scoring it would neither divide by less than 1 nor read outside the pixels.
    bool CanBeScored(int pixelCount) const;
    /// Positive in favour of the first variant.
    int Score(const CRecVariant& first, const CRecVariant& second, std::span<const uint8_t> pixels) const;

    bool operator==(const CRasterDiffPattern&) const = default;
};

/// Where a file placed its groups of differential records in the record area. Groups may share bytes, begin below
/// the group before them or hold nothing, and a selection keeps the records in place; those it keeps must not overlap
/// the groups still to be read.
struct CRasterDiffLayout {
    struct CGroup {
        CPatternId first;
        size_t offset = 0;          ///< of its first record in the area
        size_t recordCount = 0;     ///< the records read from it, which follow those of the groups before it
        bool runsPastArea = false;  ///< its last record runs past the area and was left unread
    };

    size_t areaSize = 0;
    std::vector<CGroup> groups;

    /// Raises the damage error of the file `source` unless each group begins between the end of the records that
    /// the selection keeps before it and the end of the area, and each group that the selection walks ends within
    /// the area, all its records read. `records` are those of the groups, in their order.
    void CheckSelection(std::span<const CRasterDiffPattern> records, const CPatternList& selection,
                        std::string_view source) const;
};

/// The differential patterns of a raster set.
class CRasterDiffPatterns {
public:
    CRasterDiffPatterns() = default;
    /// Keeps the selected records, which must be in ascending order of their first grapheme as a file stores it.
    /// Without a selection every record is kept as it stands. With one, only the groups of selected standard first
    /// patterns are walked, and their records must be sound: `source` names the file they came from, and `layout`
    /// where it placed them, when they were read without a selection.
    CRasterDiffPatterns(std::vector<CRasterDiffPattern> records, const CPatternList* selection,
                        std::string_view source = {}, const CRasterDiffLayout& layout = {});

    const std::vector<CRasterDiffPattern>& Records() const { return records; }
    /// The record for exactly these two patterns in the first group of the first pattern, or null.
    const CRasterDiffPattern* Find(CPatternId first, CPatternId second) const;
    /// Raises the damage error of the file `source` unless every record that a lookup can reach and that gives a
    /// score can be scored on this many pixels.
    void CheckReachableRecords(int pixelCount, std::string_view source) const;

private:
    std::vector<CRasterDiffPattern> records;
    CGraphemeIndex index;
};

/// Only differential patterns between graphemes below the user graphemes are looked up; a code above 0x7FFF reads
/// as negative.
constexpr bool IsBelowUserGraphemes(int grapheme) {
    return grapheme >= 0 && grapheme < FirstUserGrapheme;
}

/// Files store graphemes as unsigned 16-bit numbers and order the groups by them.
constexpr uint16_t FileGrapheme(CPatternId id) {
    return static_cast<uint16_t>(id.grapheme);
}

inline constexpr int MaxRasterDifference = 2048;

/// How much further the first variant's raster distance is than the second's, relative to the nearer one:
/// 256 for twice as far, within +-MaxRasterDifference. Zero unless both have a raster block.
int RasterDistanceDifference(const CRecVariant& first, const CRecVariant& second);

/// One byte for each pixel of a comparison image, row after row: 255 for black, 0 for white.
std::vector<uint8_t> MakeCompareImage(const CRLEImage& comparisonImage);

}  // namespace Draveth
