#pragma once

#include "grapheme/Grapheme.h"
#include "grapheme/geometry/ScriptPosition.h"
#include "platform/tongara/Language.h"

#include <algorithm>
#include <span>

namespace Draveth {

/// The letters that a language prints on a cell of another width than its other letters, in monospace type too.
struct COtherWidthTable {
    std::span<const Grapheme> graphemes;

    bool Has(Grapheme grapheme) const { return std::ranges::find(graphemes, grapheme) != graphemes.end(); }
    int Count() const { return static_cast<int>(graphemes.size()); }
};

/// The table of a language for letters of one script position.
inline COtherWidthTable OtherWidthLetters(LanguageId /*language*/, ScriptPosition /*kind*/) {
    // No language is known to print such letters yet, so every table is empty.
    return {};
}

}  // namespace Draveth
