#pragma once

#include <optional>
#include <span>

#include "grapheme/Grapheme.h"

namespace Draveth {

struct CContextLetter;

/// The two special graphemes whose structural pattern tells one letter from a pair that looks like it.
struct CMergeKeys {
    Grapheme whole;
    Grapheme pair;

    bool operator==(const CMergeKeys&) const = default;
};

/// A letter, the two letters that look like it when they touch, and the special graphemes of the two readings.
struct CMerge {
    Grapheme whole;
    Grapheme left;
    Grapheme right;
    CMergeKeys keys;
};

/// Asks the structural rules whether a piece is one letter or two, as "m" or "rn".
class CStructLinearDivisionExpert {
public:
    /// The known merges, in the order in which they are tried.
    static std::span<const CMerge> Merges();
    /// Nothing when the three shapes make no known merge.
    static std::optional<CMergeKeys> FindMerge(Grapheme whole, Grapheme left, Grapheme right);
    /// Positive in favour of the whole letter; nothing when the rules have no opinion.
    static std::optional<int> Evaluate(const CContextLetter& whole, Grapheme left, Grapheme right);
};

}  // namespace Draveth
