/*
 * Models a word of one language and settles the lookalikes "l", "I" and "i" in it. Preparation
 * builds the letter sets from the item's alphabet, matching drops variants with misplaced
 * punctuation, and AdjustVariants then narrows the candidates of those that are left unconfirmed.
 * That narrowing goes from the initial to the inner letters and ends with the virtual
 * AdjustContraction, where the English and Romance models apply opposite rules around an
 * apostrophe.
 */
#include "context/models/WordModel.h"

#include "context/analysis/ContextAnalizer.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

constexpr Letter LetterSmallI = "i"_letter;

/// True when the body has punctuation where no word has it.
bool HasStraySigns(const CContextVariant& variant) {
    // Here last is the index of the final body letter, not one past it. With a body of [2, 6) it
    // is 5, so the doubled signs are sought at 2, 3 and 4 and the look at i + 1 stays inside the
    // body.
    const int start = variant.bodyStart, last = variant.bodyEnd - 1;
    const auto isDoubled = [&](int i, Letter sign) {
        return variant.HasCandidate(i, sign) && variant.HasCandidate(i + 1, sign);
    };
    // An ampersand counts as poor when the grapheme in use is not the one that its piece rates
    // best.
    const auto isPoorAmpersand = [&](int i) {
        return variant.HasCandidate(i, LetterAmpersand) && variant[i].grapheme != variant[i].piece->bestGrapheme;
    };
    return (start == last && variant.HasCandidate(start, LetterApostrophe)) ||
           variant.HasCandidate(start, LetterPeriod) || variant.HasCandidate(last, LetterPeriod) ||
           AnyIndex(start, last, [&](int i) { return isDoubled(i, LetterPeriod) || isDoubled(i, LetterApostrophe); }) ||
           AnyIndex(start, last + 1, isPoorAmpersand);
}

bool MayBeLOrI(const CContextVariant& variant, int index) {
    return variant.HasCandidate(index, LetterSmallL) && variant.HasCandidate(index, LetterCapitalI);
}

/// The rules below remove a candidate only from a letter that holds another one.
void RemoveOneOfTwo(CContextVariant& variant, int index, Letter letter) {
    const bool kept = variant.RemoveLetter(index, letter);
    CVX_ASSERT(kept);
}

// Uses the structural decisions on the letter's image. An approved "l" stays and drops "I" and "i"
// unless they are approved too: with "l" and "i" approved, only "I" goes. If "l" is not approved
// but one of the others is, "l" goes. With no approval the letter is left for the rule of the
// neighbour.
void ChooseInitialByStructure(CContextVariant& variant) {
    const int start = variant.bodyStart;
    if (!variant.HasCandidate(start, LetterSmallL) ||
        !(variant.HasCandidate(start, LetterCapitalI) || variant.HasCandidate(start, LetterSmallI)))
        return;
    CImageRecognizer& arc = *variant[start].arc;
    const auto isApproved = [&](Grapheme grapheme) {
        // A negative index means that the recognition result lacks the grapheme, which counts as
        // not approved.
        const int index = arc.result.FindGrapheme(grapheme);
        return index >= 0 && arc.GetDecisionOf(index) == StructDecision::Approved;
    };
    const bool isCapitalI = isApproved(GraphemeCapitalI), isL = isApproved(GraphemeSmallL),
               isSmallI = isApproved(GraphemeSmallI);
    if (isL) {
        const bool kept = variant.KeepLettersIf(start, [&](Letter letter) {
            return (letter != LetterCapitalI || isCapitalI) && (letter != LetterSmallI || isSmallI);
        });
        CVX_ASSERT(kept);
    } else if (isCapitalI || isSmallI)
        RemoveOneOfTwo(variant, start, LetterSmallL);
}

/// An initial "l" comes before a vowel, an initial "I" before a consonant.
void ChooseInitialByNeighbour(CContextVariant& variant) {
    const int start = variant.bodyStart;
    if (variant.BodyLength() < 2 || !MayBeLOrI(variant, start))
        return;
    // A neighbour that may be both a vowel and a consonant, or neither, settles nothing.
    const bool mayBeVowel = variant.HasCandidateInSet(start + 1, VowelLetters);
    const bool mayBeConsonant = variant.HasCandidateInSet(start + 1, ConsonantLetters);
    if (mayBeConsonant && !mayBeVowel)
        RemoveOneOfTwo(variant, start, LetterSmallL);
    else if (mayBeVowel && !mayBeConsonant)
        variant.SetLetterChar(start, LetterSmallL);
}

