#include "samples/PrintedLines.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>

#include "client/Reader.h"
#include "client/image/UprightArea.h"
#include "image/rle/RleBuilder.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "samples/LineAlignment.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_CUT_LINE_WITHOUT_NAME{"ERR_CUT_LINE_WITHOUT_NAME"};
constexpr Cvx::CError ERR_CUT_LETTERS_CARRIAGE_RETURN{"ERR_CUT_LETTERS_CARRIAGE_RETURN"};
constexpr Cvx::CError ERR_CUT_LETTERS_BAD_FONT_TYPE{"ERR_CUT_LETTERS_BAD_FONT_TYPE"};

/// Fewer of them do not fix the line's measures.
constexpr int LeastBodyLetters = 3;
/// A smaller letter height is a misreading or a line of specks.
constexpr int LeastLetterHeight = 6;
/// How far a substituted piece's top and bottom may lie from those of its grapheme in the fonts, in letter heights,
/// and how much narrower or wider it may be.
constexpr double VerticalTolerance = 0.35;
constexpr double NarrowestShare = 0.5;
constexpr double WidestShare = 2;
/// The lines whose pieces were cut worst are shown as examples.
constexpr size_t WorstLinesShown = 12;
constexpr size_t CommonestSubstitutionsShown = 40;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// One piece as the engine read it, in the pixels of the line's image.
struct CReadPiece {
    std::u16string text;
    Cvx::CRect box;
};

std::vector<CReadPiece> ReadPieces(const Client::CPageText& text) {
    std::vector<CReadPiece> pieces;
    for (const Client::CLineText& line : text.lines) {
        for (const Client::CWord& word : line.words) {
            for (const Client::CLetter& letter : word.letters) {
                if (!letter.text.empty() && !letter.box.IsEmpty())
                    pieces.push_back({Cvx::ToUtf16(letter.text), letter.box});
            }
        }
    }
    return pieces;
}

/// The base line and the letter height of a line, from the body letters among its sure pieces.
struct CLineMeasures {
    int baseLine = 0;
    int height = 0;
};

/// `bodyLetters` neither rise above the others nor hang below the line: their tops and bottoms give the line's letter
/// height and base line.
std::optional<CLineMeasures> MeasureLine(const std::vector<CAlignedPair>& sure, const std::vector<CReadPiece>& pieces,
                                         const std::vector<std::u16string>& truth, std::u16string_view bodyLetters) {
    std::vector<double> tops, bottoms;
    const auto sharesBox = [&](int piece) {
        const Cvx::CRect& box = pieces[piece].box;
        return (piece > 0 && pieces[piece - 1].box == box) ||
               (piece + 1 < std::ssize(pieces) && pieces[piece + 1].box == box);
    };
    for (const CAlignedPair& pair : sure) {
        const std::u16string& grapheme = truth[pair.grapheme];
        if (pair.step == AlignmentStep::Matched && grapheme.size() == 1 &&
            bodyLetters.find(grapheme[0]) != std::u16string_view::npos && !sharesBox(pair.piece)) {
            tops.push_back(pieces[pair.piece].box.top);
            bottoms.push_back(pieces[pair.piece].box.bottom);
        }
    }
    if (std::ssize(tops) < LeastBodyLetters)
        return std::nullopt;
    const CLineMeasures measures{static_cast<int>(Median(bottoms)), static_cast<int>(Median(bottoms) - Median(tops))};
    return measures.height >= LeastLetterHeight ? std::optional(measures) : std::nullopt;
}

/// The ink of a box of the line.
CRLEImage InkInBox(const Client::CPicture& ink, const Cvx::CRect& box) {
    CRLEBuilder builder(box.Width());
    for (int y = box.top; y < box.bottom; y++) {
        ink.ForEachRun(y, [&](int start, int end) {
            builder.AddRun(std::clamp(start, box.left, box.right) - box.left,
                           std::clamp(end, box.left, box.right) - box.left);
        });
        builder.EndRow();
    }
    return builder.Build();
}

/// A part of a line's ink cut as junk, or as the sign it marks: its box, and the ink in it that belongs to the part.
struct CInkPart {
    Cvx::CRect box;
    CRLEImage image;
    std::string text{JunkText};
};

