#include "platform/morphology/LookAlikes.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "platform/corvix/Text.h"

namespace Morphology {
namespace {

constexpr std::string_view StandardText =
#include "embedded/look-alike-edits.txt.inc"
    ;

/// The letter of a field that holds one character, or 0.
Tongara::Letter SingleLetter(std::string_view field) {
    const std::u16string text = Cvx::ToUtf16(field);
    return text.size() == 1 ? Tongara::GetLetterFromUnicode(text.front()) : Tongara::Letter{0};
}

int Number(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    CVX_ASSERT(error == std::errc() && end == field.data() + field.size());
    return value;
}

}  // namespace

CLookAlikeTable::CLookAlikeTable(std::string_view text) {
    for (std::string_view line : Cvx::Split(text, '\n')) {
        if (line.starts_with('#'))
            continue;
        const std::vector<std::string_view> fields = Cvx::Split(line);
        CVX_ASSERT(fields.size() == 4);
        const Tongara::Letter meant = SingleLetter(fields[0]), read = SingleLetter(fields[1]);
        if (meant != 0 && read != 0 && meant != read)
            entries.push_back({read, meant, Number(fields[3])});
    }
    std::ranges::sort(entries, [](const CLookAlike& a, const CLookAlike& b) {
        return std::tie(a.read, a.cost, a.meant) < std::tie(b.read, b.cost, b.meant);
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
