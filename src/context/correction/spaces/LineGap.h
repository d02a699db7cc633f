#pragma once

#include "context/analysis/ContextFragment.h"
#include "fragment/pieces/LetterPiece.h"

namespace Draveth {

/// A letter of a word's agreed reading.
struct CWordLetter {
    CContextFragment* word = nullptr;
    int index = 0;

    CContextVariant& Variant() const { return word->Best(); }
    CContextLetter& Record() const { return Variant()[index]; }
    Letter Text() const { return Variant().FirstCandidate(index); }
    /// In the order in which the line is read; see `CContextVariant::ReadingRect`.
    Cvx::CRect Rect() const { return Variant().ReadingRect(index); }
    bool IsIn(const CLetterSet& letters) const { return letters.Has(Text()); }
};

enum class LineGapKind : uint8_t {
    Space,       ///< Surely a space: a sample for the line's statistics.
    InsideWord,  ///< Surely none: a sample too.
    Undecided,
    Settled,  ///< The statistics neither use nor change it.
    BeforeClosingMark,
};

/// The white between two neighbouring letters of a line. The gaps at the line's ends lack one of them.
struct CLineGap {
    static constexpr int LineStart = -65536;
    static constexpr int LineEnd = 65534;

    CWordLetter before;
    CWordLetter after;
    int left = LineStart;
    int right = LineEnd;
    /// How much of the white the two letters overhang.
    int correction = 0;
    LineGapKind kind = LineGapKind::Settled;

    int Width() const { return right - left; }
    int CorrectedWidth() const { return Width() + correction; }
    bool IsBetweenWords() const { return before.word != after.word; }
    /// Inside a word: the one of the two letters that is read later, whichever way the word runs. It takes the space
    /// mark of a gap, since the mark says that a space stands before its letter in the word's own order. Where the
    /// word runs as the line does, it is the letter after the gap; in a word that runs the other way it is the one
    /// before it in the line, so "the letter after the gap" is taken in the word's order, as "the later letter" is.
    CContextLetter& LaterLetter() const { return (before.index > after.index ? before : after).Record(); }
    /// True between a number and the letters of its suffix.
    bool IsBeforeNumberSuffix() const;

    /// Writes the decision into the words.
    void Settle(bool isSpace);
};

using CLineGaps = Cvx::CFastArray<CLineGap, 128>;

}  // namespace Draveth
