#pragma once

#include "rules/kit/DiffSlot.h"

// The rules of this folder that are only what the classifiers say, or nothing at all. Several of them serve slots in
// both halves of the folder; each group of neighbouring rows is a table of its own, which the file of its neighbours
// enters beside its rules.

namespace Draveth::Rules {

/// Distances then weights; distances then weights with the first reading's own raster weight, twice.
extern const CDiffTable SharedA1660To1662;
/// Nothing to say.
extern const CDiffTable SharedA1713;
/// Weights then distances, twice.
extern const CDiffTable SharedA1745To1746;
/// Distances then weights.
extern const CDiffTable SharedA1866;
/// Nothing to say.
extern const CDiffTable SharedA1885;

}  // namespace Draveth::Rules
