#pragma once

#include <optional>

#include "grapheme/Grapheme.h"

namespace Draveth {

struct CContextLetter;

/// The two special graphemes whose structural pattern tells one letter from a pair that looks like it.
struct CMergeKeys {
    Grapheme whole;
    Grapheme pair;

    bool operator==(const CMergeKeys&) const = default;
};

/// Asks the structural rules whether a piece is one letter or two, as "m" or "rn".
class CStructLinearDivisionExpert {
public:
    /// Nothing when the three shapes make no known merge.
    static std::optional<CMergeKeys> FindMerge(Grapheme whole, Grapheme left, Grapheme right);
    /// Positive in favour of the whole letter; nothing when the rules have no opinion.
    static std::optional<int> Evaluate(const CContextLetter& whole, Grapheme left, Grapheme right);
};

}  // namespace Draveth
