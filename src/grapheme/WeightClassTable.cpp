#include "grapheme/WeightClassTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>

#include "grapheme/TableText.h"
#include "platform/corvix/File.h"
#include "platform/corvix/SharedFiles.h"

namespace Draveth {

namespace {

// None is below 0: a variant below 0 names no pattern, and a threshold below 0 (graded -5 10 20) would reach the letter
// weights' assertion that distances start at 0.
bool ParseNumber(std::string_view word, int& number) {
    // The table's numbers are a few digits, which are read here without the general conversion.
    if (!word.empty() && word.size() <= 9 && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })) {
        number = 0;
        for (const char digit : word)
            number = number * 10 + (digit - '0');
        return true;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && number >= 0;
}

bool ParseSigned(std::string_view word, int32_t& number) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

/// The words of a line between blanks, as `Cvx::SplitInto` of `Cvx::Trim` gives them, in a loop that costs less on
/// words of a few letters.
std::span<const std::string_view> SplitWords(std::string_view line, std::span<std::string_view> room) {
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    size_t count = 0;
    for (size_t begin = 0; begin < line.size() && count < room.size();) {
        size_t end = begin;
        while (end < line.size() && line[end] != ' ')
            end++;
        if (end > begin)
            room[count++] = line.substr(begin, end - begin);
        begin = end + 1;
    }
    return room.first(count);
}

bool ParseWeightClass(std::span<const std::string_view> words, CWeightClass& weightClass) {
    if (words[0] != "graded") {
        weightClass.type = words[0] == "right" ? CWeightClass::AlwaysRight : CWeightClass::NoOpinion;
        return words.size() == 1 && (words[0] == "right" || words[0] == "none");
    }
    weightClass.type = CWeightClass::Graded;
    auto& thresholds = weightClass.thresholds;
    return words.size() == 4 && ParseNumber(words[1], thresholds[0]) && ParseNumber(words[2], thresholds[1]) &&
           ParseNumber(words[3], thresholds[2]) && std::ranges::is_sorted(thresholds);
}

}  // namespace

// The classes are read from the file that the pattern training writes beside the standard patterns, not built into
// the engine as a fixed table. A row holds for one pattern variant of one trained set: the trainer grades each
// variant by the distances at which the samples it matched were read right and wrong, so the rows must be made again
// whenever the patterns are, and rows made for other patterns grade variants that are not the same shapes (this set
// has three patterns of "Lambda", so a row for its fourth would match none). Of a fixed table for other patterns only
// the seven shapes that have no opinion whatever pattern matched carry over, and the file has those. It has no rows of
// patterns that are always right: one that the samples never found wrong is graded up to about the farthest distance
// at which they matched it, since they say nothing of matches farther off. A data folder without the file, or with
// one that cannot be read or is damaged, is refused with the file named, as one without a pattern file is: pages read
// on without it would hand out every letter with classifier weights of 0.
CWeightClassTable LoadWeightClassTable(const std::string& dataFolder) {
    const std::string path = Cvx::FileSystem::Merge(dataFolder, "patterns/weight-classes.txt");
    return CWeightClassTable(Cvx::ReadTextFile(path), path);
}

// The table comes from a data file, not from the code, so a row that does not parse or that overlaps another is told
// as a damaged file with its place rather than as a fault of the engine.
CWeightClassTable::CWeightClassTable(std::string_view text, std::string_view source) {
    CNamed lastNamed;
    for (std::string_view line : TableLines(text))
        Cvx::CheckOrThrow(ParseRow(line, rows.emplace_back(), lastNamed), ERR_DV_WEIGHT_CLASSES_CORRUPTED, source,
                          line);

    SortRows();
    const auto overlap = std::ranges::adjacent_find(rows, [](const CRow& first, const CRow& second) {
        return first.classifier == second.classifier && first.grapheme == second.grapheme &&
               first.selector == second.selector && (first.variant == AnyVariant || first.variant == second.variant);
    });
    if (overlap != rows.end())
        Cvx::GenCheck(ERR_DV_WEIGHT_CLASSES_CORRUPTED, source, GraphemeName(overlap->grapheme));
}

void CWeightClassTable::SortRows() {
    // The order is that of classifier, grapheme, selector and variant: with the selector after the grapheme, the rows
    // of one pattern for one classifier and selector still stand together with the any variant first, which is all
    // that the lookup and the overlap check ask. Rows are placed by a count of the rows of each classifier and
    // grapheme, which costs far less than comparing them; those of one grapheme then come in the order of the text,
    // which has them together and mostly by variant already.
    const auto bucketOf = [](const CRow& row) {
        CVX_ASSERT(row.grapheme > 0 && row.grapheme < GraphemeCount);
        return (row.classifier == WeightClassifier::Raster ? GraphemeCount : 0) + row.grapheme;
    };
    std::vector<int> ends(2 * GraphemeCount + 1);
    for (const CRow& row : rows)
        ends[bucketOf(row) + 1]++;
    std::partial_sum(ends.begin(), ends.end(), ends.begin());
    std::vector<CRow> sorted(rows.size());
    for (const CRow& row : rows)
        sorted[ends[bucketOf(row)]++] = row;
    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto last = sorted.begin() + ends[bucketOf(*first)];
        std::sort(first, last, [](const CRow& a, const CRow& b) {
            return std::pair(a.selector, a.variant) < std::pair(b.selector, b.variant);
        });
        first = last;
    }
    rows = std::move(sorted);
}

bool CWeightClassTable::ParseRow(std::string_view line, CRow& row, CNamed& lastNamed) {
    // A row has eight words at most. The table has thousands of rows and is read at every start, so its words are not
    // gathered in a vector of their own; a row that fills the room has too many.
    std::array<std::string_view, 9> room;
    const std::span<const std::string_view> words = SplitWords(line, room);
    if (words.size() < 5 || words.size() == room.size() || (words[2] != "omnifont" && words[2] != "raster"))
        return false;
    row.classifier = words[2] == "raster" ? WeightClassifier::Raster : WeightClassifier::Omnifont;
    // The rows of a grapheme follow each other, so its name is mostly the one before.
    if (words[0] != lastNamed.name)
        lastNamed = {words[0], FindGrapheme(words[0])};
    row.grapheme = lastNamed.grapheme;
    row.variant = AnyVariant;
    return row.grapheme != 0 && (words[1] == "*" || ParseNumber(words[1], row.variant)) &&
           ParseSigned(words[3], row.selector) && ParseWeightClass(std::span(words).subspan(4), row.weightClass);
}

const CWeightClass* CWeightClassTable::Find(Grapheme grapheme, int variant, WeightClassifier classifier,
                                            int32_t selector) const {
    const auto keyOf = [](const CRow& row) { return std::tuple(row.classifier, row.grapheme, row.selector); };
    const std::tuple key(classifier, grapheme, selector);
    for (auto row = std::ranges::lower_bound(rows, key, {}, keyOf); row != rows.end() && keyOf(*row) == key; ++row)
        if (row->variant == variant || row->variant == AnyVariant)
            return &row->weightClass;
    return nullptr;
}

const CWeightClass* FindGraphemesWeightClass(Grapheme grapheme, int variant, WeightClassifier classifier,
                                             int32_t selector) {
    static const CWeightClassTable table = LoadWeightClassTable(Cvx::GetDataFolder());
    return table.Find(grapheme, variant, classifier, selector);
}

}  // namespace Draveth
