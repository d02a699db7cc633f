#pragma once

#include <span>
#include <vector>

#include "context/analysis/ContextVariant.h"
#include "context/analysis/LeftContext.h"

namespace Draveth {

class CContextFragment;
class CWordGraph;

/// Chooses one reading for each word of a line so that the words agree. It works from the line's end: every reading
/// of a word is scored under every reading of its right neighbour, and the best chain wins.
class CLineAgreementTree {
public:
    /// Unless `lineEndContext` is set, the contexts of the last word are worked out from the line.
    explicit CLineAgreementTree(const CLeftContext& lineEndContext = {});
    ~CLineAgreementTree();

    /// Leaves every word with a single variant, and every letter with a single candidate. The graphs are the parts of
    /// one line from left to right, each cut down to its chosen path.
    void Build(std::span<CWordGraph* const> graphs);
    /// The words of the line from left to right.
    std::span<CContextFragment* const> Words() const { return words; }

private:
    struct CAgreementPosition;

    const CLeftContext lineEndContext;
    std::vector<CContextFragment*> words;
    std::vector<CAgreementPosition> positions;
    /// The refined variants of the word in hand.
    CVariantList refined;
};

}  // namespace Draveth
