#pragma once

#include <array>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "grapheme/letters/LanguageIdSet.h"
#include "platform/tongara/LetterSet.h"
#include "platform/tongara/LetterString.h"

// Tables of the strings that groups of languages use. Only the row of a language in use is ever turned into letters.
namespace Draveth {

template <class Entry>
struct CLanguageTableRow {
    CLanguageIdSet languages;
    std::span<const Entry> entries;
};

/// The entries of the first row that holds the language; none when no row does.
template <class Entry, size_t RowCount>
std::span<const Entry> FindLanguageEntries(const CLanguageTableRow<Entry> (&table)[RowCount], LanguageId language) {
    for (const CLanguageTableRow<Entry>& row : table)
        if (row.languages.Has(language))
            return row.entries;
    return {};
}

/// Joins lists of texts at compile time.
template <size_t FirstCount, class... Texts>
constexpr auto Extend(const std::array<std::string_view, FirstCount>& first, const Texts&... more) {
    return std::apply([&](auto... texts) { return std::array{texts..., std::string_view(more)...}; }, first);
}

/// Each text names the letters of one string.
inline std::vector<CLetterString> ParseLetterStrings(std::span<const std::string_view> texts) {
    return {texts.begin(), texts.end()};
}

inline void AddLetters(CLetterSet& set, LetterView letters) {
    for (Letter letter : letters)
        set.Add(letter);
}

}  // namespace Draveth
