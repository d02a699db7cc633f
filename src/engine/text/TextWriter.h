#pragma once

#include "engine/text/WordCoords.h"
#include "fragment/hypotheses/FragmentHypothesis.h"

#include <span>

namespace Draveth {

class CBlockLayoutOptimizer;

/// The letter records written into clients' text since the module was loaded.
int64_t LettersWritten();

/// The doubt level of a letter at an open end of the part [from, to) of a word, lower for a letter among letters: it
/// must be a letter or digit, and so must the letter beyond each end of the part that it stands at, whichever end is
/// open, so that a letter alone in its part needs both its neighbours.
int PartEndLevel(const CContextVariant& word, int index, int from, int to);

/// The letters [from, to) of a word that are written as one part, and where that part stands in the word.
struct CWordSpan {
    int from = 0;
    int to = 0;
    bool endsWord = false;
    bool continuesOnNextLine = false;
    /// It was parted from the rest of its word only because a fragment's graph was given up after its last letter.
    bool isGluedToNext = false;

    bool operator==(const CWordSpan&) const = default;
};

/// The parts of a word in writing order. A part ends before each letter that a space is to be written before, and at
/// each line change, whose letter no part holds; and after each of `cutShort`, the letters after which a graph was
/// given up, where the word goes on in the same line without a space.
Cvx::CFastArray<CWordSpan, 4> PartsOfWord(const CContextVariant& best, std::span<const int> cutShort);

/// Writes agreed words into the client's text: one object for each part of a word that lies in one line.
class CTextWriter {
public:
    explicit CTextWriter(CBlockLayoutOptimizer& layout);

    /// Behind all that was written so far.
    CWordCoords WriteHypothesis(const CNormalHypothesis& reading) { return WriteHypothesis(reading, appender); }
    /// In place of the objects of `old`, which must hold some, and is left empty.
    void ReplaceHypothesisText(const CNormalHypotheses& readings, CWordCoords& old);

private:
    /// The letters [from, to) of a word.
    struct CWordPart {
        const CContextFragment& word;
        int from = 0;
        int to = 0;
        bool endsWord = false;
        bool continuesOnNextLine = false;
        int hiliteLevel = 0;
        /// The part ends where a fragment's graph was given up.
        bool isCutShort = false;
        /// It was parted from the rest of its word only to show that.
        bool isGluedToNext = false;

        const CLineFragment& Fragment() const;
    };

    CBlockLayoutOptimizer& layout;
    CWordsToCoordsAdd appender;
    /// Whether the client wants the end of the last part, and so the start of the next, pointed out.
    bool hasOpenEnd = false;
    /// Of the reading being written: the last letter of each fragment whose graph was given up before its end.
    Cvx::CFastArray<std::pair<const CContextFragment*, int>, 3> cutShortLetters;

    CWordCoords WriteHypothesis(const CNormalHypothesis& reading, CWordsToCoordsInserter& inserter);
    void WriteWord(const CContextFragment& word, CWordsToCoordsInserter& inserter, CWordCoords& written);
    void FindCutShortLetters(const CNormalHypothesis& reading);
    static void OpenWordPart(const CWordPart& part, ILineText& text);
    static Cvx::CFlags<TextWordFlag> FlagsOf(const CWordPart& part);
    /// The number of letter records written, repeated leader dots included.
    int WriteLetters(const CWordPart& part, ILineText& text);
    static Cvx::CFastArray<int, 32> LetterLevels(const CWordPart& part, bool opensInDoubt, bool endsInDoubt);
};

}  // namespace Draveth
