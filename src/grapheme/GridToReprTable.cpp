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
    // Appended, not handed to `AddReprStringToPool`, which would share equal strings and tails: each grapheme's
    // string is a copy of its own, as this table is meant to store it and as the language file lays its pool out.
    // Sharing would save little, since no language we ship comes near the pool's limit of 32767 bytes with copies:
    // the largest pool, of Old French, is 1002 bytes (331 shared), and English's is 840 (186 shared).
    positions[grapheme] = static_cast<int>(pool.size());
    pool.append(representation);
    pool += '\0';
}

int CGridToReprTable::Position(Grapheme grapheme) const {
    return grapheme >= 0 && grapheme <= LastGrapheme() ? positions[grapheme] : NoRepr;
}

}  // namespace Draveth
