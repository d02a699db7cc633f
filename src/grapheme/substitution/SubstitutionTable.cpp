#include "grapheme/substitution/SubstitutionTable.h"

#include <algorithm>
#include <tuple>

#include "grapheme/GridArray.h"

namespace Draveth {

namespace {

/// Sorts the rows of one grapheme and keeps the best of those with the same target and flags.
size_t KeepBestRows(std::span<CSubstitution> rows) {
    std::ranges::sort(rows, {},
                      [](const CSubstitution& row) { return std::tuple(row.to, -row.weight, row.flags.Bits()); });
    size_t kept = 0;
    for (const CSubstitution& row : rows) {
        bool isRepeat = false;
        for (size_t i = kept; i > 0 && rows[i - 1].to == row.to; i--)
            isRepeat = isRepeat || rows[i - 1].flags == row.flags;
        if (!isRepeat)
            rows[kept++] = row;
    }
    return kept;
}

}  // namespace

std::vector<CSubstitution> ExpandGroups(std::span<const CSubstitutionGroup> groups) {
    std::vector<CSubstitution> rows;
    for (const CSubstitutionGroup& group : groups) {
        const CGridArray members(group.names);
        for (Grapheme from : members)
            for (Grapheme to : members)
                if (from != to)
                    rows.push_back({from, to, group.weight, group.flags});
    }
    return rows;
}

CSubstitutionTable::CSubstitutionTable(std::span<const CSubstitution> sourceRows) : rows(sourceRows, KeepBestRows) {
    for (const CSubstitution& row : Rows())
        CVX_ASSERT(row.from != row.to);
}

void CSubstitutionTable::AddSubstitutes(CGridSet& graphemes, SubstitutionFlags flags) const {
    // Only the substitutes of the given members: a substitute added on the way must not bring its own, or the answer
    // would depend on the order of the codes.
    const CGridSet members = graphemes;
    for (const CSubstitution& row : Rows())
        if (row.flags.HasAll(flags) && members.Has(row.to))
            graphemes.Add(row.from);
}

}  // namespace Draveth
