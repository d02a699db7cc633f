#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>

#include "lists/Hunspell.h"
#include "lists/Scowl.h"
#include "lists/WordCollector.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"

using namespace Draveth::WordLists;

namespace {

/// Names a source that cannot be read, with the reason, before any work is done: a missing SCOWL folder would
/// otherwise give no words and no complaint.
void CheckSource(const std::string& path, bool isFolder) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        Cvx::GenCheckLastError(path, "open");
    if (S_ISDIR(status.st_mode) != isFolder)
        Cvx::GenCheck(Cvx::ERR_FILE, path, "open", std::strerror(isFolder ? ENOTDIR : EISDIR));
}

constexpr Cvx::CMessage MSG_WORDS_NO_SOURCE{"MSG_WORDS_NO_SOURCE"};
constexpr Cvx::CError ERR_WORDS_OUTPUT_IS_SOURCE{"ERR_WORDS_OUTPUT_IS_SOURCE"};

/// Refuses an output that is one of the files read, under whatever name or link: the dictionary would take the place of
/// its own list. A file is known by its device and inode, not by its name.
void CheckOutputIsNoSource(const std::string& output, const std::vector<std::string>& sources) {
    struct stat written {};
    if (stat(output.c_str(), &written) != 0)
        return;
    for (const std::string& source : sources) {
        struct stat read {};
        if (stat(source.c_str(), &read) == 0 && read.st_dev == written.st_dev && read.st_ino == written.st_ino)
            Cvx::GenCheck(ERR_WORDS_OUTPUT_IS_SOURCE, output, source);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string language, output, scowl, hunspell;
    std::vector<std::string> lists;
    CLI::App app("Compiles word lists into a dictionary.", "draveth-words");
    app.add_option("language", language, "Whose alphabet and rules of case apply")
        ->required()
        ->check([](const std::string& name) { return Tongara::IsValidLanguageName(name) ? "" : "unknown language"; });
    app.add_option("output", output, "The dictionary to write")->required();
    app.add_option("--list", lists, "A text file of words");
    app.add_option("--scowl", scowl, "The folder of SCOWL's lists");
    app.add_option("--hunspell", hunspell, "A .dic file, with its .aff file beside it");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help ends well; any other complaint is a usage error.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // A dictionary of nothing would take the place of a good one.
    if (lists.empty() && scowl.empty() && hunspell.empty()) {
        std::cerr << "draveth-words: " << MSG_WORDS_NO_SOURCE.Text() << '\n';
        return 2;
    }
    try {
        for (const std::string& list : lists)
            CheckSource(list, false);
        if (!scowl.empty())
            CheckSource(scowl, true);
        if (!hunspell.empty())
            CheckSource(hunspell, false);
        std::vector<std::string> sources = lists;
        if (!scowl.empty())
            std::ranges::copy(ScowlListPaths(scowl), std::back_inserter(sources));
        if (!hunspell.empty())
            sources.insert(sources.end(), {hunspell, Cvx::FileSystem::ReplaceExtension(hunspell, "aff")});
        CheckOutputIsNoSource(output, sources);
        CWordCollector words(Tongara::GetLanguageId(language));
        for (const std::string& list : lists)
            AddWordList(list, words);
        if (!scowl.empty())
            AddScowl(scowl, words);
        if (!hunspell.empty())
            AddHunspellWords(hunspell, words);
        words.Write(output);
    } catch (const std::exception& error) {
        std::cerr << "draveth-words: " << error.what() << '\n';
        return 1;
    }
}