/// The pieces of connected ink in `box`, runs of neighbouring rows that touch, if only at a corner, being one piece:
/// each with its own ink alone, in its own box, from the left.
std::vector<CInkPart> InkPieces(const Client::CPicture& ink, const Cvx::CRect& box) {
    struct CRowRun {
        int y, start, end;
    };
    std::vector<CRowRun> runs;
    std::vector<int> pieceOf;
    const auto root = [&](int run) {
        while (pieceOf[run] != run)
            run = pieceOf[run] = pieceOf[pieceOf[run]];
        return run;
    };
    for (int y = box.top, above = 0; y < box.bottom; y++) {
        const int first = static_cast<int>(runs.size());
        ink.ForEachRun(y, [&](int start, int end) {
            start = std::max(start, box.left);
            end = std::min(end, box.right);
            if (start >= end)
                return;
            const int run = static_cast<int>(runs.size());
            runs.push_back({y, start, end});
            pieceOf.push_back(run);
            for (int other = above; other < first; other++) {
                if (runs[other].start <= end && start <= runs[other].end)
                    pieceOf[root(other)] = root(run);
            }
        });
        above = first;
    }
    std::map<int, Cvx::CRect> bounds;
    for (int run = 0; run < std::ssize(runs); run++) {
        const Cvx::CRect rect(runs[run].start, runs[run].y, runs[run].end, runs[run].y + 1);
        const auto [found, isNew] = bounds.emplace(root(run), rect);
        if (!isNew)
            found->second = found->second.Union(rect);
    }
    std::vector<std::pair<int, Cvx::CRect>> pieces(bounds.begin(), bounds.end());
    std::ranges::sort(pieces, {}, [](const auto& piece) { return std::pair(piece.second.left, piece.second.top); });
    std::vector<CInkPart> parts;
    for (const auto& [label, rect] : pieces) {
        CRLEBuilder builder(rect.Width());
        // The runs come row by row and, within a row, from the left.
        for (int y = rect.top, run = 0; y < rect.bottom; y++) {
            for (; run < std::ssize(runs) && runs[run].y <= y; run++) {
                if (runs[run].y == y && root(run) == label)
                    builder.AddRun(runs[run].start - rect.left, runs[run].end - rect.left);
            }
            builder.EndRow();
        }
        parts.push_back({rect, builder.Build()});
    }
    return parts;
}

/// The columns of `box` that hold ink, as runs parted by columns that hold none.
std::vector<std::pair<int, int>> InkedColumns(const Client::CPicture& ink, const Cvx::CRect& box) {
    std::vector<bool> inked(box.Width(), false);
    for (int y = box.top; y < box.bottom; y++) {
        ink.ForEachRun(y, [&](int start, int end) {
            for (int x = std::max(start, box.left); x < std::min(end, box.right); x++)
                inked[x - box.left] = true;
        });
    }
    std::vector<std::pair<int, int>> columns;
    for (int x = 0; x < box.Width(); x++) {
        if (!inked[x])
            continue;
        if (columns.empty() || columns.back().second < box.left + x)
            columns.emplace_back(box.left + x, box.left + x + 1);
        else
            columns.back().second++;
    }
    return columns;
}

/// The rows of `box` that hold ink, as the box cut to them; empty where it holds none.
Cvx::CRect InkedRows(const Client::CPicture& ink, const Cvx::CRect& box) {
    int top = box.bottom, bottom = box.top;
    for (int y = box.top; y < box.bottom; y++) {
        ink.ForEachRun(y, [&](int start, int end) {
            if (start < box.right && end > box.left) {
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        });
    }
    return top < bottom ? Cvx::CRect(box.left, top, box.right, bottom) : Cvx::CRect();
}

std::vector<std::string> SortedEntries(const std::string& folder, bool wantFolders) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory() == wantFolders)
            names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string Joined(const std::vector<std::u16string>& graphemes) {
    std::u16string text;
    for (const std::u16string& grapheme : graphemes)
        text += grapheme;
    return Cvx::ToUtf8(text);
}

/// What the alignment found over all lines.
class CAlignmentTally {
public:
    void Add(const std::string& line, const std::vector<CAlignedPair>& alignment,
             const std::vector<std::u16string>& read, const std::vector<std::u16string>& truth) {
        lines++;
        int miscut = 0;
        for (const CAlignedPair& pair : alignment) {
            steps[static_cast<size_t>(pair.step)]++;
            if (pair.step == AlignmentStep::Substituted)
                substitutions[{Cvx::ToUtf8(truth[pair.grapheme]), Cvx::ToUtf8(read[pair.piece])}]++;
            miscut += pair.step == AlignmentStep::Extra || pair.step == AlignmentStep::Missed;
        }
        worst.push_back({-miscut, line, Joined(read), Joined(truth)});
    }
    void AddUnmeasured() { unmeasured++; }
    void AddCut(bool isSubstituted) { (isSubstituted ? substitutedCut : matchedCut)++; }

