#include "lists/WordCollector.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "grapheme/accents/AccentTables.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Text.h"

namespace Draveth::WordLists {
namespace {

using Morphology::WordForm;

/// Takes the full stop or hyphen off the entry.
WordForm TakeForm(std::u16string_view& entry) {
    if (entry.starts_with(u'-')) {
        entry.remove_prefix(1);
        return WordForm::AfterHyphen;
    }
    if (!entry.ends_with(u'.') && !entry.ends_with(u'-'))
        return WordForm::Alone;
    const WordForm form = entry.ends_with(u'.') ? WordForm::BeforeFullStop : WordForm::BeforeHyphen;
    entry.remove_suffix(1);
    return form;
}

}  // namespace

CWordCollector::CWordCollector(LanguageId language) : builder(language) {
    const CLetterSet& own = Tongara::GetLanguageAlphabet(language);
    alphabet = (own.IsEmpty() ? Tongara::ValidLetters : own) | "' -"_letters;
}

bool CWordCollector::Add(std::u16string_view entry, int value) {
    const WordForm form = TakeForm(entry);
    CLetterString word;
    for (char16_t character : entry) {
        Letter letter = Tongara::GetLetterFromUnicode(character == u'’' ? u'\'' : character);
        if (!alphabet.Has(letter))
            letter = GetLetterAccentTable().GetBase(letter);
        if (!alphabet.Has(letter))
            return false;
        word += letter;
    }
    if (word.empty())
        return false;
    builder.Add(word, value, form);
    return true;
}

bool CWordCollector::Add(std::u16string_view entry) {
    // The shorter a word, the likelier that a misreading hits it by chance.
    return Add(entry, entry.size() <= 2 ? 60 : entry.size() == 3 ? 80 : Morphology::FullValue);
}

namespace {

constexpr Cvx::CMessage MSG_WORD_LIST_LINE_NOT_UTF8{"MSG_WORD_LIST_LINE_NOT_UTF8"};
constexpr Cvx::CMessage MSG_WORD_LIST_LINES_NOT_UTF8{"MSG_WORD_LIST_LINES_NOT_UTF8"};
constexpr Cvx::CMessage MSG_WORD_LIST_MIXED{"MSG_WORD_LIST_MIXED"};
constexpr Cvx::CError ERR_WORD_LIST_NO_WORDS{"ERR_WORD_LIST_NO_WORDS"};
constexpr Cvx::CError ERR_WORD_LIST_MOSTLY_LEFT_OUT{"ERR_WORD_LIST_MOSTLY_LEFT_OUT"};
constexpr Cvx::CError ERR_WORD_LIST_UTF16_ODD_LENGTH{"ERR_WORD_LIST_UTF16_ODD_LENGTH"};
constexpr Cvx::CError ERR_WORD_LIST_BAD_UTF16{"ERR_WORD_LIST_BAD_UTF16"};
constexpr Cvx::CError ERR_WORD_LIST_NOT_UTF16{"ERR_WORD_LIST_NOT_UTF16"};
constexpr Cvx::CError ERR_WORD_LIST_TOO_LARGE{"ERR_WORD_LIST_TOO_LARGE"};
/// Lines named one by one before the rest are counted.
constexpr int NamedBadLines = 10;

bool IsUtf8(std::string_view bytes) {
    return Cvx::ToUtf8(Cvx::ToUtf16(bytes)) == bytes;
}

bool IsAscii(std::string_view bytes) {
    return std::ranges::none_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

std::u16string FromLatin1(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [](char byte) { return static_cast<unsigned char>(byte); });
    return text;
}

std::vector<std::string_view> Lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// Which half of each pair of bytes holds the high byte in UTF-16 text.
enum class Utf16Order { LittleEnd, BigEnd };

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr char16_t Mark = u'\uFEFF';

char16_t UnitAt(std::string_view bytes, size_t at, Utf16Order order) {
    const size_t high = order == Utf16Order::BigEnd ? at : at + 1;
    const size_t low = order == Utf16Order::BigEnd ? at + 1 : at;
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[high]) << 8 | static_cast<unsigned char>(bytes[low]));
}

bool IsSeparator(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == u' ' || unit == u'\t';
}

