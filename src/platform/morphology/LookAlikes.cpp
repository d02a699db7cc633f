#include "platform/morphology/LookAlikes.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "platform/corvix/Text.h"
#include "platform/tongara/LetterString.h"

namespace Morphology {
namespace {

constexpr std::string_view StandardText =
#include "embedded/look-alike-edits.txt.inc"
    ;

/// The letters of a field of one or two characters; none for a longer field or one with a character that is no letter.
Tongara::CLetterString LettersOf(std::string_view field) {
    const std::u16string text = Cvx::ToUtf16(field);
    Tongara::CLetterString letters;
    if (text.size() > 2)
        return letters;
    for (char16_t character : text)
        if (const Tongara::Letter letter = Tongara::GetLetterFromUnicode(character); letter != 0)
            letters += letter;
    if (letters.size() != text.size())
        letters.clear();
    return letters;
}

int Number(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    CVX_ASSERT(error == std::errc() && end == field.data() + field.size());
    return value;
}

}  // namespace

CLookAlikeTable::CLookAlikeTable(std::string_view text) {
    for (std::string_view row : Cvx::Split(text, '\n')) {
        // A blank row, or one that ends a line the way other systems do, is no damage.
        const std::string_view line = Cvx::Trim(row);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string_view> fields = Cvx::Split(line);
        CVX_ASSERT(fields.size() == 4);
        const Tongara::CLetterString meant = LettersOf(fields[0]), read = LettersOf(fields[1]);
        // The walk's ceiling on the summed cost, and the speller's charge, hold only for edits that cost something.
        const int count = Number(fields[2]), cost = Number(fields[3]);
        CVX_ASSERT(count > 0 && cost > 0 && cost <= CLookAlike::MaxCost);
        // Two letters for two would be two edits, which the walk tries one by one.
        if (meant.empty() || read.empty() || meant == read || meant.size() + read.size() > 3)
            continue;
        entries.push_back({.read = read[0],
                           .meant = meant[0],
                           .cost = cost,
                           .readSecond = read.size() == 2 ? read[1] : Tongara::Letter{0},
                           .meantSecond = meant.size() == 2 ? meant[1] : Tongara::Letter{0}});
    }
    std::ranges::sort(entries, [](const CLookAlike& a, const CLookAlike& b) {
        return std::tie(a.read, a.cost, a.meant, a.readSecond, a.meantSecond) <
               std::tie(b.read, b.cost, b.meant, b.readSecond, b.meantSecond);
    });
}

std::span<const CLookAlike> CLookAlikeTable::Of(Tongara::Letter read) const {
    const auto [first, last] = std::ranges::equal_range(entries, read, {}, &CLookAlike::read);
    return {first, last};
}

const CLookAlikeTable& StandardLookAlikes() {
    static const CLookAlikeTable table(StandardText);
    return table;
}

}  // namespace Morphology
