#pragma once

#include <span>
#include <vector>

#include "context/analysis/ContextVariant.h"
#include "context/analysis/LeftContext.h"
#include "context/compare/ComparedVariant.h"

namespace Draveth {

class CContextFragment;
class CWordGraph;

/// Chooses one reading for each word of a line so that the words agree. It works from the line's end: every reading
/// of a word is scored under every reading of its right neighbour, and the best chain wins.
class CLineAgreementTree {
public:
    /// Unless `lineEndContext` is set, the contexts of the last word are worked out from the line.
    explicit CLineAgreementTree(const CLeftContext& lineEndContext = {}) : lineEndContext(lineEndContext) {}

    /// Leaves every word with a single variant, and every letter with a single candidate. The graphs are the parts of
    /// one line from left to right, each cut down to its chosen path.
    void Build(std::span<CWordGraph* const> graphs);
    /// The words of the line from left to right.
    std::span<CContextFragment* const> Words() const { return words; }

private:
    const CLeftContext lineEndContext;
    std::vector<CContextFragment*> words;
    /// For each word its readings, best first. Each points to the one on its right under which it was scored.
    std::vector<CComparedVariantArray> candidates;
    /// The refined variants of the word in hand.
    CVariantList refined;

    bool IsLast(int index) const { return index + 1 == std::ssize(words); }
    void CollectWords(const CWordGraph& graph);
    bool ExpandPosition(int index);
    void AddCandidates(int index, const CLeftContext& context, const CComparedVariant* parent);
    void ComparePosition(int index, CComparedVariantArray& records) const;
    void KeepBestChain();
};

}  // namespace Draveth
