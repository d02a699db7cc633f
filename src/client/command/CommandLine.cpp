/*
 * Turns the arguments of either program into the fields of CCommandLine, or into an exit status
 * when the run is to end there. CLI11 fills members and a few local strings through references,
 * and the rest is converted once its parse has succeeded. Help, the version, the language list and
 * wrong input all leave as a CLI::ParseError, which one handler in Parse sorts by exit code.
 * Settings go into the process-wide overrides rather than into the struct, and each is tested
 * against the table of KnownSettings.
 */
#include "client/command/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "client/command/KnownSettings.h"
#include "client/objects/TextLanguage.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/NumberRanges.h"
#include "platform/corvix/Settings.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

constexpr int UsageError = 2;

// The check on --type and the lookup after parsing share this table, so a name that passes the
// check is found by `at`. The default "typeset" is not checked and must stay a key.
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
    // Nine digits fit an int, so no number can overflow. The trailing %c catches leftovers:
    // "10,20,300,400" converts 4 items, but "10,20,300,400x" converts 5 and is refused, as is a
    // tenth digit in the last number.
    if (std::sscanf(text.c_str(), "%9d,%9d,%9d,%9d%c", &rect.left, &rect.top, &rect.right, &rect.bottom, &rest) != 4 ||
        rect.IsEmpty())
        throw CLI::ValidationError("--block", "\"" + text + "\" is not LEFT,TOP,RIGHT,BOTTOM of a rectangle");
    return rect;
}

bool IsSameName(std::string_view one, std::string_view other) {
    return Cvx::ToLowerAscii(one) == Cvx::ToLowerAscii(other);
}

/// A setting that nothing reads, or a value that its reader cannot parse, would leave the default in force unseen.
void ApplySetting(const std::string& text) {
    // The override goes in first, because the probes below read the value back and must find it in
    // force. A later refusal does not take it out again, but Parse then answers an exit status.
    if (!Cvx::OverrideSetting(text))
        throw CLI::ValidationError("--set", "\"" + text + "\" is not Section\\Key=value");
    // The section may hold backslashes itself, so the key starts after the last one before the
    // first equals sign. In Draveth\Control\UseCache=1 they stand at 15 and 24, which gives
    // "Draveth\Control" and the 8 characters of "UseCache". Neither mark in the value matters.
    const size_t equals = text.find('='), slash = text.rfind('\\', equals);
    const std::string_view section = std::string_view(text).substr(0, slash);
    const std::string_view key = std::string_view(text).substr(slash + 1, equals - slash - 1);
    const auto known = std::ranges::find_if(KnownSettings(), [&](const CKnownSetting& setting) {
        return IsSameName(setting.section, section) && IsSameName(setting.key, key);
    });
    const std::string name = "\"" + std::string(section) + "\\" + std::string(key) + "\"";
    if (known == KnownSettings().end())
        throw CLI::ValidationError("--set", name + " is not a setting");
    // Read as the engine reads it: a value that does not parse gives each reader its own default.
    const Cvx::CSetup<int> withNought{known->section, known->key, 0}, withOne{known->section, known->key, 1};
    const std::string value = text.substr(equals + 1);
    const bool isNumeric = known->kind == SettingKind::Flag || known->kind == SettingKind::Number;
    // A value that parses hides the default, so "5" gives 5 from both probes; "maybe" gives 0 and
    // 1, and the difference betrays it.
    if (isNumeric && withNought.Get() != withOne.Get())
        throw CLI::ValidationError("--set", "\"" + value + "\" is not a number or a yes or no, as " + name + " needs");
    if (known->kind == SettingKind::PieceSerials && !Cvx::ParseNumberRanges(value))
        throw CLI::ValidationError(
            "--set",
            "\"" + value + "\" is not a list of serial numbers and ranges such as \"3, 7-9\", as " + name + " needs");
}

// CLI11 takes an empty answer as approval and anything else as the error text.
std::string CheckLanguage(const std::string& name) {
    try {
        FindReadableLanguage(name);
        return "";
    } catch (const Cvx::CException& error) {
        return error.what();
    }
}

[[noreturn]] void ListLanguages() {
    for (const std::string& name : ReadableLanguages())
        std::puts(name.c_str());
    // Success is a ParseError with exit code 0, so it leaves app.parse for the handler in Parse
    // and the demand for an image is never reached.
    throw CLI::Success();
}

/// Help, the version or the languages that nobody could read are a failure too.
int FailedOutput(const std::string& programName) {
    try {
        Cvx::GenCheckLastError("standard output", "write to");
    } catch (const Cvx::CException& error) {
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), error.what());
    }
    return 1;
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
    // One value for each -l: otherwise "-l English page.png" would take the image as a second
    // language. Languages given replace the default instead of joining it.
    app.add_option("-l,--language", options.languages, "A language of the text, English by default; may be repeated")
        ->type_name("NAME")
        ->check(CLI::Validator(CheckLanguage, ""))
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
    // This also stands in for a resolution that CImageFile disbelieves, below 100 or above 4800:
    // an image that says 72 is read at 300 unless this option differs.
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
        // Not marked as required above, since the trainer's --edit works without images.
        if (images.empty() && !editPatterns)
            throw CLI::RequiredError("An image");
        // Blocks and settings wait until the whole line has parsed, so help or a wrong option
        // changes no setting. Their ValidationError is a ParseError too and reaches the same
        // handler.
        std::ranges::transform(blockTexts, std::back_inserter(blocks), ParseBlock);
        std::ranges::for_each(settings, ApplySetting);
    } catch (const CLI::ParseError& error) {
        // Output is buffered, so a full disk may show only at the flush; ferror also catches a
        // write that failed earlier, such as a `puts` in ListLanguages.
        if (error.get_exit_code() == 0)
            return app.exit(error) == 0 && std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0
                                                                                            : FailedOutput(programName);
        std::fprintf(stderr, "%s: %s (see --help)\n", programName.c_str(), Cvx::ForTerminal(error.what()).c_str());
        return UsageError;
    }
    options.textType = TextTypeNames().at(typeName);
    options.flags.Set(ParamsFlag::Train, isTrainer);
    format = formatName == "tsv" ? Format::Tsv : Format::Text;
    return std::nullopt;
}

}  // namespace Draveth::Client
