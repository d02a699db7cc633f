#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/analysis/UserLanguageContext.h"
#include "context/compare/CutHeuristics.h"
#include "context/compare/DiffComparator.h"
#include "context/models/Model.h"
#include "context/search/ContextStack.h"
#include "context/search/GLDGenerator.h"
#include "context/search/LanguageProcessor.h"
#include "context/search/QualityPredictor.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/letters/StandardLetters.h"
#include "line/RecognitionState.h"
#include "platform/corvix/ScopeExit.h"

// How a processor searches one word.
namespace Draveth {
namespace {

constexpr int WeakReadingWeight = 35;
constexpr int DoubtfulPieceWeight = 40;
constexpr int ConfidentPieceLevel = 30;
constexpr int TriesPerMachinePath = 15;
constexpr int TriesPerTrigramPath = 5;
constexpr int MaxPlainPaths = 15;

/// How far below the best one a variant of this length may be and still win by the comparator's rules.
int LengthSlack(int length) {
    constexpr int Slack[] = {0, 5, 10, 12};
    return Slack[std::min(length, 3)] + 2 * std::max(length - 3, 0);
}

/// The most that the model could grant a body of this length.
int ModelAllowance(const CModel& model, int length, bool withoutDictionary) {
    return model.Allowance(length, model.GetLengthAllowancePercent(length, withoutDictionary));
}

void SortByTotalWeight(CVariantList& list) {
    list.Sort([](const CContextVariant& a, const CContextVariant& b) { return a.TotalWeight() > b.TotalWeight(); });
}

/// The pieces, but for the last, that hold a letter which is no usual translation of their grapheme.
int CountUntranslatedSteps(const CContextVariant& variant) {
    int count = 0;
    for (int first = 0, next; (next = variant.NextPathLetter(first)) >= 0; first = next)
        count += variant.HasUntranslatedLetters(first, next);
    return count;
}

}  // namespace

/// How many paths each kind of walk may offer to the models.
struct CLanguageProcessor::CWalkBudget {
    int machine = 0;
    int trigram = 0;
    int plain = 0;
};

void CLanguageProcessor::BeginFragment(CContextFragment& word) {
    CVX_ASSERT(!fragment);
    fragment = &word;
    bound = UndefinedWeight;
    pathsWalked = 0;
    isConclusive = isBoundRaisedByDictionary = usesDictionaryHere = isGuidedWalkDone = false;
    for (const auto& model : models) {
        model->BeginWord(word);
        usesDictionaryHere |= model->UsesDictionaryHere();
    }
    // The processor's prediction runs over its own nine sets, as the processor is said to make its predictor: the
    // predictor's own account, made for the group run, takes the analyser's, which that run hands it.
    bestPath = CQualityPredictor(word, graphemeSets).Predict();
    if (word.ReadingMode().Has(FragmentFlag::LanguageMachine) || CanSuggest())
        machine = GetMachine();
}

void CLanguageProcessor::EndFragment() {
    bestPath.steps.clear();
    machine = nullptr;
    variants.DeleteAll();
    for (const auto& model : models)
        model->EndWord();
    fragment = nullptr;
}

Cvx::CPtr<RegExp::INondeterministicMachineState> CLanguageProcessor::GetMachine() const {
    return nullptr;
}

void CLanguageProcessor::Run(CVariantList& found, int& sharedBound) {
    bound = sharedBound;
    const int length = bestPath.steps.size();
    if (length == 0 || bestPath.weight == UndefinedWeight)
        return;
    if (!IsEmergency() && !CanReachBound(bestPath.weight, HighestAllowance(length), length))
        return;

    AddVariant(bestPath.steps);
    if (!IsEmergency() && !analizer.HasFlag(AnalizerFlag::BestPathOnly) && !IsContextStackLarge() &&
        (variants.IsEmpty() || !isConclusive))
        GenerateVariants();
    CContextFragment::PruneFlaggedVariants(variants);
    HandOverVariants(found);
    sharedBound = bound;
}

bool CLanguageProcessor::CanSuggest() const {
    return suggestsLetters && !analizer.HasFlag(AnalizerFlag::NoSuggestions);
}

bool CLanguageProcessor::CanUseTrigrams() const {
    return trigrammChecker && !analizer.HasFlag(AnalizerFlag::NoTrigrams);
}

int CLanguageProcessor::LargestAllowance(int length, bool withoutDictionary) const {
    int largest = INT16_MIN;
    for (const auto& model : models)
        largest = std::max(largest, ModelAllowance(*model, length, withoutDictionary));
    return largest;
}

/// Once a guided walk is over, no dictionary word is expected any more.
int CLanguageProcessor::HighestAllowance(int length) const {
    return usesDictionaryHere && !isGuidedWalkDone ? WordLengthPenalty(length)
                                                   : LargestAllowance(length, isGuidedWalkDone);
}

bool CLanguageProcessor::CanReachBound(int weight, int allowance, int length) const {
    return weight + allowance + LengthSlack(length) >= bound;
}

void CLanguageProcessor::AddVariant(CPath path) {
    isBestPathWeak = std::ranges::count_if(path, [](const CPathStep& step) {
                         return step.arc->result[step.variantIndex].weight < WeakReadingWeight;
                     }) >= 2;
    auto variant = std::make_unique<CContextVariant>(path, letterMap);
    variant->pathWeight = bestPath.weight;
    if (EvaluateVariant(std::move(variant)) > 0)
        CollectVariants();
}

int CLanguageProcessor::EvaluateVariant(std::unique_ptr<CContextVariant> variant) {
    const auto isCapitalOnly = [&](const CContextLetter& letter) { return capitalOnlyGraphemes.Has(letter.grapheme); };
    variant->flags.Set(VariantFlag::HasCapitalOnlyGrapheme,
                       !fragment->IsSpecialLineType() && std::ranges::any_of(variant->Letters(), isCapitalOnly));
    if (analizer.HasFlag(AnalizerFlag::NoDictionary))
        variant->flags.Set(VariantFlag::NotForDictionary);

    const int length = variant->BodyLength();
    const bool withoutDictionary = variant->flags.Has(VariantFlag::NotForDictionary);
    Cvx::CFastArray<CModel*, 20> takers;
    for (const auto& model : models)
        if (IsEmergency() ||
            (CanReachBound(variant->recognitionWeight, ModelAllowance(*model, length, withoutDictionary), length) &&
             model->CanMatch(*variant)))
            takers.push_back(model.get());

    int produced = 0;
    for (CModel* model : takers) {
        if (!IsEmergency() && IsContextStackLarge())
            break;
        const bool isLast = model == takers.back();
        // The last taker gets the variant itself, and the loop ends with it.
        // NOLINTNEXTLINE(bugprone-use-after-move)
        produced += model->GenerateVariants(isLast ? std::move(variant) : std::make_unique<CContextVariant>(*variant));
    }
    return produced;
}

int CLanguageProcessor::CollectVariants() {
    CVariantList fresh;
    for (const auto& model : models)
        model->FinishVariants(fresh);
    SortByTotalWeight(fresh);
    SpellVariants(fresh);
    const int count = fresh.Count();
    if (count == 0)
        return 0;

    const CComparatorBinding comparator(analizer.Comparator(), *fragment);
    for (CContextVariant& variant : fresh) {
        const bool isBestPath = variant.errorCount == 0;
        if (variant.flags.Has(VariantFlag::Penalized) || variant.unknownCount > 0 ||
            (variant.TotalWeight() <= bound && !isBestPath))
            continue;
        comparator->ApplyBonusesOnce(variant);
        RaiseBound(variant);
        if (isBestPath && !isConclusive)
            isConclusive = IsConclusive(variant);
    }
    variants.TakeAll(fresh);
    return count;
}

void CLanguageProcessor::SpellVariants(CVariantList& list) {
    CVariantList prohibited;
    analizer.UserLanguageContext().SpellVariantList(list, prohibited, *fragment);
}

void CLanguageProcessor::RaiseBound(CContextVariant& variant) {
    if (variant.TotalWeight() <= bound)
        return;
    fragment->GetGeometryPenalty(variant);
    const int weight = variant.TotalWeight() + variant.geometryPenalty;
    if (weight > bound && !variant.flags.Has(VariantFlag::MayBeProhibited)) {
        bound = weight;
        isBoundRaisedByDictionary |= variant.IsConfirmed();
    }
}

/// True when a variant of the best path leaves no reason to try other paths.
bool CLanguageProcessor::IsConclusive(CContextVariant& variant) const {
    if (!variant.IsConfirmed() || !fragment->IsConfidentVariant(variant) ||
        variant.flags.Has(VariantFlag::CutToFirstCandidates) || CountUntranslatedSteps(variant) >= 2)
        return false;
    const auto mayBeMerged = [](const CContextLetter& letter) {
        return letter.piece->flags.Has(LetterPieceFlag::MergeRejected);
    };
    if (std::ranges::any_of(variant.Letters(), mayBeMerged))
        return false;
    if (variant.shortestPiece >= 6 && variant.FindCandidate(0, variant.LetterCount(), LetterNewLine) < 0)
        return true;
    if (variant.flags.Has(VariantFlag::HasDoubtfulPiece) || variant.HasUntranslatedLetters())
        return false;
    return variant.errorCount != 0 || CCutHeuristics::ScoreCuts(variant, 0, variant.StepStarts().back()) < 5;
}

void CLanguageProcessor::HandOverVariants(CVariantList& found) {
    if (variants.IsEmpty())
        return;
    SortByTotalWeight(variants);
    const int limit = bound - LengthSlack(bestPath.steps.size());
    const CComparatorBinding comparator(analizer.Comparator(), *fragment);
    const auto staysAboveLimit = [&](CContextVariant& variant) {
        if (variant.TotalWeight() >= limit)
            comparator->ApplyBonusesOnce(variant, limit);
        return variant.TotalWeight() >= limit;
    };

    bool hasUnconfirmed = false;
    variants.ForEach([&](CContextVariant& variant) {
        if (!variant.IsConfirmed() && std::exchange(hasUnconfirmed, true) &&
            !variant.flags.Has(VariantFlag::FirstChoice) && !staysAboveLimit(variant)) {
            delete &variant;
            return;
        }
        // Whatever let it through, each variant handed on has its bonuses, as the comparator weighs it against others.
        comparator->ApplyBonusesOnce(variant);
        found.Take(variant);
    });
}

/// True when the text so far has needed little search, and this word looks no worse.
bool CLanguageProcessor::IsWellRecognizedLine() const {
    if (fragment->ReadingMode().Has(FragmentFlag::SecondStage) || isBestPathWeak)
        return false;
    // A piece's confidence is that of its reading by the user patterns, the one its other tests put against 30.
    const auto confident = std::ranges::count_if(bestPath.steps, [](const CPathStep& step) {
        return step.arc->Summary().secondConfidence >= ConfidentPieceLevel;
    });
    // The line's four word statistics, in the order they are counted: its words, their weight sum, the largest weight
    // and the words of no weight (the models' values summed beside them are the models', not the line's).
    // Never true, `largestWeight >= 21`: a word's weight is what its letters fall short of a full reading, never above
    // 0, so no line counts as well read and the walks keep their whole budgets; the test is kept as it is given.
    const auto& words = fragment->LiveState().words;
    return 100 * confident / bestPath.steps.size() >= 31 && words.count >= 16 && 2 * words.weightSum < words.count &&
           words.largestWeight >= 21 && words.zeroWeightCount < 5;
}

CLanguageProcessor::CWalkBudget CLanguageProcessor::PlanWalks() const {
    const bool isMain = priority == ProcessorPriority::Main;
    if (analizer.HasFlag(AnalizerFlag::FewPaths))
        return isMain ? CWalkBudget{0, CanUseTrigrams() ? 15 : 0, 5} : CWalkBudget{};
    // A poor word is searched in earnest only when its line is read for the second time.
    if (!usesDictionaryHere || (isBestPathWeak && !fragment->ReadingMode().Has(FragmentFlag::SecondStage)))
        return CanUseTrigrams() ? CWalkBudget{0, 10, 10} : CWalkBudget{0, 0, isMain ? 15 : 10};

    CWalkBudget budget = !isMain ? CWalkBudget{0, 0, 15} : machine ? CWalkBudget{40, 10, 10} : CWalkBudget{0, 30, 10};
    if (IsWellRecognizedLine())
        budget = {budget.machine / (fragment->IsSpecialLineType() ? 2 : 4), budget.trigram / 2, budget.plain / 2};
    if (!CanUseTrigrams())
        budget.plain += std::exchange(budget.trigram, 0);
    return budget;
}

CGLDGenerator& CLanguageProcessor::InitGenerator(Cvx::CPtr<RegExp::INondeterministicMachineState> startState,
                                                 bool vertexMachines) {
    CGLDGenerator& generator = analizer.Generator();
    generator.Init(*fragment, {&graphemeSets, &letterMap, TwinGraphemes(), trigrammChecker, analizer.TranslationIndex(),
                               std::move(startState), vertexMachines});
    return generator;
}

void CLanguageProcessor::GenerateVariants() {
    CWalkBudget budget = PlanWalks();
    if (budget.machine + budget.trigram + budget.plain == 0)
        return;
    CGLDGenerator& generator = InitGenerator(machine, false);
    const Cvx::CScopeExit cleanUp([&] { generator.Cleanup(); });

    // What one walk leaves of its budget goes to the later ones.
    int trigramTries = TriesPerTrigramPath * budget.trigram;
    if (budget.machine > 0) {
        const int produced =
            WalkPaths(generator, WalkMode::Machine, budget.machine, TriesPerMachinePath * budget.machine);
        if (produced > 0) {
            CollectVariants();
            if (isBoundRaisedByDictionary)
                return;
        }
        isGuidedWalkDone = true;
        if (CanUseTrigrams()) {
            const int rest = budget.machine - produced;
            const int plainShare = budget.plain == 0 ? 0 : rest * budget.plain / (budget.trigram + budget.plain);
            budget.trigram += rest - plainShare;
            trigramTries += rest - plainShare;
            budget.plain += plainShare;
        }
    }
    if (budget.trigram > 0) {
        budget.plain += budget.trigram - WalkPaths(generator, WalkMode::Trigrams, budget.trigram, trigramTries);
        isGuidedWalkDone = true;
    }
    if (budget.plain > 0)
        WalkPaths(generator, WalkMode::Plain, std::min(budget.plain, MaxPlainPaths), budget.plain);
    CollectVariants();
}

int CLanguageProcessor::WalkPaths(CGLDGenerator& generator, WalkMode mode, int count, int tries) {
    if (count == 0 || tries == 0)
        return 0;
    generator.Reset(mode);
    int produced = 0;
    for (; tries > 0 && produced < count && generator.HasMore() && !IsContextStackLarge(); tries--) {
        const CPath path = generator.Generate();
        if (path.empty())
            continue;
        auto variant = std::make_unique<CContextVariant>(path, letterMap);
        // The machine walk has already offered every path that spells a dictionary word.
        variant->flags.Set(VariantFlag::NotForDictionary, machine && mode != WalkMode::Machine);

        const int weight = variant->recognitionWeight;
        const int length = std::max(variant->LetterCount(), bestPath.steps.size());
        if (!CanReachBound(weight, HighestAllowance(length), length))
            break;
        if (!isGuidedWalkDone && !CanReachBound(weight, LargestAllowance(length, true), length))
            variant->flags.Set(VariantFlag::NeedsDictionary);

        produced++;
        pathsWalked++;
        if (usesDictionaryHere && (produced == 1 || variant->flags.Has(VariantFlag::FirstChoice)))
            AddUnknownLetterVariants(path, mode, produced);
        EvaluateWalkedVariant(std::move(variant), mode, produced);
    }
    return produced;
}

/// Gives up each doubtful piece of the path in turn, for the dictionary to fill in.
void CLanguageProcessor::AddUnknownLetterVariants(CPath path, WalkMode mode, int rank) {
    // Where no model of the processor takes the unknown letter, as the one model of words of no other kind in the
    // right-to-left pass does not, the letter map has no reading of the shape. A step given up to it would add no
    // letter: the word would lose the piece, and a word of one piece would be left with no letter at all.
    if (!letterMap.HasGrapheme(GraphemeUnknown))
        return;
    Cvx::CFastArray<CPathStep, 40> changed(path.begin(), path.end());
    for (CPathStep& step : changed) {
        const CRecResult& readings = step.arc->result;
        if (readings[0].weight >= DoubtfulPieceWeight && !CanSuggest())
            continue;
        const int unknown = readings.FindGrapheme(GraphemeUnknown);
        if (unknown <= step.variantIndex)
            continue;
        const Cvx::CScopedValue replaced(step, CPathStep{step.arc, GraphemeUnknown, static_cast<int8_t>(unknown)});
        auto variant = std::make_unique<CContextVariant>(changed, letterMap);
        variant->flags.Set(VariantFlag::NeedsDictionary);
        EvaluateWalkedVariant(std::move(variant), mode, rank);
    }
}

void CLanguageProcessor::EvaluateWalkedVariant(std::unique_ptr<CContextVariant> variant, WalkMode mode, int rank) {
    variant->errorCount = rank;
    variant->pathWeight = bestPath.weight;
    variant->flags.Set(VariantFlag::MachineWalk, mode == WalkMode::Machine);
    variant->flags.Set(VariantFlag::TrigramWalk, mode == WalkMode::Trigrams);
    EvaluateVariant(std::move(variant));
}

}  // namespace Draveth
