#include "client/command/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "client/objects/TextLanguage.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/Settings.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

constexpr int UsageError = 2;

const std::map<std::string, TextType>& TextTypeNames() {
    static const std::map<std::string, TextType> names = {
        {"typeset", TextType::Typeset}, {"typewriter", TextType::Typewriter},
        {"matrix", TextType::Matrix},   {"index", TextType::Index},
        {"ocr-a", TextType::OcrA},      {"ocr-b", TextType::OcrB},
        {"e13b", TextType::E13B},       {"gothic", TextType::Gothic}};
    return names;
}

Cvx::CRect ParseBlock(const std::string& text) {
    Cvx::CRect rect;
    char rest;
    if (std::sscanf(text.c_str(), "%9d,%9d,%9d,%9d%c", &rect.left, &rect.top, &rect.right, &rect.bottom, &rest) != 4 ||
        rect.IsEmpty())
        throw CLI::ValidationError("--block", "\"" + text + "\" is not LEFT,TOP,RIGHT,BOTTOM of a rectangle");
    return rect;
}

void ApplySetting(const std::string& text) {
    if (!Cvx::OverrideSetting(text))
        throw CLI::ValidationError("--set", "\"" + text + "\" is not Section\\Key=value");
}

[[noreturn]] void ListLanguages() {
    for (const std::string& name : ReadableLanguages())
        std::puts(name.c_str());
    throw CLI::Success();
}

}  // namespace

std::optional<int> CCommandLine::Parse(int argc, char** argv, Program program) {
    const bool isTrainer = program == Program::Trainer;
    programName = isTrainer ? "draveth-train" : "draveth";
    std::string typeName = "typeset", formatName = "text";
    std::vector<std::string> blockTexts, settings;

    CLI::App app(isTrainer ? "Reads printed pages and lets you teach it the characters it is unsure of."
                           : "Reads printed pages and writes their text to standard output, in UTF-8.",
                 programName);
    app.add_option("IMAGE", images, "PNG, TIFF, JPEG or PNM files; - is standard input")->type_name("");
    app.add_option("-l,--language", options.languages, "A language of the text, English by default; may be repeated")
        ->type_name("NAME")
        ->allow_extra_args(false);
    app.add_flag_callback("--list-languages", ListLanguages, "List the languages and exit");
    app.add_option("-t,--type", typeName, "typeset (default), typewriter, matrix, index, ocr-a, ocr-b, e13b or gothic")
        ->type_name("TYPE")
        ->check(CLI::IsMember(TextTypeNames()).description(""));
    app.add_option("--block", blockTexts, "Read this rectangle as one column, not the whole page; may be repeated")
        ->type_name("L,T,R,B")
        ->allow_extra_args(false);
    app.add_option("--format", formatName, "tsv gives each word with its box, confidence and style")
        ->type_name("text|tsv")
        ->check(CLI::IsMember({"text", "tsv"}).description(""));
    app.add_option("--dpi", defaultResolution, "The resolution of images that give none, 300 by default")
        ->type_name("N")
        ->check(CLI::Range(50, 4800).description(""));
    app.add_option("--user-patterns", options.userPatterns, "A file of trained patterns")
        ->type_name("FILE")
        ->required(isTrainer);
    app.add_option("--set", settings, "Change an engine setting; may be repeated")
        ->type_name("'Section\\Key=value'")
        ->allow_extra_args(false);
    if (isTrainer)
        app.add_flag("--edit", editPatterns, "Open the pattern editor instead of reading");
    app.set_version_flag("--version", programName + " " + std::string(Cvx::GetBuildVersion()));

    try {
        app.parse(argc, argv);
        if (images.empty() && !editPatterns)
            throw CLI::RequiredError("An image");
        std::ranges::transform(blockTexts, std::back_inserter(blocks), ParseBlock);
        std::ranges::for_each(settings, ApplySetting);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error);
        std::fprintf(stderr, "%s: %s (see --help)\n", programName.c_str(), Cvx::ForTerminal(error.what()).c_str());
        return UsageError;
    }
    options.textType = TextTypeNames().at(typeName);
    options.flags.Set(ParamsFlag::Train, isTrainer);
    format = formatName == "tsv" ? Format::Tsv : Format::Text;
    return std::nullopt;
}

}  // namespace Draveth::Client
