// Penalties for what is unlikely in a word: odd punctuation, a change of language, a jumble of cases.

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/VariantTerms.h"
#include "context/compare/rules/RuleTables.h"
#include "fragment/hypotheses/LetterPairTable.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"

namespace Draveth::ComparatorRules {
namespace {

using Tongara::GetPrimaryLanguage;

bool IsInLanguage(const CContextVariant& variant, LanguageId language) {
    return variant.model->Item() && GetPrimaryLanguage(ItemLanguage(variant)) == GetPrimaryLanguage(language);
}

/// A word of a model of all languages that its dictionaries have whole is a word of theirs. That model has no language
/// item, so without this its words would never pay for leaving the language of the text, and a word of another
/// language that it confirms would escape the charge that the same word pays under its own language's model.
bool HasWordLanguage(const CContextVariant& variant) {
    return variant.model->Item() || variant.wordDictionaries != 0;
}

bool IsWordOfLanguage(const CContextVariant& variant, LanguageId language) {
    return IsInLanguage(variant, language) || variant.model->HasDictionaryOf(variant.wordDictionaries, language);
}

int BadPunctuatorsBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    return -5 *
           (variant.flags.Has(VariantFlag::LeadingUnconfirmed) + variant.flags.Has(VariantFlag::TrailingUnconfirmed));
}

int BadInnerPunctBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    static constexpr CLetterSet Signs = "нм (R) (c) TM & % pm < > bl br !1 ?1 blt"_letters;
    if (!IsModel(variant, ModelClass::UnmodelWord))
        return 0;
    int first = 0, last = variant.LetterCount() - 1;
    while (first < last && !variant.HasCandidateInSet(first, Tongara::LinguisticLetters))
        first++;
    while (first < last && !variant.HasCandidateInSet(last, Tongara::LinguisticLetters))
        last--;
    return -3 * CountIndexes(first + 1, last, [&](int i) {
        return variant.HasCandidateInSet(i, Signs) || variant.HasCandidateInSet(i, SymbolLetters);
    });
}

/// A dictionary must not make a letter of a speck or a comma, nor a mark of an unread piece.
int SubstitutedPunctBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext&) {
    static constexpr CLetterSet ApostropheAndDot = "' ."_letters;
    if (!variant.IsConfirmed() || word.analizer.HasFlag(AnalizerFlag::UserPatternsOnly))
        return 0;
    int bonus = 0;
    for (int i = 0; i < variant.LetterCount(); i++) {
        const CContextLetter& letter = variant[i];
        const bool isSpeck = 3 * std::max(RectOf(letter).Width(), RectOf(letter).Height()) < word.arc.mainHeight;
        if (letter.grapheme == GraphemeUnknown && (isSpeck || IsOnlyOf(variant, i, ApostropheAndDot)))
            bonus -= 50;
        if (PieceHas(letter, LetterPieceFlag::CommaConfirmed) && !variant.HasCandidate(i, LetterComma))
            bonus -= 5;
    }
    return bonus;
}

int BadPunctPairBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    if (!variant.model->IsBaseLanguage())
        return 0;
    const auto signAt = [&](int i) {
        return SymbolLetters.Has(variant.FirstCandidate(i)) ? LetterBullet : variant.FirstCandidate(i);
    };
    return -5 *
           CountIndexes(1, variant.LetterCount(), [&](int i) { return BadPunctPairs().Has(signAt(i - 1), signAt(i)); });
}

/// What a word costs that leaves the language of the text before it, unless it joins that of its neighbour.
int LanguageChangePenalty(const CRecognitionState& state, const CContextVariant& variant, const CLeftContext& context) {
    if (state.language != 0 && IsWordOfLanguage(variant, state.language))
        return 0;
    CVX_ASSERT(state.languageStability >= 0 && state.languageStability <= 3);
    int penalty = 0;
    if (state.language != 0 && state.languageStability >= 2 && variant.LetterCount() > 0)
        penalty = state.languageStability == 3 && variant.LetterCount() > 1 ? -5 : -2;
    if (!IsSet(context) || context.language == 0)
        return penalty;
    return !HasWordLanguage(variant) || IsWordOfLanguage(variant, context.language) ? 0 : std::min(penalty, -2);
}

