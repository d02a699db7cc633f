#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cvx {

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

/// The text as a terminal can show it without obeying it: control characters, the line break among them, the marks of
/// writing direction, and bytes that are no UTF-8 become escapes such as \x1B.
std::string ForTerminal(std::string_view text);

/// Nothing when a character has no place in the code page.
std::optional<std::string> ToCodePage1251(std::u16string_view text);
std::u16string FromCodePage1251(std::string_view bytes);

/// printf into a string, the same under every locale.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator = ' ');
/// As `Split`, but into the room given, and no further than it reaches.
std::span<std::string_view> SplitInto(std::string_view text, std::span<std::string_view> room, char separator = ' ');
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);

}  // namespace Cvx