/// A code that no word list holds: a control character other than a blank or a line end, or a noncharacter, as a
/// byte-order mark read the wrong way round is.
bool IsNoText(char16_t unit) {
    const bool isControl =
        (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r') || (unit >= 0x7F && unit < 0xA0);
    return isControl || unit == 0xFFFE || unit == 0xFFFF;
}

/// How the bytes from `start` on read as UTF-16 in one order.
struct CUtf16Reading {
    /// Where the first code that is no text begins, or npos where there is none.
    size_t noText = std::string_view::npos;
    size_t separators = 0;
    /// The different high bytes of the codes between the separators. The letters of one script share a few; text read
    /// in the wrong order has as many as its letters have low bytes.
    size_t highBytes = 0;

    bool IsText() const { return noText == std::string_view::npos; }
};

CUtf16Reading ReadAsUtf16(std::string_view bytes, size_t start, Utf16Order order) {
    CUtf16Reading reading;
    std::array<bool, 256> isHighByte{};
    // Where a high surrogate waits for its low one.
    size_t pairStart = std::string_view::npos;
    for (size_t at = start; at + 1 < bytes.size(); at += 2) {
        const char16_t unit = UnitAt(bytes, at, order);
        const bool isLowSurrogate = unit >= 0xDC00 && unit <= 0xDFFF;
        if (pairStart != std::string_view::npos && !isLowSurrogate) {
            reading.noText = pairStart;
            return reading;
        }
        if ((isLowSurrogate && pairStart == std::string_view::npos) || IsNoText(unit)) {
            reading.noText = at;
            return reading;
        }
        pairStart = unit >= 0xD800 && unit <= 0xDBFF ? at : std::string_view::npos;
        if (IsSeparator(unit))
            reading.separators++;
        else
            isHighByte[unit >> 8] = true;
    }
    reading.noText = pairStart;
    reading.highBytes = static_cast<size_t>(std::ranges::count(isHighByte, true));
    return reading;
}

/// UTF-8 and Latin-1 text holds no zero byte. A list in UTF-16 does, in the high bytes of its line ends and blanks,
/// save one word without a line end; that one in Cyrillic, Greek, Armenian or Hebrew letters has the same control
/// character as every other byte.
bool MayBeUtf16(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return true;
    for (size_t first = 0; first < 2 && bytes.size() >= 2; first++) {
        const char high = bytes[first];
        bool isSame = static_cast<unsigned char>(high) < 0x20 && high != '\t' && high != '\n' && high != '\r';
        for (size_t at = first; isSame && at < bytes.size(); at += 2)
            isSame = bytes[at] == high;
        if (isSame)
            return true;
    }
    return false;
}

/// The order in which bytes of an even number read as UTF-16 text: the one that reads as text; where both do, the one
/// with more line ends and blanks, then the one with fewer high bytes, then the one whose high bytes hold the zeros.
std::optional<Utf16Order> FindOrder(std::string_view bytes) {
    const CUtf16Reading little = ReadAsUtf16(bytes, 0, Utf16Order::LittleEnd);
    const CUtf16Reading big = ReadAsUtf16(bytes, 0, Utf16Order::BigEnd);
    if (little.IsText() != big.IsText())
        return little.IsText() ? Utf16Order::LittleEnd : Utf16Order::BigEnd;
    if (!little.IsText())
        return std::nullopt;
    size_t evenZeros = 0, oddZeros = 0;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        evenZeros += bytes[at] == '\0';
        oddZeros += bytes[at + 1] == '\0';
    }
    const bool isLittle = little.separators != big.separators ? little.separators > big.separators
                          : little.highBytes != big.highBytes ? little.highBytes < big.highBytes
                                                              : oddZeros >= evenZeros;
    const CUtf16Reading& taken = isLittle ? little : big;
    const CUtf16Reading& other = isLittle ? big : little;
    // Bytes read as UTF-16, such as UTF-8 with a zero among them, have about as many high bytes either way.
    if (taken.highBytes * 2 > other.highBytes + 1)
        return std::nullopt;
    return isLittle ? Utf16Order::LittleEnd : Utf16Order::BigEnd;
}

/// The order of a list in UTF-16 without a mark, or nothing for a list in bytes. A list with zero bytes can be no list
/// in bytes, and is named where it is no UTF-16 either.
std::optional<Utf16Order> FindUnmarkedOrder(const std::string& path, std::string_view bytes) {
    if (!MayBeUtf16(bytes))
        return std::nullopt;
    const bool hasZeros = bytes.find('\0') != std::string_view::npos;
    const bool isOdd = bytes.size() % 2 != 0;
    const std::optional<Utf16Order> order = FindOrder(bytes.substr(0, bytes.size() - (isOdd ? 1 : 0)));
    if (order && isOdd && hasZeros)
        Cvx::GenCheck(ERR_WORD_LIST_UTF16_ODD_LENGTH, path, std::to_string(bytes.size()));
    if ((!order || isOdd) && hasZeros)
        Cvx::GenCheck(ERR_WORD_LIST_NOT_UTF16, path);
    // Controls alone, of an odd number of bytes, may be anything.
    return isOdd ? std::nullopt : order;
}

/// The text of a list in UTF-16, marked or not, or nothing for a list in bytes.
std::optional<std::u16string> ReadUtf16(const std::string& path, std::string_view bytes) {
    const bool isMarked = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    const size_t start = isMarked ? 2 : 0;
    std::optional<Utf16Order> order;
    if (isMarked) {
        order = bytes[0] == '\xFF' ? Utf16Order::LittleEnd : Utf16Order::BigEnd;
        if (bytes.size() % 2 != 0)
            Cvx::GenCheck(ERR_WORD_LIST_UTF16_ODD_LENGTH, path, std::to_string(bytes.size()));
        if (const CUtf16Reading reading = ReadAsUtf16(bytes, start, *order); !reading.IsText())
            Cvx::GenCheck(ERR_WORD_LIST_BAD_UTF16, path, std::to_string(reading.noText));
    } else {
        order = FindUnmarkedOrder(path, bytes);
    }
    if (!order)
        return std::nullopt;
    // A mark at a line's start is where another list was joined to this one.
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (size_t at = start; at + 1 < bytes.size(); at += 2) {
        const char16_t unit = UnitAt(bytes, at, *order);
        if (unit != Mark || !(text.empty() || text.back() == u'\n'))
            text += unit;
    }
    return text;
}

