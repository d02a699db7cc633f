#pragma once

#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "grapheme/Grapheme.h"

namespace Draveth {

/// A list of graphemes in which order and repetition matter.
class CGridArray : public std::vector<Grapheme> {
public:
    using vector::vector;
    /// From a list of grapheme names.
    explicit CGridArray(std::string_view names) {
        Tongara::ForEachName(names, [this](std::string_view name) { push_back(GraphemeByNameA(name)); });
    }
};

/// Moves `count` graphemes from a place in one list to a place in another, or in the same one: the two stretches may
/// overlap. A count of 0 or less moves nothing.
inline void MoveGraphemes(std::span<Grapheme> destination, int destinationIndex, std::span<const Grapheme> source,
                          int sourceIndex, int count) {
    if (count <= 0)
        return;
    CVX_ASSERT(destinationIndex >= 0 && sourceIndex >= 0 && destinationIndex + count <= std::ssize(destination) &&
               sourceIndex + count <= std::ssize(source));
    std::memmove(destination.data() + destinationIndex, source.data() + sourceIndex, count * sizeof(Grapheme));
}

}  // namespace Draveth
