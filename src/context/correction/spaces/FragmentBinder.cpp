#include "context/correction/spaces/FragmentBinder.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

using Tongara::DigitLetters;

constexpr CLetterSet OpeningMarks = "bl ( << >>"_letters;
constexpr CLetterSet ClosingMarks = ". , ; : ! br ) << >> \" '"_letters;
/// What French and Italian print binds.
constexpr CLetterSet FrenchOpeningMarks = "bl"_letters;
constexpr CLetterSet FrenchClosingMarks = ". , br"_letters;
constexpr CLetterSet Punctuation =
    ". , \" ' ; : ) ( ! ? ] [ bl br - -- % dg (R) TM ... / _ ~ >> << ` \"2 \"3 '1 '2 '3 dag ddag prm >1 '4 as 2s 3s ,1 "
    "1s 0s +"_letters;
constexpr CLetterSet PunctuationAndDigits = Punctuation | "0 1 2 3 4 5 6 7 8 9"_letters;
constexpr CLetterSet EnglishSuffixes = "s S t T"_letters;
constexpr CLetterSet ElidedWords = "l d s m t j L D S M T J"_letters;
constexpr CGridSet StrokeGraphemes = "l | I 1 l1 t l2"_graphemes;

constexpr std::pair<Letter, Letter> DigitLookAlikes[] = {
    {"O"_letter, "0"_letter}, {"_О"_letter, "0"_letter}, {"Omicron"_letter, "0"_letter}, {"_З"_letter, "3"_letter},
    {"I"_letter, "1"_letter}, {"_I"_letter, "1"_letter}, {"Iota"_letter, "1"_letter},
};

constexpr int MinSplitRunLength = 5;
constexpr CLetterSet Hyphens = "- maqaf"_letters;

bool IsIn(const CContextVariant& variant, int index, const CLetterSet& letters) {
    return letters.Has(variant.FirstCandidate(index));
}

bool IsStroke(const CContextVariant& variant, int index) {
    return StrokeGraphemes.Has(variant[index].grapheme);
}

bool IsRomance(const CContextVariant& variant) {
    return variant.model->IsOfModelClass(ModelClass::RomanicWord);
}

bool IsLetterAt(const CContextVariant& variant, int index) {
    return index >= 0 && index < variant.LetterCount() && IsIn(variant, index, Tongara::LinguisticLetters);
}

bool IsPunctString(const CContextVariant& variant) {
    return variant.model->IsOfModelClass(ModelClass::PunctString);
}

bool MayRead(const CContextVariant& variant, Letter letter) {
    return variant.model->Analizer().Alphabet(variant.model->Pass()).letters.Has(letter);
}

bool ConvertToDigit(CContextVariant& variant, int index) {
    if (IsIn(variant, index, DigitLetters))
        return true;
    for (const auto& [letter, digit] : DigitLookAlikes) {
        if (variant.FirstCandidate(index) == letter && MayRead(variant, digit)) {
            variant.SetLetterChar(index, digit);
            return true;
        }
    }
    return false;
}

/// The same, unless the letter is part of a word. `inner` is its neighbour away from the joint.
bool ConvertLoneLetterToDigit(CContextVariant& variant, int index, int inner) {
    const bool isInWord =
        (variant.IsConfirmed() && variant.BodyLength() > 1) ||
        (inner >= 0 && inner < variant.LetterCount() && variant.HasLetterOutsideSet(inner, PunctuationAndDigits));
    return isInWord ? IsIn(variant, index, DigitLetters) : ConvertToDigit(variant, index);
}

bool StartsWithLoneStroke(const CContextVariant& variant) {
    return IsStroke(variant, 0) && !variant.HasLetterInSet(1, variant.LetterCount(), Tongara::LinguisticLetters);
}

/// True when the word opens with a stroke that may well be a "1".
bool IsStrokeLead(const CContextVariant& variant) {
    const bool isBar = variant.LetterCount() == 1 && variant.IsConfirmed() && variant.FirstCandidate(0) == "|"_letter;
    return StartsWithLoneStroke(variant) && !isBar;
}

void SetStrokeToOne(CContextVariant& variant) {
    CVX_ASSERT(IsStroke(variant, 0));
    if (MayRead(variant, LetterDigitOne))
        variant.SetLetterChar(0, LetterDigitOne);
}

