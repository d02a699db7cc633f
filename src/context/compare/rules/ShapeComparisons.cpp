// Comparisons of two whole variants by the shapes of their pieces.

#include <algorithm>

#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "fragment/LineFragment.h"
#include "fragment/accents/DiacriticTable.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/letters/GraphicsType.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "line/Line.h"
#include "line/RecognitionState.h"

namespace Draveth::ComparatorRules {
namespace {

int LetterHeightCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    const auto isGuessed = [](const CLeftContext& context) {
        return IsSet(context) && !context.flags.Has(LeftContextFlag::ReliableHeight);
    };
    return (word.IsInTable() ? 1 : 5) * (isGuessed(b.context) - isGuessed(a.context));
}

int SmallCapsCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    if (a.variant->IsSmallCapitals() == b.variant->IsSmallCapitals())
        return 0;
    // The line's own small-capitals flag is its description's 0x10, which the page sets on typeset lines whose
    // parameters ask for OCR-A to be looked for; not the line context's flag of the latest word, which the bonus reads.
    const bool isSmallCapitalsLine = word.arc.Fragment().Line().Description().flags.Has(LineFlag::MayBeOcrA);
    return a.variant->IsSmallCapitals() == isSmallCapitalsLine ? 1 : -1;
}

/// True when the two letters differ by an accent that the image really shows.
bool ShowsAccent(const CBoundWord& word, const CContextVariant& accented, const CContextVariant& bare, int index) {
    const Letter accentedLetter = accented.FirstCandidate(index), bareLetter = bare.FirstCandidate(index);
    if (GetLetterAccentTable().GetBase(accentedLetter) != bareLetter)
        return false;
    const CLetterPiece &whole = *accented[index].piece, &part = *bare[index].piece;
    if (&whole == &part)
        return word.letterMap.HasLetter(whole.bestGrapheme, accentedLetter, accented.IsSmallCapitals()) &&
               !word.letterMap.HasLetter(whole.bestGrapheme, bareLetter, bare.IsSmallCapitals());
    return whole.startPosition == part.startPosition && whole.endPosition == part.endPosition &&
           part.flags.Has(LetterPieceFlag::Clipped) && part.bestWeight < whole.bestWeight &&
           GetGridAccentTable().GetBase(whole.bestGrapheme) == part.bestGrapheme;
}

bool AddsOnlyAccents(const CBoundWord& word, const CContextVariant& accented, const CContextVariant& bare) {
    // One comparison a step, at its first letter; the two readings advance together by the longer of their two steps,
    // so that the walk is the same whichever of them is the accented one.
    bool differs = false;
    for (int i = 0; i >= 0; i = std::max(accented.NextPathLetter(i), bare.NextPathLetter(i))) {
        if (accented.FirstCandidate(i) == bare.FirstCandidate(i))
            continue;
        if (!ShowsAccent(word, accented, bare, i))
            return false;
        differs = true;
    }
    return differs;
}

/// A foreign word keeps its accents rather than becoming a word of the main language without them.
int ForeignDiacriticsCompare(const CBoundWord& word, const CComparedVariant& first, const CComparedVariant& second) {
    const CContextVariant &a = *first.variant, &b = *second.variant;
    const auto isSettledWord = [](const CContextVariant& variant) {
        return variant.model->Item() && IsModel(variant, ModelClass::Word) &&
               variant.flags.Has(VariantFlag::FirstChoice) && !variant.HasSeveralCandidates();
    };
    if (ItemLanguage(a) == ItemLanguage(b) || a.LetterCount() != b.LetterCount() || a.LetterCount() == 0 ||
        !isSettledWord(a) || !isSettledWord(b) ||
        GetLanguageGraphicsType(ItemLanguage(a)) != GetLanguageGraphicsType(ItemLanguage(b)))
        return 0;
    return AddsOnlyAccents(word, a, b) ? 6 : AddsOnlyAccents(word, b, a) ? -6 : 0;
}

