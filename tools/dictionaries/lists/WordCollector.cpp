#include "lists/WordCollector.h"

#include <algorithm>

#include "grapheme/accents/AccentTables.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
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

/// Which half of each pair of bytes holds the high byte in UTF-16 text: by its byte-order mark, or, without one, by
/// where the zeros stand, as letters of the Latin and most other scripts of a word list have a high byte of 0.
enum class Utf16Order { None, LittleEnd, BigEnd };

Utf16Order FindUtf16(std::string_view bytes, size_t& start) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        start = 2;
        return bytes[0] == '\xFF' ? Utf16Order::LittleEnd : Utf16Order::BigEnd;
    }
    start = 0;
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return Utf16Order::None;
    size_t evenZeros = 0, oddZeros = 0;
    for (size_t at = 0; at < bytes.size(); at += 2) {
        evenZeros += bytes[at] == '\0';
        oddZeros += bytes[at + 1] == '\0';
    }
    // UTF-8 and Latin-1 text holds no zero byte at all; half the pairs is far below what a word list in UTF-16 has.
    const size_t pairs = bytes.size() / 2;
    if (oddZeros * 2 >= pairs && evenZeros == 0)
        return Utf16Order::LittleEnd;
    if (evenZeros * 2 >= pairs && oddZeros == 0)
        return Utf16Order::BigEnd;
    return Utf16Order::None;
}

std::u16string FromUtf16(std::string_view bytes, Utf16Order order) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    const size_t high = order == Utf16Order::BigEnd ? 0 : 1;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[at + high]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 1 - high]));
    return text;
}

}  // namespace

std::u16string ReadText(const std::string& path) {
    std::string bytes = Cvx::ReadTextFile(path);
    // A byte-order mark says how the list is written, and is no letter of its first word.
    size_t start = 0;
    if (const Utf16Order order = FindUtf16(bytes, start); order != Utf16Order::None)
        return FromUtf16(std::string_view(bytes).substr(start), order);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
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
