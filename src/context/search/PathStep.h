#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "context/analysis/WordPart.h"
#include "grapheme/Grapheme.h"

namespace Draveth {

class CImageRecognizer;
struct CRecVariant;
struct CRecVariantEntry;

/// A score or weight that no path has.
inline constexpr int UndefinedWeight = std::numeric_limits<int>::min();

/// One piece of a word with the reading chosen for it.
struct CPathStep {
    CImageRecognizer* arc = nullptr;
    Grapheme grapheme = 0;
    int8_t variantIndex = 0;
};

/// The steps from the start of a word to its end.
using CPath = std::span<const CPathStep>;

/// Of the three positions that letter sets and language machines know. A reading with both marks, which no classifier
/// and no substitution makes, counts as raised: read as a position, the two bits would give 3, which names no set.
ScriptPosition ScriptPositionOf(const CRecVariant& reading);
/// Both index marks as the classifier set them. A reading may carry the two at once, and that is a mark of its own.
uint16_t IndexMarksOf(const CRecVariant& reading);
/// Where the index marks lie in the reading's flags: shifted down by this, they are 1 lowered, 2 raised, 3 both.
inline constexpr int IndexMarksShift = 14;
/// Raised, and without the lowering mark beside it: a footnote mark or an exponent.
bool IsRaisedOnly(const CRecVariant& reading);

/// True when a reading of the same piece as two or three sticks stands in for this one.
bool IsCoveredBySticks(const CRecVariantEntry& reading);

/// What taking a reading of a piece adds to a path: 0 for a perfect one, less for a worse one or a wider piece.
int StepWeight(const CImageRecognizer& arc, int variantIndex);

}  // namespace Draveth
