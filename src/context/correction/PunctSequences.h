#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/tongara/LetterSet.h"
#include "platform/tongara/LetterString.h"

namespace Draveth {

class CContextVariant;

/// The runs of punctuation that may stand before a word, after it, or by themselves.
class CPunctSequences {
public:
    CPunctSequences() = default;
    /// Each text names the letters of one sequence; "blt" stands for every bullet.
    explicit CPunctSequences(std::span<const std::string_view> texts);

    bool IsEmpty() const { return groups.empty(); }
    /// Every letter that occurs in a sequence.
    CLetterSet Letters() const;

    /// `Normalize` must follow these two.
    void Add(LetterView sequence);
    void Append(const CPunctSequences& other);
    /// Sorts the sequences and drops the duplicates.
    void Normalize();
    void Clear() { groups.clear(); }

    /// The first sequence that the letters in [from, to) can read; empty when there is none. With `loose`, slashes
    /// also pass for its parentheses.
    LetterView Match(const CContextVariant& variant, int from, int to, bool loose = false) const;
    /// Whether the sequence is one of the table's, letter for letter.
    bool Has(LetterView sequence) const;
    /// The longest sequence that starts at `from` and ends by `to`.
    LetterView MatchLongest(const CContextVariant& variant, int from, int to) const;

private:
    /// By length: the sequences of that many letters, one after another.
    std::vector<std::vector<Letter>> groups;

    /// Adds the empty groups that the table lacks up to this length, and answers the group of that length.
    std::vector<Letter>& EnsureGroups(size_t length);
};

}  // namespace Draveth