    std::string Describe() const {
        using enum AlignmentStep;
        const auto count = [&](AlignmentStep step) { return steps[static_cast<size_t>(step)]; };
        std::string text = Cvx::Format(
            "  printed lines: %d read, %d of them too poorly to measure; %d pieces matched, %d substituted, %d extra "
            "(a letter cut in two, or a speck), %d graphemes missed (letters cut as one, or unread); cut %d matched "
            "and %d substituted pieces\n",
            lines, unmeasured, count(Matched), count(Substituted), count(Extra), count(Missed), matchedCut,
            substitutedCut);
        std::vector<std::pair<int, std::pair<std::string, std::string>>> ranked;
        for (const auto& [pair, number] : substitutions)
            ranked.emplace_back(-number, pair);
        std::ranges::stable_sort(ranked);
        text += "  commonest substitutions (transcribed→read):";
        for (size_t i = 0; i < std::min(ranked.size(), CommonestSubstitutionsShown); i++)
            text += Cvx::Format(" %s→%s %d", ranked[i].second.first.c_str(), ranked[i].second.second.c_str(),
                                -ranked[i].first);
        std::vector<CExample> examples = worst;
        std::ranges::stable_sort(examples, {}, [](const CExample& example) { return example.miscut; });
        text += "\n  lines with the most pieces cut wrongly:\n";
        for (size_t i = 0; i < std::min(examples.size(), WorstLinesShown); i++) {
            // A line's name comes from a file's, which may hold what a terminal would obey.
            text += Cvx::Format("    %s, %d: read \"%s\", printed \"%s\"\n", Cvx::ForTerminal(examples[i].line).c_str(),
                                -examples[i].miscut, Cvx::ForTerminal(examples[i].read).c_str(),
                                Cvx::ForTerminal(examples[i].truth).c_str());
        }
        return text;
    }

private:
    struct CExample {
        int miscut;
        std::string line;
        std::string read;
        std::string truth;
    };

    int lines = 0;
    int unmeasured = 0;
    int matchedCut = 0;
    int substitutedCut = 0;
    std::array<int, 4> steps{};
    std::map<std::pair<std::string, std::string>, int> substitutions;
    std::vector<CExample> worst;
};

/// A piece of the line that the alignment fixes, with the graphemes that it stands for.
struct CSurePiece {
    Cvx::CRect box;
    std::string text;
    bool isSubstituted = false;
};

/// The engine gives each letter of a piece that it read as several, such as a ligature, the box of the whole piece:
/// such a piece is sure when all its letters are, and stands for all their graphemes together.
std::vector<CSurePiece> SurePieces(const std::vector<CAlignedPair>& sure, const std::vector<CReadPiece>& pieces,
                                   const std::vector<std::u16string>& truth) {
    std::map<int, const CAlignedPair*> surePairOf;
    for (const CAlignedPair& pair : sure)
        surePairOf[pair.piece] = &pair;
    std::vector<CSurePiece> found;
    for (size_t first = 0, end = 0; first < pieces.size(); first = end) {
        for (end = first + 1; end < pieces.size() && pieces[end].box == pieces[first].box;)
            end++;
        std::u16string text;
        bool isSure = true, isSubstituted = false;
        for (size_t piece = first; piece < end && isSure; piece++) {
            const auto pair = surePairOf.find(static_cast<int>(piece));
            isSure =
                pair != surePairOf.end() &&
                (piece == first || pair->second->grapheme == surePairOf[static_cast<int>(piece) - 1]->grapheme + 1);
            if (isSure) {
                text += truth[pair->second->grapheme];
                isSubstituted |= pair->second->step == AlignmentStep::Substituted;
            }
        }
        if (isSure)
            found.push_back({pieces[first].box, Cvx::ToUtf8(text), isSubstituted});
    }
    return found;
}

/// Whether the part of a sign in `box` is two blocks one over the other, such as the squares of a transit symbol: each
/// at least a quarter of a letter `height` wide and two thirds of the part's width, and between a fifth and a half of
/// the height tall. No other sign holds such a part, so it marks its sign even where the rest is lost, as where a
/// line's crop cuts off the bar of the transit symbol at its head.
bool IsStackOfBlocks(const Client::CPicture& ink, const Cvx::CRect& box, int height) {
    const std::vector<CInkPart> pieces = InkPieces(ink, box);
    return pieces.size() == 2 && std::ranges::all_of(pieces, [&](const CInkPart& piece) {
               return 4 * piece.box.Width() >= height && 5 * piece.box.Height() >= height &&
                      2 * piece.box.Height() < height && 3 * piece.box.Width() >= 2 * box.Width();
           });
}