/// A small round letter is easily taken for a raised one.
int BadSingleSuperscriptBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    static constexpr CLetterSet Rounds = "0 O o _О _о"_letters;
    // Raised is the upper mark alone; a reading that carries the lower mark too is in no position of its own.
    const auto isRaised = [&](int i) {
        return i >= 0 && i < variant.LetterCount() && IsRaisedOnly(variant[i].Reading());
    };
    const int count = CountIndexes(0, variant.LetterCount(), [&](int i) {
        return isRaised(i) && !isRaised(i - 1) && !isRaised(i + 1) && IsOnlyOf(variant, i, Rounds);
    });
    return count > 0 && variant.model->IsBaseLanguage() ? -3 * count : 0;
}

/// Where l' is an article, 1' is a misreading of it.
int LApostropheBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    static constexpr CLanguageIdSet ElidingLanguages = "@French @Italian @Catalan"_languages;
    const bool startsWithOne = variant.BodyLength() >= 2 && IsOnly(variant, variant.bodyStart, LetterDigitOne) &&
                               IsOnly(variant, variant.bodyStart + 1, LetterApostrophe);
    return startsWithOne && variant.model->IsBaseLanguage() && ElidingLanguages.Has(ItemLanguage(variant)) ? -10 : 0;
}

/// In Spanish, "Ios" is a misread "los".
int IosBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    const int start = variant.bodyStart;
    const bool readsIos = variant.BodyLength() == 3 && IsOnly(variant, start, "I"_letter) &&
                          IsOnly(variant, start + 1, "o"_letter) && IsOnly(variant, start + 2, "s"_letter);
    return readsIos && variant.IsConfirmed() && variant.model->IsBaseLanguage() &&
                   IsInLanguage(variant, LanguageSpanish)
               ? -3
               : 0;
}

/// The cases of a word's body, without its raised and lowered letters.
class CCasePattern {
public:
    CCasePattern(const CContextVariant& variant, bool isInListing) : variant(variant), isInListing(isInListing) {
        for (int i = variant.bodyStart; i < variant.bodyEnd; i++)
            if (!IsShifted(variant[i]))
                letters.push_back({i, CaseAt(i)});
    }

    int Penalty() const {
        using enum LetterCase;
        int penalty = 0;
        for (int i = 1; i < letters.size(); i++) {
            const LetterCase before = letters[i - 1].letterCase, current = letters[i].letterCase;
            const bool isDigit = current == None && IsDigit(variant, letters[i].index);
            if (current == Small && before == Capital && i > 1)
                penalty -= !isInListing && !IsEnglishPlural(i) && !IsGermanCompound(i);
            else if ((current == Capital || isDigit) && (before == Small || before == Title))
                penalty += (isInListing ? 0 : RisePenalty()) - isDigit;
            else if (current == Title)
                penalty--;
        }
        return penalty;
    }

private:
    struct CCasedLetter {
        int index;
        LetterCase letterCase;
    };

    const CContextVariant& variant;
    const bool isInListing;
    Cvx::CFastArray<CCasedLetter, 40> letters;

    /// None when the candidates disagree.
    LetterCase CaseAt(int index) const {
        for (const LetterCase letterCase : {LetterCase::Small, LetterCase::Capital, LetterCase::Title})
            if (IsOnlyOf(variant, index, CaseMaskLetters[CaseMask::Of(letterCase)]))
                return letterCase;
        return LetterCase::None;
    }

    /// As in "CDs".
    bool IsEnglishPlural(int i) const {
        return i == letters.size() - 1 && letters[i - 2].letterCase == LetterCase::Capital &&
               variant.HasCandidate(variant.bodyEnd - 1, "s"_letter) &&
               IsInLanguage(variant, LanguageEnglishUnitedStates);
    }

