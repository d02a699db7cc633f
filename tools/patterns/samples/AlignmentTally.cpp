/*
 * Gathers what line alignments found and turns it into a text report. Add counts the steps of one
 * line, its substituted pairs and its wrongly cut pieces, and Describe later ranks those pairs and
 * lines without changing the tally. Counts that are to be ranked from the largest down are stored
 * negated, so that a plain ascending sort serves, and are negated again for printing.
 */
#include "samples/AlignmentTally.h"

#include <algorithm>

#include "platform/corvix/Text.h"

namespace Draveth::Patterns {

namespace {

/// The lines whose pieces were cut worst are shown as examples.
constexpr size_t WorstLinesShown = 12;
constexpr size_t CommonestSubstitutionsShown = 40;

std::string Joined(const std::vector<std::u16string>& graphemes) {
    std::u16string text;
    for (const std::u16string& grapheme : graphemes)
        text += grapheme;
    return Cvx::ToUtf8(text);
}

}  // namespace

void CAlignmentTally::Add(const std::string& line, const std::vector<CAlignedPair>& alignment,
                          const std::vector<std::u16string>& read, const std::vector<std::u16string>& truth) {
    lines++;
    int miscut = 0;
    for (const CAlignedPair& pair : alignment) {
        // The step's value is the index, so the array needs a place for each step of the
        // enumeration.
        steps[static_cast<size_t>(pair.step)]++;
        if (pair.step == AlignmentStep::Substituted)
            substitutions[{Cvx::ToUtf8(truth[pair.grapheme]), Cvx::ToUtf8(read[pair.piece])}]++;
        // Substitutions do not count as miscut: two extra pieces, one missed grapheme and five
        // substitutions make 3, stored as -3.
        miscut += pair.step == AlignmentStep::Extra || pair.step == AlignmentStep::Missed;
    }
    worst.push_back({-miscut, line, Joined(read), Joined(truth)});
}

std::string CAlignmentTally::Describe() const {
    using enum AlignmentStep;
    const auto count = [&](AlignmentStep step) { return steps[static_cast<size_t>(step)]; };
    std::string text = Cvx::Format(
        "  printed lines: %d read, %d of them too poorly to measure; %d pieces matched, %d substituted, %d extra "
        "(a letter cut in two, or a speck), %d graphemes missed (letters cut as one, or unread); cut %d matched "
        "and %d substituted pieces\n",
        lines, unmeasured, count(Matched), count(Substituted), count(Extra), count(Missed), matchedCut, substitutedCut);
    std::vector<std::pair<int, std::pair<std::string, std::string>>> ranked;
    // With the negated number first, pairs of equal count fall into the order of their texts.
    for (const auto& [pair, number] : substitutions)
        ranked.emplace_back(-number, pair);
    std::ranges::stable_sort(ranked);
    text += "  commonest substitutions (transcribed→read):";
    for (size_t i = 0; i < std::min(ranked.size(), CommonestSubstitutionsShown); i++)
        text +=
            Cvx::Format(" %s→%s %d", ranked[i].second.first.c_str(), ranked[i].second.second.c_str(), -ranked[i].first);
    // Sorting works on a copy, as the tally is const here.
    std::vector<CExample> examples = worst;
    // Only the count is compared, so lines that are equally bad keep the order in which they were
    // added.
    std::ranges::stable_sort(examples, {}, [](const CExample& example) { return example.miscut; });
    text += "\n  lines with the most pieces cut wrongly:\n";
    for (size_t i = 0; i < std::min(examples.size(), WorstLinesShown); i++) {
        // A line's name comes from a file's, which may hold what a terminal would obey.
        text += Cvx::Format("    %s, %d: read \"%s\", printed \"%s\"\n", Cvx::ForTerminal(examples[i].line).c_str(),
                            -examples[i].miscut, Cvx::ForTerminal(examples[i].read).c_str(),
                            Cvx::ForTerminal(examples[i].truth).c_str());
    }
    return text;
}

}  // namespace Draveth::Patterns