/// The letter that a spelled word, not all in capitals, makes of the bare stick that it starts with; or 0.
Letter InitialStick(const CComparedVariant& record) {
    const CContextVariant& variant = *record.variant;
    const int start = variant.bodyStart;
    const bool startsWithStick =
        IsSet(record.context) && variant.IsConfirmed() && variant.BodyLength() >= 2 &&
        variant[start].grapheme == GraphemeStick && variant.CandidateCount(start) == 1 &&
        !variant.EachLetterHasCandidateIn(start + 1, variant.bodyEnd,
                                          CaseMaskLetters[CaseMask::Capital | CaseMask::Caseless]);
    return startsWithStick ? variant.FirstCandidate(start) : Letter{0};
}

int IlCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    const std::pair initials(InitialStick(a), InitialStick(b));
    const int capitalSide =
        (initials == std::pair(LetterCapitalI, LetterSmallL)) - (initials == std::pair(LetterSmallL, LetterCapitalI));
    return capitalSide != 0 && word.arc.FollowsSpecialWord() ? capitalSide : -capitalSide;
}

/// An inverted exclamation mark hangs below the base line, and an i does not.
int InvertedMarkPenalty(const CBoundWord& word, const CContextVariant& x, const CContextVariant& y) {
    const int mark = x.bodyStart - 1, letter = y.bodyStart;
    if (mark < 0 || y.BodyLength() == 0 || x[mark].piece != y[letter].piece)
        return 0;
    const bool readsMark =
        x[mark].grapheme == "!1"_grapheme && x.HasCandidate(mark, "!1"_letter) && !x.HasCandidate(mark, "i"_letter);
    const bool readsLetter = y[letter].grapheme == GraphemeSmallI && y.HasCandidate(letter, "i"_letter) &&
                             !y.HasCandidate(letter, "!1"_letter);
    return readsMark && readsLetter && x[mark].piece->depth <= std::max(2, word.arc.mainHeight / 10) ? -2 : 0;
}

int SpanishExclCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    return InvertedMarkPenalty(word, *a.variant, *b.variant) - InvertedMarkPenalty(word, *b.variant, *a.variant);
}

/// For a position that `x` reads as an index and `y` does not.
int IndexScore(const CContextVariant& x, const CContextVariant& y, int index) {
    const auto marksAt = [](const CContextVariant& variant, int i) { return IndexMarksOf(variant[i].Reading()); };
    const auto continuesIndex = [&](int i) {
        return i >= 0 && i < x.LetterCount() && marksAt(x, i) == marksAt(y, i) && marksAt(x, i) == marksAt(x, index);
    };
    if (continuesIndex(index - 1) || continuesIndex(index + 1))
        return index < std::min(x.bodyStart, y.bodyStart) || index >= std::max(x.bodyEnd, y.bodyEnd) ? 3 : 0;
    if (!x.IsInBody(index) || !y.IsInBody(index))
        return 0;
    // A classifier gives a reading one mark at most, and the caller asks only about a marked one.
    CVX_ASSERT(marksAt(x, index) == RVF_Superscript || marksAt(x, index) == RVF_Subscript);
    // A lone thin index is more likely the mark that stands at its height.
    const bool isRaised = marksAt(x, index) == RVF_Superscript;
    const CGridSet& marks = isRaised ? RasterHighMarkGraphemes : RasterLowMarkGraphemes;
    const CGridSet& thinShapes = isRaised ? RasterNarrowGraphemes2 : RasterNarrowGraphemes1;
    return marks.Has(y[index].grapheme) && thinShapes.Has(x[index].grapheme) ? -5 : 0;
}

int PunctIndexCompare(const CBoundWord&, const CComparedVariant& first, const CComparedVariant& second) {
    const CContextVariant &a = *first.variant, &b = *second.variant;
    const auto isText = [](const CContextVariant& variant) {
        return IsModel(variant, ModelClass::Word) || IsModel(variant, ModelClass::UnmodelWord) ||
               IsModel(variant, ModelClass::Emergency);
    };
    if (a.LetterCount() != b.LetterCount() || a.LetterCount() == 0 || !isText(a) || !isText(b))
        return 0;
    int score = 0;
    for (int i = 0; i >= 0; i = std::max(a.NextPathLetter(i), b.NextPathLetter(i)))
        if (IsShifted(a[i]) != IsShifted(b[i]))
            score += IsShifted(a[i]) ? IndexScore(a, b, i) : -IndexScore(b, a, i);
    return score;
}

