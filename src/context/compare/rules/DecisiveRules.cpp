// The rules that break a tie, of which only the sign counts.

#include <algorithm>
#include <optional>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "line/RecognitionState.h"
#include "platform/corvix/Rational.h"
#include "platform/morphology/ContextLanguage.h"
#include "platform/morphology/Dictionary.h"

namespace Draveth::ComparatorRules {
namespace {

/// Rows read at the letter count itself disagree with the cases that the rule is meant for, and the cases are followed:
/// words of up to three letters have too few trigrams to tell by and lose nothing, and a four-letter word with one miss
/// loses one point, so the row is the letter count less one, capped at the last row.
int TrigramScore(const CContextVariant& variant) {
    static constexpr int OneMiss[] = {0, 0, 0, -1, -3, -5}, SeveralMisses[] = {0, 0, 0, -1, -4, -7};
    if (variant.trigramMisses == 0 || variant.LetterCount() == 0)
        return 0;
    const int row = std::min(variant.LetterCount() - 1, 5);
    return variant.trigramMisses == 1 ? OneMiss[row] : SeveralMisses[row];
}

int TrigrammsCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    if (!(a.variant->flags & b.variant->flags).Has(VariantFlag::TrigramsChecked))
        return 0;
    return TrigramScore(*a.variant) - TrigramScore(*b.variant);
}

int GlobalGeometryCompare(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    word.arc.GetGeometryPenalty(*a.variant);
    word.arc.GetGeometryPenalty(*b.variant);
    return a.variant->geometryPenalty - b.variant->geometryPenalty;
}

int FirstPathCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    return a.variant->flags.Has(VariantFlag::FirstChoice) - b.variant->flags.Has(VariantFlag::FirstChoice);
}

/// A lone stick that is clearly taller than small letters is a one, not the word "i".
int Ukrainian1iCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    const auto isLoneLetter = [](const CComparedVariant& record) {
        return IsSet(record.context) && record.variant->BodyLength() == 1 && record.variant->model->IsBaseLanguage();
    };
    if (!isLoneLetter(a) || !isLoneLetter(b))
        return 0;
    const CContextLetter& stick = (*a.variant)[a.variant->bodyStart];
    if (stick.piece != (*b.variant)[b.variant->bodyStart].piece || !StickLikeGraphemes.Has(stick.grapheme) ||
        stick.piece->height <= 3 * (a.context.height + b.context.height) / 5)
        return 0;
    const auto isOneAgainstI = [](const CContextVariant& one, const CContextVariant& other) {
        const Letter letter = other.FirstCandidate(other.bodyStart);
        return one.FirstCandidate(one.bodyStart) == LetterDigitOne && (letter == "i"_letter || letter == "_i"_letter);
    };
    return isOneAgainstI(*a.variant, *b.variant) - isOneAgainstI(*b.variant, *a.variant);
}

int EqualSpellCompare(const CBoundWord&, const CComparedVariant& first, const CComparedVariant& second) {
    const CContextVariant &a = *first.variant, &b = *second.variant;
    if (const int side = IsModel(a, ModelClass::RegExp) - IsModel(b, ModelClass::RegExp))
        return side;
    if (!a.IsConfirmed() || !b.IsConfirmed())
        return a.IsConfirmed() - b.IsConfirmed();
    const auto isCarried = [](const CContextVariant& variant) {
        return variant.FindCandidate(0, variant.LetterCount(), LetterCarry) >= 0;
    };
    if (const int side = isCarried(a) - isCarried(b))
        return side;
    return a.lengthAllowance - b.lengthAllowance;
}

/// Every letter must be settled.
int CountLetterDigitSwitches(const CContextVariant& variant) {
    if (!variant.model->IsBaseLanguage())
        return 0;
    CVX_ASSERT(EveryIndex(variant.bodyStart, variant.bodyEnd, [&](int i) { return variant.CandidateCount(i) == 1; }));
    const int switches = CountIndexes(variant.bodyStart + 1, variant.bodyEnd, [&](int i) {
        if (IsDigit(variant, i - 1))
            return IsOnlyOf(variant, i, CaseMaskLetters[CaseMask::Small]);
        return IsDigit(variant, i) && !IsShifted(variant[i]) &&
               IsOnlyOf(variant, i - 1, CaseMaskLetters[CaseMask::Small | CaseMask::Title]);
    });
    const bool isOneExpected = IsModel(variant, ModelClass::NumberPlusSuffix) && variant.BodyLength() >= 4;
    return std::max(switches - isOneExpected, 0);
}

int LetterDigitSwitchCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    if (!IsSet(a.context) || !IsSet(b.context))
        return 0;
    return CountLetterDigitSwitches(*b.variant) - CountLetterDigitSwitches(*a.variant);
}

bool IsLinguistic(const CContextVariant& variant, int index) {
    return IsOnlyOf(variant, index, Tongara::LinguisticLetters);
}

/// 1 where `a` reads a digit against a letter, -1 the other way round.
int LetterDigitSign(const CContextVariant& a, const CContextVariant& b, int index) {
    return (IsDigit(a, index) && IsLinguistic(b, index)) - (IsLinguistic(a, index) && IsDigit(b, index));
}

/// A name holds no more digits than letters. The share is an exact fraction of the body, so an empty body, which has
/// no share, raises the error of a zero denominator.
bool IsMostlyLetters(const CContextVariant& variant) {
    static constexpr Cvx::rational Half{1, 2};
    const int digits = CountIndexes(variant.bodyStart, variant.bodyEnd, [&](int i) { return IsDigit(variant, i); });
    return Cvx::rational(digits, variant.BodyLength()) <= Half;
}

/// The names in a program have their digits at the end.
int ListingLetterDigitCompare(const CBoundWord& word, const CComparedVariant& first, const CComparedVariant& second) {
    const CContextVariant &a = *first.variant, &b = *second.variant;
    if (!word.IsInListing() || a.LetterCount() != b.LetterCount() || a.HasSeveralCandidates() ||
        b.HasSeveralCandidates() || !IsMostlyLetters(a) || !IsMostlyLetters(b))
        return 0;
    const auto isSign = [](const CContextVariant& variant, int i) {
        return !IsLinguistic(variant, i) && !IsDigit(variant, i);
    };
    int index = a.LetterCount() - 1;
    while (index >= 0 && (isSign(a, index) || isSign(b, index)))
        index--;
    int score = 0;
    for (const int lowest = std::max(index - 5, 0); index >= lowest && LetterDigitSign(a, b, index) != 0; index--)
        score += LetterDigitSign(a, b, index);
    // The run stops at the first place it does not count, whether that place ended it or lies past its sixth: the
    // place that ends a run is not counted, and a run of six stops where a seventh would be, so the places before
    // that one subtract. The shares above are checked one reading at a time, the first reading's first.
    for (int i = 0; i < index; i++)
        score -= LetterDigitSign(a, b, i);
    return score;
}

/// How a word's letters are cased.
enum class WordCase { Mixed = 0, Small = 1, Capital = 2, Capitalised = 3 };

/// From the likeliest to the least likely.
int RankOf(WordCase wordCase) {
    switch (wordCase) {
        case WordCase::Small:
            return 0;
        case WordCase::Capitalised:
            return 1;
        case WordCase::Capital:
            return 2;
        case WordCase::Mixed:
            return 3;
    }
    CVX_FAIL();
}

WordCase CaseClass(const CContextVariant& variant) {
    const CLetterSet& small = CaseMaskLetters[CaseMask::Small | CaseMask::Caseless];
    const int start = variant.bodyStart, end = variant.bodyEnd;
    if (variant.EachLetterHasCandidateIn(start, end, small))
        return WordCase::Small;
    if (variant.EachLetterHasCandidateIn(start, end, CaseMaskLetters[CaseMask::Capital | CaseMask::Caseless]))
        return WordCase::Capital;
    if (variant.LetterCount() > 1 &&
        variant.HasCandidateInSet(start, CaseMaskLetters[CaseMask::Capital | CaseMask::Title]) &&
        variant.EachLetterHasCandidateIn(start + 1, end, small))
        return WordCase::Capitalised;
    const bool isCapitalisedCompound =
        IsOnlyOf(variant, start, CaseMaskLetters[CaseMask::Capital]) && EveryIndex(start + 1, end, [&](int i) {
            return IsOnlyOf(variant, i - 1, SlashDashPlusLetters) || IsOnlyOf(variant, i, small);
        });
    return isCapitalisedCompound ? WordCase::Capitalised : WordCase::Mixed;
}

int CapitalizationCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    return RankOf(CaseClass(*b.variant)) - RankOf(CaseClass(*a.variant));
}

/// The language of the first of the dictionaries that the model checks words against, 0 where that one holds no
/// dictionary; nothing when the model checks against none. A model of words of no kind checks them against every
/// language of its pass, the first of which stands for it here.
std::optional<LanguageId> LanguageOfObject(const CContextVariant& variant) {
    const auto languages = variant.model->ContextLanguages();
    if (languages.empty())
        return std::nullopt;
    const Morphology::CDictionary* dictionary = languages.front()->GetDictionary();
    return dictionary ? dictionary->GetLanguageId() : LanguageId{0};
}

/// The neighbour's language wins, then the text's, then the one seen more recently.
int RightLangCompare1(const CBoundWord& word, const CComparedVariant& a, const CComparedVariant& b) {
    if (word.IsInListing())
        return 0;
    if (const int score = RightLangCompare(word, a, b))
        return score;
    const auto languageA = LanguageOfObject(*a.variant), languageB = LanguageOfObject(*b.variant);
    if (!languageA || !languageB)
        return languageA.has_value() - languageB.has_value();
    const CRecognitionState& state = word.arc.InitialState();
    if (state.language != 0 && (*languageA == state.language) != (*languageB == state.language))
        return *languageA == state.language ? 1 : -1;
    return static_cast<int>(std::ranges::find(state.recentLanguages, *languageB) -
                            std::ranges::find(state.recentLanguages, *languageA));
}

/// A variant's diacritics score: -1 for each letter that leaves out an accent which its shape has.
int CountDiacriticMismatches(const CContextVariant& variant) {
    if (!variant.model->IsBaseLanguage())
        return 0;
    const CLetterAccentTable& accents = GetLetterAccentTable();
    const CGridMap& letterMap = variant.model->Analizer().GetLetterMap(variant.model->Pass());
    return -CountIndexes(0, variant.LetterCount(), [&](int i) {
        const auto isUsual = [&](Letter letter) {
            return letterMap.HasLetter(variant[i].grapheme, letter, variant.IsSmallCapitals());
        };
        const Letter letter = variant.FirstCandidate(i);
        if (variant.CandidateCount(i) != 1 || accents.HasAccent(letter) || isUsual(letter))
            return false;
        for (Letter form = accents.Next(letter); form != letter; form = accents.Next(form))
            if (isUsual(form))
                return true;
        return false;
    });
}

int DiacriticsCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    return CountDiacriticMismatches(*a.variant) - CountDiacriticMismatches(*b.variant);
}

int ConditionalGarbageCompare(const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
    const auto skipsSpeck = [](const CContextLetter& letter) {
        return letter.arc->flags.Has(PieceFlag::GraphicsJoined);
    };
    return static_cast<int>(std::ranges::count_if(b.variant->Letters(), skipsSpeck) -
                            std::ranges::count_if(a.variant->Letters(), skipsSpeck));
}

constexpr CPairRule Rules[] = {
    {"TrigrammsCompare", TrigrammsCompare},
    {"GlobalGeometryCompare", GlobalGeometryCompare},
    {"FirstPathCompare", FirstPathCompare},
    {"Ukrainian1iCompare", Ukrainian1iCompare},
    {"EqualSpellCompare", EqualSpellCompare},
    {"RomeNumbersCompare", RomeNumbersCompare},
    {"LetterDigitSwitchCompare", LetterDigitSwitchCompare},
    {"ListingLetterDigitCompare", ListingLetterDigitCompare},
    {"CapitalizationCompare", CapitalizationCompare},
    {"RightLangCompare1", RightLangCompare1},
    {"DiacriticsCompare", DiacriticsCompare},
    {"ConditionalGarbageCompare", ConditionalGarbageCompare},
};

}  // namespace

constinit const std::span<const CPairRule> DecisiveRules = Rules;

}  // namespace Draveth::ComparatorRules
