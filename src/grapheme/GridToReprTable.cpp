#include "grapheme/GridToReprTable.h"

namespace Draveth {

void CGridToReprTable::SetRepr(Grapheme grapheme, std::string_view representation) {
    CVX_ASSERT(grapheme >= 0 && !IsUserGrapheme(grapheme) && Position(grapheme) == NoRepr);
    if (grapheme > LastGrapheme())
        positions.resize(grapheme + 1, NoRepr);
    positions[grapheme] = static_cast<int>(pool.size());
    pool += representation;
    pool += '\0';
}

int CGridToReprTable::Position(Grapheme grapheme) const {
    return grapheme >= 0 && grapheme <= LastGrapheme() ? positions[grapheme] : NoRepr;
}

}  // namespace Draveth
