/*
 * Stores punctuation sequences in one flat letter array per length, where the n-letter sequence
 * number k starts at k * n and no separator is kept. The constructor fills the arrays and
 * normalizes them; later additions leave them unsorted until `Normalize` runs again. Lookups scan
 * only the group of the wanted length, and a match is a view into that group, so it must not be
 * kept across a change to the table.
 */
#include "context/correction/PunctSequences.h"

#include <algorithm>

#include "context/analysis/ContextVariant.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

// A parenthesis of the sequence must be read as a slash here, not as itself: `( "` passes only
// when the letters have a slash and then a quote among their candidates.
bool CanReadWithSlashes(const CContextVariant& variant, int from, LetterView sequence) {
    return std::ranges::all_of(sequence, [&, index = from](Letter letter) mutable {
        const bool isParenthesis = letter == LetterLeftParenthesis || letter == LetterRightParenthesis;
        return variant.HasCandidate(index++, isParenthesis ? LetterSlash : letter);
    });
}

}  // namespace

CPunctSequences::CPunctSequences(std::span<const std::string_view> texts) {
    for (std::string_view text : texts)
        Add(CLetterString(text));
    Normalize();
}

CLetterSet CPunctSequences::Letters() const {
    CLetterSet letters;
    for (const std::vector<Letter>& group : groups)
        for (Letter letter : group)
            letters.Add(letter);
    return letters;
}

std::vector<Letter>& CPunctSequences::EnsureGroups(size_t length) {
    // The index is the length itself, so a first sequence of three letters makes four groups, and
    // group 0 stays empty.
    if (groups.size() <= length)
        groups.resize(length + 1);
    return groups[length];
}

void CPunctSequences::Add(LetterView sequence) {
    CVX_ASSERT(!sequence.empty());
    std::vector<Letter>& group = EnsureGroups(sequence.size());
    if (std::ranges::find(sequence, LetterBullet) == sequence.end()) {
        group.insert(group.end(), sequence.begin(), sequence.end());
        return;
    }
    // Stores one copy for each symbol; two bullets in one sequence become the same symbol, never a
    // mixture.
    for (Letter bullet : SymbolLetters)
        std::ranges::replace_copy(sequence, std::back_inserter(group), LetterBullet, bullet);
}

void CPunctSequences::Append(const CPunctSequences& other) {
    for (size_t length = 1; length < other.groups.size(); length++)
        std::ranges::copy(other.groups[length], std::back_inserter(EnsureGroups(length)));
}

void CPunctSequences::Normalize() {
    for (size_t length = 1; length < groups.size(); length++) {
        std::vector<LetterView> sequences;
        for (size_t start = 0; start < groups[length].size(); start += length)
            sequences.emplace_back(&groups[length][start], length);
        std::ranges::sort(sequences);
        sequences.erase(std::unique(sequences.begin(), sequences.end()), sequences.end());

        // The views still point into the old group, so the result is built apart and replaces it
        // only after the last one is read.
        std::vector<Letter> sorted;
        for (LetterView sequence : sequences)
            sorted.insert(sorted.end(), sequence.begin(), sequence.end());
        groups[length] = std::move(sorted);
    }
}

LetterView CPunctSequences::Match(const CContextVariant& variant, int from, int to, bool loose) const {
    // The size is one more than the greatest length: with four groups, a range of four letters is
    // refused before it can index past the end.
    if (to <= from || to - from >= std::ssize(groups))
        return {};
    const size_t length = to - from;
    for (size_t start = 0; start < groups[length].size(); start += length) {
        const LetterView sequence(&groups[length][start], length);
        if (variant.CanRead(from, sequence) || (loose && CanReadWithSlashes(variant, from, sequence)))
            return sequence;
    }
    return {};
}

bool CPunctSequences::Has(LetterView sequence) const {
    const size_t length = sequence.size();
    if (length == 0 || length >= groups.size())
        return false;
    for (size_t start = 0; start < groups[length].size(); start += length)
        if (LetterView(&groups[length][start], length) == sequence)
            return true;
    return false;
}

LetterView CPunctSequences::MatchLongest(const CContextVariant& variant, int from, int to) const {
    // An empty table gives -1 here, so the loop does not run.
    for (int length = std::min(to - from, static_cast<int>(groups.size()) - 1); length > 0; length--)
        if (const LetterView sequence = Match(variant, from, from + length); !sequence.empty())
            return sequence;
    return {};
}

}  // namespace Draveth
