#include "platform/corvix/NumberRanges.h"

#include <charconv>

#include "platform/corvix/Text.h"

namespace Cvx {

namespace {

// A number past 32 bits is refused, as every setting's number is: a serial stops at 32 bits, so
// "3, 5000000000" names a piece that cannot be, and the user hears of the slip rather than finding 3 alone exempt.
std::optional<uint32_t> ParseNumber(std::string_view text) {
    text = Trim(text);
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

}  // namespace

std::optional<std::vector<CNumberRange>> ParseNumberRanges(std::string_view text) {
    std::vector<CNumberRange> ranges;
    for (const std::string_view item : Split(text, ',')) {
        if (Trim(item).empty())
            continue;
        const size_t hyphen = item.find('-');
        const std::optional<uint32_t> first = ParseNumber(item.substr(0, hyphen));
        const std::optional<uint32_t> last =
            hyphen == std::string_view::npos ? first : ParseNumber(item.substr(hyphen + 1));
        if (!first || !last || *first > *last)
            return std::nullopt;
        ranges.push_back({*first, *last});
    }
    return ranges;
}

}  // namespace Cvx