bool IsRunOf(Letter sign, const CContextVariant& variant, int from, int to) {
    return from < to && EveryIndex(from, to, [&](int i) { return variant.FirstCandidate(i) == sign; });
}

/// A leader or a rule that has fallen apart.
bool IsSplitRun(const CContextVariant& left, const CContextVariant& right) {
    const Letter sign = right.FirstCandidate(0);
    const int leftStart = IsPunctString(left) ? 0 : left.bodyEnd;
    const int rightEnd = IsPunctString(right) ? right.LetterCount() : right.bodyStart;
    return FillerLetters.Has(sign) && IsRunOf(sign, left, leftStart, left.LetterCount()) &&
           IsRunOf(sign, right, 0, rightEnd) && std::max(left.LetterCount() - leftStart, rightEnd) >= MinSplitRunLength;
}

/// Capitals and digits with nothing but separators between them, and no dictionary word.
bool IsCode(const CContextVariant& variant) {
    const auto isSeparator = [&](int i) { return IsIn(variant, i, SlashDashPlusLetters); };
    const auto fits = [&](int i) {
        return isSeparator(i) || IsIn(variant, i, DigitLetters) || IsIn(variant, i, Tongara::LinguisticCapitalLetters);
    };
    return EveryIndex(variant.bodyStart, variant.bodyEnd, fits) &&
           !EveryIndex(variant.bodyStart, variant.bodyEnd, isSeparator) &&
           (!variant.IsConfirmed() || variant.LetterCount() < 2);
}

}  // namespace

// Both edges are read in the order in which the line is read, from the letters read last and first, so the gap is the
// white between the words whichever way the line or a word runs; the page's columns as they stand would make every gap
// of a right-to-left line negative.
int GapBetween(const CContextVariant& left, const CContextVariant& right) {
    return right.ReadingRect(right.FirstReadLetter()).left - left.ReadingRect(left.LastReadLetter()).right;
}

Binding CFragmentBinder::Decide() const {
    CVX_ASSERT(left.HasOneCandidateEach() && right.HasOneCandidateEach());
    CVX_ASSERT(!left.model->Analizer().HasFlag(AnalizerFlag::UserPatternsOnly));
    const int gap = GapBetween(left, right);
    if (pair.letterHeight < 1 || gap < 0)
        return Binding::Undecided;
    if (gap > pair.letterHeight)
        return Binding::Separate;
    if (spaces.mean < 1 || left[last].piece->flags.Has(LetterPieceFlag::DropCapital))
        return Binding::Undecided;
    // Old print sets a thin space inside quotation marks, and beside a wide letter the test of the gap against the
    // letters' height calls it too wide: the mark is then written apart from the word it quotes, '" Nor' for '"Nor'.
    // So a mark's white is measured against the line's own word spaces first, and where a mark belongs does not
    // depend on the capitals beside it either: a motto set in small capitals read '" Quod Vult' for '"Quod Vult'.
    // Without this rule, and so with the answer left to the gaps' statistics, the books read 0.49% of letters and
    // 1.71% of words wrong against 0.47% and 1.51% (all 184 pages: 0.69% and 2.26% against 0.66% and 1.98%; 40 pages
    // change, nearly all by an opening mark set apart: '" where I have', '" Corset question', '" Mary and John'); with
    // the small capitals' and the gap's tests first, 0.48% and 1.64% (all pages: 0.68% and 2.16%).
    if (BindQuotationMark(gap))
        return Binding::Join;
    if (left.IsSmallCapitals() || right.IsSmallCapitals() || IsGapTooWide(gap))
        return Binding::Undecided;

    // The rules that bind whatever the pass reads, then a raised mark after the word; then, where the pass may read
    // a "1", the rules that make strokes into ones; the hyphen rule comes last, so that it binds only what the others
    // leave apart and a stroke after a figure's separator still becomes a one ("1999-" and "l000" give "1999-1000").
    if (BindSeparatorDigits() || BindPunctuation() || BindEnglishSuffix() || BindRomanceElision() ||
        BindSolidElision(gap) || IsBeforeIndex())
        return Binding::Join;
    // Where the right word opens with no lone stroke, the stroke rule does not hold and the capitals-and-digits rule
    // decides, as it does after the stroke rule fails.
    if (MayRead(left, LetterDigitOne) &&
        (BindOneAndDigit() || BindDigitStroke() || BindStrokes() || BindCapitalsDigits()))
        return Binding::Join;
    if (BindHyphen(gap))
        return Binding::Join;
    return Binding::Undecided;
}

