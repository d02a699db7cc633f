#include "context/compare/LinearDivisionExpert.h"

#include <algorithm>

#include "context/analysis/ContextVariant.h"
#include "fragment/pieces/StructuralChecks.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit const Cvx::CSetup<bool> UseEquivalentSticks{"Draveth\\Structural", "UseEquivalentSticks", false};

constexpr CMerge KnownMerges[] = {
#include "context/compare/Merges.inc"
};

Grapheme WithSticksAlike(Grapheme grapheme) {
    return grapheme == GraphemeSmallL || grapheme == GraphemeCapitalI ? GraphemeStick : grapheme;
}

}  // namespace

std::span<const CMerge> CStructLinearDivisionExpert::Merges() {
    return KnownMerges;
}

std::optional<CMergeKeys> CStructLinearDivisionExpert::FindMerge(Grapheme whole, Grapheme left, Grapheme right) {
    for (const CMerge& merge : KnownMerges)
        if (merge.whole == whole && merge.left == left && merge.right == right)
            return merge.keys;
    if (UseEquivalentSticks)
        for (const CMerge& merge : KnownMerges)
            if (merge.whole == whole && WithSticksAlike(merge.left) == WithSticksAlike(left) &&
                WithSticksAlike(merge.right) == WithSticksAlike(right))
                return merge.keys;
    return std::nullopt;
}

std::optional<int> CStructLinearDivisionExpert::Evaluate(const CContextLetter& whole, Grapheme left, Grapheme right) {
    const std::optional<CMergeKeys> keys = FindMerge(whole.grapheme, left, right);
    return keys ? StructuralPairScore(*whole.arc, keys->whole, keys->pair) : std::nullopt;
}

}  // namespace Draveth