/// What the engine must not read as a letter where a sign printed in strokes side by side, one of `signs`, was cut
/// sure: each of its strokes alone, and the sign taken together with a sure neighbour less than half a letter `height`
/// away. Read apart, the strokes of a transit symbol came out as a dash and a 5; read together with the figure beside
/// it, a dash came out as a transit symbol. A stroke that is a stack of blocks is cut as the sign itself.
std::vector<CInkPart> SignPartsAndMerges(const Client::CPicture& ink, const std::vector<CSurePiece>& sure,
                                         std::u16string_view signs, int height) {
    const auto isSign = [&](const CSurePiece& piece) {
        return !piece.isSubstituted && !signs.empty() &&
               signs.find(Cvx::ToUtf16(piece.text)) != std::u16string_view::npos;
    };
    std::vector<CInkPart> junk;
    for (size_t i = 0; i < sure.size(); i++) {
        const Cvx::CRect box = sure[i].box.Intersection(ink.Bounds());
        if (box.IsEmpty() || !isSign(sure[i]))
            continue;
        // Strokes are parted by the blank columns between them and, where they lean into each other's columns, by
        // their connected ink; a stroke that both find is cut once.
        const size_t first = junk.size();
        if (const std::vector<std::pair<int, int>> columns = InkedColumns(ink, box); columns.size() > 1) {
            for (const auto& [left, right] : columns) {
                const Cvx::CRect part = InkedRows(ink, Cvx::CRect(left, box.top, right, box.bottom));
                junk.push_back({part, InkInBox(ink, part),
                                IsStackOfBlocks(ink, part, height) ? sure[i].text : std::string(JunkText)});
            }
        }
        if (std::vector<CInkPart> pieces = InkPieces(ink, box); pieces.size() > 1) {
            for (CInkPart& piece : pieces) {
                if (std::none_of(junk.begin() + static_cast<std::ptrdiff_t>(first), junk.end(),
                                 [&](const CInkPart& part) { return part.box == piece.box; }))
                    junk.push_back(std::move(piece));
            }
        }
        // The neighbour before, then the one after; a pair of signs is taken once, from its left one.
        for (const bool after : {false, true}) {
            if (after ? i + 1 == sure.size() : i == 0 || isSign(sure[i - 1]))
                continue;
            const Cvx::CRect other = sure[after ? i + 1 : i - 1].box.Intersection(ink.Bounds());
            if (!other.IsEmpty() && std::max(other.left - box.right, box.left - other.right) < height / 2)
                junk.push_back({box.Union(other), InkInBox(ink, box.Union(other))});
        }
    }
    return junk;
}

/// The name in the open folder `above` of the folder `status` describes, which is in it.
std::optional<std::string> NameIn(int above, const struct stat& status) {
    DIR* listing = fdopendir(openat(above, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing == nullptr)
        return std::nullopt;
    std::optional<std::string> name;
    while (const dirent* entry = readdir(listing)) {
        // The listing's number is that of the folder under a mount, whose root the system gives instead.
        if (struct stat found{}; std::strcmp(entry->d_name, "..") != 0 && std::strcmp(entry->d_name, ".") != 0 &&
                                 (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) &&
                                 fstatat(above, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                                 found.st_ino == status.st_ino && found.st_dev == status.st_dev) {
            name = entry->d_name;
            break;
        }
    }
    closedir(listing);
    return name;
}

/// The names along the way from the root to where `path` leads through links: of the folders, and of the file. The
/// folders are asked of the system from the one that holds the file up, as a path deeper than the longest could not.
std::vector<std::string> RealPlace(const std::string& path) {
    const std::filesystem::path target = Cvx::FileSystem::FollowLinks(path);
    std::vector<std::string> names;
    struct stat status {};
    const bool isFolder = stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    if (!isFolder)
        names.push_back(target.filename());
    const std::string folderPath = isFolder                   ? target.native()
                                   : target.has_parent_path() ? target.parent_path().native()
                                                              : std::string(".");
    // Up to the root, which is its own folder above.
    for (int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0;) {
        const int above = openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat here {
        }, there{};
        std::optional<std::string> name;
        if (above >= 0 && fstat(folder, &here) == 0 && fstat(above, &there) == 0 &&
            (here.st_ino != there.st_ino || here.st_dev != there.st_dev))
            name = NameIn(above, here);
        close(folder);
        folder = above;
        if (!name) {
            if (above >= 0)
                close(above);
            break;
        }
        names.push_back(*name);
    }
    std::ranges::reverse(names);
    return names;
}

/// Reads one line with an engine of its own, as if alone, so that no line depends on those before it.
std::vector<CReadPiece> ReadLine(const Client::CPageImage& page, const CLineReading& reading) {
    Client::CReader reader({.languages = {std::string(reading.language)}, .textType = reading.textType});
    std::vector<CReadPiece> pieces = ReadPieces(reader.Read(page));
    reader.Close();
    return pieces;
}

}  // namespace

CPrintedLineCutter::CPrintedLineCutter(std::string folder, std::vector<std::string> keptOut,
                                       std::vector<CTruthCorrection> corrections)
    : folder(std::move(folder)), keptOut(std::move(keptOut)), corrections(std::move(corrections)) {
    if (const auto book = KeptOutBookOf(this->folder))
        throw Cvx::CException("The lines of " + *book +
                              " are kept out of training; name the folder that holds all the books.");
}

std::optional<std::string> CPrintedLineCutter::KeptOutBookOf(const std::string& path) const {
    // Where the path really leads, through links, so that no other name brings a kept-out book in.
    const std::vector<std::string> real = RealPlace(path);
    for (const std::string& part : real) {
        if (std::ranges::count(keptOut, part) != 0)
            return part;
    }
    if (real.empty())
        return std::nullopt;
    // A page kept out is named BOOK/PAGE, and its lines are PAGE_000, PAGE_001 and on.
    std::string line = real.back();
    for (const std::string_view extension : {".png", ".gt.txt"}) {
        if (line.ends_with(extension))
            line.resize(line.size() - extension.size());
    }
    const size_t number = line.find_last_not_of("0123456789");
    if (number == std::string::npos || number + 1 == line.size() || line[number] != '_')
        return std::nullopt;
    const std::string page = (real.size() > 1 ? real[real.size() - 2] : std::string()) + "/" + line.substr(0, number);
    return std::ranges::count(keptOut, page) != 0 ? std::optional(page) : std::nullopt;
}

namespace {

/// `text` with every run that a correction names as written replaced by the run the image shows.
std::string Corrected(std::string text, const std::vector<CTruthCorrection>& corrections) {
    for (const CTruthCorrection& correction : corrections) {
        for (size_t at = text.find(correction.written); at != std::string::npos;
             at = text.find(correction.written, at + correction.shown.size()))
            text.replace(at, correction.written.size(), correction.shown);
    }
    return text;
}

/// The lines of a list file that hold more than a comment, each without its comment and its outer blanks, with its
/// line number.
std::vector<std::pair<int, std::string>> ListEntries(const std::string& path) {
    std::vector<std::pair<int, std::string>> entries;
    const std::string text = Cvx::ReadTextFile(path);
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, std::min(end, text.find('#', start)) - start);
        const size_t first = line.find_first_not_of(" \t\r"), last = line.find_last_not_of(" \t\r");
        lineNumber++;
        if (first != std::string::npos)
            entries.emplace_back(lineNumber, line.substr(first, last - first + 1));
        start = end + 1;
    }
    return entries;
}

}  // namespace

