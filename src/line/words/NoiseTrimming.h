#pragma once

#include "line/WordInterval.h"

#include <vector>

namespace Draveth {

class CLine;

/// How a stretch of a line stands to the text around it, which decides how much ink may pass for noise.
enum class Surroundings {
    Close,     ///< next to a word: any piece that the line accepts is text
    Apart,     ///< only pieces that reach into the band of the small letters are text
    Isolated,  ///< far from all words: such pieces must also be tall
};

/// Whether the columns and gaps of `range` hold nothing but noise.
bool IsNoiseRange(const CLine& line, const CWordInterval& range, Surroundings surroundings);

/// Drops the intervals at both ends of a line that hold only noise.
void TrimNoise(const CLine& line, std::vector<CWordInterval>& intervals);

}  // namespace Draveth