int RomanTwoAdvantage(const CContextVariant& roman, const CContextVariant& other, int height) {
    if (roman.BodyLength() != 2 || other.BodyLength() != 1 || !IsModel(roman, ModelClass::RomeNumbers))
        return 0;
    const CLetterPiece &left = *roman[roman.bodyStart].piece, &right = *roman[roman.bodyStart + 1].piece;
    const bool areTallStems = left.bestGrapheme == GraphemeCapitalI && right.bestGrapheme == GraphemeCapitalI &&
                              3 * std::min(left.height, right.height) > 4 * height;
    return areTallStems && HasTwoStems(BestGrapheme(other[other.bodyStart])) ? 4 : 0;
}

int RomeIICompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    const int height = std::max({word.arc.height, word.HeightOf(a.context), word.HeightOf(b.context)});
    return RomanTwoAdvantage(*a.variant, *b.variant, height) - RomanTwoAdvantage(*b.variant, *a.variant, height);
}

/// Against an abbreviation that is mostly digits.
int NumberAdvantage(const CContextVariant& number, const CContextVariant& other) {
    if (!IsModel(number, ModelClass::Number) || !IsModel(other, ModelClass::Abbreviations))
        return 0;
    const int digits = CountIndexes(other.bodyStart, other.bodyEnd, [&](int i) { return IsDigit(other, i); });
    // A letter without candidates counts as a digit only.
    const int letters = CountIndexes(other.bodyStart, other.bodyEnd, [&](int i) {
        return !IsDigit(other, i) && IsOnlyOf(other, i, Tongara::LinguisticLetters);
    });
    return digits > letters && other.BodyLength() - digits - letters <= 1 ? 4 * letters : 0;
}

int AbbreviationCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    if (!word.lineType.Has(LineType::BlockKind3))
        return 0;
    return NumberAdvantage(*a.variant, *b.variant) - NumberAdvantage(*b.variant, *a.variant);
}

/// Erasing an underline may have turned one shape into the other.
bool MayHaveLostPart(Grapheme whole, Grapheme rest) {
    const CDiacriticTable& table = GetDiacriticTable();
    return table.FindPair(whole, rest) || (table.IsStick(whole) && table.IsStick(rest));
}

/// The reliable pieces whose best reading `y` takes and `x` passes over.
int CountOverruledPieces(const CBoundWord& word, const CContextVariant& x, const CContextVariant& y) {
    return SumOverSteps(x, [&](int i) {
        if (x[i].variantIndex == 0 || !PieceHas(x[i], LetterPieceFlag::Reliable))
            return 0;
        return SumOverSteps(y, [&](int j) {
            return y[j].arc == x[i].arc && y[j].variantIndex == 0 &&
                   !(word.lineType.Has(LineType::Underlined) && MayHaveLostPart(x[i].grapheme, y[j].grapheme));
        });
    });
}

int WeightsCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    return 3 *
           (CountOverruledPieces(word, *b.variant, *a.variant) - CountOverruledPieces(word, *a.variant, *b.variant));
}

constexpr CNamedRule<CompareRule> Comparisons[] = {
    {"LetterHeightCompare", LetterHeightCompare},
    {"SmallCapsCompare", SmallCapsCompare},
    {"ForeignDiacriticsCompare", ForeignDiacriticsCompare},
    {"IlCompare", IlCompare},
    {"SpanishExclCompare", SpanishExclCompare},
    {"PunctIndexCompare", PunctIndexCompare},
    {"RomeIICompare", RomeIICompare},
    {"AbbreviationCompare", AbbreviationCompare},
    {"WeightsCompare", WeightsCompare},
    {"OLetterDigitCompare", OLetterDigitCompare},
};

}  // namespace

constinit const CRuleTable<CompareRule> ShapeComparisons = Comparisons;

}  // namespace Draveth::ComparatorRules
