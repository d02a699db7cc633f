#pragma once

// The steps that both stages of a page take with the readings that they accept.

#include "fragment/hypotheses/FragmentHypothesis.h"
#include "line/monospace/MonospaceCell.h"

namespace Draveth {

/// The normal readings of which a hypothesis consists, in the order in which its line is read, as the first stage
/// writes them.
CNormalHypotheses SplitIntoReadings(std::unique_ptr<CFragmentHypothesis> hypothesis);
/// Whether the current parameters have user patterns, which learn the page's font.
bool HasUserPatterns();
/// Lets the user patterns learn from the words of the reading.
void MarkLetters(const CNormalHypothesis& reading);
/// Chooses the letters of the readings of one line together, and mends their case, spaces and punctuation. Unless
/// `lineEnd` is set, the line ends with the last reading. `carriedIn` is the word that the line before divided at its
/// end, when its end stands at the start of this line.
void AgreeLine(const CNormalHypotheses& readings, const CLeftContext& lineEnd, CMonospaceCell& monospaceCell,
               CContextFragment* carriedIn = nullptr);
/// Lets the speller know the words that were read well and yet are in no dictionary.
void LearnWords(const CNormalHypothesis& reading);

}  // namespace Draveth
