/*
 * Parses the command line of a tool that trains patterns from fonts, then takes one of three
 * paths: cutting letters from printed lines into a file, describing the forms that the fonts have,
 * or training the chosen types. Cutting comes first and returns before the fonts' manifest is
 * read. Training can take in the letters that an earlier cut wrote, and commits its new set of
 * patterns last. The exit status is 0 for success, 1 for a failure or a skipped line, and 2 for a
 * usage error.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "ReplacedFolder.h"
#include "Trainer.h"
#include "client/command/StandardStreams.h"

using namespace Draveth::Patterns;

int main(int argc, char** argv) {
    Draveth::Client::ReserveStandardStreams();
    std::string manifest = "data/training";
    std::string output = "data/patterns";
    std::vector<std::string> chosenTypes, knownTypes;
    // Filled before the options are declared, because the check on --type is built from these
    // names.
    for (const CFontType& type : TrainedFontTypes())
        knownTypes.emplace_back(type.name);
    float effort = 1;
    bool listForms = false;
    bool onlyRules = false;
    bool unbind = false;
    std::string printedLines;
    std::string letters;

    CLI::App app("Trains Draveth's standard patterns from fonts.", "draveth-patterns");
    app.add_option("--manifest", manifest, "The folder with fonts.txt and shapes.txt")->capture_default_str();
    app.add_option("-o,--output", output, "The folder to write the patterns to")->capture_default_str();
    app.add_option("-t,--type", chosenTypes, "Train only these font types")->check(CLI::IsMember(knownTypes));
    app.add_option("--effort", effort, "Scales the number of samples")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_flag("--list-forms", listForms, "Show which form of a, g, u, l and others each font has, and stop");
    app.add_flag("--rules", onlyRules, "Bind the structural rules only, on the classifiers' files in the output");
    const auto cutting =
        app.add_option("--cut-lines", printedLines,
                       "Cut letters from the printed lines of this folder of books, each a folder of line images "
                       "beside their transcriptions, into the file of --letters, and stop. The books that the "
                       "manifest keeps out are skipped")
            ->check(CLI::ExistingDirectory);
    app.add_option("--letters", letters,
                   "The file of letters cut from printed lines, which the types that read such "
                   "lines train on as well");
    // Without --letters the cut would have nowhere to go, so leaving it out is a usage error.
    cutting->needs("--letters");
    app.add_flag("--unbound", unbind, "Write rule files that bind nothing, to measure what the bindings earn");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help ends well; any other complaint is a usage error.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Declared here so that a failure inside it is named as the user knows the files.
    std::optional<CReplacedFolder> patterns;
    try {
        if (!printedLines.empty()) {
            // Transcriptions known to be wrong are put right before their lines are cut, where the manifest says.
            const std::string correctionsFile = manifest + "/corrected-transcriptions.txt";
            // The file of corrections is optional: a manifest folder without one gives an empty
            // list.
            CPrintedLineCutter cutter(printedLines, CPrintedLineCutter::ReadKeptOut(manifest + "/kept-out-books.txt"),
                                      std::filesystem::exists(correctionsFile)
                                          ? CPrintedLineCutter::ReadCorrections(correctionsFile)
                                          : std::vector<CTruthCorrection>{});
            std::vector<CCutLetter> cut;
            for (const CFontType& type : TrainedFontTypes()) {
                // No chosen type means all of them, but only types marked for printed lines are
                // cut.
                if (type.printedLines && (chosenTypes.empty() || std::ranges::count(chosenTypes, type.name) != 0))
                    std::ranges::move(cutter.Cut(type, std::cerr, std::cout), std::back_inserter(cut));
            }
            // Written once, after the loop, so that one file holds the letters of all the types
            // cut.
            WriteCutLetters(letters, cut);
            // As a reader of pages does, a run that skipped a line says so in its status.
            return cutter.SkippedLines() > 0 ? 1 : 0;
        }
        const CSampleMaker maker(CManifest::Read(manifest), effort);
        // Returns before the replaced folder is set up, so a listing does not involve the output
        // folder.
        if (listForms) {
            std::cout << maker.DescribeForms();
            return 0;
        }
        std::vector<CCutLetter> cut = letters.empty() ? std::vector<CCutLetter>{} : ReadCutLetters(letters);
        // The letters are read before this, so a damaged file of letters is reported before the
        // output folder is involved.
        patterns.emplace(output);
        CTrainer trainer(maker, patterns->NewSet(), manifest, std::cerr, std::cout);
        trainer.TrainAlsoOn(std::move(cut));
        for (const CFontType& type : TrainedFontTypes()) {
            if (!chosenTypes.empty() && std::ranges::count(chosenTypes, type.name) == 0)
                continue;
            // --unbound wins over --rules when both are given.
            if (unbind)
                trainer.Unbind(type);
            else
                onlyRules ? trainer.TrainRules(type) : trainer.Train(type);
        }
        // An exception in any type jumps past this to the handler below, so a set is committed
        // only when the whole loop has run.
        patterns->Commit();
    } catch (const std::exception& exception) {
        std::cerr << "draveth-patterns: " << (patterns ? patterns->Shown(exception.what()) : exception.what()) << "\n";
        return 1;
    }
}
