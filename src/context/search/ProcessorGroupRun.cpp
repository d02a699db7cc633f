/*
 * Orders the processors by priority, predicts once how heavy a path through the word can be, and
 * hands each stretch of equal priority to RunGroup. That binds its processors to the word, puts
 * the likeliest first and runs them one by one, moving their variants into the shared list.
 * EndsSearch weighs each variant it is given against the prediction and against the next
 * processor's best path, and its answer can end the whole search. What it notes in hasGoodWord
 * also outlives the group and can keep later groups from starting.
 */
#include "context/search/ProcessorGroupRun.h"

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "context/search/QualityPredictor.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/accents/AccentTables.h"
#include "line/RecognitionState.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

/// Stable, and safe with a relation that is no strict weak order.
template <class IsBefore>
void InsertionSort(std::span<CLanguageProcessor*> processors, IsBefore isBefore) {
    // IsProcessorBefore takes weights within 5 as about equal, which does not carry over: of 0, 4
    // and 8 the neighbours are close but the ends are not. std::sort may not be given such a
    // relation; here j only falls, so the loop ends whatever the answers are.
    for (size_t i = 1; i < processors.size(); i++)
        for (size_t j = i; j > 0 && isBefore(*processors[j], *processors[j - 1]); j--)
            std::swap(processors[j], processors[j - 1]);
}

/// Every piece is read well, and little weight is given up for readings other than the best.
bool HasSoundPieces(const CContextVariant& variant) {
    int loss = 0;
    for (int i : variant.StepStarts()) {
        const int weight = variant[i].Reading().weight;
        if (weight < 30)
            return false;
        // A first reading costs nothing, whatever its distance from the reference weight. Two
        // later readings that lie 7 below theirs lose 14 and pass; 7 and 8 make 15 and fail.
        if (variant[i].variantIndex > 0)
            loss += variant[i].piece->referenceWeight - weight;
    }
    return loss < 15;
}

/// True when a letter has another accent than its shape shows: another language may have the word as it stands.
bool HasCorrectedAccent(const CContextVariant& variant) {
    const CGridMap& map = variant.model->Analizer().GetLetterMap(variant.model->Pass());
    const auto& accents = GetLetterAccentTable();
    for (int i = 0; i < variant.LetterCount(); i++) {
        const auto gives = [&](Letter letter) {
            return map.HasLetter(variant[i].grapheme, letter, variant.IsSmallCapitals());
        };
        const Letter letter = variant.FirstCandidate(i);
        // Only a position with a single candidate that its own grapheme does not give can count as
        // corrected.
        if (variant.CandidateCount(i) != 1 || gives(letter))
            continue;
        // The accent table leads from letter to letter in a ring, so the walk ends on coming back
        // to the start. A letter that leads to itself has no relatives to try.
        for (auto relative = accents.Next(letter); relative != letter; relative = accents.Next(relative))
            if (gives(relative))
                return true;
    }
    return false;
}

}  // namespace

CProcessorGroupRun::CProcessorGroupRun(CContextFragment& word, CVariantList& found) : word(word), found(found) {
    const CContextAnalizer& analizer = CContextAnalizer::Current();
    for (const auto& processor : analizer.GetProcessors(word.Pass()))
        queue.push_back(processor.get());
    // RunGroups finds a group as one unbroken stretch of the queue, so equal priorities must lie
    // side by side.
    InsertionSort(queue, [](const auto& a, const auto& b) { return a.Priority() < b.Priority(); });
    predictedWeight = CQualityPredictor(word, analizer.Alphabet(word.Pass()).partGraphemes).Predict().weight;
}

void CProcessorGroupRun::RunGroups() {
    for (auto first = queue.begin(); first != queue.end();) {
        // The search starts at the processor whose priority it compares with, so a group has at
        // least one member and RunGroup may call front().
        const auto end = std::find_if(first, queue.end(), [&](const CLanguageProcessor* processor) {
            return processor->Priority() != (*first)->Priority();
        });
        if (RunGroup({first, end}))
            return;
        first = end;
    }
}

bool CProcessorGroupRun::RunGroup(CGroup group) {
    const ProcessorPriority priority = group.front()->Priority();
    if (!found.IsEmpty() && hasGoodWord && priority > ProcessorPriority::MixedWords)
        return true;
    // The emergency group runs only while nothing has been found, even if no path was predicted.
    // The others are pointless without a path; they answer false, not true, so that the emergency
    // group still gets its turn.
    if (priority == ProcessorPriority::Emergency ? !found.IsEmpty() : predictedWeight == UndefinedWeight)
        return false;

    // Releases the processors on the early return for a confident variant as well as after the
    // last run.
    const Cvx::CScopeExit unbind([&] {
        for (CLanguageProcessor* processor : group)
            processor->EndFragment();
    });
    PrepareGroup(group);
    for (size_t i = 0; i < group.size(); i++) {
        CVariantList fresh;
        group[i]->Run(fresh, bound);
        generatedPaths += group[i]->PathsWalked();
        // The last of the group meets the default rival, whose weight is the lowest int, so a
        // variant of any real weight has a positive lead over it.
        const CRival rival = i + 1 < group.size() ? CRival{group[i + 1]->BestPathWeight(), priority} : CRival{};
        const bool isConfident = CheckGeneratedVariants(fresh, rival);
        // Taken over before the return, so that the variant that ended the search is in the result
        // too.
        found.TakeAll(fresh);
        if (isConfident)
            return true;
    }
    return false;
}

