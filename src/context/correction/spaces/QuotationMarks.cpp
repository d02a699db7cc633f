#include "context/correction/spaces/QuotationMarks.h"

#include <climits>
#include <optional>

#include "context/analysis/ContextAnalizer.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

constexpr CLetterSet QuotationMarks = "\" \"1 \"2 \"3 ' '1 '2 '3 '5 << >> <1 >1"_letters;
constexpr CLetterSet Guillemets = "<< >> <1 >1"_letters;
/// The low marks open a quotation wherever they are used.
constexpr CLetterSet LowMarks = "\"1 '3"_letters;
/// The turned comma forms open in English print, and close after a low mark.
constexpr CLetterSet TurnedMarks = "\"2 '1 '5"_letters;
/// The single one of this form is the apostrophe as well, so only the double one is known to close.
constexpr CLetterSet RaisedCommaMarks = "\"3"_letters;
/// Languages that open with the turned form and close with the raised comma. Most others pair a low mark with either,
/// or close with the form that opens here, so the form tells nothing in them.
constexpr CLanguageIdSet TurnedOpeningLanguages =
    "@English OldEnglish @French OldFrench @Italian OldItalian @Spanish OldSpanish @Portuguese @Catalan "
    "Turkish Greek"_languages;
constexpr CLetterSet OpeningBrackets = "( [ bl"_letters;
/// What ends a clause, and the closing brackets: a closing mark follows them, an opening one follows a space after
/// them.
constexpr CLetterSet ClausePunctuation = ", . ; : ! ? ) ]"_letters;
/// Languages whose print sets a closing mark after the comma or the full stop of the quotation.
constexpr CLanguageIdSet PunctuationInsideLanguages = "@English OldEnglish"_languages;

bool HasOnlyLanguagesIn(const CContextAnalizer& analizer, const CLanguageIdSet& languages) {
    for (const ITextLanguageItem& item : analizer.LanguageSet().GetItems()) {
        const LanguageId language = item.GetLanguageId();
        if (IsActive(item) && !languages.Has(language) && !languages.Has(Tongara::GetPrimaryLanguage(language)))
            return false;
    }
    return true;
}

bool IsWordLetter(Letter letter) {
    return Tongara::LinguisticLetters.Has(letter) || Tongara::DigitLetters.Has(letter);
}

/// The white on one side of a mark: none inside a word, all there is at the line's end.
int SideGap(const CMarkNeighbour& side) {
    switch (side.kind) {
        case CMarkNeighbour::Kind::LineEnd:
            return INT_MAX;
        case CMarkNeighbour::Kind::SameWord:
            return 0;
        case CMarkNeighbour::Kind::OtherWord:
            return side.gap;
    }
    CVX_FAIL();
}

/// An eighth narrower at least: the spaces of one line are set alike, and differ by little more than the white beside
/// their letters.
bool IsClearlyNarrower(int gap, int other) {
    return other == INT_MAX || 8 * static_cast<int64_t>(gap) <= 7 * static_cast<int64_t>(other);
}

bool IsAfterOpeningBracket(const CMarkNeighbour& before) {
    return before.kind != CMarkNeighbour::Kind::LineEnd && OpeningBrackets.Has(before.letter);
}

bool IsBeforeWord(const CMarkNeighbour& after) {
    return after.kind != CMarkNeighbour::Kind::LineEnd && IsWordLetter(after.letter);
}

/// A dash may end a quotation as well as introduce one, so a mark after it opens only when the white after the mark is
/// clearly thinner than a word space.
bool OpensAfterDash(const CMarkNeighbour& before, const CMarkNeighbour& after, int wordSpace) {
    return before.kind != CMarkNeighbour::Kind::LineEnd && before.letter == LetterDash && !before.isMarkWord &&
           IsBeforeWord(after) && IsClearlyNarrower(SideGap(after), wordSpace) && SideGap(before) <= SideGap(after);
}

/// Marks that stand apart from each other are a row of dittos, unless the white between them is thin.
bool IsMarkWordNear(const CMarkNeighbour& side, int wordSpace) {
    return side.kind == CMarkNeighbour::Kind::OtherWord && side.isMarkWord && IsClearlyNarrower(side.gap, wordSpace);
}

bool IsMarkWordApart(const CMarkNeighbour& side, int wordSpace) {
    return side.kind == CMarkNeighbour::Kind::OtherWord && side.isMarkWord && !IsMarkWordNear(side, wordSpace);
}

/// After a comma or a full stop, a mark before a small letter closes far more often than it opens: a quotation that
/// opens there mostly starts a sentence. The reading often parts such a mark from the comma it hugs, so there the
/// place tells opening only where the white after the mark is at most three quarters of a word space, as the thin white
/// inside the marks is, and clearly thinner than the white before it.
std::optional<QuoteRole> RoleAfterClausePunctuation(const CMarkNeighbour& before, const CMarkNeighbour& after,
                                                    int wordSpace) {
    if (before.kind != CMarkNeighbour::Kind::OtherWord || before.isMarkWord || !ClausePunctuation.Has(before.letter) ||
        after.kind == CMarkNeighbour::Kind::LineEnd || Tongara::LinguisticLetterCase(after.letter) != LetterCase::Small)
        return std::nullopt;
    const int gap = SideGap(after);
    const bool isThin = 4 * static_cast<int64_t>(gap) <= 3 * static_cast<int64_t>(wordSpace);
    return isThin && IsClearlyNarrower(gap, before.gap) ? QuoteRole::Opens : QuoteRole::Closes;
}

