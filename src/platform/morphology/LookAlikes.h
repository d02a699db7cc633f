#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/tongara/Letter.h"

namespace Morphology {

/// A letter that the classifiers read in place of another on worn print, and what taking it back costs. Either side
/// may also be two letters: a letter that fell apart into two ("xv" for "w"), or two that ran together ("m" for "rn").
struct CLookAlike {
    Tongara::Letter read = 0;
    Tongara::Letter meant = 0;
    /// Higher for the rarer confusions.
    int cost = 0;
    /// The dearest edit that a table may hold, so that the costs of a word's edits add up safely.
    static constexpr int MaxCost = 100;
    /// The second letter of a pair, or 0.
    Tongara::Letter readSecond = 0;
    Tongara::Letter meantSecond = 0;

    friend auto operator<=>(const CLookAlike&, const CLookAlike&) = default;
};

/// The letters that may have been meant where one or two were read.
class CLookAlikeTable {
public:
    /// Lines of "MEANT READ COUNT COST"; "#" starts a comment.
    explicit CLookAlikeTable(std::string_view text);

    /// Those whose reading starts with the letter, by cost, cheapest first.
    std::span<const CLookAlike> Of(Tongara::Letter read) const;
    int Size() const { return static_cast<int>(entries.size()); }

private:
    std::vector<CLookAlike> entries;
};

/// The table made from the engine's own confusions, built on first use.
const CLookAlikeTable& StandardLookAlikes();

}  // namespace Morphology
