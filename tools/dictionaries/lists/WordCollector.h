#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/morphology/DictionaryBuilder.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth::WordLists {

/// Takes entries as word lists write them, and keeps those that can be read with a language's alphabet.
class CWordCollector {
public:
    explicit CWordCollector(LanguageId language);

    /// "approx." needs its full stop, and "pre-" and "-ish" their hyphens. A foreign accent is dropped. False for an
    /// entry that the alphabet cannot write, which is left out.
    bool Add(std::u16string_view entry, int value);
    /// For a list that does not say how common its words are.
    bool Add(std::u16string_view entry);
    void Write(const std::string& path) { builder.Write(path); }

private:
    Morphology::CDictionaryBuilder builder;
    CLetterSet alphabet;
};

/// The most bytes that a source of words may have: a few times the largest list installed, Polish, of 60 MB.
inline constexpr int64_t MostSourceBytes = int64_t{256} << 20;

/// The bytes of a source of words: a list, one of SCOWL's files, or Hunspell's data. A file larger than
/// `MostSourceBytes` is refused by its size before it is read, and a device or a pipe once it has given more, so
/// that one without end costs no more than the bound; either is named.
std::string ReadSourceBytes(const std::string& path);

/// The file's text: UTF-16 with or without its byte-order mark, or UTF-8 with or without one, or else Latin-1, or a
/// mixture of the two line by line. A byte-order mark at the start of a line, where lists were joined, is no letter of
/// the word after it. A list that holds zero bytes but does not read as UTF-16, or has an odd number of bytes in
/// UTF-16, is named as such.
std::u16string ReadText(const std::string& path);
/// The pieces between the separators, without the empty ones.
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separators);

/// Names a source that gives no word, of `entries` that it held: a dictionary made without them would take the place
/// of a good one and give no sign. Every source of a dictionary passes here.
void CheckGivesWords(const std::string& source, int entries, int taken);

/// Adds the entries of a file, which has blanks or line ends between them. A line that starts with # is a comment. A
/// list that gives no word, or fewer than half its entries, is named.
void AddWordList(const std::string& path, CWordCollector& words);

}  // namespace Draveth::WordLists
