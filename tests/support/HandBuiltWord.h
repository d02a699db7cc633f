#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classify/patterns/RecVariant.h"
#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "fragment/FragmentFlags.h"
#include "line/LineDescription.h"
#include "support/RenderedLine.h"

#include <draveth/TextType.h>

namespace Draveth::Testing {

struct CHandReading {
    std::string grapheme;
    int weight = 55;
    ScriptPosition position = ScriptPosition::Normal;
    /// Whether a raised reading carries the lowering mark too.
    bool bothMarks = false;
    /// Proposed for a piece that a splitter merged from two.
    bool merged = false;
    /// How far the omnifont pattern lay.
    int distance = 0;
};

/// The piece that covers the printed characters [from, to), with its readings, best first.
struct CHandPiece {
    int from;
    int to;
    std::vector<CHandReading> readings;
    /// The best reading by the user patterns, when it is given a shape: its weight and the pattern that gave it.
    std::string userShape = {};
    int userWeight = 0;
    uint32_t userPattern = 0;
};

/// One piece for each character of the UTF-8 text, read perfectly as its own shape.
std::vector<CHandPiece> PiecesOf(std::string_view text);

/// A word on a line of its own whose pieces are cut from real print, but whose readings a test dictates. While it
/// lives, its analyser is the current one.
///
/// The text may be a whole line. A blank parts two words, a hair space (U+200A) parts them by a thin white, "^" parts
/// them without any white, and "`" prints a blank inside a word. None of these counts as a character.
class CHandBuiltWord {
public:
    CHandBuiltWord(CContextAnalizer& analizer, std::string_view printed, const std::vector<CHandPiece>& pieces,
                   CLineTypeFlags lineType = {}, const CTypeStyle& style = {.tracking = 2},
                   FragmentFlags fragmentFlags = {}, CLineFlags lineFlags = {}, TextType textType = TextType::Typeset);
    CHandBuiltWord(CContextAnalizer& analizer, std::string_view printed)
        : CHandBuiltWord(analizer, printed, PiecesOf(printed)) {}
    ~CHandBuiltWord();

    /// The first word.
    CContextFragment& Word() const { return *words.front(); }
    const std::vector<CContextFragment*>& Words() const { return words; }
    /// Runs context analysis on every word and returns the best variant of the first.
    CContextVariant& Recognize();
    /// The first piece from each cut, by its best reading.
    std::vector<CPathStep> FirstChoicePath() const;
    /// Whether a cut, counted from the word's start, may part two halves of one letter, as one through ink may.
    void SetThroughInk(int cut, bool isThroughInk);
    /// Marks a cut, counted from the word's start, as a space that is never taken for letter spacing.
    void SetStrongSpace(int cut);
    /// Sets the widest piece, as width over height, that each cut lets start there.
    void SetAspectLimit(Cvx::rational aspect);
    /// Leaves the words to the processors of this pass, as a line read in a right-to-left language's pass is.
    void SetPass(int pass);
    /// The shapes that the user patterns were offered to learn from the pieces, in the order offered.
    const std::vector<Grapheme>& Taught() const;
    /// The index marks that came with each of them.
    const std::vector<PositionMark>& TaughtMarks() const;

private:
    struct CParts;
    std::unique_ptr<CParts> parts;
    std::vector<CContextFragment*> words;
};

/// The candidates of a variant, those of an undecided position in braces, with its body between bars: "(|c{oO}w|".
std::string Describe(const CContextVariant& variant);

}  // namespace Draveth::Testing
