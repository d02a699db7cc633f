#include "lists/WordCollector.h"

#include <algorithm>

#include "grapheme/accents/AccentTables.h"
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

std::u16string ReadText(const std::string& path) {
    const std::string bytes = Cvx::ReadTextFile(path);
    std::u16string text = Cvx::ToUtf16(bytes);
    if (text.find(u'\uFFFD') != std::u16string::npos) {
        text.resize(bytes.size());
        std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return byte; });
    }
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
