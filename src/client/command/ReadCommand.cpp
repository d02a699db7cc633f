#include "client/command/ReadCommand.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include "platform/corvix/Errors.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

constexpr int InterruptedStatus = 128 + SIGINT;
/// The damaged pages of one file named each by itself.
constexpr int MostLostPagesNamed = 10;
constexpr Cvx::CError ERR_BLOCK_OUTSIDE_PAGE{"ERR_BLOCK_OUTSIDE_PAGE"};
constexpr Cvx::CError ERR_LINES_TOO_CROWDED{"ERR_LINES_TOO_CROWDED"};
constexpr Cvx::CError ERR_WORDS_CUT_SHORT{"ERR_WORDS_CUT_SHORT"};
// A patterns file that another trainer holds, or that changed after it was read, refuses every page alike.
constexpr Cvx::CError ERR_DV_USER_PATTERN_IN_USE{"ERR_DV_USER_PATTERN_IN_USE"};
constexpr Cvx::CError ERR_DV_USER_PATTERN_CHANGED{"ERR_DV_USER_PATTERN_CHANGED"};

volatile std::sig_atomic_t isInterrupted = false;

/// The first Ctrl-C stops the page at the next line; a second one ends the program.
void CatchInterrupt() {
    struct sigaction action {};
    action.sa_handler = [](int) { isInterrupted = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

/// Shows progress and tips, if somebody is watching.
class CTerminalCallback final : public IRecognitionCallback {
public:
    explicit CTerminalCallback(int page) : page(page) {}
    ~CTerminalCallback() { Show(""); }

    bool IsDisabled() const override { return false; }
    bool OnLineRecognized(RecognitionStage stage, int percentDone, int, const IRegion&) override {
        Show(Cvx::Format("Page %d: %s %d%%", page, stage == RecognitionStage::First ? "reading" : "checking",
                         percentDone));
        return !isInterrupted;
    }
    void OnTip(std::string_view text) override {
        Show(Cvx::Format("Page %d: ", page).append(Cvx::ForTerminal(text)) + "\n");
    }

private:
    int page;
    bool isWatched = isatty(STDERR_FILENO);

    void Show(const std::string& text) const {
        if (isWatched)
            std::fprintf(stderr, "\r\033[K%s", text.c_str());
    }
};

std::string StyleOf(const CWord& word) {
    std::string style;
    for (const auto& [has, name] :
         {std::pair(word.isBold, "bold"), {word.isItalic, "italic"}, {word.isUnderlined, "underlined"}}) {
        if (has)
            style.append(style.empty() ? "" : ",").append(name);
    }
    return style.empty() ? "plain" : style;
}

std::string AsTsv(const CPageText& text, int page) {
    std::string rows;
    int lineNumber = 0, block = -1;
    for (const CLineText& line : text.lines) {
        lineNumber = std::exchange(block, line.block) == line.block ? lineNumber + 1 : 1;
        for (const CWord& word : line.words) {
            rows += Cvx::Format("%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%d\t%s\n", page, block + 1, lineNumber,
                                word.box.left, word.box.top, word.box.right, word.box.bottom, word.confidence,
                                StyleOf(word).c_str(), word.isDoubtful, word.text.c_str());
        }
    }
    return rows;
}

class CReadCommand {
public:
    explicit CReadCommand(const CCommandLine& command) : command(command) {}

    int Run() {
        Attempt("", [&] {
            CReader reader(command.options);
            if (command.format == CCommandLine::Format::Tsv)
                Write("page\tblock\tline\tleft\ttop\tright\tbottom\tconfidence\tstyle\tdoubtful\ttext\n");
            for (const std::string& path : command.images) {
                const int first = pagesRead;
                Attempt("", [&] { ReadFile(reader, path); });
                // A file that could not be read at all still holds its place, as one page.
                if (!ShouldStop())
                    Attempt("", [&] { StartPage(std::max(pagesRead, first + 1)); });
            }
            reader.Close();
        });
        return isInterrupted ? InterruptedStatus : hasFailed;
    }

private:
    const CCommandLine& command;
    int pagesRead = 0;
    bool hasFailed = false;
    bool isRefused = false;

    bool ShouldStop() const { return isInterrupted || isRefused || std::ferror(stdout); }

    template <class Action>
    void Attempt(const std::string& subject, Action action) {
        try {
            action();
        } catch (const std::exception& exception) {
            Report(subject + exception.what());
            hasFailed = true;
            const auto* check = dynamic_cast<const Cvx::CCheckException*>(&exception);
            isRefused |= check && (check->Is(ERR_DV_USER_PATTERN_IN_USE) || check->Is(ERR_DV_USER_PATTERN_CHANGED));
        }
    }

    void Report(const std::string& text) const {
        std::fprintf(stderr, "%s: %s\n", command.programName.c_str(), Cvx::ForTerminal(text).c_str());
    }

    /// Gives the pages before `number` that were lost their places, and begins page `number`: a page of the text
    /// begins with a form feed after the first, so that a lost page is an empty one, while the TSV has no rows of it.
    void StartPage(int number) {
        for (; pagesRead < number; pagesRead++) {
            if (command.format == CCommandLine::Format::Text && pagesRead > 0)
                Write("\f");
        }
    }

    void ReadFile(CReader& reader, const std::string& path) {
        if (ShouldStop())
            return;
        const int first = pagesRead;
        CImageFile file(path, command.defaultResolution);
        // A file of many damaged pages is named for a few of them, and then once for the rest; its damaged thumbnails
        // are counted apart, for they are no pages.
        int lost = 0, lostReduced = 0;
        for (bool isAtEnd = false; !isAtEnd && !ShouldStop();) {
            std::optional<CPageImage> page;
            try {
                page = file.NextPage();
                isAtEnd = !page;
            } catch (const std::exception& exception) {
                hasFailed = true;
                if (++(file.WasReducedCopy() ? lostReduced : lost) <= MostLostPagesNamed)
                    Report(exception.what());
                continue;
            }
            if (page)
                ReadPage(reader, *page, first + file.PagesPassed(), path + ": ");
        }
        const std::string shownPath = path == "-" ? "standard input" : path;
        if (lost > MostLostPagesNamed) {
            const std::string more = std::to_string(lost - MostLostPagesNamed);
            Report(Cvx::CMessage("MSG_IMAGE_MORE_PAGES_LOST").Text(shownPath, more));
        }
        if (lostReduced > MostLostPagesNamed) {
            const std::string more = std::to_string(lostReduced - MostLostPagesNamed);
            Report(Cvx::CMessage("MSG_IMAGE_MORE_REDUCED_DAMAGED").Text(shownPath, more));
        }
        if (!ShouldStop())
            StartPage(first + file.PagesPassed());
    }

    void ReadPage(CReader& reader, const CPageImage& page, int number, const std::string& subject) {
        std::optional<CPageText> text;
        Attempt(subject, [&] {
            StartPage(number);
            const bool isText = command.format == CCommandLine::Format::Text;
            CTerminalCallback callback(number);
            text = reader.Read(page, command.blocks, &callback);
            Write(isText ? text->Text() : AsTsv(*text, number));
            CheckBlocksMeet(page);
        });
        if (!text)
            return;
        // Lines and words that the engine cannot take in one piece are lost text, which must not pass unseen.
        Attempt(subject, [&] { CheckAllRead(text->crowdedLines, ERR_LINES_TOO_CROWDED, number); });
        Attempt(subject, [&] { CheckAllRead(text->unreadWordEnds, ERR_WORDS_CUT_SHORT, number); });
    }

    static void CheckAllRead(const std::vector<Cvx::CRect>& unread, const Cvx::CError& error, int number) {
        if (unread.empty())
            return;
        const Cvx::CRect& first = unread.front();
        Cvx::GenCheck(error, std::to_string(unread.size()), std::to_string(number),
                      Cvx::Format("%d,%d,%d,%d", first.left, first.top, first.right, first.bottom));
    }

    /// A block that misses the page has nothing to read, which the user should hear of once the rest is read.
    void CheckBlocksMeet(const CPageImage& page) const {
        const Cvx::CRect bounds = page.picture.Bounds();
        for (const Cvx::CRect& block : command.blocks) {
            if (!block.Intersects(bounds)) {
                Cvx::GenCheck(ERR_BLOCK_OUTSIDE_PAGE,
                              Cvx::Format("%d,%d,%d,%d", block.left, block.top, block.right, block.bottom),
                              Cvx::Format("%d x %d", bounds.right, bounds.bottom));
            }
        }
    }

    static void Write(std::string_view text) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
            Cvx::GenCheckLastError("standard output", "write to");
    }
};

}  // namespace

int RunReadCommand(const CCommandLine& command) {
    CatchInterrupt();
    return CReadCommand(command).Run();
}

}  // namespace Draveth::Client
