#include "grapheme/GridToReprTable.h"

namespace Draveth {

int AddReprStringToPool(ReprStringPool& pool, std::string_view representation) {
    const auto position = static_cast<int>(pool.size());
    pool += representation;
    pool += '\0';
    return position;
}

void CGridToReprTable::SetRepr(Grapheme grapheme, std::string_view representation) {
    CVX_ASSERT(grapheme >= 0 && !IsUserGrapheme(grapheme) && Position(grapheme) == NoRepr);
    if (grapheme > LastGrapheme())
        positions.resize(grapheme + 1, NoRepr);
    positions[grapheme] = AddReprStringToPool(pool, representation);
}

int CGridToReprTable::Position(Grapheme grapheme) const {
    return grapheme >= 0 && grapheme <= LastGrapheme() ? positions[grapheme] : NoRepr;
}

}  // namespace Draveth
