/*
 * Scores the words of a line from right to left, each under every reading of its right neighbour,
 * then follows the winning chain back from left to right. Weights carry along the way, since a
 * reading starts from that of its `predecessor`. The records link by pointer, so those of a
 * finished word must not be moved, and words are only appended, so one tree serves one line.
 */
#include "context/correction/LineAgreementTree.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/compare/DiffComparator.h"
#include "context/correction/SecondComparator.h"
#include "context/models/Model.h"
#include "fragment/hypotheses/LeftContextChecks.h"

namespace Draveth {
namespace {

/// What a reading of a word tells the word on its left.
CLeftContext ContextBefore(const CComparedVariant& reading, const CContextFragment& word) {
    const ITextLanguageItem* item = reading.variant->model->Item();
    const bool isItalic = word.LineFlags().Has(LineType::Italic);
    CLeftContext context = reading.context;
    context.language = item ? item->GetLanguageId() : LanguageId{0};
    // The context is copied from the reading, whose own neighbour flags describe the word further
    // right, so both are written afresh.
    context.flags.Set(LeftContextFlag::NeighbourItalic, isItalic);
    context.flags.Set(LeftContextFlag::NeighbourUpright, !isItalic);
    return context;
}

}  // namespace

void CLineAgreementTree::Build(std::span<CWordGraph* const> graphs) {
    for (const CWordGraph* graph : graphs)
        CollectWords(*graph);
    if (words.empty())
        return;

    candidates.resize(words.size());
    for (int i = static_cast<int>(words.size()) - 1; i >= 0; i--) {
        CVX_ASSERT(refined.IsEmpty());
        // Each batch is already ranked by `AddCandidates`; only several batches need to be ranked
        // against each other.
        if (ExpandPosition(i))
            ComparePosition(i, candidates[i]);
        // The old variants are the source for every batch and may go only now. The refined ones
        // move to the word, where the records still point to them, and `refined` is empty for the
        // next word.
        words[i]->variants.DeleteAll();
        words[i]->variants.TakeAll(refined);
    }
    KeepBestChain();
}

void CLineAgreementTree::CollectWords(const CWordGraph& graph) {
    for (const CWordVertex& vertex : graph.Vertices<CWordVertex>()) {
        if (!vertex.Next())
            break;
        CVX_ASSERT(vertex.ArcCount() == 1 && vertex.Arc(0).Target() == vertex.Next());
        words.push_back(&vertex.ChosenWord());
    }
}

/// Adds a batch of candidates for each context that the word may have; true when there is more than one batch.
bool CLineAgreementTree::ExpandPosition(int index) {
    if (!IsLast(index)) {
        // With 2 readings on the right and 3 refined under each, 6 records are gathered.
        for (CComparedVariant& parent : candidates[index + 1])
            AddCandidates(index, ContextBefore(parent, *words[index + 1]), &parent);
        return candidates[index + 1].size() > 1;
    }
    if (lineEndContext.flags.Has(LeftContextFlag::IsSet)) {
        AddCandidates(index, lineEndContext, nullptr);
        return false;
    }
    const auto contexts = CollectHeightCandidates(words[index]->LiveState());
    CVX_ASSERT(!contexts.empty());
    for (const CLeftContext& context : contexts)
        AddCandidates(index, context, nullptr);
    return contexts.size() > 1;
}

void CLineAgreementTree::AddCandidates(int index, const CLeftContext& context, const CComparedVariant* parent) {
    CVariantList variants;
    CSecondComparator(*words[index], context).Refine(variants);
    CVX_ASSERT(context.flags.Has(LeftContextFlag::IsSet));

    CComparedVariantArray batch;
    for (CContextVariant& variant : variants) {
        CVX_ASSERT(variant.HasOneCandidateEach());
        batch.push_back(
            {.predecessor = parent, .variant = &variant, .weight = parent ? parent->weight : 0, .context = context});
    }
    ComparePosition(index, batch);
    refined.TakeAll(variants);
    candidates[index].insert(candidates[index].end(), batch.begin(), batch.end());
}

void CLineAgreementTree::ComparePosition(int index, CComparedVariantArray& records) const {
    const CComparatorBinding comparator(CContextAnalizer::Current().Comparator(), *words[index],
                                        IsLast(index) ? nullptr : words[index + 1]);
    comparator->CompareVariantArray(records);
}

void CLineAgreementTree::KeepBestChain() {
    // Needs at least one reading for the first word. The first record is the best, and its chain
    // covers the whole line.
    const CComparedVariant* link = &candidates.front().front();
    for (CContextFragment* word : words) {
        word->SetAgreedVariant(*link->variant, link->context);
        link = link->predecessor;
    }
    CVX_ASSERT(link == nullptr);
}

}  // namespace Draveth
