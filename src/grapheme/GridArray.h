#pragma once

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

}  // namespace Draveth
