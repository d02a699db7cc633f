#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "image/rle/RleImage.h"
#include "samples/SampleMaker.h"

// A letter cut from a printed line, the text file that keeps such letters from the run that cuts them for the runs that
// train on them, and the samples that those runs make of them.
namespace Draveth::Patterns {

/// The text of a piece cut as junk, which no transcription writes.
inline constexpr std::string_view JunkText = "(junk)";

/// A letter cut from a printed line, where the engine cut it, with the grapheme that the transcription gives it.
struct CCutLetter {
    /// The line's image, without its folder and extension.
    std::string line;
    /// The font type whose reading of the line cut it.
    std::string fontType;
    /// The grapheme as the transcription writes it, in UTF-8.
    std::string text;
    /// Read as another grapheme, which the alignment then put right.
    bool isSubstituted = false;
    /// The ink of the piece's box.
    CRLEImage image;
    /// Counted in rows from the top of the image.
    int baseLine = 0;
    /// The letter height of the line.
    int height = 0;
};

/// One letter a line of text, so that a run of the trainer, which cannot have the engine read, can take them.
void WriteCutLetters(const std::string& path, const std::vector<CCutLetter>& letters);
/// Every field is checked; a damaged file raises an error that names it and the line.
std::vector<CCutLetter> ReadCutLetters(const std::string& path);

/// The samples of the letters cut for the type whose graphemes `fonts` plans. `labels` gives the grapheme of each text
/// of the transcriptions; a substituted letter is kept only if its size fits what the fonts' samples of its grapheme
/// show. How many were kept of each grapheme goes to `report`.
CSamples SamplesOfCutLetters(const std::vector<CCutLetter>& letters, const CFontType& type, const CCorpus& fonts,
                             const std::map<std::u16string, Grapheme>& labels, std::ostream& report);

}  // namespace Draveth::Patterns