std::vector<std::string> CPrintedLineCutter::ReadKeptOut(const std::string& path) {
    std::vector<std::string> names;
    for (auto& [lineNumber, entry] : ListEntries(path))
        names.push_back(std::move(entry));
    return names;
}

std::vector<CTruthCorrection> CPrintedLineCutter::ReadCorrections(const std::string& path) {
    std::vector<CTruthCorrection> corrections;
    for (const auto& [lineNumber, entry] : ListEntries(path)) {
        const size_t blank = entry.find_first_of(" \t");
        const size_t shown = blank == std::string::npos ? blank : entry.find_first_not_of(" \t", blank);
        if (shown == std::string::npos || entry.find_first_of(" \t", shown) != std::string::npos)
            throw Cvx::CException(path + ", line " + std::to_string(lineNumber) +
                                  ": a correction is the run as written and the run the image shows, parted by a "
                                  "blank.");
        const CTruthCorrection correction{entry.substr(0, blank), entry.substr(shown)};
        if (correction.written == correction.shown)
            throw Cvx::CException(path + ", line " + std::to_string(lineNumber) + ": the correction changes nothing.");
        // Two corrections of one run would leave the second unused, or put right what the first wrote.
        if (std::ranges::count(corrections, correction.written, &CTruthCorrection::written) != 0)
            throw Cvx::CException(path + ", line " + std::to_string(lineNumber) +
                                  ": the run as written is corrected on an earlier line already.");
        corrections.push_back(correction);
    }
    return corrections;
}

std::vector<std::string> CPrintedLineCutter::Books() const {
    std::vector<std::string> books;
    for (const std::string& name : SortedEntries(folder, true)) {
        if (!KeptOutBookOf(Cvx::FileSystem::Merge(folder, name)))
            books.push_back(name);
    }
    return books;
}

