#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "context/analysis/ContextVariant.h"
#include "context/models/ModelClass.h"
#include "context/search/QualityPredictor.h"
#include "context/search/WalkMode.h"
#include "grapheme/GridSet.h"
#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Object.h"
#include "platform/regexp/MachineStateSet.h"

namespace Draveth {

class CContextAnalizer;
class CContextFragment;
class CGLDGenerator;
class CTrigrammChecker;
class CTwinGraphemesTable;
class ITextLanguageItem;

/// Processors run in groups, in this order, until a word is good enough.
enum class ProcessorPriority { Main, MixedWords, Identifiers, Emergency };

/// Searches the paths through a word for the variants that its models accept, best first, and stops when no further
/// path can reach the best weight so far.
class CLanguageProcessor {
public:
    CLanguageProcessor(const CLanguageProcessor&) = delete;
    CLanguageProcessor& operator=(const CLanguageProcessor&) = delete;
    virtual ~CLanguageProcessor();

    int Pass() const { return pass; }
    ProcessorPriority Priority() const { return priority; }
    /// Null for a processor that serves the whole language set.
    const ITextLanguageItem* Item() const { return item; }
    virtual bool IsNumberProcessor() const { return false; }
    virtual bool IsWordsProcessor() const { return false; }
    /// True when it fills in weak letters from its dictionary.
    bool SuggestsLetters() const { return suggestsLetters; }
    bool HasDictionaryModel() const { return hasDictionaryModel; }
    bool HasModelOfClass(ModelClass modelClass) const;

    /// Prepares the models and drops those that are of no use; false when none is left.
    virtual bool Prepare();
    /// Derives the letter map and the grapheme sets from the models' letters.
    virtual void BuildLetterSets();
    /// Keeps only the allowed graphemes; those that make others redundant are found when a word first needs them.
    virtual void BuildTwinGraphemes(const CGridSet& allowedGraphemes);
    /// The letters of all its models.
    CWordSets<CLetterSet> CollectModelLetterSets() const;
    CLetterSet GetModelsLetterSet(ScriptPosition position, WordPart part) const;
    const CWordSets<CGridSet>& GraphemeSets() const { return graphemeSets; }

    /// Binds the processor to a word and predicts its best path.
    void BeginFragment(CContextFragment& word);
    /// Appends its variants of the word to `found`. `sharedBound` is the best weight of the processors run so far.
    void Run(CVariantList& found, int& sharedBound);
    void EndFragment();
    /// `UndefinedWeight` when it has no path through the word.
    int BestPathWeight() const { return bestPath.weight; }
    int PathsWalked() const { return pathsWalked; }

protected:
    CContextAnalizer& analizer;
    const ITextLanguageItem* const item;
    bool suggestsLetters = false;
    CTrigrammChecker* trigrammChecker = nullptr;
    CGridMap letterMap;
    CWordSets<CGridSet> graphemeSets;
    CLetterSet letterUnion;
    /// Null between words.
    CContextFragment* fragment = nullptr;

    CLanguageProcessor(CContextAnalizer& analizer, ProcessorPriority priority, int pass, const ITextLanguageItem* item);

    /// Makes a model, which must be of the processor's pass.
    template <class Model, class... Args>
    Model& AddModel(Args&&... args) {
        auto model = std::make_unique<Model>(std::forward<Args>(args)...);
        Model& added = *model;
        AdoptModel(std::move(model));
        return added;
    }

    /// The start state of a machine that reads the models' leading letters, then `body`, then their trailing letters.
    Cvx::CPtr<RegExp::INondeterministicMachineState> CreateStartState(const RegExp::IMachine& body) const;
    /// The start state of a machine that accepts its words with their punctuation, or null.
    virtual Cvx::CPtr<RegExp::INondeterministicMachineState> GetMachine() const;
    /// Tries the paths after the best one.
    virtual void GenerateVariants();
    /// Deletes the variants that the language set prohibits.
    virtual void SpellVariants(CVariantList& list);

    /// The analyser's generator, set up for the current word. The caller cleans it up.
    CGLDGenerator& InitGenerator(Cvx::CPtr<RegExp::INondeterministicMachineState> startState, bool vertexMachines);
    /// Offers the models up to `count` paths out of `tries` attempts, and returns how many they got.
    int WalkPaths(CGLDGenerator& generator, WalkMode mode, int count, int tries);
    /// Takes over what the models have accepted and raises the bound; returns the number of variants.
    int CollectVariants();

private:
    struct CWalkBudget;

    const int pass;
    const ProcessorPriority priority;
    std::vector<std::unique_ptr<CModel>> models;
    bool hasDictionaryModel = false;
    /// Made on first use from the graphemes that the processor allows, which are set together with the letters.
    std::unique_ptr<CTwinGraphemesTable> twins;
    std::optional<CGridSet> twinGraphemes;
    CGridSet capitalOnlyGraphemes;
    /// Graphemes that a language needs although no letter of it is their usual translation.
    CGridSet extraGraphemes;

    // The search of the current word.
    CVariantList variants;
    /// The weight that a new variant must be able to reach.
    int bound = UndefinedWeight;
    CPrediction bestPath;
    Cvx::CPtr<RegExp::INondeterministicMachineState> machine;
    int pathsWalked = 0;
    bool isBoundRaisedByDictionary = false;
    bool isConclusive = false;
    bool isBestPathWeak = false;
    bool usesDictionaryHere = false;
    bool isGuidedWalkDone = false;

    void AdoptModel(std::unique_ptr<CModel> model);
    void BuildLetterMap();
    void BuildGraphemeSets(const CWordSets<CLetterSet>& letterSets);
    void BuildCapitalOnlyGraphemes();
    /// Null for a processor without twin graphemes.
    const CTwinGraphemesTable* TwinGraphemes() const { return twins.get(); }

    bool IsEmergency() const { return priority == ProcessorPriority::Emergency; }
    bool CanSuggest() const;
    bool CanUseTrigrams() const;
    bool IsWellRecognizedLine() const;
    int LargestAllowance(int length, bool withoutDictionary) const;
    int HighestAllowance(int length) const;
    bool CanReachBound(int weight, int allowance, int length) const;
    CWalkBudget PlanWalks() const;
    void AddVariant(CPath path);
    void AddUnknownLetterVariants(CPath path, WalkMode mode, int rank);
    void EvaluateWalkedVariant(std::unique_ptr<CContextVariant> variant, WalkMode mode, int rank);
    int EvaluateVariant(std::unique_ptr<CContextVariant> variant);
    void RaiseBound(CContextVariant& variant);
    bool IsConclusive(CContextVariant& variant) const;
    void HandOverVariants(CVariantList& found);
};

}  // namespace Draveth
