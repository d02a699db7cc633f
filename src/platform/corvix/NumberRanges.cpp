#include "platform/corvix/NumberRanges.h"

#include <algorithm>
#include <charconv>

#include "platform/corvix/Text.h"

namespace Cvx {

namespace {

/// A decimal number of any length; one too long for 64 bits reads as the largest.
std::optional<uint64_t> ParseNumber(std::string_view text) {
    text = Trim(text);
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || end != text.data() + text.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return UINT64_MAX;
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<std::vector<CNumberRange>> ParseNumberRanges(std::string_view text) {
    std::vector<CNumberRange> ranges;
    for (const std::string_view item : Split(text, ',')) {
        if (Trim(item).empty())
            continue;
        const size_t hyphen = item.find('-');
        const std::optional<uint64_t> first = ParseNumber(item.substr(0, hyphen));
        const std::optional<uint64_t> last =
            hyphen == std::string_view::npos ? first : ParseNumber(item.substr(hyphen + 1));
        if (!first || !last || *first > *last)
            return std::nullopt;
        // The numbers are serials, which stop at 32 bits: what lies beyond names none, and is no fault of the text.
        if (*first <= UINT32_MAX)
            ranges.push_back(
                {static_cast<uint32_t>(*first), static_cast<uint32_t>(std::min<uint64_t>(*last, UINT32_MAX))});
    }
    return ranges;
}

}  // namespace Cvx