std::vector<CCutLetter> CPrintedLineCutter::Cut(const CFontType& type, std::ostream& log, std::ostream& report) {
    CVX_ASSERT(type.printedLines);
    constexpr std::string_view Transcription = ".gt.txt";
    std::vector<CCutLetter> letters;
    std::vector<std::string> failures;
    CAlignmentTally tally;
    int correctedLines = 0;
    const std::vector<std::string> books = Books();
    log << type.name << ": cutting letters from the lines of " << books.size() << " books" << std::flush;
    for (const std::string& book : books) {
        const std::string bookFolder = Cvx::FileSystem::Merge(folder, book);
        for (const std::string& file : SortedEntries(bookFolder, false)) {
            if (!file.ends_with(Transcription))
                continue;
            const std::string line = file.substr(0, file.size() - Transcription.size());
            const std::string image = Cvx::FileSystem::Merge(bookFolder, line + ".png");
            const std::string transcriptionFile = Cvx::FileSystem::Merge(bookFolder, file);
            if (!std::filesystem::exists(image) || KeptOutBookOf(image) || KeptOutBookOf(transcriptionFile))
                continue;
            // A damaged image or a line the engine cannot read costs that line alone.
            try {
                // The letters file keeps a line by its name, and an empty field would part no fields.
                Cvx::CheckOrThrow(!line.empty(), ERR_CUT_LINE_WITHOUT_NAME, transcriptionFile);
                const std::string transcription = Cvx::ReadTextFile(transcriptionFile);
                const std::string truthText = transcription.substr(0, transcription.find('\n'));
                // Lines of one text, such as the same cheque scanned again, are kept out together by that text.
                if (std::ranges::count(keptOut, truthText) != 0)
                    continue;
                const std::string corrected = Corrected(truthText, corrections);
                if (corrected != truthText)
                    correctedLines++;
                const std::vector<std::u16string> truth = SplitGraphemes(Cvx::ToUtf16(corrected));
                const auto page = Client::CImageFile(image, type.printedLines->resolution).NextPage();
                if (!page)
                    continue;
                const std::vector<CReadPiece> pieces = ReadLine(*page, *type.printedLines);
                std::vector<std::u16string> read;
                for (const CReadPiece& piece : pieces)
                    read.push_back(piece.text);
                const std::vector<CAlignedPair> alignment = AlignReading(read, truth);
                tally.Add(line, alignment, read, truth);
                const std::vector<CAlignedPair> sure = SurePairs(alignment);
                const auto measures = MeasureLine(sure, pieces, truth, type.printedLines->bodyLetters);
                // Lines this low are never turned, so the ink lies in the pixels of the image as it was given.
                const Client::CUprightArea area(*page, page->picture.Bounds());
                if (!measures || area.ToPage(area.Ink().Bounds()) != page->picture.Bounds()) {
                    tally.AddUnmeasured();
                    continue;
                }
                const std::vector<CSurePiece> surePieces = SurePieces(sure, pieces, truth);
                for (const CSurePiece& piece : surePieces) {
                    const Cvx::CRect box = piece.box.Intersection(area.Ink().Bounds());
                    if (box.IsEmpty())
                        continue;
                    letters.push_back({line, std::string(type.name), piece.text, piece.isSubstituted,
                                       InkInBox(area.Ink(), box), measures->baseLine - box.top, measures->height});
                    tally.AddCut(piece.isSubstituted);
                }
                for (CInkPart& part :
                     SignPartsAndMerges(area.Ink(), surePieces, type.printedLines->signsInStrokes, measures->height))
                    letters.push_back({line, std::string(type.name), std::move(part.text), false, std::move(part.image),
                                       measures->baseLine - part.box.top, measures->height});
                if (type.printedLines->cutsPartsAsJunk && !sure.empty()) {
                    for (const CAlignedPair& pair : alignment) {
                        if (pair.step != AlignmentStep::Extra)
                            continue;
                        const auto& box = pieces[pair.piece].box;
                        const bool sharesBox =
                            (pair.piece > 0 && pieces[pair.piece - 1].box == box) ||
                            (pair.piece + 1 < std::ssize(pieces) && pieces[pair.piece + 1].box == box);
                        const Cvx::CRect inked = box.Intersection(area.Ink().Bounds());
                        if (!sharesBox && !inked.IsEmpty())
                            letters.push_back({line, std::string(type.name), std::string(JunkText), false,
                                               InkInBox(area.Ink(), inked), measures->baseLine - inked.top,
                                               measures->height});
                    }
                }
            } catch (const std::exception& error) {
                // The errors of reading the image name it already.
                const std::string what = error.what();
                const bool isNamed =
                    what.find(image) != std::string::npos || what.find(transcriptionFile) != std::string::npos;
                failures.push_back(Cvx::ForTerminal(isNamed ? what : image + ": " + what));
            }
        }
    }
    log << ", " << letters.size() << " cut";
    if (correctedLines > 0)
        log << ", " << correctedLines << " lines by their corrected transcriptions";
    log << std::endl;
    for (const std::string& failure : failures)
        log << "draveth-patterns: " << failure << " The line is skipped.\n";
    skippedLines += static_cast<int>(failures.size());
    report << type.name << "\n" << tally.Describe() << std::flush;
    return letters;
}

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// A '%' that two hex digits follow.
bool StartsEscape(std::string_view text, size_t at) {
    return text[at] == '%' && at + 2 < text.size() && IsHexDigit(text[at + 1]) && IsHexDigit(text[at + 2]);
}

// A name or a text of the file may hold a blank, which parts the fields. Such bytes are written as '%' and two hex
// digits, as is a '%' that would read as one. Any other '%' stays as it is, so that files written before names were
// escaped, where a '%' stood for itself, read as they did.
std::string EscapedField(std::string_view field) {
    std::string escaped;
    for (size_t at = 0; at < field.size(); at++) {
        const auto byte = static_cast<unsigned char>(field[at]);
        // A '#' at the start of the line would make it a comment.
        if (byte <= ' ' || byte == 0x7F || (at == 0 && byte == '#') || StartsEscape(field, at))
            escaped += Cvx::Format("%%%02X", byte);
        else
            escaped += field[at];
    }
    return escaped;
}

