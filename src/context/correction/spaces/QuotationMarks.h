#pragma once

#include "context/analysis/ContextVariant.h"

namespace Draveth {

class CContextAnalizer;

/// Whether a quotation mark belongs to the word after it or to the word before it.
enum class QuoteRole { Unknown, Opens, Closes };

/// Quotation marks of every form, without the primes that mark feet and inches.
bool IsQuotationMark(Letter letter);

/// French and Italian print sets most marks off from the word.
bool SetsPunctuationApart(const CContextAnalizer& analizer);

/// Quotation marks that these languages set off from the words with a space.
bool IsSpacedQuotationMark(const CContextAnalizer& analizer, Letter letter);

/// What the form of the mark tells, in the languages of the analyser.
QuoteRole QuoteRoleByShape(const CContextAnalizer& analizer, Letter letter);

/// Where the print of the languages sets a comma or a full stop against a closing mark.
enum class PunctuationPlace { Unknown, InsideMarks };

/// English print closes a quotation after its comma or full stop: `ment," says`.
bool SetsPunctuationInsideMarks(const CContextAnalizer& analizer);

/// What stands on one side of a quotation mark, past any other marks beside it in its word.
struct CMarkNeighbour {
    enum class Kind { LineEnd, SameWord, OtherWord };
    Kind kind = Kind::LineEnd;
    /// The nearest letter that is not a quotation mark; for a word of marks alone, its nearest mark.
    Letter letter{0};
    /// The white before the letter of another word; 0 inside one.
    int gap = 0;
    /// The neighbouring word is made of quotation marks alone.
    bool isMarkWord = false;
};

/// What the place of a mark tells: a mark that stands apart from the text on one side and beside a letter or a digit
/// on the other opens or closes. `wordSpace` is the width of a word space of the line. Where the punctuation stands
/// inside the marks, a mark after a comma or a full stop closes unless it plainly clings to the word after it.
QuoteRole QuoteRoleByPlace(const CMarkNeighbour& before, const CMarkNeighbour& after, int wordSpace,
                           PunctuationPlace punctuation);

/// What the form and the place of a mark agree on: the form where the place tells nothing, unless the mark stands in a
/// row of dittos. The punctuation before a mark counts only for a mark whose form tells nothing.
QuoteRole QuoteRoleByShapeAndPlace(QuoteRole byShape, const CMarkNeighbour& before, const CMarkNeighbour& after,
                                   int wordSpace, PunctuationPlace punctuation);

/// The neighbour on one side of the letter `index` of `variant`: inside the word when there is one, else across the gap
/// to `beyond`, which is null at the line's end. `step` is -1 for the side before the letter, 1 for that after it.
CMarkNeighbour FindMarkNeighbour(const CContextVariant& variant, int index, int step, const CContextVariant* beyond,
                                 int gap);

}  // namespace Draveth
