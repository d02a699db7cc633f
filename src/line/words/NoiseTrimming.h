#pragma once

#include "line/WordInterval.h"

#include <vector>

namespace Draveth {

class CLine;

/// Drops the intervals at both ends of a line that hold only noise.
void TrimNoise(const CLine& line, std::vector<CWordInterval>& intervals);

}  // namespace Draveth