/// The bytes without the UTF-8 byte-order marks at the starts of their lines: one at the start of the list, and one
/// at the start of each list joined to it.
std::string WithoutUtf8Marks(std::string_view bytes) {
    std::string kept;
    kept.reserve(bytes.size());
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size() - 1) + 1;
        std::string_view line = bytes.substr(start, end - start);
        if (line.starts_with(Utf8Mark))
            line.remove_prefix(Utf8Mark.size());
        kept.append(line);
        start = end;
    }
    return kept;
}

/// The text of a list in UTF-8 or Latin-1, or of lines of each.
std::u16string ReadBytes(const std::string& path, std::string_view original) {
    const std::string bytes = WithoutUtf8Marks(original);
    if (IsUtf8(bytes))
        return Cvx::ToUtf16(bytes);
    // A list in Latin-1 has no line of letters beyond ASCII that reads as UTF-8. One that has more such lines than
    // lines that fail is UTF-8 with a few damaged lines, which are left out by name so that its other words keep their
    // letters. One with fewer is mostly Latin-1, perhaps with a list in UTF-8 joined to it: each of its lines is read
    // as it is written, and the mixture named.
    const std::vector<std::string_view> lines = Lines(bytes);
    int sound = 0;
    std::vector<int> damaged;
    for (size_t line = 0; line < lines.size(); line++) {
        if (!IsUtf8(lines[line]))
            damaged.push_back(static_cast<int>(line) + 1);
        else if (!IsAscii(lines[line]))
            sound++;
    }
    std::u16string text;
    if (sound < std::ssize(damaged)) {
        for (const std::string_view line : lines)
            text.append(IsUtf8(line) ? Cvx::ToUtf16(line) : FromLatin1(line)).append(u"\n");
        if (sound > 0)
            Cvx::Warning(MSG_WORD_LIST_MIXED.Text(path, std::to_string(sound), std::to_string(damaged.size())));
        return text;
    }
    for (size_t line = 0; line < lines.size(); line++) {
        if (IsUtf8(lines[line]))
            text.append(Cvx::ToUtf16(lines[line])).append(u"\n");
    }
    for (size_t named = 0; named < std::min<size_t>(damaged.size(), NamedBadLines); named++)
        Cvx::Warning(MSG_WORD_LIST_LINE_NOT_UTF8.Text(path, std::to_string(damaged[named])));
    if (damaged.size() > NamedBadLines)
        Cvx::Warning(MSG_WORD_LIST_LINES_NOT_UTF8.Text(path, std::to_string(damaged.size() - NamedBadLines)));
    return text;
}

}  // namespace

std::string ReadSourceBytes(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Cvx::GenCheckLastError(path, "open");
    const Cvx::CScopeExit closer([&] { close(file); });
    const std::string limit = std::to_string(MostSourceBytes >> 20);
    struct stat status {};
    if (fstat(file, &status) != 0)
        Cvx::GenCheckLastError(path, "read");
    if (S_ISREG(status.st_mode) && status.st_size > MostSourceBytes)
        Cvx::GenCheck(ERR_WORD_LIST_TOO_LARGE, path, limit);
    // A file that has grown since, and a device or a pipe, are read on only to one byte past the bound.
    std::vector<uint8_t> bytes;
    Cvx::ReadUpTo(file, path, bytes, MostSourceBytes + 1);
    if (std::ssize(bytes) > MostSourceBytes)
        Cvx::GenCheck(ERR_WORD_LIST_TOO_LARGE, path, limit);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::u16string ReadText(const std::string& path) {
    const std::string bytes = ReadSourceBytes(path);
    if (std::optional<std::u16string> text = ReadUtf16(path, bytes))
        return *std::move(text);
    return ReadBytes(path, bytes);
}

std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separators) {
    std::vector<std::u16string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void CheckGivesWords(const std::string& source, int entries, int taken) {
    if (taken == 0)
        Cvx::GenCheck(ERR_WORD_LIST_NO_WORDS, source, std::to_string(entries));
}

void AddWordList(const std::string& path, CWordCollector& words) {
    const std::u16string text = ReadText(path);
    int entries = 0, taken = 0;
    for (std::u16string_view line : Split(text, u"\r\n"))
        if (!line.starts_with(u'#'))
            for (std::u16string_view entry : Split(line, u" \t")) {
                entries++;
                taken += words.Add(entry);
            }
    // A list of another alphabet, or of a form not read here, would give a dictionary without its words; so would one
    // that loses most of them. No installed list loses half its entries.
    CheckGivesWords(path, entries, taken);
    if (taken * 2 < entries)
        Cvx::GenCheck(ERR_WORD_LIST_MOSTLY_LEFT_OUT, path, std::to_string(entries - taken), std::to_string(entries));
}

}  // namespace Draveth::WordLists
