#include "grapheme/GridSet.h"

#include <algorithm>

namespace Draveth {

void CGridSet::AddAll() {
    *this |= ValidGraphemes();
}

bool CGridSet::IsAll() const {
    return Contains(ValidGraphemes());
}

void CGridSet::ClearPages(int from, int to) {
    constexpr int PageSize = 256;
    // No page lies below the first, so a start before it clears from the first page on.
    for (int code = Next(std::max(from, 0) * PageSize - 1); code >= 0 && code < to * PageSize; code = Next(code))
        Remove(code);
}

std::string CGridSet::ToString() const {
    if (IsAll())
        return "@ALL";
    std::string names;
    for (Grapheme grapheme : *this)
        names += (names.empty() ? "" : " ") + GraphemeName(grapheme);
    return names;
}

}  // namespace Draveth