    /// As in "Nord-Ost".
    bool IsGermanCompound(int i) const {
        return i >= 3 && letters[0].letterCase == LetterCase::Capital &&
               letters[i - 2].letterCase == LetterCase::None &&
               IsOnlyOf(variant, letters[i - 2].index, SlashDashPlusLetters) && IsInLanguage(variant, LanguageGerman);
    }

    /// A capital after a small letter is less strange in a word that starts with one.
    int RisePenalty() const {
        for (const CCasedLetter& letter : letters)
            if (!variant.HasCandidateInSet(letter.index, CaseMaskLetters[CaseMask::Caseless]) ||
                IsDigit(variant, letter.index))
                return letter.letterCase == LetterCase::Small ? -5 : -2;
        return 0;
    }
};

int CapitalizationBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext&) {
    if ((variant.IsConfirmed() && !variant.flags.Has(VariantFlag::IrregularCase)) ||
        IsModel(variant, ModelClass::RegExp))
        return 0;
    return CCasePattern(variant, word.IsInListing()).Penalty();
}

int ShortNumSuffBonus(const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
    const bool isDigitAndLetter = IsModel(variant, ModelClass::NumberPlusSuffix) && variant.BodyLength() == 2 &&
                                  IsDigit(variant, variant.bodyStart) &&
                                  IsOnlyOf(variant, variant.bodyStart + 1, Tongara::LinguisticLetters);
    return isDigitAndLetter ? -1 : 0;
}

int BadEmergencyWordBonus(const CContextVariant& variant) {
    return IsModel(variant, ModelClass::Emergency) && variant.unknownCount > variant.LetterCount() / 2 ? -1000 : 0;
}

constexpr CBonusRule Bonuses[] = {
    {"BadPunctuatorsBonus", BadPunctuatorsBonus},
    {"BadInnerPunctBonus", BadInnerPunctBonus},
    {"SubstitutedPunctBonus", SubstitutedPunctBonus},
    {"BadPunctPairBonus", BadPunctPairBonus},
    {"LanguageBonus", LanguageBonus},
    {"BadSingleSuperscriptBonus", BadSingleSuperscriptBonus},
    {"LApostropheBonus", LApostropheBonus},
    {"IosBonus", IosBonus},
    {"CapitalizationBonus", CapitalizationBonus},
    {"ShortNumSuffBonus", ShortNumSuffBonus},
};

constexpr CNamedRule<SecondBonusRule> SecondBonuses[] = {{"BadEmergencyWordBonus", BadEmergencyWordBonus}};

}  // namespace

int LanguageBonus(const CBoundWord& word, const CContextVariant& variant, const CLeftContext& context) {
    const ITextLanguageItem* item = variant.model->Item();
    if (item && !IsActive(*item) &&
        (word.lineType.Has(LineType::BlockKind3) || word.IsInListing() ||
         item->GetKind() == LanguageItemKind::RegularExpression))
        return 0;
    if (IsModel(variant, ModelClass::MixedWord))
        return LanguageChangePenalty(word.arc.InitialState(), variant, context) - 1;
    // The model of all the languages has no language item, so the rule would give its words nothing: a foreign word
    // that it confirms would leave the text's language at no cost, and tie with or beat the right word of the line's
    // language. On English books read with six languages, "value" came out as the French "vaine", "petition" as
    // "pétition" and "Mexico" as "México". Its plain words are charged as words of the languages whose dictionaries
    // hold them whole; compounds, which none holds whole, stay free. Without this charge the English books read with
    // five other languages went from 0.60% to 0.64% of their characters wrong.
    if (variant.wordDictionaries != 0)
        return LanguageChangePenalty(word.arc.InitialState(), variant, context);
    return item && variant.model->HasLanguageBonus() ? LanguageChangePenalty(word.arc.InitialState(), variant, context)
                                                     : 0;
}

constinit const CBonusTable WordBonuses = Bonuses;
constinit const CRuleTable<SecondBonusRule> WordSecondBonuses = SecondBonuses;

}  // namespace Draveth::ComparatorRules