bool Opens(const CMarkNeighbour& before, const CMarkNeighbour& after, int wordSpace) {
    const int gap = SideGap(after);
    if (!IsBeforeWord(after) && !IsMarkWordNear(after, wordSpace))
        return false;
    return before.kind == CMarkNeighbour::Kind::LineEnd || IsAfterOpeningBracket(before) ||
           (before.isMarkWord ? IsMarkWordNear(before, wordSpace)
                              : before.kind == CMarkNeighbour::Kind::OtherWord && IsClearlyNarrower(gap, before.gap));
}

bool Closes(const CMarkNeighbour& before, const CMarkNeighbour& after, int wordSpace) {
    const int gap = SideGap(before);
    if (before.kind == CMarkNeighbour::Kind::LineEnd || IsAfterOpeningBracket(before) ||
        (before.isMarkWord && !IsMarkWordNear(before, wordSpace)))
        return false;
    return after.kind == CMarkNeighbour::Kind::LineEnd ||
           (after.kind == CMarkNeighbour::Kind::SameWord && !IsWordLetter(after.letter)) ||
           (after.isMarkWord ? before.kind == CMarkNeighbour::Kind::SameWord && IsMarkWordNear(after, wordSpace)
                             : after.kind == CMarkNeighbour::Kind::OtherWord && IsClearlyNarrower(gap, after.gap));
}

}  // namespace

bool IsQuotationMark(Letter letter) {
    return QuotationMarks.Has(letter);
}

bool IsSpacedQuotationMark(const CContextAnalizer& analizer, Letter letter) {
    return Guillemets.Has(letter) && SetsPunctuationApart(analizer);
}

bool SetsPunctuationApart(const CContextAnalizer& analizer) {
    return analizer.HasLanguage(LanguageFrench) || analizer.HasLanguage(LanguageItalian);
}

QuoteRole QuoteRoleByShape(const CContextAnalizer& analizer, Letter letter) {
    if (LowMarks.Has(letter))
        return QuoteRole::Opens;
    if (!TurnedMarks.Has(letter) && !RaisedCommaMarks.Has(letter))
        return QuoteRole::Unknown;
    if (!HasOnlyLanguagesIn(analizer, TurnedOpeningLanguages))
        return QuoteRole::Unknown;
    return TurnedMarks.Has(letter) ? QuoteRole::Opens : QuoteRole::Closes;
}

bool SetsPunctuationInsideMarks(const CContextAnalizer& analizer) {
    return HasOnlyLanguagesIn(analizer, PunctuationInsideLanguages);
}

QuoteRole QuoteRoleByPlace(const CMarkNeighbour& before, const CMarkNeighbour& after, int wordSpace,
                           PunctuationPlace punctuation) {
    if (OpensAfterDash(before, after, wordSpace))
        return QuoteRole::Opens;
    if (punctuation == PunctuationPlace::InsideMarks)
        if (const auto role = RoleAfterClausePunctuation(before, after, wordSpace))
            return *role;
    const bool opens = Opens(before, after, wordSpace), closes = Closes(before, after, wordSpace);
    if (opens == closes)
        return QuoteRole::Unknown;
    return opens ? QuoteRole::Opens : QuoteRole::Closes;
}

QuoteRole QuoteRoleByShapeAndPlace(QuoteRole byShape, const CMarkNeighbour& before, const CMarkNeighbour& after,
                                   int wordSpace, PunctuationPlace punctuation) {
    // A mark whose form tells which way it faces is not overruled by the comma before it.
    const QuoteRole byPlace = QuoteRoleByPlace(before, after, wordSpace,
                                               byShape == QuoteRole::Unknown ? punctuation : PunctuationPlace::Unknown);
    if (byShape == QuoteRole::Unknown || byShape == byPlace)
        return byPlace;
    // The forms differ by a small turn that wear blurs, and a comma may pass for a low mark: where the place says the
    // other way, the mark is left as the line sets it. Low marks serve as dittos too, and a row of them stays apart.
    const bool isInDittos = IsMarkWordApart(before, wordSpace) || IsMarkWordApart(after, wordSpace);
    return byPlace == QuoteRole::Unknown && !isInDittos ? byShape : QuoteRole::Unknown;
}

CMarkNeighbour FindMarkNeighbour(const CContextVariant& variant, int index, int step, const CContextVariant* beyond,
                                 int gap) {
    for (int i = index + step; i >= 0 && i < variant.LetterCount(); i += step)
        if (!IsQuotationMark(variant.FirstCandidate(i)))
            return {CMarkNeighbour::Kind::SameWord, variant.FirstCandidate(i)};
    if (!beyond)
        return {};
    const int edge = step < 0 ? beyond->LetterCount() - 1 : 0;
    for (int i = edge; i >= 0 && i < beyond->LetterCount(); i += step)
        if (!IsQuotationMark(beyond->FirstCandidate(i)))
            return {CMarkNeighbour::Kind::OtherWord, beyond->FirstCandidate(i), gap};
    return {CMarkNeighbour::Kind::OtherWord, beyond->FirstCandidate(edge), gap, true};
}

}  // namespace Draveth
