#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "samples/CutLetters.h"
#include "samples/FontType.h"

// The cutting of letters from printed lines whose transcriptions are known, with the lists that keep lines out of it
// and put transcriptions right.
namespace Draveth::Patterns {

/// A run of a transcription that its image contradicts, and the run that the image shows.
struct CTruthCorrection {
    std::string written;
    std::string shown;
    bool operator==(const CTruthCorrection&) const = default;
};

/// Cuts letters from printed lines whose transcriptions are known. The engine reads each line with the patterns that
/// it has now; where the alignment of its reading with the transcription leaves no doubt which grapheme a piece is,
/// the piece is cut from the line as the engine cut it. A better set of patterns reads more of the lines right, and
/// so cuts more.
class CPrintedLineCutter {
public:
    /// `folder` holds a folder for each book, with its lines as NAME.png beside NAME.gt.txt. The books named in
    /// `keptOut` are only measured on: they are skipped, and so is a line that leads into one through a link; a
    /// `folder` that is itself one of them, or lies in one, is refused. A name BOOK/PAGE in `keptOut` keeps out the
    /// lines PAGE_NNN of that book (NNN the line's number in its page) in the same way. A line whose transcription
    /// `keptOut` names is skipped too. A line is kept out by its transcription as written; it is then cut by its
    /// transcription with every run of `corrections` that it holds put right.
    CPrintedLineCutter(std::string folder, std::vector<std::string> keptOut,
                       std::vector<CTruthCorrection> corrections = {});

    /// Reads the list of books, or texts of lines, kept out of training, one a line; `#` begins a comment.
    static std::vector<std::string> ReadKeptOut(const std::string& path);
    /// Reads the corrections of transcriptions, one a line: the run as written, a blank and the run the image shows;
    /// `#` begins a comment, which should say why. A line of any other form raises an error that names it.
    static std::vector<CTruthCorrection> ReadCorrections(const std::string& path);

    /// The letters of the lines as the type reads them, in the order of the books and of their lines by name. What
    /// the alignment found, and where the engine cut pieces wrongly, goes to `report`. A line that cannot be read,
    /// such as one of a damaged image, is named in `log` and skipped.
    std::vector<CCutLetter> Cut(const CFontType& type, std::ostream& log, std::ostream& report);
    /// The lines skipped so far.
    int SkippedLines() const { return skippedLines; }

private:
    std::string folder;
    std::vector<std::string> keptOut;
    std::vector<CTruthCorrection> corrections;
    int skippedLines = 0;

    /// The books to cut from, by name.
    std::vector<std::string> Books() const;
    /// The kept-out book that `path` is or lies in, or the kept-out page whose line it is, once its links are
    /// followed.
    std::optional<std::string> KeptOutBookOf(const std::string& path) const;
};

}  // namespace Draveth::Patterns