// All processors must have begun the word before the sort, which compares their best path weights
// for it.
void CProcessorGroupRun::PrepareGroup(CGroup group) const {
    for (CLanguageProcessor* processor : group)
        processor->BeginFragment(word);
    InsertionSort(group, [this](const auto& a, const auto& b) { return IsProcessorBefore(a, b); });
}

bool CProcessorGroupRun::IsProcessorBefore(const CLanguageProcessor& a, const CLanguageProcessor& b) const {
    // A weight may be UndefinedWeight, and 0 minus that no longer fits an int, hence the wider
    // type.
    const int64_t lead = int64_t{a.BestPathWeight()} - b.BestPathWeight();
    if (lead == 0 && (a.IsNumberProcessor() || b.IsNumberProcessor()))
        return a.IsNumberProcessor();
    // A lead of 6 decides by itself. With a lead of 3 between two words processors, the lighter
    // one still goes first if it alone has the text's current language.
    if (std::abs(lead) > 5 || !a.IsWordsProcessor() || !b.IsWordsProcessor())
        return lead > 0;

    // Between languages that read the word about equally well, the one that the text has been in goes first.
    const CRecognitionState& state = word.InitialState();
    const LanguageId first = a.Item()->GetLanguageId(), second = b.Item()->GetLanguageId();
    if ((first == state.language) != (second == state.language))
        return first == state.language;
    if (lead != 0)
        return lead > 0;
    // A language missing from the recent ones compares as the end of the list and so comes after
    // those present; two missing ones keep their order.
    return std::ranges::find(state.recentLanguages, first) < std::ranges::find(state.recentLanguages, second);
}

bool CProcessorGroupRun::CheckGeneratedVariants(CVariantList& list, CRival rival) {
    return std::any_of(list.begin(), list.end(), [&](CContextVariant& variant) { return EndsSearch(variant, rival); });
}

bool CProcessorGroupRun::EndsSearch(CContextVariant& variant, CRival rival) {
    if (!word.IsConfidentVariant(variant))
        return false;
    const CModel& model = *variant.model;
    const LanguageId language = word.InitialState().language;
    const bool isInLanguage = language == 0 || !model.Item() || model.Item()->GetLanguageId() == language;
    const bool isBestOverall = variant.recognitionWeight == predictedWeight;
    // Noted before the stricter tests below: a variant that fails them lets its own group run on,
    // yet RunGroup then starts no group beyond MixedWords.
    if (isBestOverall)
        hasGoodWord =
            (isInLanguage && model.IsOfModelClass(ModelClass::Word)) || model.IsOfModelClass(ModelClass::Number);
    if (!HasSoundPieces(variant))
        return false;

    const bool isFirstPath = variant.errorCount == 0 || variant.flags.Has(VariantFlag::FirstChoice);
    const int64_t lead = int64_t{variant.recognitionWeight} - rival.bestPathWeight;
    const int length = variant.shortestPiece;
    // A long confirmed variant need not be in the line's language. If it is not the first path it
    // must be ahead of a Main rival, while against any other a lead of -9 is enough.
    if (variant.IsConfirmed() && length >= 6 && !HasCorrectedAccent(variant) &&
        (isFirstPath || lead > 0 || (rival.priority != ProcessorPriority::Main && lead > -10)))
        return true;
    if (variant.HasUntranslatedLetters())
        return false;
    if (variant.IsConfirmed() && !variant.flags.Has(VariantFlag::HasDoubtfulPiece) && isInLanguage) {
        // Shorter ones need more support: on the first path, 4 will do when ahead of the rival and
        // 5 otherwise. A length of 3 passes only when ahead and without errors.
        if (isFirstPath && length >= (lead > 0 ? 4 : 5))
            return true;
        if (lead > 0 && variant.errorCount == 0 && length >= 3)
            return true;
    }
    return isBestOverall && IsSureNumber(variant);
}

// Digit-like letters count only within the body, so one in the leading or trailing part proves
// nothing.
bool CProcessorGroupRun::IsSureNumber(const CContextVariant& variant) const {
    const CModel& model = *variant.model;
    return model.IsNumberLike() && variant.shortestPiece >= 3 &&
           variant.HasLetterInSet(variant.bodyStart, variant.bodyEnd,
                                  model.Analizer().Alphabet(model.Pass()).digitLikeLetters);
}

}  // namespace Draveth
