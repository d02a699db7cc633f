#pragma once

#include <span>
#include <vector>

#include "client/PageText.h"

namespace Draveth::Client {

/// Letters that the engine wrote together, from one reading, in one word.
struct CReadPart {
    size_t word = 0;
    size_t firstLetter = 0;
    size_t letterCount = 0;
    /// Read from the mirrored line, so its letters run from the page's right to its left; else from left to right.
    bool isReadRightToLeft = false;
};

/// The words of a line that runs from right to left, put in the order in which the text is typed. The engine reads
/// such a line mirrored, so it gives the letters of right-to-left scripts in that order already, but reverses each
/// run of digits and each word of left-to-right letters that it read there; and the words and letters that it read
/// on the line as printed, numbers mostly, come left to right while the words around them come right to left.
///
/// `words` are in the order written, each part of them named once in `parts`, in that order too. The letters are
/// put in the page's order, left to right, and the bidirectional algorithm of Unicode, for a right-to-left
/// paragraph unless the line has left-to-right letters alone, orders them as they would have been typed: a run of
/// digits with the signs between them (1,000 12:30 3.5) or of left-to-right letters, and the blanks within it, reads
/// left to right, the rest right to left, and the brackets of the right-to-left runs turn to face the other way. The
/// page shows a typed line in the order that the algorithm gives it, and that order, which only reverses runs of one
/// direction, is nearly always its own inverse.
///
/// A word keeps its letters' boxes, and its box is the union of them. Where the order moves letters from one word
/// to another, as in a prefix joined to a left-to-right phrase, a word takes the styles of all words that gave it
/// letters and the mean of their confidences, by letters.
std::vector<CWord> InLogicalOrder(std::vector<CWord> words, std::span<const CReadPart> parts);

}  // namespace Draveth::Client
