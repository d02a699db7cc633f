#include "grapheme/GridToReprTable.h"

namespace Draveth {

int AddReprStringToPool(ReprStringPool& pool, std::string_view representation) {
    const std::string terminated = std::string(representation) + '\0';
    size_t position = pool.find(terminated);
    if (position == ReprStringPool::npos) {
        position = pool.size();
        pool += terminated;
    }
    return static_cast<int>(position);
}

void CGridToReprTable::SetRepr(Grapheme grapheme, std::string_view representation) {
    CVX_ASSERT(grapheme >= 0 && !IsUserGrapheme(grapheme) && Position(grapheme) == NoRepr);
    if (grapheme > LastGrapheme())
        positions.resize(grapheme + 1, NoRepr);
    // Equal strings share one copy: a reader only follows each grapheme's position.
    positions[grapheme] = AddReprStringToPool(pool, representation);
}

int CGridToReprTable::Position(Grapheme grapheme) const {
    return grapheme >= 0 && grapheme <= LastGrapheme() ? positions[grapheme] : NoRepr;
}

}  // namespace Draveth
