#include "samples/Manifest.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "platform/tongara/Letter.h"

namespace Draveth::Patterns {

namespace {

constexpr std::string_view Arrow = "→";
constexpr Cvx::CError ERR_MANIFEST_BAD_COUNT{"ERR_MANIFEST_BAD_COUNT"};
constexpr Cvx::CError ERR_MANIFEST_NO_PROTOTYPES{"ERR_MANIFEST_NO_PROTOTYPES"};

/// A line of a manifest file, for the messages that name it.
struct CManifestLine {
    const std::string& path;
    int number;
};

[[noreturn]] void Refuse(std::string_view what) {
    throw Cvx::CException("The training manifest cannot be understood at \"" + Cvx::ForTerminal(what) + "\".");
}

/// Calls `action(line, where)` for each line that is neither blank nor a comment.
template <class Action>
void ForEachLine(const std::string& path, Action action) {
    const std::string text = Cvx::ReadTextFile(path);
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        number++;
        if (line.starts_with('#') || Cvx::Trim(line).empty())
            continue;
        action(Cvx::Trim(line), CManifestLine{path, number});
    }
}

/// What stands before and after the separator; the second is empty when there is none.
std::pair<std::string, std::string> Divide(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator, 1);
    if (at == std::string_view::npos)
        return {std::string(text), ""};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

/// Where scripts/install-fonts puts the fonts of the families whose package comes from npm, its name beginning with @,
/// from the training folder.
constexpr std::string_view NpmFonts = "../../build/fonts/node_modules";

CScripts ParseScripts(std::string_view list) {
    CScripts scripts;
    for (Script script : AllScripts)
        scripts.Set(script, list == "all" ? script != Script::Marks : list.find(ScriptName(script)) != list.npos);
    if (scripts.IsEmpty())
        Refuse(list);
    return scripts;
}

/// A lean of more than a half would print no letter that anyone reads as upright or italic.
float ParseSlant(std::string_view text) {
    const std::string digits(text);
    char* end = nullptr;
    const float slant = std::strtof(digits.c_str(), &end);
    if (digits.empty() || *end != 0 || !(slant > 0 && slant <= 0.5f))
        Refuse(text);
    return slant;
}

std::vector<CFontEntry> ReadFonts(const std::string& folder) {
    std::vector<CFontEntry> fonts;
    CFontEntry family;
    bool isFromNpm = false;
    ForEachLine(Cvx::FileSystem::Merge(folder, "fonts.txt"), [&](std::string_view line, const CManifestLine&) {
        const auto words = Cvx::Split(line);
        if (words.size() < (words[0] == "family" ? 5 : 2))
            Refuse(line);
        if (words[0] == "family") {
            family.family = line.substr(words[4].data() - line.data());
            family.isHeldOut = words[3] == "held-out";
            isFromNpm = words[1].starts_with('@');
            return;
        }
        CFontEntry& font = fonts.emplace_back(family);
        font.style = words[0];
        font.path = isFromNpm ? std::string(words[1]) : Cvx::FileSystem::Merge("/usr/share", words[1]);
        for (size_t at; (at = font.path.find("%20")) != std::string::npos;)
            font.path.replace(at, 3, " ");
        font.file = isFromNpm ? Cvx::FileSystem::Merge(Cvx::FileSystem::Merge(folder, NpmFonts), font.path) : font.path;
        for (size_t i = 2; i < words.size(); i++) {
            if (words[i].starts_with("scripts="))
                font.scripts = ParseScripts(words[i].substr(8));
            else if (words[i].starts_with("slant="))
                font.slant = ParseSlant(words[i].substr(6));
            else
                font.overrides.insert(Divide(words[i], Arrow));
        }
    });
    return fonts;
}

/// Prototypes and samples are made one at a time, so a count of none leaves training nothing to work on.
int ParseCount(std::string_view field, const std::string& value, const CManifestLine& where) {
    int count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (error != std::errc() || end != value.data() + value.size() || count < 1)
        Cvx::GenCheck(ERR_MANIFEST_BAD_COUNT, where.path, std::to_string(where.number), field);
    return count;
}

CShapeEntry ParseSection(std::string_view header, const CManifestLine& where) {
    const auto words = Cvx::Split(header.substr(1, header.size() - 2));
    CShapeEntry section;
    section.scripts = ParseScripts(words.at(0));
    for (size_t i = 1; i < words.size(); i++) {
        const auto [option, value] = Divide(words[i], "=");
        if (option == "prototypes")
            section.prototypes = ParseCount(words[i], value, where);
        else if (option == "samples")
            section.samples = ParseCount(words[i], value, where);
        else if (option == "only")
            section.onlyFor = value;
        else if (option == "mirrored")
            section.isMirrored = true;
        else if (option == "after-figures")
            section.followsFigures = true;
        else if (option == "small")
            section.isSmallLetter = true;
        else if (option == "mark")
            section.isMark = true;
        else if (option == "junk")
            section.isJunk = true;
        else
            Refuse(words[i]);
    }
    // Junk is only refused, so it alone has no prototypes.
    if (!section.isJunk && section.prototypes == 0)
        Cvx::GenCheck(ERR_MANIFEST_NO_PROTOTYPES, where.path, std::to_string(where.number));
    return section;
}

// By the engine's own letter tables, which need no locale installed. Unicode counts among small letters too the
// ligatures of small letters, the ordinal indicators, the micro sign and the script l, which the tables call signs or
// lack. Hebrew has no case, and its letters stand where small letters do.
bool IsSmallLetter(char16_t character) {
    constexpr std::u16string_view OtherSmallLetters = u"ªºµℓﬀﬁﬂﬃﬄﬅﬆ";
    return Tongara::LinguisticLetterCase(Tongara::GetLetterFromUnicode(character)) == Tongara::LetterCase::Small ||
           OtherSmallLetters.find(character) != std::u16string_view::npos || (character >= u'א' && character <= u'ת');
}

/// "{three.oldstyle}" is a form of "3".
std::string LabelOfGlyphName(std::string_view glyph) {
    constexpr std::array Digits = {"{zero", "{one", "{two",   "{three", "{four",
                                   "{five", "{six", "{seven", "{eight", "{nine"};
    const auto digit = std::ranges::find_if(Digits, [&](const char* name) { return glyph.starts_with(name); });
    return digit == Digits.end() ? "" : std::to_string(digit - Digits.begin());
}

CShapeEntry ParseShape(std::string_view token, CShapeEntry shape) {
    const auto [piece, label] = Divide(token, Arrow);
    const auto [text, span] = Divide(piece, "@");
    if (!span.empty()) {
        int from, to;
        if (std::sscanf(span.c_str(), "%d-%d", &from, &to) != 2)
            Refuse(token);
        shape.keepFrom = from / 100.f;
        shape.keepTo = to / 100.f;
    }
    const bool isGlyphName = text.size() > 2 && text.front() == '{';
    if (isGlyphName) {
        shape.glyphs = {text};
    } else {
        for (char16_t character : Cvx::ToUtf16(text))
            shape.glyphs.push_back(Cvx::ToUtf8({&character, 1}));
    }
    shape.text = text;
    shape.isSmallLetter |= isGlyphName || std::ranges::any_of(Cvx::ToUtf16(text), IsSmallLetter);
    shape.label = !label.empty() ? label : isGlyphName ? LabelOfGlyphName(text) : text;
    return shape;
}

std::vector<CShapeEntry> ReadShapes(const std::string& path) {
    std::vector<CShapeEntry> shapes;
    CShapeEntry section;
    ForEachLine(path, [&](std::string_view line, const CManifestLine& where) {
        if (line.starts_with('[') && line.find("samples=") != std::string_view::npos) {
            section = ParseSection(line, where);
            return;
        }
        for (std::string_view token : Cvx::Split(line))
            shapes.push_back(ParseShape(token, section));
    });
    return shapes;
}

}  // namespace

std::string_view ScriptName(Script script) {
    constexpr std::array Names = {"latin", "accented", "cyrillic", "greek", "armenian", "hebrew", "marks"};
    return Names[std::countr_zero(static_cast<unsigned>(script))];
}

CManifest CManifest::Read(const std::string& folder) {
    return {ReadFonts(folder), ReadShapes(Cvx::FileSystem::Merge(folder, "shapes.txt"))};
}

}  // namespace Draveth::Patterns
