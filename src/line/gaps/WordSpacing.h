#pragma once

#include "image/measure/GapFinder.h"

#include <span>

namespace Draveth {

class CLine;

/// Finds letter-spaced stretches, which the line's own thresholds have cut into many short words, and classifies
/// their gaps anew by a histogram of each stretch alone. `gaps` are the line's. Without `useWide` no gap becomes a
/// word space. Lines whose type forbids it are left as they are.
void EstimateSpacing(const CLine& line, std::span<CGap> gaps, bool useWide);

}  // namespace Draveth
