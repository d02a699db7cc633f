#include <algorithm>
#include <functional>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "context/spelling/Speller.h"
#include "context/trigram/TrigrammChecker.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/letters/StandardLetters.h"

// How a model consults its dictionaries and trigrams.
namespace Draveth {
namespace {

bool HasNonCaseAmbiguity(const CContextVariant& variant) {
    return AnyIndex(variant.bodyStart, variant.bodyEnd, [&](int i) { return variant.IsAmbiguousLetter(i); });
}

/// Spares the speller the variants that another one includes.
void ExcludeCoveredVariants(CVariantList& list) {
    const auto isExcluded = [](const CContextVariant* v) { return v->flags.Has(VariantFlag::NotForDictionary); };
    for (CContextVariant& first : list) {
        for (CContextVariant* second = first.Next(); second && !isExcluded(&first); second = second->Next()) {
            if (isExcluded(second) || CContextVariant::CompareAttributes(first, *second) != 0)
                continue;
            if (first.HasSameLetters(*second))
                second->flags.Set(VariantFlag::NotForDictionary);
            else if (second->HasSameLetters(first))
                first.flags.Set(VariantFlag::NotForDictionary);
        }
    }
}

bool MayBeLetterL(const CContextVariant& variant, int index) {
    return variant.CandidateCount(index) >= 2 && variant.HasCandidate(index, LetterSmallL);
}

/// A stick in the body that may be an "l".
struct CLetterLRecord {
    int index;
    /// How well the piece reads as an "i".
    int weightOfI;
    bool isOtherLetter = false;
};
using CLetterLRecords = Cvx::CFastArray<CLetterLRecord, 8>;

CLetterLRecords FindLetterLRecords(const CContextVariant& variant) {
    CLetterLRecords records;
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++) {
        if (MayBeLetterL(variant, i) && !IsUserGrapheme(variant[i].grapheme)) {
            const CRecVariant* reading = variant[i].arc->FindReadingOf(GraphemeSmallI);
            records.push_back({i, reading ? reading->weight : 0});
        }
    }
    return records;
}

/// Makes each stick an "l", or, where the predicate holds, anything else.
template <class Predicate>
void SettleLettersL(CContextVariant& variant, const CLetterLRecords& records, Predicate isOtherLetter) {
    for (const CLetterLRecord& record : records) {
        if (isOtherLetter(record)) {
            // A record is made only for a stick that may be an "l" and something else.
            const bool kept = variant.RemoveLetter(record.index, LetterSmallL);
            CVX_ASSERT(kept);
        } else {
            variant.SetLetterChar(record.index, LetterSmallL);
        }
    }
}

/// Marks the stick that looks most like an "i" among those not marked yet; false when none looks like one.
bool NextLetterLCombination(CLetterLRecords& records) {
    CLetterLRecord* best = nullptr;
    for (CLetterLRecord& record : records)
        if (!record.isOtherLetter && record.weightOfI >= UsableWeight && (!best || record.weightOfI > best->weightOfI))
            best = &record;
    if (best)
        best->isOtherLetter = true;
    return best != nullptr;
}

/// Reads every stick as an "l", and puts the other likely combinations in front of the variant.
void ExpandLetterLCombinations(CContextVariant& variant, bool isBaseLanguage) {
    CLetterLRecords records = FindLetterLRecords(variant);
    if (records.empty())
        return;
    const auto isInitial = [&](const CLetterLRecord& record) { return record.index == variant.bodyStart; };
    if (isBaseLanguage && variant.BodyLength() > 1)
        SettleLettersL(InsertCopyBefore(variant), records, [](const CLetterLRecord&) { return true; });
    if (isBaseLanguage && isInitial(records[0]))
        SettleLettersL(InsertCopyBefore(variant), records, isInitial);

    for (int step = 0; step < std::min(records.size() - 1, 2) && NextLetterLCombination(records); step++)
        if (step > 0 || !records[0].isOtherLetter || !isInitial(records[0]))
            SettleLettersL(InsertCopyBefore(variant), records, std::mem_fn(&CLetterLRecord::isOtherLetter));
    SettleLettersL(variant, records, [](const CLetterLRecord&) { return false; });
}

bool IsAmbiguousE(const CContextVariant& variant, int index) {
    return variant[index].grapheme == GraphemeOpenRound && variant.HasCandidateInSet(index, SmallELetters) &&
           variant.HasLetterOutsideSet(index, SmallELetters);
}

/// True when there are a few letters that may be a "c" or an "e", in something other than a short abbreviation.
bool IsWorthChoosingE(const CContextVariant& variant) {
    const int count = CountIndexes(0, variant.LetterCount(), [&](int i) { return IsAmbiguousE(variant, i); });
    return count >= 1 && count <= 3 &&
           (variant.BodyLength() >= 4 || variant.FindCandidate(0, variant.LetterCount(), LetterPeriod) < 0);
}

/// A copy in which the marked letters are an "e" or not, as the bits of `choice` say from the lowest up.
std::unique_ptr<CContextVariant> CopyWithChoiceOfE(const CContextVariant& variant, unsigned choice) {
    auto copy = std::make_unique<CContextVariant>(variant);
    for (int i = 0; i < copy->LetterCount(); i++) {
        if (variant[i].flags.Has(ContextLetterFlag::AmbiguousE)) {
            copy->KeepLettersIf(i, [=](Letter letter) { return SmallELetters.Has(letter) == ((choice & 1) != 0); });
            choice >>= 1;
        }
    }
    return copy;
}

}  // namespace

