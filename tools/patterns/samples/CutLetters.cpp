#include "samples/CutLetters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "client/layout/TextLine.h"
#include "image/rle/RleBuilder.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "samples/LineAlignment.h"

namespace Draveth::Patterns {

namespace {

constexpr Cvx::CError ERR_CUT_LETTERS_CARRIAGE_RETURN{"ERR_CUT_LETTERS_CARRIAGE_RETURN"};
constexpr Cvx::CError ERR_CUT_LETTERS_BAD_FONT_TYPE{"ERR_CUT_LETTERS_BAD_FONT_TYPE"};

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
        // The file's name and the field quoted in the reason, as the terminal shows them safely.
        throw Cvx::CException(Cvx::ForTerminal(path) + ", line " + std::to_string(lineNumber) + ": " +
                              Cvx::ForTerminal(reason) + ".");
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
            Cvx::GenCheck(ERR_CUT_LETTERS_CARRIAGE_RETURN, Cvx::ForTerminal(path), std::to_string(lineNumber));
        CLetterFields fields(line, path, lineNumber);
        CCutLetter letter;
        letter.line = UnescapedField(fields.Word());
        letter.fontType = fields.Word();
        // The type's name is written as it stands, so a control byte in it could not be written back.
        if (std::ranges::any_of(letter.fontType,
                                [](char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == 0x7F; }))
            Cvx::GenCheck(ERR_CUT_LETTERS_BAD_FONT_TYPE, Cvx::ForTerminal(path), std::to_string(lineNumber));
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

/// How far a substituted piece's top and bottom may lie from those of its grapheme in the fonts, in letter heights,
/// and how much narrower or wider it may be.
constexpr double VerticalTolerance = 0.35;
constexpr double NarrowestShare = 0.5;
constexpr double WidestShare = 2;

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
        usual.emplace(grapheme,
                      CProportions{Client::Median(lists[0]), Client::Median(lists[1]), Client::Median(lists[2])});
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
        // A letter cut from a page may be blank, and gives no sample.
        if (!letter.image.HasInk())
            continue;
        const Cvx::CRect rect{0, 0, letter.image.Width(), letter.image.Height()};
        CMetricImage piece(letter.image, rect, letter.baseLine, letter.height, 1);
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
