// A word of one character that may be a letter or the digit that looks like it.

#include <algorithm>

#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth::ComparatorRules {
namespace {

/// 0 for a letter that looks like no digit.
Letter LookAlikeDigit(Letter letter) {
    static constexpr CLetterSet Zeros = "O o _О _о Omicron omicron"_letters;
    if (Zeros.Has(letter))
        return "0"_letter;
    if (letter == "_З"_letter || letter == "_з"_letter)
        return "3"_letter;
    if (letter == "_б"_letter)
        return "6"_letter;
    const CLetterAccentTable& accents = GetLetterAccentTable();
    const Letter base = accents.GetBase(letter);
    // Accents are stripped only for the two capitals, so their accented forms also count as 1.
    // Small l and the shapes tested above must match exactly.
    const bool isStick = letter == LetterSmallL || base == LetterCapitalI || base == accents.GetBase("_I"_letter);
    return isStick ? LetterDigitOne : Letter{0};
}

// False for any shape but O, so a negated call holds for all other letters. The bound is strict:
// at height 20, a width of 16 passes 3/4 (15) but not 7/8 (17.5).
bool IsOWiderThan(const CContextLetter& letter, Cvx::rational proportion) {
    return letter.grapheme == GraphemeO && RectOf(letter).Width() > proportion * RectOf(letter).Height();
}

// Caseless characters do not count against it, but at least one capital is required.
bool IsAllCapitals(const CContextVariant& variant) {
    const auto has = [&](int mask) { return variant.HasLetterInSet(0, variant.LetterCount(), CaseMaskLetters[mask]); };
    return has(CaseMask::Capital) && !has(CaseMask::Small | CaseMask::Title);
}

/// What speaks against a word of one letter in view of the words around it. `neighbour` may be null.
int SurroundingsPenalty(const CBoundWord& word, const CContextVariant& variant, const CContextVariant* neighbour) {
    static constexpr CLetterSet Quotes = "\" << \"1"_letters, CyrillicCapitals = "_I _З _О"_letters,
                                CapitalOs = "O _О"_letters;
    const int index = variant.bodyStart;
    const bool startsSentence = word.arc.FollowsSpecialWord();
    const bool mayBeCapital = startsSentence || word.arc.flags.Has(WordArcFlag::StartsAlone);
    int penalty = 0;
    // A capital in mid-sentence is doubtful unless the neighbour is all capitals, a quote precedes
    // it, or it is a wide O. A null neighbour excuses nothing.
    if (!mayBeCapital && variant.HasCandidateInSet(index, CyrillicCapitals) &&
        !(neighbour && IsAllCapitals(*neighbour)) && !variant.HasLetterInSet(0, index, Quotes) &&
        !IsOWiderThan(variant[index], {3, 4}))
        penalty -= 3;
    // Each condition adds 2, so the cost is 0, 2 or 4.
    if (variant.HasCandidate(index, "_б"_letter))
        penalty -= 2 * startsSentence + 2 * (index != 0);
    // This adds to the first penalty: a lone narrow "_О" in a listing, in mid-sentence with no
    // all-capitals neighbour, gets -6.
    if (!mayBeCapital && word.IsInListing() && variant.LetterCount() == 1 &&
        variant.HasCandidateInSet(index, CapitalOs))
        penalty -= 3;
    return penalty;
}

/// Positive in favour of the letter.
int CheckLetterClasses(const CBoundWord& word, const CComparedVariant& record, const CContextVariant& number) {
    static constexpr CLetterSet Closing = ". ) ] br : ;"_letters;
    const CContextVariant& variant = *record.variant;
    const int index = variant.bodyStart;
    const Letter digit = number.FirstCandidate(index);
    // The letter is judged only against its own look-alike: "_б" against 6, but not against 0.
    if (!variant.model->IsBaseLanguage() ||
        std::ranges::none_of(variant.GetLetters(index), [=](Letter letter) { return LookAlikeDigit(letter) == digit; }))
        return 0;

    int score = !word.IsInTable() && IsOWiderThan(variant[index], {7, 8}) ? 3 : 0;
    // An unconfirmed reading can gain from a wide O but never loses points.
    if (!variant.IsConfirmed())
        return score;
    const bool looksLikeItemNumber = index + 1 < variant.LetterCount() &&
                                     variant.HasCandidateInSet(index + 1, Closing) &&
                                     !IsOWiderThan(variant[index], {3, 4});
    // The two reasons do not add up: an item number inside a table still loses 3 once.
    if (word.IsInTable() || looksLikeItemNumber)
        score -= 3;
    if (IsSet(record.predecessor ? record.predecessor->context : record.context))
        score += SurroundingsPenalty(word, variant, record.predecessor ? record.predecessor->variant : nullptr);
    return score;
}

}  // namespace

// Both bodies must start at the same index, because the letter's index is also used to read the
// digit from the number. A positive result favours `a`, so the score is negated when `b` is the
// letter.
int OneLetterDigitCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    if (a.variant->BodyLength() != 1 || b.variant->BodyLength() != 1 || a.variant->bodyStart != b.variant->bodyStart)
        return 0;
    if (IsModel(*b.variant, ModelClass::Number))
        return CheckLetterClasses(word, a, *b.variant);
    return IsModel(*a.variant, ModelClass::Number) ? -CheckLetterClasses(word, b, *a.variant) : 0;
}

}  // namespace Draveth::ComparatorRules
