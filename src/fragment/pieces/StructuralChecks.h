#pragma once

#include <optional>

#include "grapheme/Grapheme.h"

namespace Draveth {

class CImageRecognizer;

/// What the structural rule for reading two neighbours as one character adds to that reading's weight; 0 without one.
int StructuralMergeEstimate(const CImageRecognizer& left, const CImageRecognizer& right, Grapheme leftShape,
                            Grapheme rightShape, Grapheme merged);

/// What the differential structural pattern of two graphemes says of the piece, positive in favour of the first;
/// nothing when there is no such pattern or it has no opinion.
std::optional<int> StructuralPairScore(const CImageRecognizer& piece, Grapheme first, Grapheme second);

}  // namespace Draveth
