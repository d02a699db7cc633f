#pragma once

#include "image/measure/LeaderFinder.h"
#include "line/WordInterval.h"

#include <span>
#include <vector>

// The word intervals of a line whose gaps have been classified. Blank stretches get no interval.

namespace Draveth {

class CLine;

/// Divides the line at its word spaces, around its leaders and at the ascending columns `breaks`.
std::vector<CWordInterval> DivideIntoWords(const CLine& line, std::span<const CLeader> leaders,
                                           std::span<const int> breaks);

/// One interval from margin to margin.
std::vector<CWordInterval> TakeAsOneWord(const CLine& line);

/// Replaces the intervals by one that covers them all.
void JoinWordIntervals(std::vector<CWordInterval>& intervals);

}  // namespace Draveth