int CFragmentBinder::WordSpace() const {
    return pair.wordSpace > 0 ? pair.wordSpace : spaces.mean;
}

/// A quotation mark that the language sets apart from the words is left to the rules of its language.
QuoteRole CFragmentBinder::RoleOfMark(const CContextVariant& variant, int index, const CContextVariant* before,
                                      int gapBefore, const CContextVariant* after, int gapAfter) const {
    const CContextAnalizer& analizer = variant.model->Analizer();
    const Letter mark = variant.FirstCandidate(index);
    if (!IsQuotationMark(mark) || IsSpacedQuotationMark(analizer, mark))
        return QuoteRole::Unknown;
    return QuoteRoleByShapeAndPlace(
        QuoteRoleByShape(analizer, mark), FindMarkNeighbour(variant, index, -1, before, gapBefore),
        FindMarkNeighbour(variant, index, 1, after, gapAfter), WordSpace(),
        SetsPunctuationInsideMarks(analizer) ? PunctuationPlace::InsideMarks : PunctuationPlace::Unknown);
}

QuoteRole CFragmentBinder::RoleOfLeftMark() const {
    if (!IsQuotationMark(left.FirstCandidate(last)))
        return QuoteRole::Unknown;
    return RoleOfMark(left, last, pair.before, pair.before ? GapBetween(*pair.before, left) : 0, &right,
                      GapBetween(left, right));
}

QuoteRole CFragmentBinder::RoleOfRightMark() const {
    if (!IsQuotationMark(right.FirstCandidate(0)))
        return QuoteRole::Unknown;
    return RoleOfMark(right, 0, &left, GapBetween(left, right), pair.after,
                      pair.after ? GapBetween(right, *pair.after) : 0);
}

/// Old print sets a thin space inside quotation marks, which is still narrower than the spaces between the words.
bool CFragmentBinder::BindQuotationMark(int gap) const {
    if (leftMark != QuoteRole::Opens && rightMark != QuoteRole::Closes)
        return false;
    return gap < WordSpace();
}

/// Narrow letters have much white around them, so the gap beside one may be wider.
bool CFragmentBinder::IsGapTooWide(int gap) const {
    const int height = pair.letterHeight;
    if (10 * gap > 8 * height)
        return true;
    const auto isWide = [&](const CContextVariant& variant, int index) {
        const Cvx::CShortRect& rect = variant[index].piece->rect;
        return !IsStroke(variant, index) && (rect.IsEmpty() || 10 * rect.Width() > 6 * height);
    };
    const bool isLeftWide = isWide(left, last), isRightWide = isWide(right, 0);
    if (2 * gap <= spaces.mean || (!isLeftWide && !isRightWide))
        return false;

    const bool isLikeOtherSpaces = left.FirstCandidate(last) != LetterDigitOne && gap > 3 * height / 5 &&
                                   spaces.count >= 4 && 9 * spaces.mean - 10 * spaces.spread < 10 * gap;
    const int tenthsAllowed = IsPunctString(left) || IsPunctString(right) ? 7 : 6;
    return isLikeOtherSpaces || (isLeftWide && isRightWide) || 10 * gap > tenthsAllowed * height;
}

/// True when an apostrophe and nothing else stands between the two bodies.
bool CFragmentBinder::IsApostropheBetween() const {
    if (left.bodyEnd == last && right.bodyStart == 0)
        return left.FirstCandidate(last) == LetterApostrophe;
    return left.bodyEnd == last + 1 && right.bodyStart == 1 && right.FirstCandidate(0) == LetterApostrophe;
}

/// The mark of a footnote, or an exponent: the left word ends on the line, and the right word's body, from its first
/// letter on, stands raised and only raised. A right word whose body is empty binds too: nothing in it is a word.
bool CFragmentBinder::IsBeforeIndex() const {
    return left[last].position == ScriptPosition::Normal && right.bodyStart == 0 &&
           EveryIndex(0, right.bodyEnd, [&](int i) { return IsRaisedOnly(right[i].Reading()); });
}

