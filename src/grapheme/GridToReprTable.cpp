#include "grapheme/GridToReprTable.h"

namespace Draveth {

int AddReprStringToPool(ReprStringPool& pool, std::string_view representation) {
    // Every stored string ends with its 0, so a match is an equal string or the tail of a longer one.
    const std::string terminated = std::string(representation) + '\0';
    const size_t found = pool.find(terminated);
    if (found != ReprStringPool::npos)
        return static_cast<int>(found);
    const auto position = static_cast<int>(pool.size());
    pool += terminated;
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