void CModel::SpellCheckVariants() {
    // The best path's variants are checked as they stand; for the others the speller may choose among the candidates.
    CVariantList toCheck, toSuggest;
    variants.ForEach([&](CContextVariant& variant) {
        if (!IsSpellEligible(variant))
            return;
        const bool isPlain = dictionaryMode != DictionaryMode::AllLanguagesOfPass && variant.unknownCount == 0 &&
                             variant.errorCount == 0;
        (isPlain ? toCheck : toSuggest).Take(variant);
    });

    if (!toCheck.IsEmpty()) {
        toCheck.ForEach([&](CContextVariant& variant) { PrepareForSpelling(variant); });
        for (CContextVariant& variant : toCheck)
            if (HasNonCaseAmbiguity(variant))
                variant.flags.Set(VariantFlag::NotForDictionary);
        ExcludeCoveredVariants(toCheck);
        CSpeller(this, *fragment, toCheck).Check();
        TakeBackFromSpeller(toCheck);
    }
    if (!toSuggest.IsEmpty()) {
        CSpeller(this, *fragment, toSuggest).Suggest();
        TakeBackFromSpeller(toSuggest);
    }
}

/// A match may have turned a letter into a hyphen, and so have left too little of a word to go by.
void CModel::TakeBackFromSpeller(CVariantList& list) {
    list.DeleteIf([&](const CContextVariant& variant) { return variant.IsConfirmed() && !IsSpellEligible(variant); });
    variants.TakeAll(list);
}

/// True when enough of the body was read for a match to mean something.
bool CModel::IsSpellEligible(const CContextVariant& variant) const {
    if (variant.flags.Has(VariantFlag::NotForDictionary) ||
        !variant.HasScriptPosition(variant.bodyStart, variant.bodyEnd, ScriptPosition::Normal))
        return false;
    const bool suggests = needsConfirmation && EnableContextSuggest && !analizer.HasFlag(AnalizerFlag::NoSuggestions);
    if (suggests && variant.unknownCount == 1 && variant.BodyLength() > 1)
        return true;
    const int lettersPerUnknown = suggests ? 3 : 5;
    if (lettersPerUnknown * variant.unknownCount >= variant.BodyLength())
        return false;

    for (int start = variant.bodyStart, i = start; i <= variant.bodyEnd; i++) {
        if (i < variant.bodyEnd &&
            (!variant.HasCandidateInSet(i, SlashDashPlusLetters) || variant.HasCandidate(i, LetterCarry)))
            continue;
        if (!IsSegmentEligible(variant, start, i, lettersPerUnknown))
            return false;
        start = i + 1;
    }
    return true;
}

bool CModel::IsSegmentEligible(const CContextVariant& variant, int from, int to, int lettersPerUnknown) const {
    const int unknown = CountIndexes(from, to, [&](int i) { return variant[i].grapheme == GraphemeUnknown; });
    const int sticks = CountIndexes(from, to, [&](int i) { return IsStickGroup(variant[i].grapheme); });
    const int letters = CountIndexes(from, to, [&](int i) {
        return !variant.HasCandidate(i, LetterCarry) && !variant.HasCandidate(i, LetterNewLine) &&
               !variant.HasCandidateInSet(i, neutralLetters);
    });
    return letters == 0 || (unknown * lettersPerUnknown < letters && 2 * sticks <= letters);
}

/// Settles the letters that differ in more than case, putting the other likely readings in front of the variant.
void CModel::PrepareForSpelling(CContextVariant& variant) const {
    const auto isOpenStickGroup = [&](int i) {
        return IsStickGroup(variant[i].grapheme) && variant.IsAmbiguousLetter(i);
    };
    if (!HasNonCaseAmbiguity(variant) || AnyIndex(variant.bodyStart, variant.bodyEnd, isOpenStickGroup))
        return;
    if (CContextVariant* withE = InsertReadingWithE(variant, true))
        ExpandLetterL(*withE);
    if (!HasNonCaseAmbiguity(variant))
        return;
    ExpandLetterL(variant);
    if (trigrammChecker) {
        CheckTrigramsOfVariant(variant, true);
        ExpandLetterL(variant);
    }
}

