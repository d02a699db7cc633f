/*
 * Aligns the pieces read from a line with the graphemes of its transcription and picks out the
 * pairs to rely on. Both sides are folded so that spelling variants compare equal, then a table of
 * edit costs is filled forwards and walked backwards, which gives one step for each pair, extra
 * piece or missed grapheme. The final filter needs these steps in line order, because it judges a
 * pair by its neighbours. Steps refer to pieces and graphemes by their index in the vectors passed
 * in.
 */
#include "samples/LineAlignment.h"

#include <algorithm>

namespace Draveth::Patterns {

namespace {

/// Marks that sit on the letter before them: the combining diacritics, among them the small e over a vowel.
bool IsCombiningMark(char16_t character) {
    return character >= 0x0300 && character <= 0x036F;
}

bool IsSpace(char16_t character) {
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r' || character == 0x00A0;
}

constexpr char16_t CombiningDiaeresis = 0x0308;
constexpr char16_t CombiningSmallE = 0x0364;

/// The precomposed letters with a diaeresis that the folding needs.
constexpr std::pair<char16_t, char16_t> Umlauts[] = {{u'a', u'ä'}, {u'o', u'ö'}, {u'u', u'ü'},
                                                     {u'A', u'Ä'}, {u'O', u'Ö'}, {u'U', u'Ü'}};

bool IsPaired(const CAlignedPair& pair) {
    return pair.step == AlignmentStep::Matched || pair.step == AlignmentStep::Substituted;
}

}  // namespace

std::vector<std::u16string> SplitGraphemes(std::u16string_view text) {
    std::vector<std::u16string> graphemes;
    // Starts as true so that a mark at the start of the text, like one after a space, becomes a
    // grapheme of its own.
    bool afterSpace = true;
    for (const char16_t character : text) {
        if (IsSpace(character)) {
            afterSpace = true;
        } else if (IsCombiningMark(character) && !afterSpace && !graphemes.empty()) {
            graphemes.back() += character;
        } else {
            graphemes.emplace_back(1, character);
            afterSpace = false;
        }
    }
    return graphemes;
}

std::u16string FoldForComparison(std::u16string_view grapheme) {
    if (grapheme == u"ſ")
        return u"s";
    if (grapheme == u"⸗")
        return u"-";
    // Takes exactly a letter and one mark: u with a small e above becomes the single character ü.
    // A letter with two marks, or one that the table lacks, is returned unchanged.
    if (grapheme.size() == 2 && (grapheme[1] == CombiningSmallE || grapheme[1] == CombiningDiaeresis)) {
        const auto umlaut = std::ranges::find(Umlauts, grapheme[0], &std::pair<char16_t, char16_t>::first);
        if (umlaut != std::end(Umlauts))
            return {umlaut->second};
    }
    return std::u16string(grapheme);
}

std::vector<CAlignedPair> AlignReading(const std::vector<std::u16string>& read,
                                       const std::vector<std::u16string>& truth) {
    const size_t rows = read.size() + 1, columns = truth.size() + 1;
    std::vector<std::u16string> foldedRead, foldedTruth;
    std::ranges::transform(read, std::back_inserter(foldedRead), FoldForComparison);
    std::ranges::transform(truth, std::back_inserter(foldedTruth), FoldForComparison);
    // Each cell holds the cost of the cheapest edit of the first pieces into the first graphemes, and then the number
    // of pairs that it makes, which is better high.
    struct CCell {
        int cost = 0;
        int pairs = 0;
        bool operator<(const CCell& other) const {
            // Reading a, b against b, c costs 2 either as two substitutions or as extra, matched,
            // missed; the first sorts lower, with 2 pairs to 1.
            return cost != other.cost ? cost < other.cost : pairs > other.pairs;
        }
    };
    std::vector<CCell> table(rows * columns);
    const auto at = [&](size_t i, size_t j) -> CCell& { return table[i * columns + j]; };
    for (size_t i = 1; i < rows; i++)
        at(i, 0) = {static_cast<int>(i), 0};
    for (size_t j = 1; j < columns; j++)
        at(0, j) = {static_cast<int>(j), 0};
    for (size_t i = 1; i < rows; i++) {
        for (size_t j = 1; j < columns; j++) {
            const CCell& diagonal = at(i - 1, j - 1);
            const CCell paired{diagonal.cost + (foldedRead[i - 1] == foldedTruth[j - 1] ? 0 : 1), diagonal.pairs + 1};
            const CCell extra{at(i - 1, j).cost + 1, at(i - 1, j).pairs};
            const CCell missed{at(i, j - 1).cost + 1, at(i, j - 1).pairs};
            at(i, j) = std::min({paired, extra, missed});
        }
    }

    // Back from the end, pairing where it is as cheap, so that the pairs come as late as the cost allows.
    std::vector<CAlignedPair> steps;
    size_t i = read.size(), j = truth.size();
    while (i > 0 || j > 0) {
        const auto piece = static_cast<int>(i) - 1, grapheme = static_cast<int>(j) - 1;
        if (i > 0 && j > 0) {
            const bool same = foldedRead[i - 1] == foldedTruth[j - 1];
            const CCell& diagonal = at(i - 1, j - 1);
            // Cost and pair count must both agree, or the walk would leave the path that the table
            // chose. One l read against ll pairs with the second l, and the first is missed.
            if (at(i, j).cost == diagonal.cost + (same ? 0 : 1) && at(i, j).pairs == diagonal.pairs + 1) {
                steps.push_back({same ? AlignmentStep::Matched : AlignmentStep::Substituted, piece, grapheme});
                i--, j--;
                continue;
            }
        }
        // When neither a pair nor an extra piece explains the cell, it came from the left, so the
        // other branch needs no test; j is above 0 there.
        if (i > 0 && (j == 0 || (at(i, j).cost == at(i - 1, j).cost + 1 && at(i, j).pairs == at(i - 1, j).pairs))) {
            steps.push_back({AlignmentStep::Extra, piece, -1});
            i--;
        } else {
            steps.push_back({AlignmentStep::Missed, -1, grapheme});
            j--;
        }
    }
    std::ranges::reverse(steps);
    return steps;
}

std::vector<CAlignedPair> SurePairs(const std::vector<CAlignedPair>& alignment) {
    std::vector<CAlignedPair> sure;
    const auto size = static_cast<int>(alignment.size());
    const auto count = [&](auto test) { return std::ranges::count_if(alignment, test); };
    const auto matched = count([](const CAlignedPair& pair) { return pair.step == AlignmentStep::Matched; });
    const auto pieces = count([](const CAlignedPair& pair) { return pair.piece >= 0; });
    const auto graphemes = count([](const CAlignedPair& pair) { return pair.grapheme >= 0; });
    // The larger count sets the bar for both shares: 4 matches among 9 pieces fall short of 4.5,
    // while 5 among 10 suffice.
    if (matched < LeastMatchedShare * static_cast<double>(std::max(pieces, graphemes)))
        return sure;

    // Where the engine cut wrongly: each unpaired step, with the substitutions that touch it, since where the cut went
    // wrong the alignment may pair either of them.
    std::vector<bool> isMiscut(alignment.size());
    for (int k = 0; k < size; k++) {
        if (IsPaired(alignment[k]))
            continue;
        // In matched, matched, substituted, extra, matched, matched, the extra step marks itself
        // and the substitution, so the two inner matches are dropped and the two outer ones kept.
        isMiscut[k] = true;
        for (int before = k - 1; before >= 0 && alignment[before].step == AlignmentStep::Substituted; before--)
            isMiscut[before] = true;
        for (int after = k + 1; after < size && alignment[after].step == AlignmentStep::Substituted; after++)
            isMiscut[after] = true;
    }
    const auto isMiscutAt = [&](int k) { return k >= 0 && k < size && isMiscut[k]; };
    for (int k = 0; k < size; k++) {
        const CAlignedPair& pair = alignment[k];
        if (pair.step == AlignmentStep::Matched) {
            if (!isMiscutAt(k - 1) && !isMiscutAt(k + 1))
                sure.push_back(pair);
        } else if (pair.step == AlignmentStep::Substituted) {
            // The whole run is measured from whichever member is at hand, so its members are
            // judged alike: two substitutions between matches are both kept, three are all
            // dropped. A run that touches an unpaired step or an end of the line lacks a match on
            // that side and fails, so isMiscut need not be asked here.
            int first = k, last = k;
            while (first > 0 && alignment[first - 1].step == AlignmentStep::Substituted)
                first--;
            while (last + 1 < size && alignment[last + 1].step == AlignmentStep::Substituted)
                last++;
            const bool matchedBefore = first > 0 && alignment[first - 1].step == AlignmentStep::Matched;
            const bool matchedAfter = last + 1 < size && alignment[last + 1].step == AlignmentStep::Matched;
            if (matchedBefore && matchedAfter && last - first + 1 <= LongestSureRun)
                sure.push_back(pair);
        }
    }
    return sure;
}

}  // namespace Draveth::Patterns