/// A number split at its decimal point, its colon or a narrow digit.
bool CFragmentBinder::BindSeparatorDigits() const {
    const bool leftIsMark = IsIn(left, last, PeriodCommaColonLetters);
    const bool rightIsMark = IsIn(right, 0, PeriodCommaColonLetters);
    const auto convertLeft = [&](int index) { return ConvertLoneLetterToDigit(left, index, index - 1); };
    const auto convertRight = [&](int index) { return ConvertLoneLetterToDigit(right, index, index + 1); };
    if ((pair.followsDigit && left.LetterCount() == 1 && leftIsMark && convertRight(0)) ||
        (pair.precedesDigit && right.LetterCount() == 1 && rightIsMark && convertLeft(last)))
        return true;
    if (!leftIsMark && !rightIsMark && !IsStroke(left, last) && !IsStroke(right, 0))
        return false;

    int leftIndex = last, rightIndex = 0;
    if (leftIsMark && left.LetterCount() >= 2)
        leftIndex--;
    else if (rightIsMark && right.LetterCount() >= 2)
        rightIndex++;
    if (IsIn(left, leftIndex, DigitLetters))
        return convertRight(rightIndex);
    return IsIn(right, rightIndex, DigitLetters) && convertLeft(leftIndex);
}

bool CFragmentBinder::BindPunctuation() const {
    const bool isFrenchStyle = SetsPunctuationApart(left.model->Analizer());
    const auto isBareMark = [](const CContextVariant& variant, int index, const CLetterSet& marks) {
        return IsIn(variant, index, marks) && variant.EachLetterHasCandidateIn(0, variant.LetterCount(), Punctuation);
    };
    // A mark whose place says that it belongs to the other side is not bound here, where its form alone would bind it:
    // the mark that the quotation-mark rule has bound to the word after it would be bound to the word before it as
    // well, and all three glued. '"It was a great improvement," says Kathleen, "and we all agreed."' read
    // 'Kathleen,"and', and the quoted pages of the accuracy bench 0.52% of letters wrong against 0.17%. No page of the
    // books reads otherwise without it.
    return (leftMark != QuoteRole::Closes &&
            isBareMark(left, last, isFrenchStyle ? FrenchOpeningMarks : OpeningMarks)) ||
           (rightMark != QuoteRole::Opens && isBareMark(right, 0, isFrenchStyle ? FrenchClosingMarks : ClosingMarks)) ||
           IsSplitRun(left, right);
}

/// A hyphen ties the words on either side of it where it stands within a third of the letter height of one of them,
/// closer than a word space. The rules above give no answer for a hyphen at the end of a line: it is neither an opening
/// nor a closing mark, nor a number's separator between digits, and so the gaps' statistics decide alone. They wrote
/// the books' "hard to over-" (c040) as "over -", and of all 184 pages "spec -" (e043) and "sec -" (h034) the same:
/// without this rule the books read 1.52% of words wrong against 1.51%, all pages 1.99% against 1.98%. The white
/// between a prefix and its hyphen ("ב-1999") may be wider than the line's letter gaps as well, and on a line of one or
/// two words there are no other spaces to tell it from, so that "ב -1999", "אחר -כך" or "in 1999- 2000" were written
/// apart. The hyphen is the letter that the line meets last in the left word or first in the right one, which on a
/// right-to-left line is the last of a number that follows it.
bool CFragmentBinder::BindHyphen(int gap) const {
    return 3 * gap < pair.letterHeight &&
           (IsIn(left, left.LastReadLetter(), Hyphens) || IsIn(right, right.FirstReadLetter(), Hyphens));
}

bool CFragmentBinder::BindEnglishSuffix() const {
    return left.IsConfirmed() && left.model->IsOfModelClass(ModelClass::EnglishWord) && right.BodyLength() == 1 &&
           IsIn(right, right.bodyStart, EnglishSuffixes) && IsApostropheBetween();
}

bool CFragmentBinder::BindRomanceElision() const {
    if (!IsRomance(right) || left.BodyLength() != 1 || !IsApostropheBetween())
        return false;
    if (IsIn(left, left.bodyStart, ElidedWords))
        return true;
    if (!IsStroke(left, left.bodyStart) || !MayRead(left, LetterSmallL))
        return false;
    left.SetLetterChar(left.bodyStart, LetterSmallL);
    return true;
}

