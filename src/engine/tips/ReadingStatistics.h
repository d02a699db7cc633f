#pragma once

#include "platform/corvix/Rational.h"

namespace Draveth {

class CContextVariant;
class CLineFragment;

/// What the lines of a page that have been read so far say about its print and its language.
struct CReadingStatistics {
    /// Lines, or parts of lines, and the mean score of the last of them.
    int linesSeen = 0;
    int lastLineScore = 0;

    int fragmentCount = 0;
    /// The sum of each fragment's stroke width over its line's height.
    Cvx::rational strokeRatioSum;
    /// Fragments of print that should stand in cells, and those of them in which the cells were found.
    int specialFragments = 0;
    int monospaceFragments = 0;

    int wordsSeen = 0;
    /// Words that a dictionary could have confirmed, and those that it did.
    int dictionaryWords = 0;
    int confirmedWords = 0;
    /// Words whose trigrams were checked, and those that had no strange one.
    int testedWords = 0;
    int cleanWords = 0;

    int lettersSeen = 0;
    /// Letters that are not what the classifiers said first.
    int changedLetters = 0;
    /// Letters that had to be cut out of a neighbour's ink.
    int flaggedPieces = 0;
    /// Letters of confirmed words that are printed in one piece, and the white gaps that run through them all the same.
    int measuredLetters = 0;
    int letterGapSum = 0;

    void CountFragment(const CLineFragment& fragment);
    void CountWord(const CContextVariant& word);

private:
    void CountLetters(const CContextVariant& word);
};

}  // namespace Draveth
