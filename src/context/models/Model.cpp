/*
 * Carries a model from its making through each word. The constructor fixes pass, language and
 * serial, and VerifyAndPrepare sets up the letters. For a word, CanMatch turns down paths that
 * cannot fit, GenerateVariants flags the others and keeps their readings, and SetAllowances weighs
 * them. The dictionaries given to the model run through all of this: UsesDictionaryHere decides
 * whether they judge the word, and so how its variants are flagged and how far their weight may
 * rise.
 */
#include "context/models/Model.h"

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/spelling/ContextLanguages.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Rounding.h"
#include "platform/morphology/Dictionary.h"
#include "platform/tongara/Language.h"

// A model's life and its weights. Its letters are set up in ModelLetterSets.cpp, a word is split in ModelMatching.cpp,
// and the last checks are in ModelSpelling.cpp and ModelChecks.cpp.
namespace Draveth {
namespace {

// Counts for the whole process, so serials go on rising from one analyser to the next.
int modelsMade = 0;

}  // namespace

constinit const Cvx::CCachedSetup<bool> EnableContextSuggest{"Draveth\\Context", "EnableContextSuggest", true};

// Above 6 letters each one adds 10: a length of 8 gives 35 + 20 = 55.
int WordLengthPenalty(int length) {
    constexpr int Penalties[] = {0, 3, 6, 13, 18, 25, 35};
    return Penalties[std::min(length, 6)] + 10 * std::max(length - 6, 0);
}

// Stays at 17 from 7 letters on, so the gap to a dictionary word widens with length: 17 against 55
// at 8 letters.
int WordAllowedErrors(int length) {
    constexpr int Errors[] = {0, 0, 0, 3, 6, 11, 14, 17};
    return Errors[std::min(length, 7)];
}

int NumberAllowedErrors(int length) {
    constexpr int Errors[] = {0, 2, 5, 7, 9, 13, 16, 19};
    return Errors[std::min(length, 7)];
}

CModel::CModel(CContextAnalizer& analizer, const ITextLanguageItem* item, int modelPass,
               CTrigrammChecker* trigrammChecker)
    : analizer(analizer),
      item(item),
      pass(item ? PassOf(*item) : modelPass),
      groupFlag(pass),
      serial(modelsMade++),
      trigrammChecker(trigrammChecker) {
    // PassOfItem needs an item to take the pass from; a pass given outright must agree with the
    // item's, if there is one.
    CVX_ASSERT(modelPass == PassOfItem ? item != nullptr : modelPass == pass);
    if (item) {
        language = item->GetLanguageId();
        isDictionaryOnlyItem = item->GetFlags().Has(LanguageItemFlag::DictionaryOnly);
    }
}

Cvx::CFlags<AnalizerFlag> CModel::Flags() const {
    return analizer.RecognitionFlags();
}

CModel::~CModel() = default;

void CModel::RegisterModelClass(ModelClass modelClass) {
    CVX_ASSERT(!IsOfModelClass(modelClass) && classes[1] == ModelClass::None);
    const size_t slot = classes[0] == ModelClass::None ? 0 : 1;
    classes[slot] = modelClass;
    registeredTypes[slot] = &typeid(*this);  // Within a constructor this is the constructor's own class.
}

bool CModel::VerifyAndPrepare() {
    const size_t last = classes[1] == ModelClass::None ? 0 : 1;
    // The last class registered must be the object's own, which catches a derived model whose
    // constructor did not register itself. With two, the first belongs to a base class.
    CVX_ASSERT(registeredTypes[last] && *registeredTypes[last] == typeid(*this));
    CVX_ASSERT(last == 0 || *registeredTypes[0] != typeid(*this));
    return PrepareLetterSets();
}

bool CModel::HasLatinLanguage() const {
    const auto items = analizer.Items();
    return AnyIndex(0, static_cast<int>(items.size()), [&](int i) {
        return IsActive(*items[i]) && PassOf(*items[i]) == pass && analizer.GetAlphabetClass(i) == GraphicsType::Latin;
    });
}

const ITextLanguage& CModel::LanguageSet() const {
    return analizer.LanguageSet();
}

bool CModel::IsBaseLanguage() const {
    return item ? IsActive(*item) : analizer.HasLanguageOfPass(pass);
}

std::span<const Cvx::CPtr<Morphology::IContextLanguage>> CModel::ContextLanguages() const {
    return contextLanguages;
}

void CModel::CollectLanguageObjects(Morphology::CContextLanguages& languages, DictionaryMode& dictionary) const {
    for (const auto& language : contextLanguages)
        languages.push_back(language.Ptr());
    dictionary = dictionaryMode;
}

bool CModel::HasDictionaryOf(uint32_t dictionaries, LanguageId language) const {
    // Bits 0 to 31 are all that the mask can name, and a shift by 32 or more would be undefined. A
    // mask of 5 names the dictionaries 0 and 2.
    for (size_t i = 0; i < contextLanguages.size() && i < 32; i++) {
        const Morphology::CDictionary* dictionary = contextLanguages[i]->GetDictionary();
        if ((dictionaries >> i & 1) != 0 && dictionary != nullptr &&
            Tongara::GetPrimaryLanguage(dictionary->GetLanguageId()) == Tongara::GetPrimaryLanguage(language))
            return true;
    }
    return false;
}

void CModel::AddBaseLanguages(std::span<const ITextLanguageItem* const> items, bool makeDictionary) {
    CVX_ASSERT(!items.empty());
    const auto hasDictionary = [](const ITextLanguageItem* candidate) {
        const LanguageItemKind kind = candidate->GetKind();
        return kind == LanguageItemKind::BuiltInDictionary || kind == LanguageItemKind::NamedDictionary;
    };
    // All or nothing: one item without a dictionary leaves the model with none of them.
    if (!std::ranges::all_of(items, hasDictionary))
        return;
    for (const ITextLanguageItem* added : items)
        contextLanguages.push_back(Cvx::MakeObject<CContextLanguageOverBaseLanguage>(*added));
    CVX_ASSERT(dictionaryMode == DictionaryMode::Plain);
    if (makeDictionary)
        dictionaryMode = DictionaryMode::Combined;
}

void CModel::AddPassBaseLanguages() {
    CVX_ASSERT(contextLanguages.empty());
    // Set even if no item qualifies, so HasDictionaries is then true with an empty list of
    // languages.
    dictionaryMode = DictionaryMode::AllLanguagesOfPass;
    for (const ITextLanguageItem* added : analizer.Items())
        if (PassOf(*added) == pass && added->GetKind() == LanguageItemKind::BuiltInDictionary)
            contextLanguages.push_back(Cvx::MakeObject<CContextLanguageOverBaseLanguage>(*added));
}

bool CModel::UsesDictionaryHere() const {
    // The fragment is read last, and only for a model with dictionaries whose item is not
    // dictionary-only; such a model may ask this only between BeginWord and EndWord.
    return HasDictionaries() && (isDictionaryOnlyItem || !fragment->flags.Has(WordArcFlag::MayBeWordPart));
}

int CModel::GetLengthAllowancePercent(int /*length*/, bool withoutDictionary) const {
    return !withoutDictionary && UsesDictionaryHere() ? 100 : 0;
}

int CModel::Allowance(int length, int percent) const {
    const int errors = AllowedErrors(length);
    // Moves from the unconfirmed weight at 0 percent to the dictionary one at 100. For a word of 5
    // letters at 50 percent: 11 + (25 - 11) * 50 / 100 = 18.
    return errors + Cvx::RoundDiv((WordLengthPenalty(length) - errors) * percent, 100);
}

bool CModel::IsVariantAcceptable(const CContextVariant& variant) const {
    return !variant.flags.Has(VariantFlag::NotForDictionary);
}

void CModel::BeginWord(CContextFragment& word) {
    fragment = &word;
    variants.DeleteAll();
}

void CModel::EndWord() {
    variants.DeleteAll();
    fragment = nullptr;
}

bool CModel::CanMatch(const CContextVariant& variant) const {
    if ((needsConfirmation || variant.flags.Has(VariantFlag::NeedsDictionary)) &&
        (variant.flags.Has(VariantFlag::NotForDictionary) || !UsesDictionaryHere()))
        return false;

    const int count = variant.LetterCount();
    // Each part in turn takes as many letters as fit it, and index never goes back. This misses no
    // possible split, since a longer earlier part only leaves the later ones less to cover.
    int index = 0;
    for (WordPart part : AllWordParts)
        while (index < count && FitsPart(variant, index, part))
            index++;
    if (index < count)
        return false;
    if (!letterSets(WordPart::Body).Has(LetterNewLine) && variant.FindCandidate(0, count - 1, LetterNewLine) >= 0)
        return false;
    return !requiresSeparator || variant.HasLetterInSet(0, count, separatorLetters);
}

int CModel::GenerateVariants(std::unique_ptr<CContextVariant> variant) {
    if (needsConfirmation)
        variant->flags.Set(VariantFlag::NeedsDictionary);
    if (!UsesDictionaryHere())
        variant->flags.Set(VariantFlag::NotForDictionary);
    variant->model = this;
    variant->SetLanguage(language);

    // A list of its own keeps the readings of earlier paths from being matched again and makes the
    // count cover this path alone. It is counted before the readings move to the model's list.
    CVariantList readings;
    readings.AddLast(variant.release());
    MatchWord(readings);
    const int count = readings.Count();
    variants.TakeAll(readings);
    return count;
}

void CModel::SetAllowances() {
    for (CContextVariant& variant : variants) {
        int pieceStart = variant.bodyStart;
        for (int i = variant.bodyStart; i <= variant.bodyEnd; i++) {
            // The end of the body closes the last piece as a separator would, and is tested first
            // so that no letter is looked up there. A body from 0 to 6 with a separator at 2 has
            // pieces of 2 and 3 letters, and 2 is kept.
            if (i == variant.bodyEnd || variant.HasCandidateInSet(i, separatorLetters)) {
                variant.shortestPiece = std::min(variant.shortestPiece, i - pieceStart);
                pieceStart = i + 1;
            }
        }
        variant.modelWeight = Allowance(variant.BodyLength(), variant.lengthAllowance);
    }
}

}  // namespace Draveth
