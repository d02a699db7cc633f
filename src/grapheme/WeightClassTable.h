#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "grapheme/Grapheme.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

inline constexpr Cvx::CError ERR_DV_WEIGHT_CLASSES_CORRUPTED{"ERR_DV_WEIGHT_CLASSES_CORRUPTED"};

enum class WeightClassifier : uint8_t { Omnifont = 1, Raster = 2 };

/// The selector that the letter weights look their classes up by.
inline constexpr int32_t WeightClassSelector = 0;

/// How far a match with one pattern can be trusted.
struct CWeightClass {
    enum Type : uint8_t { NoOpinion, AlwaysRight, Graded };

    Type type = NoOpinion;
    /// Ascending distances for a graded pattern, else -1.
    std::array<int, 3> thresholds = {-1, -1, -1};
};

/// The weight classes of a set of patterns. In its text each line is a comment that starts with "//", or a row:
///
///     <grapheme name> <variant, or * for any> <omnifont|raster> <selector> <none | right | graded t0 t1 t2>
///
/// The selector is a second key beside the classifier, a signed number; the letter weights ask for
/// `WeightClassSelector`, and the trainer writes every row with it.
class CWeightClassTable {
public:
    static constexpr int AnyVariant = -1;

    CWeightClassTable() = default;
    /// Raises `ERR_DV_WEIGHT_CLASSES_CORRUPTED`, naming `source`, for a malformed text or a pattern with two rows.
    CWeightClassTable(std::string_view text, std::string_view source);

    /// Null when the pattern has no row for the classifier and selector.
    const CWeightClass* Find(Grapheme grapheme, int variant, WeightClassifier classifier,
                             int32_t selector = WeightClassSelector) const;

private:
    struct CRow {
        WeightClassifier classifier;
        int32_t selector;
        Grapheme grapheme;
        int variant;
        CWeightClass weightClass;
    };

    /// A name of the text and its grapheme.
    struct CNamed {
        std::string_view name;
        Grapheme grapheme = 0;
    };

    std::vector<CRow> rows;

    void SortRows();
    static bool ParseRow(std::string_view line, CRow& row, CNamed& lastNamed);
};

/// Reads the table of the standard patterns, patterns/weight-classes.txt in `dataFolder`. Raises `ERR_FILE`, naming
/// it, when it is missing or cannot be read.
CWeightClassTable LoadWeightClassTable(const std::string& dataFolder);

/// Searches the table of the standard patterns in the data folder, which is read on first use, as
/// `LoadWeightClassTable` reads it.
const CWeightClass* FindGraphemesWeightClass(Grapheme grapheme, int variant, WeightClassifier classifier,
                                             int32_t selector);

}  // namespace Draveth
