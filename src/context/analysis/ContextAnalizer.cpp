/*
 * Turns a language set into the processors, letter sets and grapheme sets that context analysis
 * works with, one group for each of two passes. The constructor only files the items by direction
 * and picks a main language; CreateProcessors then builds the rest in stages, each reading what
 * the one before left in the shared per-pass alphabets. SetRecognitionFlags can be called again
 * for each block, and the flags it stores gate several of the later queries. The remaining methods
 * answer questions about the items, tables and processors, some filling a cache on first use.
 */
#include "context/analysis/ContextAnalizer.h"

#include <algorithm>

#include "context/analysis/PunctuationGroups.h"
#include "context/analysis/UserLanguageContext.h"
#include "context/compare/RasterFragmentComparator.h"
#include "context/models/EmergencyProcessor.h"
#include "context/models/IdentifierProcessor.h"
#include "context/models/MixedWordsProcessor.h"
#include "context/models/NumberProcessor.h"
#include "context/models/RegExpProcessor.h"
#include "context/models/WordsProcessor.h"
#include "context/search/GLDGenerator.h"
#include "context/spelling/MorphologyHolder.h"
#include "grapheme/translation/TranslationTable.h"

namespace Draveth {
namespace {

// The user's default language wins when there are no items, when some item has it, active or not,
// or when the last item has language 0. Otherwise the last item decides: with items A and B and
// default C the result is B.
LanguageId FindMainLanguage(std::span<const ITextLanguageItem* const> items) {
    const LanguageId usual = Tongara::GetUserDefaultLanguage();
    const auto isUsual = [=](const ITextLanguageItem* item) { return item->GetLanguageId() == usual; };
    if (items.empty() || std::ranges::any_of(items, isUsual) || items.back()->GetLanguageId() == 0)
        return usual;
    return items.back()->GetLanguageId();
}

// Each active item is tested twice, by its own language and by its primary one. A dialect item
// thus answers a query for its primary language, but a primary item does not answer a query for a
// dialect.
template <class Predicate>
bool HasActiveLanguage(std::span<const ITextLanguageItem* const> items, Predicate isWanted) {
    return std::ranges::any_of(items, [&](const ITextLanguageItem* item) {
        const LanguageId language = item->GetLanguageId();
        return IsActive(*item) && (isWanted(language) || isWanted(Tongara::GetPrimaryLanguage(language)));
    });
}

}  // namespace

// The result is used directly as an index into the per-pass arrays, so it must stay below
// PassCount.
int PassOf(const ITextLanguageItem& item) {
    return item.GetFlags().Has(LanguageItemFlag::RightToLeft) ? 1 : 0;
}

bool IsActive(const ITextLanguageItem& item) {
    return item.GetFlags().Has(LanguageItemFlag::Active);
}

CContextAnalizer::CContextAnalizer(Cvx::CPtr<ITextLanguage> set, int translationIndex)
    : languageSet(std::move(set)), translationIndex(translationIndex), generator(std::make_unique<CGLDGenerator>()) {
    CVX_ASSERT(languageSet);
    for (const ITextLanguageItem& item : languageSet->GetItems()) {
        // These are bare pointers into the set, which the languageSet member holds for the
        // analyser's lifetime.
        items.push_back(&item);
        hasLanguageOfPass[PassOf(item)] |= IsActive(item);
    }
    // One empty slot per item, at the same index as in items; GetAlphabetClass relies on that
    // match.
    alphabetClasses.resize(items.size());
    mainLanguage = FindMainLanguage(items);
}

CContextAnalizer::~CContextAnalizer() {
    // Another analyser may have become current meanwhile, and that one must stay.
    if (current == this)
        current = nullptr;
}

void CContextAnalizer::CreateProcessors() {
    BuildLanguageGroups(*languageSet, leadingSequences, trailingSequences);
    AddProcessor(std::make_unique<CNumberProcessor>(*this));
    for (int pass = 0; pass < PassCount; pass++)
        AddProcessor(std::make_unique<CMixedWordsProcessor>(*this, pass));
    for (const ITextLanguageItem* item : items)
        AddItemProcessors(*item);
    // Letter sets are merged only once every item has its processors, and before the emergency
    // processors join, whose letters therefore do not count.
    for (int pass = 0; pass < PassCount; pass++)
        BuildProcessorLetterSets(pass);

    const int mainPass = MainPass();
    for (int pass = 0; pass < PassCount; pass++) {
        // The main pass gets an emergency processor even when nothing else reads in it, as its
        // direction comes from the set's flag and not from the items.
        if (HasProcessors(pass) || pass == mainPass)
            AddProcessor(std::make_unique<CEmergencyProcessor>(*this, pass));
        // Needs the letters that BuildProcessorLetterSets stored for this pass.
        BuildGraphemeSets(pass);
        alphabets[pass].BuildNeutralGeometrySet(GetTranslationTable(pass));
    }
    comparator = std::make_unique<CRasterFragmentComparator>(*this);
    userLanguageContext = std::make_unique<CUserLanguageContext>(*languageSet);
}

void CContextAnalizer::AddItemProcessors(const ITextLanguageItem& item) {
    if (item.GetKind() == LanguageItemKind::RegularExpression)
        return AddProcessor(std::make_unique<CRegExpProcessor>(*this, item));
    AddProcessor(std::make_unique<CWordsProcessor>(*this, item));
    if (IsActive(item))
        AddProcessor(std::make_unique<CIdentifierProcessor>(*this, item));
}

void CContextAnalizer::AddProcessor(std::unique_ptr<CLanguageProcessor> processor) {
    // A processor whose Prepare returns false is dropped here and destroyed on return.
    if (processor->Prepare())
        processors[processor->Pass()].push_back(std::move(processor));
}

void CContextAnalizer::BuildProcessorLetterSets(int pass) {
    CWordSets<CLetterSet> letters;
    for (const auto& processor : processors[pass])
        letters |= processor->CollectModelLetterSets();
    alphabets[pass].SetLetters(letters);
    for (WordPart part : AllWordParts) {
        // The two marks gather over both passes, so one pass with such letters is enough to set
        // them.
        hasSubscriptLetters |= !letters(ScriptPosition::Subscript, part).IsEmpty();
        hasSuperscriptLetters |= !letters(ScriptPosition::Superscript, part).IsEmpty();
    }
}

void CContextAnalizer::BuildGraphemeSets(int pass) {
    const bool isStrict = languageSet->GetFlags().Has(TextLanguageFlag::NoMergedGraphemes);
    CGridSet allowed;
    GetTranslationTable(pass).CollectGraphemes(allowed, alphabets[pass].letters, isStrict, HasOldLanguage());

    CWordSets<CGridSet> graphemes;
    for (const auto& processor : processors[pass]) {
        // The emergency processor is already in the list at this point, so it has to be passed
        // over to keep its graphemes out of the merged sets.
        if (processor->Priority() == ProcessorPriority::Emergency)
            continue;
        processor->BuildTwinGraphemes(allowed);
        graphemes |= processor->GraphemeSets();
    }
    alphabets[pass].SetGraphemes(graphemes, !isStrict);
}

void CContextAnalizer::OnUserGraphemesChanged() {
    for (int pass = 0; pass < PassCount; pass++) {
        // Every processor, the emergency one included, is refreshed before BuildGraphemeSets
        // merges what they report.
        for (const auto& processor : processors[pass])
            processor->BuildLetterSets();
        BuildGraphemeSets(pass);
    }
}

void CContextAnalizer::SetRecognitionFlags(const IRecognizerParams& params, BlockKind blockKind) {
    using enum AnalizerFlag;
    const Cvx::CFlags<ParamsFlag> asked = params.GetFlags();
    // Starts from nothing, so no flag of an earlier block survives.
    flags = {};
    // Fastest alone also takes this branch, so it ends up with these six flags and the four below.
    if (asked.HasAny({ParamsFlag::Fast, ParamsFlag::Fastest}))
        flags.Set({BestVariantOnly, NoSuggestions, NoSuperscripts, NoSubscripts, FastOrGothic, FewPaths});
    if (asked.Has(ParamsFlag::Fastest))
        flags.Set({BestPathOnly, NoHeightContext, NoMixedUnmodelledWords, NoTrigrams});
    if (asked.Has(ParamsFlag::PlainText))
        flags.Set(UserPatternsOnly);
    if (blockKind == BlockKind::SingleWord)
        flags.Set(NoWordSplitting);
    if (asked.Has(ParamsFlag::NoSuperscripts))
        flags.Set(NoSuperscripts);
    if (asked.Has(ParamsFlag::NoSubscripts))
        flags.Set(NoSubscripts);
    textType = params.GetTextType();
    // Gothic text shares this flag with fast reading; ParamsTextType tells the two apart.
    if (textType == TextType::Gothic)
        flags.Set(FastOrGothic);
}

bool CContextAnalizer::HasLanguage(LanguageId language) const {
    return HasActiveLanguage(items, [=](LanguageId other) { return other == language; });
}

bool CContextAnalizer::HasOldLanguage() const {
    return HasActiveLanguage(items, IsOldLanguage);
}

bool CContextAnalizer::QueryLanguageSetMode() const {
    const Cvx::CFlags<TextLanguageFlag> asked = languageSet->GetFlags();
    // NumberModelsOn wins if both flags are set. With neither, one active item in either pass is
    // enough.
    return asked.Has(TextLanguageFlag::NumberModelsOn) ||
           (!asked.Has(TextLanguageFlag::NumberModelsOff) && (HasLanguageOfPass(0) || HasLanguageOfPass(1)));
}

GraphicsType CContextAnalizer::GetAlphabetClass(int itemIndex) const {
    CVX_ASSERT(itemIndex >= 0 && itemIndex < std::ssize(items));
    std::optional<GraphicsType>& cached = alphabetClasses[itemIndex];
    if (!cached)
        cached = GetGraphicsType(items[itemIndex]->GetLetterSet(LetterSetKind::Alphabet));
    return *cached;
}

GraphicsType CContextAnalizer::GetLanguageAlphabetClass(const ITextLanguageItem& item) const {
    // Items are matched by address, so an equal item from another set is classified afresh and not
    // cached.
    const auto found = std::ranges::find(items, &item);
    return found != items.end() ? GetAlphabetClass(static_cast<int>(found - items.begin()))
                                : GetGraphicsType(item.GetLetterSet(LetterSetKind::Alphabet));
}

bool CContextAnalizer::AcceptsItalicProportion(Cvx::rational slant, Cvx::rational measuredSlant) const {
    constexpr Cvx::rational Steepest{2, 5}, Tolerance{1, 5};
    const bool hasMirroredText = std::ranges::any_of(items, [](const auto* item) { return PassOf(*item) == 1; });
    const Cvx::rational lowest = hasMirroredText ? -Steepest : Cvx::rational(0);
    if (slant < lowest || slant > Steepest)
        return false;
    // A measured slant of 1/10 admits 0 to 3/10. One of 7/10 lies more than the tolerance beyond
    // the steepest slant, so only its clamped value, 2/5, passes.
    if ((slant - measuredSlant).Abs() <= Tolerance || slant == std::clamp(measuredSlant, lowest, Steepest))
        return true;
    // Latin text has so many strokes that lean backwards that they may hide a slight slant.
    return measuredSlant <= 0 && measuredSlant >= -Tolerance && slant <= Tolerance &&
           std::ranges::any_of(
               items, [&](const auto* item) { return GetLanguageAlphabetClass(*item) == GraphicsType::Latin; });
}

const CTranslationTable& CContextAnalizer::GetTranslationTable(int pass) const {
    // Each translation index owns two neighbouring tables, one per pass: index 1 with pass 1 gives
    // 3. The letter maps are numbered alike.
    return TranslationTables(PassCount * translationIndex + pass);
}

const CGridMap& CContextAnalizer::GetLetterMap(int pass) const {
    return PrimaryGridMaps(PassCount * translationIndex + pass);
}

const CGridMap& CContextAnalizer::GetLetterMapAll(int pass) const {
    return SecondaryGridMaps(PassCount * translationIndex + pass);
}

CLetterSet CContextAnalizer::GetLanguageLetters(LanguageId language) const {
    CLetterSet letters;
    bool found = false;
    for (const ITextLanguageItem* item : items) {
        if (item->GetLanguageId() != language)
            continue;
        letters |= item->GetLetterSet(LetterSetKind::Alphabet);
        found = true;
    }
    // The test is whether an item matched, not whether letters were found: a matching item with an
    // empty alphabet yields an empty set.
    return found ? letters : Tongara::GetLanguageAlphabet(language);
}

CPassGraphemes CContextAnalizer::GetPassGraphemes(int pass) const {
    const CPassAlphabet& sets = alphabets[pass];
    // These point into the analyser's own alphabets, so they must not outlive it, and a rebuild of
    // the grapheme sets changes what they show.
    return {&sets.extendedGraphemes,      &sets.marksAbove,         &sets.marksBelow,
            &sets.basesWithMarkAbove,     &sets.basesWithMarkBelow, &sets.accentConsistentGraphemes,
            &sets.neutralBottomGraphemes, &sets.graphemes};
}

int CContextAnalizer::MainPass() const {
    return languageSet->GetFlags().Has(TextLanguageFlag::RightToLeft) ? 1 : 0;
}

std::span<const std::unique_ptr<CLanguageProcessor>> CContextAnalizer::GetProcessors(int pass) const {
    // The span is a view of the vector; adding a processor to the pass may invalidate it.
    return processors[pass];
}

bool CContextAnalizer::HasEnabledProcessor(int pass) const {
    return !HasFlag(AnalizerFlag::NoSuggestions) &&
           std::ranges::any_of(processors[pass], &CLanguageProcessor::SuggestsLetters);
}

bool CContextAnalizer::HasDictionaryProcessor(int pass) const {
    return !HasFlag(AnalizerFlag::NoDictionary) &&
           std::ranges::any_of(processors[pass], &CLanguageProcessor::HasDictionaryModel);
}

bool CContextAnalizer::HasModelOfClass(ModelClass modelClass) const {
    const auto hasModel = [=](const auto& processor) { return processor->HasModelOfClass(modelClass); };
    return std::ranges::any_of(processors[0], hasModel) || std::ranges::any_of(processors[1], hasModel);
}

CDiffComparator& CContextAnalizer::Comparator() const {
    // Made near the end of CreateProcessors, so processors must not ask for it while they are
    // being prepared.
    CVX_ASSERT(comparator != nullptr);
    return *comparator;
}

const CUserLanguageContext& CContextAnalizer::UserLanguageContext() const {
    CVX_ASSERT(userLanguageContext != nullptr);
    return *userLanguageContext;
}

Morphology::IAnalyzer& CContextAnalizer::GetMorphologyChecker() {
    // Created on the first call and kept for later ones.
    if (!morphologyChecker)
        morphologyChecker = CParlexMorphologyHolder::GetChecker().CreateAnalyzer();
    return *morphologyChecker;
}

}  // namespace Draveth
