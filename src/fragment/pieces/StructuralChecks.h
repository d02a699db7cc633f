#pragma once

#include "grapheme/Grapheme.h"

namespace Draveth {

class CImageRecognizer;

/// What the structural rule for reading two neighbours as one character adds to that reading's weight; 0 without one.
int StructuralMergeEstimate(const CImageRecognizer& left, const CImageRecognizer& right, Grapheme leftShape,
                            Grapheme rightShape, Grapheme merged);

}  // namespace Draveth
