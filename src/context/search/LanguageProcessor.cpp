#include "context/search/LanguageProcessor.h"

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "context/search/ExpressionObjects.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/LetterSetMachine.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/TwinGraphemesTable.h"

// What a processor sets up once. The search is in LanguageProcessorSearch.cpp.
namespace Draveth {
namespace {

/// Shapes that stand for these Cyrillic letters only in Serbian and Macedonian italics.
constexpr std::pair<Grapheme, Letter> SerbianItalics[] = {
    {"delta"_grapheme, "_б"_letter}, {"г1|"_grapheme, "_г"_letter}, {"г1|"_grapheme, "_Г"_letter},
    {"u1|"_grapheme, "_п"_letter},   {"u1|"_grapheme, "_П"_letter}, {"ш|"_grapheme, "_т"_letter},
    {"ш|"_grapheme, "_Т"_letter},
};

/// True when the grapheme can be written with capitals but not without.
bool IsCapitalOnly(const CGridMap& map, Grapheme grapheme, const CLetterSet& smallOrCaseless,
                   const CLetterSet& capitalOrCaseless) {
    bool hasCapitalString = false;
    for (const auto& string : map.Strings(grapheme)) {
        if (smallOrCaseless.HasAll(string.letters))
            return false;
        hasCapitalString |= capitalOrCaseless.HasAll(string.letters);
    }
    return hasCapitalString;
}

}  // namespace

CLanguageProcessor::CLanguageProcessor(CContextAnalizer& analizer, ProcessorPriority priority, int pass,
                                       const ITextLanguageItem* item)
    : analizer(analizer), item(item), pass(pass), priority(priority) {}

CLanguageProcessor::~CLanguageProcessor() = default;

void CLanguageProcessor::AdoptModel(std::unique_ptr<CModel> model) {
    CVX_ASSERT(model->Pass() == pass);
    models.push_back(std::move(model));
}

bool CLanguageProcessor::HasModelOfClass(ModelClass modelClass) const {
    return std::ranges::any_of(models, [=](const auto& model) { return model->IsOfModelClass(modelClass); });
}

bool CLanguageProcessor::Prepare() {
    for (std::unique_ptr<CModel>& model : models) {
        if (model->VerifyAndPrepare())
            hasDictionaryModel |= model->HasDictionaries();
        else
            model.reset();
    }
    std::erase(models, nullptr);
    if (models.empty())
        return false;
    BuildLetterSets();
    return true;
}

CWordSets<CLetterSet> CLanguageProcessor::CollectModelLetterSets() const {
    CWordSets<CLetterSet> sets;
    for (const auto& model : models)
        sets |= model->LetterSets();
    return sets;
}

CLetterSet CLanguageProcessor::GetModelsLetterSet(ScriptPosition position, WordPart part) const {
    CLetterSet set;
    for (const auto& model : models)
        set |= model->GetLetterSet(position, part);
    return set;
}

Cvx::CPtr<RegExp::INondeterministicMachineState> CLanguageProcessor::CreateStartState(
    const RegExp::IMachine& body) const {
    const auto punctuation = [&](WordPart part) {
        RegExp::LetterSetsByPosition letters;
        for (ScriptPosition position : AllScriptPositions)
            letters[static_cast<size_t>(position)] = GetModelsLetterSet(position, part);
        return Cvx::MakeObject<CLetterSetMachine>(letters);
    };
    const auto leading = punctuation(WordPart::Leading), trailing = punctuation(WordPart::Trailing);
    const auto state = CreateMachineState();
    state->Initialize(leading->CreateState(body.CreateState(trailing->CreateState(nullptr))));
    return state;
}

void CLanguageProcessor::BuildLetterSets() {
    const CWordSets<CLetterSet> letterSets = CollectModelLetterSets();
    letterUnion = letterSets.Union();
    BuildLetterMap();
    BuildGraphemeSets(letterSets);
    BuildCapitalOnlyGraphemes();
}

void CLanguageProcessor::BuildLetterMap() {
    const auto hasLanguage = [&](LanguageId language) { return pass == 0 && analizer.HasLanguage(language); };
    letterMap = CGridMap(analizer.GetLetterMapAll(pass), letterUnion, true);

    // Ukrainian typists put a double quote for the apostrophe, and Estonian print rounds its tilde.
    if (hasLanguage("Ukrainian"_language) && letterUnion.Has(LetterApostrophe)) {
        extraGraphemes.Add(GraphemeQuotationMark);
        letterMap.Add(GraphemeQuotationMark, {&LetterApostrophe, 1});
    }
    if (hasLanguage("Estonian"_language) && letterUnion.Intersects(OTildeLetters))
        extraGraphemes.Add(GraphemeOBreve);
    if (!hasLanguage("SerbianCyrillic"_language) && !hasLanguage("Macedonian"_language))
        for (const auto& [grapheme, letter] : SerbianItalics)
            letterMap.Remove(grapheme, {&letter, 1});
    if (pass != 0 || !analizer.HasOldLanguage())
        letterMap.DropFlagged();
    twins.reset();
    twinGraphemes.reset();
}

// A grapheme belongs to a part when one of its strings is made of letters of the position and holds one of the part's,
// as the letter map collects graphemes by a set that a string must hold one of and a set that it may use. Read as
// "made only of the part's letters", the position's letters would have no use, and a grapheme whose string joins a
// body letter to one that only the trailing part takes would be in neither set, so no path could read it.
// The parts share a position's letters, so each string is tested against them once for all three.
// Of the two readings this one holds, the letter map's own; they part only on a string whose letters lie in two parts.
void CLanguageProcessor::BuildGraphemeSets(const CWordSets<CLetterSet>& letterSets) {
    for (ScriptPosition position : AllScriptPositions) {
        CLetterSet anyPart;
        for (WordPart part : AllWordParts) {
            anyPart |= letterSets(position, part);
            graphemeSets(position, part) = CGridSet();
        }
        if (anyPart.IsEmpty())
            continue;
        for (Grapheme grapheme = 0; grapheme < GraphemeCount; grapheme++)
            for (const CGridMap::CString string : letterMap.Strings(grapheme))
                if (anyPart.HasAll(string.letters))
                    for (WordPart part : AllWordParts)
                        if (letterSets(position, part).HasOne(string.letters))
                            graphemeSets(position, part).Add(grapheme);
    }
}

void CLanguageProcessor::BuildCapitalOnlyGraphemes() {
    const CLetterSet smallOrCaseless = letterUnion & CaseMaskLetters[CaseMask::Caseless | CaseMask::Small];
    const CLetterSet capitalOrCaseless = letterUnion & CaseMaskLetters[CaseMask::Caseless | CaseMask::Capital];

    capitalOnlyGraphemes = "p y"_graphemes;
    for (WordPart part : AllWordParts)
        for (Grapheme grapheme : graphemeSets(part))
            if (IsCapitalOnly(letterMap, grapheme, smallOrCaseless, capitalOrCaseless))
                capitalOnlyGraphemes.Add(grapheme);
    capitalOnlyGraphemes -= CapitalIStickGraphemes;
}

void CLanguageProcessor::BuildTwinGraphemes(const CGridSet& allowedGraphemes) {
    const CGridSet allowed = allowedGraphemes | extraGraphemes;
    for (CGridSet& set : graphemeSets)
        set &= allowed;
    CVX_ASSERT(!twinGraphemes);
    twinGraphemes = allowed;
    twins = std::make_unique<CTwinGraphemesTable>(letterMap, analizer.GetTranslationTable(pass), *twinGraphemes);
}

}  // namespace Draveth
