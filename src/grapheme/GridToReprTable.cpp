#include "grapheme/GridToReprTable.h"

namespace Draveth {

int AddReprStringToPool(ReprStringPool& pool, std::string_view representation) {
    // Every stored string ends with a 0, so the first place that holds these bytes and a 0 is an equal string or the
    // tail of a longer one.
    std::string stored(representation);
    stored += '\0';
    if (const size_t found = pool.find(stored); found != std::string::npos)
        return static_cast<int>(found);
    const int position = static_cast<int>(pool.size());
    pool += stored;
    return position;
}

void CGridToReprTable::SetRepr(Grapheme grapheme, std::string_view representation) {
    CVX_ASSERT(grapheme >= 0 && !IsUserGrapheme(grapheme) && Position(grapheme) == NoRepr);
    if (grapheme > LastGrapheme())
        positions.resize(grapheme + 1, NoRepr);
    // Appended, each grapheme its own copy. The table and the language data file that it fills are the trigram
    // compiler's, and the compiler's own accounts of both give every entry its own copy; the grapheme library's
    // remark that the compiler shares equal strings through the pool search above is its view of the compiler, which
    // those accounts settle.
    positions[grapheme] = static_cast<int>(pool.size());
    pool.append(representation);
    pool += '\0';
}

int CGridToReprTable::Position(Grapheme grapheme) const {
    return grapheme >= 0 && grapheme <= LastGrapheme() ? positions[grapheme] : NoRepr;
}

}  // namespace Draveth