/// Print sets an elision solid, leaving at its apostrophe the white of a letter gap and of the mark's own side; where
/// old print sets a space there, it is as wide as the line's other spaces. Two thirds of a word space lies well
/// between. The word space is taken from the gaps between this line's words, measured as the joint is, and from those
/// without a mark in them: the narrow white of elisions read apart pulls their mean down, while the line's own word
/// space is measured otherwise and runs far wider than these gaps beside quotation marks.
bool CFragmentBinder::IsSolidJoint(int gap) const {
    return 3 * gap < 2 * (spaces.plainSpace > 0 ? spaces.plainSpace : spaces.mean);
}

/// Any elision of a language that elides. The rule for one-letter elided words above does not bind what French print
/// sets solid: it takes neither "qu'", "n'" nor "c'", the word lists hold "l'" and "d'" with their apostrophe inside
/// the body, where that rule wants it outside, and the reading often makes the apostrophe a word of its own, beside a
/// mark model and not the word model. With that rule alone the French page of the command line's tests, set in
/// Garamond, reads "Lorsqu ' elle entra, l'homme s 'arrêta; jusqu 'à l' aube il n 'osa parler d' elle." So the reading
/// may give the apostrophe to either word, or make it a word of its own that stands as close to the letters on its
/// other side. Without this rule the rendered French pages read 0.52% wrong against 0.48%, and the degraded French
/// ones 1.27% against 1.21%; no page of the books changes.
bool CFragmentBinder::BindSolidElision(int gap) const {
    if (!IsSolidJoint(gap) || !(IsRomance(left) || IsRomance(right)))
        return false;
    const auto isLoneMarkBetween = [&](const CContextVariant& mark, const CContextVariant* beyond, bool isBefore) {
        if (mark.LetterCount() != 1 || !beyond)
            return false;
        return IsLetterAt(*beyond, isBefore ? beyond->LetterCount() - 1 : 0) &&
               IsSolidJoint(isBefore ? GapBetween(*beyond, mark) : GapBetween(mark, *beyond));
    };
    if (left.FirstCandidate(last) == LetterApostrophe)
        return (IsLetterAt(left, last - 1) || isLoneMarkBetween(left, pair.before, true)) && IsLetterAt(right, 0);
    if (right.FirstCandidate(0) == LetterApostrophe)
        return IsLetterAt(left, last) && (IsLetterAt(right, 1) || isLoneMarkBetween(right, pair.after, false));
    return false;
}

bool CFragmentBinder::BindOneAndDigit() const {
    if (left.LetterCount() != 1 || !IsStrokeLead(left))
        return false;
    if (!IsIn(right, 0, DigitLetters) && !(left[0].piece->bestGrapheme == GraphemeOne && ConvertToDigit(right, 0)))
        return false;
    SetStrokeToOne(left);
    return true;
}

bool CFragmentBinder::BindDigitStroke() const {
    if (!StartsWithLoneStroke(right))
        return false;
    const bool isLoneAfterDash = left.FirstCandidate(last) == LetterDash && right.BodyLength() < 2;
    const bool isOne = (IsStrokeLead(right) && IsIn(left, last, DigitLetters)) ||
                       (right[0].piece->bestGrapheme == GraphemeOne && ConvertToDigit(left, last)) ||
                       (IsStrokeLead(right) && IsIn(left, last, SlashDashPlusLetters) && !isLoneAfterDash);
    if (isOne)
        SetStrokeToOne(right);
    return isOne;
}

/// "11" and "1.1" with both ones read as letters: a lone stroke, perhaps with a point after it, before a word that
/// opens with a stroke. Both strokes become ones where the pass reads ones.
bool CFragmentBinder::BindStrokes() const {
    const bool isLeftBare = last == 0 || (last == 1 && left.HasCandidate(1, LetterPeriod));
    if (!isLeftBare || !IsStrokeLead(left) || !IsStrokeLead(right))
        return false;
    SetStrokeToOne(left);
    SetStrokeToOne(right);
    return true;
}

bool CFragmentBinder::BindCapitalsDigits() const {
    return (IsStroke(left, last) || IsStroke(right, 0)) && left.bodyEnd == last + 1 && right.bodyStart == 0 &&
           IsCode(left) && IsCode(right);
}

}  // namespace Draveth
