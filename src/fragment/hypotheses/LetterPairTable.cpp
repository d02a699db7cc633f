/*
 * Answers whether one letter followed by another forms a listed pair. Building turns names into
 * letters, sorts the rows and notes where each first letter's run begins; a lookup then scans just
 * that run. Until it is built, a table answers as if empty.
 */
#include "fragment/hypotheses/LetterPairTable.h"

#include <algorithm>

namespace Draveth {

std::span<const CLetterPairRow> CLetterPairTable::RowsOf(Letter first) const {
    // The entry after a letter's own ends its run, so the last entry starts none.
    if (first < 0 || first + 1 >= static_cast<int>(index.size()))
        return {};
    return std::span(rows).subspan(index[first], index[first + 1] - index[first]);
}

bool CLetterPairTable::Has(Letter first, Letter second) const {
    return std::ranges::any_of(RowsOf(first), [second](const CLetterPairRow& row) { return row.second == second; });
}

void BuildLetterTable(CLetterPairTable& table, std::span<const CLetterPairRow> rows) {
    table.rows.assign(rows.begin(), rows.end());
    for (CLetterPairRow& row : table.rows) {
        row.first = Tongara::GetLetter(row.firstName);
        row.second = Tongara::GetLetter(row.secondName);
    }
    std::ranges::sort(table.rows, {}, [](const CLetterPairRow& row) { return std::pair(row.first, row.second); });

    table.index.assign(Tongara::lettersCount + 1, 0);
    auto row = table.rows.begin();
    for (int code = 0; code <= Tongara::lettersCount; code++) {
        // The cursor never goes back, hence the sort beforehand. First letters 2, 2, 5 give
        // entries 2 to 6 the values 0, 2, 2, 2, 3: letter 2 owns two rows, letter 3 none.
        while (row != table.rows.end() && row->first < code)
            ++row;
        table.index[code] = static_cast<int32_t>(row - table.rows.begin());
    }
}

const CLetterPairTable& BadPunctPairs() {
    static const CLetterPairTable table = [] {
        // Order counts: "pm" and "%" are listed both ways, "<" with "'" only one way.
        static constexpr CLetterPairRow Rows[] = {
            {"(c)", "(c)"}, {"(R)", "(R)"}, {"TM", "TM"}, {"(c)", "(R)"}, {"(R)", "(c)"}, {"(c)", "TM"}, {"TM", "(c)"},
            {"TM", "(R)"},  {"(R)", "TM"},  {"pm", "%"},  {"%", "pm"},    {"<", "'"},     {"'", ">"},    {"'", "'"},
            {"<", "."},     {".", ">"},     {"<", ","},   {",", ">"},     {"нм", "(R)"},  {"нм", "(c)"}, {"(R)", "нм"},
            {"(c)", "нм"},  {"blt", ","},   {"blt", "."}, {",", "blt"},   {".", "blt"},   {"pm", "$"},   {"$", "pm"},
        };
        CLetterPairTable built;
        BuildLetterTable(built, Rows);
        return built;
    }();
    return table;
}

}  // namespace Draveth
