#pragma once

#include <span>
#include <vector>

#include "grapheme/Grapheme.h"

namespace Draveth {

/// The rows of a table, grouped by the standard grapheme in their field `Key`.
template <class Row, Grapheme Row::*Key>
class CRowsByGrapheme {
public:
    CRowsByGrapheme() = default;
    /// `tidy` gets each grapheme's rows, if there are several, puts those to keep in front and answers their number.
    CRowsByGrapheme(std::span<const Row> source, size_t (*tidy)(std::span<Row>)) {
        Distribute(source);
        int kept = 0;
        for (size_t grapheme = 0; grapheme + 1 < starts.size(); grapheme++) {
            const std::span<Row> group(rows.data() + starts[grapheme], rows.data() + starts[grapheme + 1]);
            starts[grapheme] = kept;
            for (const Row& row : group.size() > 1 ? group.first(tidy(group)) : group)
                rows[kept++] = row;
        }
        starts.back() = kept;
        rows.resize(kept);
    }

    std::span<const Row> All() const { return rows; }
    /// Empty for any code without rows.
    std::span<const Row> Of(Grapheme grapheme) const {
        if (grapheme < 0 || grapheme + 1 >= std::ssize(starts))
            return {};
        return {rows.data() + starts[grapheme], rows.data() + starts[grapheme + 1]};
    }

private:
    std::vector<Row> rows;
    /// The rows of grapheme g run from starts[g] up to starts[g + 1].
    std::vector<int> starts;

    /// A stable counting sort, since these tables are built while a page is waiting.
    void Distribute(std::span<const Row> source) {
        starts.assign(FirstUserGrapheme + 1, 0);
        for (const Row& row : source) {
            CVX_ASSERT(row.*Key > 0 && !IsUserGrapheme(row.*Key));
            starts[row.*Key]++;
        }
        for (size_t grapheme = 1; grapheme < starts.size(); grapheme++)
            starts[grapheme] += starts[grapheme - 1];
        rows.resize(source.size());
        for (size_t i = source.size(); i-- > 0;)
            rows[--starts[source[i].*Key]] = source[i];
    }
};

}  // namespace Draveth