void CModel::ExpandLetterL(CContextVariant& variant) const {
    if (!AnyIndex(variant.bodyStart, variant.bodyEnd, [&](int i) { return MayBeLetterL(variant, i); }))
        return;
    CVariantList readings;
    readings.AddLast(new CContextVariant(variant));
    readings.First()->flags.Set(VariantFlag::NeedsDictionary);
    AdjustVariants(readings);
    readings.ForEach([&](CContextVariant& reading) { ExpandLetterLCombinations(reading, IsBaseLanguage()); });
    readings.MoveAllBefore(variant);
}

void CModel::CheckTrigrams() {
    // This check only counts the misses: the letters are narrowed by their trigrams where the spelling is prepared.
    variants.ForEach([&](CContextVariant& variant) {
        InsertReadingWithE(variant, false);
        CheckTrigramsOfVariant(variant, false);
    });
}

void CModel::CheckTrigramsOfVariant(CContextVariant& variant, bool repair) const {
    if (trigrammChecker && item && !variant.IsConfirmed())
        trigrammChecker->CheckWord(variant, item->GetLetterSet(LetterSetKind::Neutral), repair, false);
}

/// Narrows the variant. When the trigrams would rather have an "e" for a "c", puts that reading in front of it.
CContextVariant* CModel::InsertReadingWithE(CContextVariant& variant, bool repair) const {
    std::unique_ptr<CContextVariant> alternative = MakeAlternativeVariant(variant);
    if (!alternative || !ResolveAmbiguousE(*alternative, repair))
        return nullptr;
    variant.List()->InsertBefore(alternative.get(), &variant);
    return alternative.release();
}

std::unique_ptr<CContextVariant> CModel::MakeAlternativeVariant(CContextVariant& variant) const {
    CLeftContextTranslationsTable& shapesSoFar = fragment->GetLeftContextTable();
    const auto narrow = [&](CContextVariant& reading, bool keepSmallE) {
        for (int i = 0; i < reading.LetterCount(); i++) {
            if (reading.CandidateCount(i) > 1 && !reading.HasCandidate(i, LetterCarry)) {
                reading.NarrowLetterByTranslation(i, false, keepSmallE);
                reading.NarrowLetterByLeftContext(i, shapesSoFar, false, keepSmallE);
            }
        }
    };
    auto alternative = IsWorthChoosingE(variant) ? std::make_unique<CContextVariant>(variant) : nullptr;
    narrow(variant, false);
    if (alternative)
        narrow(*alternative, true);
    return alternative;
}

bool CModel::ResolveAmbiguousE(CContextVariant& variant, bool repair) const {
    if (!trigrammChecker || !item || variant.IsConfirmed())
        return false;
    unsigned choices = 1;
    for (int i = 0; i < variant.LetterCount(); i++) {
        variant[i].flags.Set(ContextLetterFlag::AmbiguousE, IsAmbiguousE(variant, i));
        choices <<= IsAmbiguousE(variant, i);
    }
    // Unlike the word checks, the choice of "e" ranks by the middle table first; the start and end only part a tie.
    const auto check = [&](CContextVariant& copy, bool useMiddleTable) {
        trigrammChecker->CheckWord(copy, item->GetLetterSet(LetterSetKind::Neutral), repair, useMiddleTable);
        return copy.flags.Has(VariantFlag::TrigramsChecked);
    };

    std::unique_ptr<CContextVariant> winner = CopyWithChoiceOfE(variant, 0);
    bool isWinnerChecked = check(*winner, true), hasE = false;
    for (unsigned choice = 1; choice < choices; choice++) {
        std::unique_ptr<CContextVariant> rival = CopyWithChoiceOfE(variant, choice);
        if (!check(*rival, true))
            continue;
        // A tie with the plain reading leaves that one; between others the word's start and end decide.
        if (hasE && rival->trigramMisses == winner->trigramMisses) {
            check(*winner, false);
            check(*rival, false);
        }
        if (!isWinnerChecked || rival->trigramMisses < winner->trigramMisses) {
            winner = std::move(rival);
            isWinnerChecked = hasE = true;
        }
    }

    CVX_ASSERT(variant.HasSameLetters(*winner));
    for (int i = 0; i < variant.LetterCount(); i++)
        variant.SetLetterText(i, winner->GetLetters(i));
    variant.flags.Set(VariantFlag::TrigramsChecked, winner->flags.Has(VariantFlag::TrigramsChecked));
    variant.trigramMisses = winner->trigramMisses;
    return hasE;
}

}  // namespace Draveth
