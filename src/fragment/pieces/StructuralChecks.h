#pragma once

#include <optional>

#include "grapheme/Grapheme.h"

namespace Draveth {

class CImageRecognizer;
class CMetricImage;
struct CCharPatternSets;

/// What the structural rule for reading two neighbours as one character adds to that reading's weight; 0 without one.
int StructuralMergeEstimate(const CImageRecognizer& left, const CImageRecognizer& right, Grapheme leftShape,
                            Grapheme rightShape, Grapheme merged);

/// What the differential structural pattern of two graphemes says of an image, positive in favour of the first;
/// nothing when there is no such pattern or the pattern has no opinion.
std::optional<int> StructuralPairScore(const CCharPatternSets& sets, const CMetricImage& image, Grapheme first,
                                       Grapheme second);

}  // namespace Draveth