std::string UnescapedField(std::string_view field) {
    std::string text;
    for (size_t at = 0; at < field.size(); at++) {
        if (StartsEscape(field, at)) {
            text += static_cast<char>(std::stoi(std::string(field.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            text += field[at];
        }
    }
    return text;
}

}  // namespace

// A letter a line: its line, type, alignment and text, its base line and letter height, the width and height of its
// image, and then its rows, parted by '/', each a list of runs "start-end" parted by ','. The line and the text are
// escaped.
void WriteCutLetters(const std::string& path, const std::vector<CCutLetter>& letters) {
    std::string text = "# Letters cut from printed lines by draveth-patterns --cut-lines.\n";
    for (const CCutLetter& letter : letters) {
        text += Cvx::Format("%s %s %s %s %d %d %d %d ", EscapedField(letter.line).c_str(), letter.fontType.c_str(),
                            letter.isSubstituted ? "substituted" : "matched", EscapedField(letter.text).c_str(),
                            letter.baseLine, letter.height, letter.image.Width(), letter.image.Height());
        int row = 0;
        bool first = true;
        letter.image.ForEachRun([&](int y, const CRun& run) {
            for (; row < y; row++, first = true)
                text += '/';
            text += Cvx::Format("%s%d-%d", first ? "" : ",", run.start, run.end);
            first = false;
        });
        for (; row < letter.image.Height() - 1; row++)
            text += '/';
        text += '\n';
    }
    Cvx::WriteTextFile(path, text);
}

namespace {

/// The fields of one line of a file of cut letters, each taken with its check.
class CLetterFields {
public:
    CLetterFields(std::string_view text, const std::string& path, int lineNumber)
        : text(text), path(path), lineNumber(lineNumber) {}

    std::string Word() {
        const size_t end = std::min(text.find(' ', position), text.size());
        if (end == position)
            Fail("a field is missing");
        std::string word(text.substr(position, end - position));
        position = std::min(end + 1, text.size());
        return word;
    }
    int Number(int least, int most) {
        const std::string word = Word();
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < least || value > most)
            Fail("\"" + word + "\" is no number from " + std::to_string(least) + " to " + std::to_string(most));
        return value;
    }
    std::string_view Rest() const { return text.substr(position); }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw Cvx::CException(path + ", line " + std::to_string(lineNumber) + ": " + reason + ".");
    }

private:
    std::string_view text;
    const std::string& path;
    int lineNumber;
    size_t position = 0;
};

/// The largest side of a letter's image: far beyond any printed letter, and within what the run images hold.
constexpr int LargestSide = 4000;

CRLEImage ParseRows(std::string_view rows, int width, int height, const CLetterFields& fields) {
    CRLEBuilder builder(width);
    int row = 0;
    for (size_t start = 0; start <= rows.size(); row++) {
        const size_t end = std::min(rows.find('/', start), rows.size());
        if (row >= height)
            fields.Fail("the image has more rows than it says");
        int last = 0;
        for (size_t runStart = start; runStart < end;) {
            const size_t runEnd = std::min(rows.find(',', runStart), end);
            const std::string_view run = rows.substr(runStart, runEnd - runStart);
            int from = -1, to = -1;
            const size_t dash = run.find('-');
            const auto first = std::from_chars(run.data(), run.data() + std::min(dash, run.size()), from);
            const auto second = dash == std::string_view::npos
                                    ? std::from_chars_result{run.data(), std::errc::invalid_argument}
                                    : std::from_chars(run.data() + dash + 1, run.data() + run.size(), to);
            if (first.ec != std::errc() || second.ec != std::errc() || second.ptr != run.data() + run.size() ||
                from < last || to <= from || to > width)
                fields.Fail("a run of row " + std::to_string(row) + " is damaged");
            builder.AddRun(from, to);
            last = to;
            runStart = runEnd + 1;
        }
        builder.EndRow();
        start = end + 1;
    }
    if (row != height)
        fields.Fail("the image has fewer rows than it says");
    return builder.Build();
}

}  // namespace

std::vector<CCutLetter> ReadCutLetters(const std::string& path) {
    const std::string text = Cvx::ReadTextFile(path);
    std::vector<CCutLetter> letters;
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        lineNumber++;
        if (line.empty() || line[0] == '#')
            continue;
        // Our writer ends its lines with a line feed alone; a file that went through an editor that ends them with a
        // carriage return too is told so, rather than found damaged at its last run.
        if (line.ends_with('\r'))
            Cvx::GenCheck(ERR_CUT_LETTERS_CARRIAGE_RETURN, path, std::to_string(lineNumber));
        CLetterFields fields(line, path, lineNumber);
        CCutLetter letter;
        letter.line = UnescapedField(fields.Word());
        letter.fontType = fields.Word();
        // The type's name is written as it stands, so a control byte in it could not be written back.
        if (std::ranges::any_of(letter.fontType,
                                [](char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == 0x7F; }))
            Cvx::GenCheck(ERR_CUT_LETTERS_BAD_FONT_TYPE, path, std::to_string(lineNumber));
        const std::string step = fields.Word();
        if (step != "matched" && step != "substituted")
            fields.Fail("\"" + step + "\" is neither matched nor substituted");
        letter.isSubstituted = step == "substituted";
        letter.text = UnescapedField(fields.Word());
        letter.baseLine = fields.Number(-LargestSide, LargestSide);
        letter.height = fields.Number(1, LargestSide);
        const int width = fields.Number(1, LargestSide);
        const int height = fields.Number(1, LargestSide);
        letter.image = ParseRows(fields.Rest(), width, height, fields);
        letters.push_back(std::move(letter));
    }
    return letters;
}

