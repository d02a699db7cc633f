/*
 * Sets up the reading of ordinary words for one language item. The constructor picks the word
 * model that fits the language and gives it the trigram checker, and Prepare then builds the start
 * state that GetMachine hands out, from the dictionary of the model's language.
 */
#include "context/models/WordsProcessor.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/WordModel.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/trigram/TrigrammChecker.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

// Read on first use and kept for the rest of the process.
constinit const Cvx::CCachedSetup<bool> UseMachinesInGenerator{"Draveth\\Context", "UseMachinesInGenerator", true};

constexpr CLanguageIdSet EnglishLanguages = "@English"_languages;

}  // namespace

CWordsProcessor::CWordsProcessor(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CLanguageProcessor(analizer, ProcessorPriority::Main, PassOf(item), &item) {
    CVX_ASSERT(item.GetKind() != LanguageItemKind::RegularExpression);
    trigrammChecker = GetTrigrammCheckerForItem(item);
    // An inactive item gets the plain model whatever its language, and so no rules for
    // contractions.
    if (IsActive(item) && EnglishLanguages.Has(item.GetLanguageId()))
        wordModel = &AddModel<CEnglishWordModel>(analizer, item, trigrammChecker);
    else if (IsActive(item) && RomanceGroupLanguages.Has(item.GetLanguageId()))
        wordModel = &AddModel<CRomanicWordModel>(analizer, item, trigrammChecker);
    else
        wordModel = &AddModel<CWordModel>(analizer, item, trigrammChecker);
    suggestsLetters = item.GetFlags().Has(LanguageItemFlag::DictionaryOnly) &&
                      item.GetKind() != LanguageItemKind::NoDictionary && EnableContextSuggest;
}

bool CWordsProcessor::Prepare() {
    if (!CLanguageProcessor::Prepare())
        return false;
    const auto languages = wordModel->ContextLanguages();
    // Having no start state is not a failure: with machines switched off, or no context language,
    // preparation still succeeds.
    if (!UseMachinesInGenerator || languages.empty())
        return true;
    CVX_ASSERT(languages.size() == 1);
    const auto dictionary = CParlexMorphologyHolder::GetChecker().CreateMachine(*languages.front());
    // A language for which no machine is created also leaves the start state null.
    startState = dictionary ? CreateStartState(*dictionary) : nullptr;
    return true;
}

}  // namespace Draveth
