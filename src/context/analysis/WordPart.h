#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "grapheme/geometry/ScriptPosition.h"

namespace Draveth {

/// A word is its body with the punctuation before and after it.
enum class WordPart : uint8_t { Leading, Body, Trailing };

inline constexpr std::array AllWordParts{WordPart::Leading, WordPart::Body, WordPart::Trailing};
inline constexpr std::array AllScriptPositions{ScriptPosition::Normal, ScriptPosition::Subscript,
                                               ScriptPosition::Superscript};

/// One set, of letters or of graphemes, for each script position in each part of a word.
template <class Set>
class CWordSets {
public:
    Set& operator()(ScriptPosition position, WordPart part) { return sets[IndexOf(position, part)]; }
    const Set& operator()(ScriptPosition position, WordPart part) const { return sets[IndexOf(position, part)]; }
    /// The set of the normal position.
    Set& operator()(WordPart part) { return (*this)(ScriptPosition::Normal, part); }
    const Set& operator()(WordPart part) const { return (*this)(ScriptPosition::Normal, part); }

    auto begin() { return sets.begin(); }
    auto begin() const { return sets.begin(); }
    auto end() { return sets.end(); }
    auto end() const { return sets.end(); }

    CWordSets& operator|=(const CWordSets& other) {
        for (size_t i = 0; i < sets.size(); i++)
            sets[i] |= other.sets[i];
        return *this;
    }
    Set Union() const {
        Set all;
        for (const Set& set : sets)
            all |= set;
        return all;
    }

private:
    std::array<Set, 9> sets{};

    static size_t IndexOf(ScriptPosition position, WordPart part) {
        return 3 * static_cast<size_t>(position) + static_cast<size_t>(part);
    }
};

}  // namespace Draveth
