#pragma once

#include <cstdint>
#include <string_view>

namespace Draveth::Rules {

/// The font types that rules tell apart.
enum class Font : uint8_t { Normal, Bold, Italic, Printer, Typewriter, Underline, Other };

inline constexpr int FontCount = static_cast<int>(Font::Other) + 1;

/// By the exact name of a pattern set's font type.
Font FontByName(std::u16string_view name);

}  // namespace Draveth::Rules
