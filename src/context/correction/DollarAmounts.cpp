/*
 * Turns full stops into commas between the thousands of a number that has a dollar sign before its
 * first digit. The word must first pass tests on model, line and language; then the end of the
 * thousands is found, and only marks before it are rewritten, so a mark before cents survives.
 */
#include "context/correction/DollarAmounts.h"

#include <optional>

#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"

namespace Draveth {
namespace {

constexpr CLanguageIdSet EnglishLanguages = "@EnglishUnitedStates @EnglishUnitedKingdom @English"_languages;
constexpr Letter DollarLetter = "$"_letter;
constexpr int GroupDigits = 3;
constexpr int CentDigits = 2;

bool IsInEnglishText(const CContextFragment& word) {
    // An empty list passes too.
    return std::ranges::all_of(word.LiveState().recentLanguages, [](LanguageId language) {
        return EnglishLanguages.Has(Tongara::GetPrimaryLanguage(language));
    });
}

bool IsNumber(const CModel& model) {
    return (model.IsOfModelClass(ModelClass::Number) || model.IsOfModelClass(ModelClass::PrefixPlusNumber)) &&
           model.IsBaseLanguage();
}

bool IsDigit(const CContextVariant& variant, int index) {
    return variant.HasCandidateInSet(index, Tongara::DigitLetters);
}

bool IsMark(const CContextVariant& variant, int index) {
    // Also false past the last letter, so callers may pass the result of `SkipDigits` unchecked.
    return index < variant.LetterCount() &&
           (variant.FirstCandidate(index) == LetterComma || variant.FirstCandidate(index) == LetterPeriod);
}

int SkipDigits(const CContextVariant& variant, int index) {
    while (index < variant.LetterCount() && IsDigit(variant, index))
        index++;
    return index;
}

/// The place before which every mark parts thousands; nothing when the groups of digits make no amount.
std::optional<int> FindEndOfThousands(const CContextVariant& variant, int firstMark) {
    // In $1.234.56 the marks are at 2 and 6: the first group has 3 digits, the last 2, so 6 is
    // returned and only the first mark changes. In $1.234 the end, 6, is returned.
    for (int mark = firstMark;;) {
        const int next = SkipDigits(variant, mark + 1);
        const int digits = next - mark - 1;
        if (!IsMark(variant, next))
            return digits == GroupDigits ? next : mark;
        // Cents may be followed by one more mark, such as the full stop of a sentence.
        if (digits == CentDigits && !IsMark(variant, SkipDigits(variant, next + 1)))
            return mark;
        if (digits != GroupDigits)
            return std::nullopt;
        mark = next;
    }
}

}  // namespace

bool CorrectDollarAmount(const CContextFragment& word) {
    CContextVariant& variant = word.Best();
    if (!IsNumber(*variant.model) || word.LineFlags().Has(LineType::Underlined) || !IsInEnglishText(word))
        return false;

    int firstDigit = 0;
    while (firstDigit < variant.LetterCount() && !IsDigit(variant, firstDigit))
        firstDigit++;
    const int firstMark = SkipDigits(variant, firstDigit);
    if (!AnyIndex(0, firstDigit, [&](int i) { return variant.FirstCandidate(i) == DollarLetter; }) ||
        !IsMark(variant, firstMark) || firstMark - firstDigit > GroupDigits)
        return false;

    // Without a valid grouping the range is empty and nothing changes, not even the marks already
    // passed.
    const int end = FindEndOfThousands(variant, firstMark).value_or(firstMark);
    bool isChanged = false;
    for (int i = firstMark; i < end; i++) {
        if (IsDigit(variant, i))
            continue;
        // A comma that still had rivals counts as a change.
        isChanged |= variant.FirstCandidate(i) != LetterComma || variant.CandidateCount(i) != 1;
        variant.SetLetterChar(i, LetterComma);
    }
    return isChanged;
}

}  // namespace Draveth
