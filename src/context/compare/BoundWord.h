#pragma once

#include "context/analysis/ContextFragment.h"

namespace Draveth {

class CContextAnalizer;

/// The word whose variants are being compared, as the rules see it.
struct CBoundWord {
    const CContextAnalizer& analizer;
    const CContextFragment& arc;
    const CGridMap& letterMap;
    const CLineTypeFlags lineType;

    CBoundWord(const CContextAnalizer& analizer, const CContextFragment& arc);

    /// Blocks of these kinds hold figures rather than prose.
    bool IsInTable() const { return lineType.HasAny({LineType::BlockKind2, LineType::BlockKind3}); }
    bool IsInListing() const { return lineType.Has(LineType::NoWordSpacing); }

    /// The letter height that the context assumes, or the word's own without a context; 0 when it is unknown.
    /// Which of the word's two heights: `height`, the one its line is sure of and 0 when unknown, not `mainHeight`,
    /// which the line's estimate fills in and is never below 1. The form below falls back to the other when this one
    /// is not positive, which it could never do if this were `mainHeight`.
    int HeightOf(const CLeftContext& context) const {
        return context.flags.Has(LeftContextFlag::IsSet) ? context.height : arc.height;
    }
    /// The same, with the line's estimate for an unknown one.
    int HeightOrFallbackOf(const CLeftContext& context) const {
        return HeightOf(context) > 0 ? HeightOf(context) : arc.mainHeight;
    }
};

/// By how many rows the word's letters are lower in the line image than on the page, as their strokes were thinned.
int GetMargin(const CContextFragment& word);

}  // namespace Draveth
