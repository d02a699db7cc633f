#pragma once

#include <cstddef>
#include <ranges>
#include <vector>

#include "grapheme/Grapheme.h"
#include "platform/corvix/Assert.h"

namespace Draveth {

/// Finds the records of a grapheme in an array that is ordered by grapheme.
class CGraphemeIndex {
public:
    CGraphemeIndex() = default;

    /// The records must be in ascending order of standard graphemes.
    template <class Records, class GraphemeOf>
    CGraphemeIndex(const Records& records, GraphemeOf graphemeOf) {
        int position = 0;
        for (const auto& record : records) {
            const int grapheme = graphemeOf(record);
            CVX_ASSERT(grapheme >= 0 && grapheme < FirstUserGrapheme);
            CVX_ASSERT(static_cast<size_t>(grapheme) + 1 >= starts.size());
            starts.resize(grapheme + 1, position++);
        }
        starts.push_back(position);
    }

    /// Any code may be asked for: one without records has an empty range.
    int Begin(Grapheme grapheme) const { return Covers(grapheme) ? starts[grapheme] : 0; }
    int End(Grapheme grapheme) const { return Covers(grapheme) ? starts[grapheme + 1] : 0; }
    bool Has(Grapheme grapheme) const { return Begin(grapheme) < End(grapheme); }
    auto Positions(Grapheme grapheme) const { return std::views::iota(Begin(grapheme), End(grapheme)); }

private:
    bool Covers(Grapheme grapheme) const { return grapheme >= 0 && grapheme + 1 < static_cast<int>(starts.size()); }

    std::vector<int> starts;
};

}  // namespace Draveth