/// True when an inner letter stands among small letters: right after one, or, for the second letter of a longer word,
/// before them.
bool DropsCapitalI(const CContextVariant& variant, int index) {
    using namespace CaseMask;
    // A letter is surely of a case when it has no candidate outside that case, while restMayBe is
    // content with one fitting or caseless candidate at each position from index to the end of the
    // body.
    const auto isSurely = [&](int i, int cases) { return !variant.HasLetterOutsideSet(i, CaseMaskLetters[cases]); };
    const auto restMayBe = [&](int cases) {
        return variant.EachLetterHasCandidateIn(index, variant.bodyEnd, CaseMaskLetters[cases | Caseless]);
    };
    // Reading index - 1 needs an index past the start of the body, which the loop in
    // AdjustVariants ensures.
    if (isSurely(index - 1, Small | Title))
        return true;
    // The length of 3 also guarantees that index + 1, read below, is still in the body.
    if (index != variant.bodyStart + 1 || variant.BodyLength() < 3)
        return false;
    return isSurely(index + 1, Small) || (restMayBe(Small) && !restMayBe(Capital));
}

void SettleIfCandidate(CContextVariant& variant, int index, Letter letter) {
    if (variant.HasCandidate(index, letter))
        variant.SetLetterChar(index, letter);
}

}  // namespace

CWordModel::CWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item, CTrigrammChecker* trigrammChecker)
    : CModel(analizer, &item, PassOfItem, trigrammChecker) {
    RegisterModelClass(ModelClass::Word);
}

bool CWordModel::PrepareLetterSets() {
    setsLanguage = hasLanguageBonus = true;
    if (IsActive(*item))
        separatorLetters |= SlashDashPlusLetters | CLetterSet{LetterAmpersand};
    CLetterSet& body = letterSets(WordPart::Body);
    body |= item->GetLetterSet(LetterSetKind::Alphabet);
    body.Add(LetterUnknown);
    // The single item pointer is passed as a list of one.
    AddBaseLanguages({&item, 1}, false);
    if (HasDictionaries())
        body.Add(LetterCarry);
    FillBaseLetterSets();
    neutralLetters |= item->GetLetterSet(LetterSetKind::Neutral);
    return CModel::PrepareLetterSets();
}

void CWordModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    if (IsActive(*item))
        list.DeleteIf(HasStraySigns);
}

// Without dictionaries each variant is accepted; otherwise the base class decides.
bool CWordModel::IsVariantAcceptable(const CContextVariant& variant) const {
    return !HasDictionaries() || CModel::IsVariantAcceptable(variant);
}

void CWordModel::MarkApostropheVariants() {
    MarkDotVariants(variants);
    CModel::MarkApostropheVariants();
}

void CWordModel::AdjustVariants(CVariantList& list) const {
    if (!IsBaseLanguage())
        return;
    for (CContextVariant& variant : list) {
        if (variant.IsSmallCapitals() || variant.IsConfirmed())
            continue;
        // Structure goes first, so the neighbour rule acts only where both "l" and "I" are still
        // possible.
        ChooseInitialByStructure(variant);
        ChooseInitialByNeighbour(variant);
        // The order from left to right matters, because DropsCapitalI looks at the letter before.
        // In "Bill" with a sure "i", the third letter loses "I"; if that leaves just "l", it is
        // surely small and lets the fourth lose "I" as well.
        for (int i = variant.bodyStart + 1; i < variant.bodyEnd; i++)
            if (MayBeLOrI(variant, i) && DropsCapitalI(variant, i))
                RemoveOneOfTwo(variant, i, LetterCapitalI);
        // AdjustContraction reads the letter after the apostrophe, at bodyStart + 2, so the body
        // needs three letters.
        if (variant.BodyLength() >= 3 && variant.HasCandidate(variant.bodyStart + 1, LetterApostrophe))
            AdjustContraction(variant);
    }
}

CEnglishWordModel::CEnglishWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item,
                                     CTrigrammChecker* trigrammChecker)
    : CWordModel(analizer, item, trigrammChecker) {
    RegisterModelClass(ModelClass::EnglishWord);
}

void CEnglishWordModel::AdjustContraction(CContextVariant& variant) const {
    SettleIfCandidate(variant, variant.bodyStart, LetterCapitalI);
    SettleIfCandidate(variant, variant.bodyStart + 2, LetterSmallL);
}

CRomanicWordModel::CRomanicWordModel(CContextAnalizer& analizer, const ITextLanguageItem& item,
                                     CTrigrammChecker* trigrammChecker)
    : CWordModel(analizer, item, trigrammChecker) {
    RegisterModelClass(ModelClass::RomanicWord);
}

// The reverse of the English rule: "l" before the apostrophe, and after it "I" rather than "l", as
// in "l'Italie". The second step only removes "l", so other candidates stay possible there, and
// the test for "I" ensures that the position does not end up empty.
void CRomanicWordModel::AdjustContraction(CContextVariant& variant) const {
    SettleIfCandidate(variant, variant.bodyStart, LetterSmallL);
    if (variant.HasCandidate(variant.bodyStart + 2, LetterCapitalI))
        RemoveOneOfTwo(variant, variant.bodyStart + 2, LetterSmallL);
}

}  // namespace Draveth
