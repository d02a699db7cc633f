#pragma once

#include "context/analysis/ContextVariant.h"
#include "context/correction/spaces/QuotationMarks.h"

namespace Draveth {

/// The gaps between the words of a line.
struct CSpaceStatistics {
    int mean = 0;
    double spread = 0;
    int count = 0;
    /// The median gap where two words meet with no quotation mark or apostrophe between them; 0 without such a gap.
    int plainSpace = 0;
};

/// Two neighbouring words, each with every letter decided.
struct CWordPair {
    CContextVariant& left;
    CContextVariant& right;
    int letterHeight = 0;
    /// The word before the pair ends with a digit.
    bool followsDigit = false;
    /// The word after the pair starts with one.
    bool precedesDigit = false;
    /// The width of a word space as the line's own gaps give it; 0 when they give none.
    int wordSpace = 0;
    /// The words beyond the pair on either side; null at the line's ends.
    const CContextVariant* before = nullptr;
    const CContextVariant* after = nullptr;
};

enum class Binding { Join, Separate, Undecided };

/// The white between the last piece of one word and the first of the next.
int GapBetween(const CContextVariant& left, const CContextVariant& right);

/// Tells whether two words are one: the halves of a number, a word and its punctuation, an elision. Where they are,
/// it also turns the letters at the joint into the digits that they must be.
class CFragmentBinder {
public:
    CFragmentBinder(const CWordPair& pair, const CSpaceStatistics& spaces)
        : pair(pair),
          spaces(spaces),
          left(pair.left),
          right(pair.right),
          last(left.LetterCount() - 1),
          leftMark(RoleOfLeftMark()),
          rightMark(RoleOfRightMark()) {}

    Binding Decide() const;

private:
    const CWordPair pair;
    const CSpaceStatistics spaces;
    CContextVariant& left;
    CContextVariant& right;
    /// The left word's last letter.
    const int last;
    /// The roles of quotation marks at the joint: the left word's last letter and the right word's first.
    const QuoteRole leftMark;
    const QuoteRole rightMark;

    QuoteRole RoleOfLeftMark() const;
    QuoteRole RoleOfRightMark() const;
    QuoteRole RoleOfMark(const CContextVariant& variant, int index, const CContextVariant* before, int gapBefore,
                         const CContextVariant* after, int gapAfter) const;
    bool BindQuotationMark(int gap) const;
    /// What the line's gaps give, else what the words' gaps do.
    int WordSpace() const;
    bool IsGapTooWide(int gap) const;
    bool IsApostropheBetween() const;
    bool IsBeforeIndex() const;
    bool BindSeparatorDigits() const;
    bool BindPunctuation() const;
    bool BindHyphen(int gap) const;
    bool BindEnglishSuffix() const;
    bool IsSolidJoint(int gap) const;
    bool BindRomanceElision() const;
    bool BindSolidElision(int gap) const;
    bool BindOneAndDigit() const;
    bool BindDigitStroke() const;
    bool BindStrokes() const;
    bool BindCapitalsDigits() const;
};

}  // namespace Draveth
