#include "samples/PrintedLines.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "client/Reader.h"
#include "client/image/UprightArea.h"
#include "client/layout/TextLine.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "samples/AlignmentTally.h"
#include "samples/LineAlignment.h"
#include "samples/LineInk.h"
#include "samples/RealPlace.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_CUT_LINE_WITHOUT_NAME{"ERR_CUT_LINE_WITHOUT_NAME"};

/// Fewer of them do not fix the line's measures.
constexpr int LeastBodyLetters = 3;
/// A smaller letter height is a misreading or a line of specks.
constexpr int LeastLetterHeight = 6;

/// A part of a line's ink cut as junk, or as the sign it marks: its box, and the ink in it that belongs to the part.
struct CInkPart {
    Cvx::CRect box;
    CRLEImage image;
    std::string text{JunkText};
};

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
    const CLineMeasures measures{static_cast<int>(Client::Median(bottoms)),
                                 static_cast<int>(Client::Median(bottoms) - Client::Median(tops))};
    return measures.height >= LeastLetterHeight ? std::optional(measures) : std::nullopt;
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
    const std::vector<CInkPiece> pieces = InkPieces(ink, box);
    return pieces.size() == 2 && std::ranges::all_of(pieces, [&](const CInkPiece& piece) {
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
        if (std::vector<CInkPiece> pieces = InkPieces(ink, box); pieces.size() > 1) {
            for (CInkPiece& piece : pieces) {
                if (std::none_of(junk.begin() + static_cast<std::ptrdiff_t>(first), junk.end(),
                                 [&](const CInkPart& part) { return part.box == piece.box; }))
                    junk.push_back({piece.box, std::move(piece.image)});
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

}  // namespace Draveth::Patterns
