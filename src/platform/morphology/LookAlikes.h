#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/tongara/Letter.h"

namespace Morphology {

/// A letter that the classifiers read in place of another on worn print, and what taking it back costs.
struct CLookAlike {
    Tongara::Letter read = 0;
    Tongara::Letter meant = 0;
    /// Higher for the rarer confusions.
    int cost = 0;

    friend auto operator<=>(const CLookAlike&, const CLookAlike&) = default;
};

/// The letters that may have been meant where one was read, one for one. Pairs read for one letter or one for a pair
/// are left out: a reading of a word has a letter for each piece, so only a new path through the pieces can undo them.
class CLookAlikeTable {
public:
    /// Lines of "MEANT READ COUNT COST"; "#" starts a comment.
    explicit CLookAlikeTable(std::string_view text);

    /// By cost, cheapest first.
    std::span<const CLookAlike> Of(Tongara::Letter read) const;
    int Size() const { return static_cast<int>(entries.size()); }

private:
    std::vector<CLookAlike> entries;
};

/// The table made from the engine's own confusions, built on first use.
const CLookAlikeTable& StandardLookAlikes();

}  // namespace Morphology
