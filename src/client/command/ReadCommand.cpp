#include "client/command/ReadCommand.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/corvix/Errors.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

constexpr int InterruptedStatus = 128 + SIGINT;
constexpr Cvx::CError ERR_BLOCK_OUTSIDE_PAGE{"ERR_BLOCK_OUTSIDE_PAGE"};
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
            for (const std::string& path : command.images)
                Attempt("", [&] { ReadFile(reader, path); });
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
            std::fprintf(stderr, "%s: %s\n", command.programName.c_str(),
                         Cvx::ForTerminal(subject + exception.what()).c_str());
            hasFailed = true;
            const auto* check = dynamic_cast<const Cvx::CCheckException*>(&exception);
            isRefused |= check && (check->Is(ERR_DV_USER_PATTERN_IN_USE) || check->Is(ERR_DV_USER_PATTERN_CHANGED));
        }
    }

    void ReadFile(CReader& reader, const std::string& path) {
        if (ShouldStop())
            return;
        CImageFile file(path, command.defaultResolution);
        for (bool isAtEnd = false; !isAtEnd && !ShouldStop();) {
            Attempt("", [&] {
                const std::optional<CPageImage> page = file.NextPage();
                isAtEnd = !page;
                if (page)
                    Attempt(path + ": ", [&] { ReadPage(reader, *page); });
            });
        }
    }

    void ReadPage(CReader& reader, const CPageImage& page) {
        const int number = ++pagesRead;
        const bool isText = command.format == CCommandLine::Format::Text;
        if (isText && number > 1)
            Write("\f");
        const CPageText text = [&] {
            CTerminalCallback callback(number);
            return reader.Read(page, command.blocks, &callback);
        }();
        Write(isText ? text.Text() : AsTsv(text, number));
        CheckBlocksMeet(page);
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
