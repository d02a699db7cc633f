#include "engine/text/AcceptedReadings.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/correction/LineAgreementTree.h"
#include "context/correction/LineWordsCorrector.h"
#include "context/models/Model.h"
#include "context/spelling/Speller.h"
#include "fragment/hypotheses/ComplexHypothesis.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "platform/corvix/Settings.h"

#include <algorithm>

namespace Draveth {
namespace {

constinit Cvx::CCachedSetup<bool> UseCache{"Draveth\\Control", "UseCache", true};
constinit Cvx::CCachedSetup<bool> UseSpellerCache{"Draveth\\Control", "UseSpellerCache", true};

bool IsWorthLearning(const CContextFragment& word) {
    const CContextVariant& best = word.Best();
    const CModel& model = *best.model;
    const bool isKnown = best.IsConfirmed() && !best.flags.Has(VariantFlag::IrregularCase);
    return !isKnown && !word.flags.Has(WordArcFlag::MayBeWordPart) &&
           !best.flags.Has(VariantFlag::CutToFirstCandidates) && !model.IsNumberLike() &&
           !model.IsOfModelClass(ModelClass::Emergency) && !model.IsOfModelClass(ModelClass::PunctString);
}

}  // namespace

CNormalHypotheses SplitIntoReadings(std::unique_ptr<CFragmentHypothesis> hypothesis) {
    const bool isAgainstLine = hypothesis->Pass() != CContextAnalizer::Current().MainPass();
    CNormalHypotheses readings;
    CComplexHypothesis::MoveNormalReadings(std::move(hypothesis), readings);
    if (isAgainstLine)
        std::ranges::reverse(readings);
    return readings;
}

bool HasUserPatterns() {
    return IFragmentServices::Current().GetUserPatternCache(false) != nullptr;
}

void MarkLetters(const CNormalHypothesis& reading) {
    if (!UseCache || !HasUserPatterns())
        return;
    for (const CContextFragment* word : reading.Words())
        word->MarkLetters();
}

void AgreeLine(const CNormalHypotheses& readings, const CLeftContext& lineEnd, CMonospaceCell& monospaceCell,
               CContextFragment* carriedIn) {
    Cvx::CFastArray<CWordGraph*, 32> graphs;
    for (const auto& reading : readings)
        if (!reading->Words().empty())
            graphs.push_back(reading.get());
    CLineAgreementTree tree(lineEnd);
    tree.Build({graphs.begin(), graphs.end()});
    CLineWordsCorrector(tree.Words(), carriedIn).Correct(monospaceCell);
}

void LearnWords(const CNormalHypothesis& reading) {
    if (!UseSpellerCache || reading.Summary().quality < 50 || reading.Summary().minWordQuality < 45)
        return;
    for (const CContextFragment* word : reading.Words())
        if (IsWorthLearning(*word))
            AddWordToSpellerCache(word->Best());
}

}  // namespace Draveth