namespace {

/// The shape of a piece, in letter heights of its line.
struct CProportions {
    double top = 0;    ///< above the base line
    double depth = 0;  ///< below it
    double width = 0;

    static CProportions Of(const CMetricImage& piece) {
        const double height = piece.height;
        return {piece.baseLine / height, (piece.Rows() - piece.baseLine) / height, piece.Width() / height};
    }

    bool Fits(const CProportions& usual) const {
        return std::abs(top - usual.top) <= VerticalTolerance && std::abs(depth - usual.depth) <= VerticalTolerance &&
               width >= NarrowestShare * usual.width && width <= WidestShare * usual.width;
    }
};

/// The middle proportions of each grapheme's samples in the fonts.
std::map<Grapheme, CProportions> UsualProportions(const CSamples& samples) {
    std::map<Grapheme, std::array<std::vector<double>, 3>> found;
    for (const CSample& sample : samples) {
        if (sample.grapheme == Junk || sample.image.IsEmpty() || sample.image.height <= 0)
            continue;
        const CProportions proportions = CProportions::Of(sample.image);
        auto& lists = found[sample.grapheme];
        lists[0].push_back(proportions.top);
        lists[1].push_back(proportions.depth);
        lists[2].push_back(proportions.width);
    }
    std::map<Grapheme, CProportions> usual;
    for (const auto& [grapheme, lists] : found)
        usual.emplace(grapheme, CProportions{Median(lists[0]), Median(lists[1]), Median(lists[2])});
    return usual;
}

/// The grapheme of a text of the transcriptions. A small e over a vowel, which the patterns do not tell from the
/// diaeresis, and the double hyphen, which they do not tell from the hyphen, count as these where they have no
/// grapheme of their own; a long s never counts as a round one.
std::optional<Grapheme> LabelOf(const std::string& text, const std::map<std::u16string, Grapheme>& labels) {
    const std::u16string grapheme = Cvx::ToUtf16(text);
    if (const auto found = labels.find(grapheme); found != labels.end())
        return found->second;
    if (grapheme == u"ſ")
        return std::nullopt;
    if (const auto folded = labels.find(FoldForComparison(grapheme)); folded != labels.end())
        return folded->second;
    return std::nullopt;
}

}  // namespace

CSamples SamplesOfCutLetters(const std::vector<CCutLetter>& letters, const CFontType& type, const CCorpus& fonts,
                             const std::map<std::u16string, Grapheme>& labels, std::ostream& report) {
    const std::map<Grapheme, CProportions> usual = UsualProportions(fonts.training);
    CSamples samples;
    std::map<Grapheme, int> kept;
    int unplanned = 0, misfits = 0;
    for (const CCutLetter& letter : letters) {
        if (letter.fontType != type.name)
            continue;
        const bool isJunk = letter.text == JunkText;
        const auto grapheme = isJunk ? std::optional(Junk) : LabelOf(letter.text, labels);
        if (!grapheme || fonts.plans.empty() || (!isJunk && !fonts.plans.contains(*grapheme))) {
            unplanned++;
            continue;
        }
        const Cvx::CRect rect{0, 0, letter.image.Width(), letter.image.Height()};
        CMetricImage piece(letter.image, rect, letter.baseLine, letter.height, 1);
        if (piece.IsEmpty())
            continue;
        const auto known = usual.find(*grapheme);
        if (letter.isSubstituted && (known == usual.end() || !CProportions::Of(piece).Fits(known->second))) {
            misfits++;
            continue;
        }
        // Junk takes the script of the type's graphemes.
        const CScripts scripts = (isJunk ? fonts.plans.begin()->second : fonts.plans.at(*grapheme)).scripts;
        const Script script = *std::ranges::find_if(AllScripts, [&](Script each) { return scripts.Has(each); });
        samples.emplace_back(*grapheme, script, CImpression{std::move(piece), false}, true).font = PrintedLinesFont;
        kept[*grapheme]++;
    }
    std::string text = Cvx::Format(
        "  letters of printed lines: %zu kept, %d of no planned grapheme, %d substituted "
        "of another size than their grapheme's\n  kept:",
        samples.size(), unplanned, misfits);
    for (const auto& [grapheme, number] : kept)
        text += Cvx::Format(" %s %d", NameOf(grapheme).c_str(), number);
    report << text << "\n" << std::flush;
    return samples;
}

}  // namespace Draveth::Patterns
