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

void CWordCollector::Add(std::u16string_view entry, int value) {
    const WordForm form = TakeForm(entry);
    CLetterString word;
    for (char16_t character : entry) {
        Letter letter = Tongara::GetLetterFromUnicode(character == u'’' ? u'\'' : character);
        if (!alphabet.Has(letter))
            letter = GetLetterAccentTable().GetBase(letter);
        if (!alphabet.Has(letter))
            return;
        word += letter;
    }
    if (!word.empty())
        builder.Add(word, value, form);
}

void CWordCollector::Add(std::u16string_view entry) {
    // The shorter a word, the likelier that a misreading hits it by chance.
    Add(entry, entry.size() <= 2 ? 60 : entry.size() == 3 ? 80 : Morphology::FullValue);
}

namespace {

constexpr Cvx::CMessage MSG_WORD_LIST_LINE_NOT_UTF8{"MSG_WORD_LIST_LINE_NOT_UTF8"};
constexpr Cvx::CMessage MSG_WORD_LIST_LINES_NOT_UTF8{"MSG_WORD_LIST_LINES_NOT_UTF8"};
/// Lines named one by one before the rest are counted.
constexpr int NamedBadLines = 10;

bool IsUtf8(std::string_view bytes) {
    return Cvx::ToUtf8(Cvx::ToUtf16(bytes)) == bytes;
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

}  // namespace

std::u16string ReadText(const std::string& path) {
    const std::string bytes = Cvx::ReadTextFile(path);
    if (IsUtf8(bytes))
        return Cvx::ToUtf16(bytes);
    // A list in Latin-1 has no line of letters beyond ASCII that reads as UTF-8. One that has more such lines than
    // lines that fail is UTF-8 with a few damaged lines, which are left out by name so that its other words keep their
    // letters.
    const std::vector<std::string_view> lines = Lines(bytes);
    int sound = 0;
    std::vector<int> damaged;
    for (size_t line = 0; line < lines.size(); line++) {
        if (!IsUtf8(lines[line]))
            damaged.push_back(static_cast<int>(line) + 1);
        else if (std::ranges::any_of(lines[line], [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }))
            sound++;
    }
    if (sound < std::ssize(damaged)) {
        std::u16string text(bytes.size(), u'\0');
        std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return byte; });
        return text;
    }
    std::u16string text;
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

void AddWordList(const std::string& path, CWordCollector& words) {
    const std::u16string text = ReadText(path);
    for (std::u16string_view line : Split(text, u"\r\n"))
        if (!line.starts_with(u'#'))
            for (std::u16string_view entry : Split(line, u" \t"))
                words.Add(entry);
}

}  // namespace Draveth::WordLists
