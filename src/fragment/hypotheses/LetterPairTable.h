#pragma once

#include "platform/tongara/Letter.h"

#include <span>
#include <vector>

namespace Draveth {

/// One pair of letters, given by name; the build fills in the letters.
struct CLetterPairRow {
    const char* firstName = nullptr;
    const char* secondName = nullptr;
    Letter first = 0;
    Letter second = 0;
};

/// Pairs of letters, sorted by the first letter and indexed by it, so that the pairs that begin with one letter are
/// found without a search.
class CLetterPairTable {
public:
    /// The rows whose first letter is `first`, ordered by their second letter.
    std::span<const CLetterPairRow> RowsOf(Letter first) const;
    bool Has(Letter first, Letter second) const;

private:
    std::vector<CLetterPairRow> rows;
    /// For each letter code, and one past the last, the number of rows whose first letter is below it.
    std::vector<int32_t> index;

    friend void BuildLetterTable(CLetterPairTable& table, std::span<const CLetterPairRow> rows);
};

/// Resolves the names of the rows, sorts the rows and indexes them by their first letter.
void BuildLetterTable(CLetterPairTable& table, std::span<const CLetterPairRow> rows);

/// Signs that make a bad pair when one follows the other.
const CLetterPairTable& BadPunctPairs();

}  // namespace Draveth
