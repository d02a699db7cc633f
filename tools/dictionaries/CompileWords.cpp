#include <CLI/CLI.hpp>

#include <iostream>

#include "lists/Hunspell.h"
#include "lists/Scowl.h"
#include "lists/WordCollector.h"

using namespace Draveth::WordLists;

int main(int argc, char** argv) {
    std::string language, output, scowl, hunspell;
    std::vector<std::string> lists;
    CLI::App app("Compiles word lists into a dictionary.", "draveth-words");
    app.add_option("language", language, "Whose alphabet and rules of case apply")
        ->required()
        ->check([](const std::string& name) { return Tongara::IsValidLanguageName(name) ? "" : "unknown language"; });
    app.add_option("output", output, "The dictionary to write")->required();
    app.add_option("--list", lists, "A text file of words")->check(CLI::ExistingFile);
    app.add_option("--scowl", scowl, "The folder of SCOWL's lists")->check(CLI::ExistingDirectory);
    app.add_option("--hunspell", hunspell, "A .dic file, with its .aff file beside it")->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help ends well; any other complaint is a usage error.
        return app.exit(error) == 0 ? 0 : 2;
    }

    try {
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
