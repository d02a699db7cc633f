/*
 * Converts text between UTF-8, UTF-16 and code page 1251, and formats, splits and trims strings.
 * Both Unicode conversions and the terminal escaping work one character at a time through a shared
 * pair of helpers that decode and encode UTF-8. Malformed Unicode does not stop a conversion but
 * turns into a replacement character, whereas code page 1251 refuses text it cannot hold. The
 * splitting and trimming functions return views into the caller's text, which must outlive them.
 */
#include "platform/corvix/Text.h"

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>

namespace Cvx {

namespace {

constexpr char16_t Replacement = 0xFFFD;

/// Bytes 0x80 to 0xBF of code page 1251; the Russian alphabet follows in order.
constexpr std::u16string_view CodePageSigns =
    u"\u0402\u0403\u201A\u0453\u201E\u2026\u2020\u2021\u20AC\u2030\u0409\u2039\u040A\u040C\u040B\u040F"
    u"\u0452\u2018\u2019\u201C\u201D\u2022\u2013\u2014\uFFFD\u2122\u0459\u203A\u045A\u045C\u045B\u045F"
    u"\u00A0\u040E\u045E\u0408\u00A4\u0490\u00A6\u00A7\u0401\u00A9\u0404\u00AB\u00AC\u00AD\u00AE\u0407"
    u"\u00B0\u00B1\u0406\u0456\u0491\u00B5\u00B6\u00B7\u0451\u2116\u0454\u00BB\u0458\u0405\u0455\u0457";

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code < 0xE000;
}

/// Takes one character off the front of the text.
char32_t TakeUtf8(std::string_view& text) {
    // The text must not be empty. At least one byte is always taken, so loops that call this come
    // to an end.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin an overlong
    // form, and those above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return Replacement;
    const int tail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte: five, four or three of them for a tail of one, two
    // or three bytes.
    char32_t code = lead & (0x3F >> tail);
    for (int i = 0; i < tail; i++) {
        // The byte that breaks a sequence stays in the text and begins the next character: E2 41
        // gives U+FFFD and then `A`.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest code that needs each length. E0 80 80 decodes to 0, below 0x800, and is refused
    // as overlong.
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    return code < Least[tail] || code > 0x10FFFF || IsSurrogate(code) ? Replacement : code;
}

void AppendUtf8(std::string& text, char32_t code) {
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has a tail of two: the lead is 0xE0 | 2 = E2, and the loop adds 82 and AC.
    text += static_cast<char>(Lead[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; i--)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string text;
    while (!utf8.empty()) {
        const char32_t code = TakeUtf8(utf8);
        if (code >= 0x10000)
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        // U+1F600 becomes D83D DE00. The low half needs no subtraction, since 0x10000 has no bits
        // among the lowest ten.
        text += static_cast<char16_t>(code >= 0x10000 ? 0xDC00 + (code & 0x3FF) : code);
    }
    return text;
}

std::string ToUtf8(std::u16string_view text) {
    std::string utf8;
    for (size_t i = 0; i < text.size(); i++) {
        char32_t code = text[i];
        // Only a high surrogate followed by a low one makes a pair, and the second unit is then
        // skipped. A lone surrogate is left as it is and replaced below.
        if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00)
            code = 0x10000 + ((code & 0x3FF) << 10 | (text[++i] & 0x3FF));
        AppendUtf8(utf8, IsSurrogate(code) ? Replacement : code);
    }
    return utf8;
}

std::string ForTerminal(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        // Decoding a copy leaves the original bytes at hand, to be measured and then shown or
        // escaped.
        std::string_view rest = text;
        const char32_t code = TakeUtf8(rest);
        const size_t length = text.size() - rest.size();
        // U+FFFD that is properly written as EF BF BD is a real character and is shown as it
        // stands.
        const bool isMalformed = code == Replacement && text.substr(0, length) != "\xEF\xBF\xBD";
        // The marks and overrides of writing direction would show the rest of a name in another order than it has.
        const bool isDirection = code == 0x061C || code == 0x200E || code == 0x200F ||
                                 (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        const bool isControl = code < 0x20 || (code >= 0x7F && code < 0xA0) || isDirection;
        if (isMalformed)
            shown += Format("\\x%02X", static_cast<unsigned char>(text.front()));
        else if (isControl)
            shown += Format(code < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(code));
        else
            shown += text.substr(0, length);
        // After a malformed sequence only its first byte is dropped, so each bad byte gets its own
        // escape: E2 82 41 is shown as `\xE2\x82A`.
        text.remove_prefix(isMalformed ? 1 : length);
    }
    return shown;
}

std::optional<std::string> ToCodePage1251(std::u16string_view text) {
    std::string bytes;
    // Goes by UTF-16 units, so a character beyond U+FFFF fails at its first surrogate. `Ё` lies
    // outside the run from `А` to `я` and is found in the table at 40, giving 0xA8. The table's
    // U+FFFD stands at the unassigned byte 0x98 and must not match.
    for (char16_t c : text) {
        if (c < 0x80)
            bytes += static_cast<char>(c);
        else if (c >= u'А' && c <= u'я')
            bytes += static_cast<char>(0xC0 + (c - u'А'));
        else if (const size_t at = CodePageSigns.find(c); at != CodePageSigns.npos && c != Replacement)
            bytes += static_cast<char>(0x80 + at);
        else
            return std::nullopt;
    }
    return bytes;
}

std::u16string FromCodePage1251(std::string_view bytes) {
    std::u16string text;
    for (unsigned char byte : bytes)
        text += static_cast<char16_t>(byte < 0x80   ? byte
                                      : byte < 0xC0 ? CodePageSigns[byte - 0x80]
                                                    : u'А' + byte - 0xC0);
    return text;
}

std::string Format(const char* format, ...) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    va_list args, again;
    va_start(args, format);
    // The first pass, which measures the length, uses up `args`; the second needs a copy of its
    // own.
    va_copy(again, args);
    // Switches the locale of this thread alone, so other threads keep theirs; it is put back
    // before returning.
    const locale_t previous = uselocale(plain);
    // A formatting error gives a negative length, which becomes an empty string.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, args)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    uselocale(previous);
    va_end(again);
    va_end(args);
    return text;
}

std::span<std::string_view> SplitInto(std::string_view text, std::span<std::string_view> room, char separator) {
    size_t count = 0;
    for (size_t begin = 0; begin < text.size() && count < room.size();) {
        // Without a further separator the piece runs to the end of the text. Once the room is
        // full, the rest is left out.
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin)
            room[count++] = text.substr(begin, end - begin);
        begin = end + 1;
    }
    return room.first(count);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // Tables are split a line at a time, so one allocation per line instead of one per doubling matters at start.
    size_t most = 1;
    // With n separators there are at most n + 1 pieces, so the room always suffices and the later
    // resize only shrinks: `a  b` reserves three and keeps two.
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1))
        most++;
    std::vector<std::string_view> pieces(most);
    pieces.resize(SplitInto(text, pieces, separator).size());
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // For a text of blanks alone the search finds nothing, and the whole text is removed. The
    // search from the end then gives `npos`, and adding 1 wraps to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    // Bytes of 0x80 and above are left alone, so UTF-8 text stays valid.
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

}  // namespace Cvx
