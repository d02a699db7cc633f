/*
 * Reads and writes ini text through one nested map, whose names `Set` and `Get` lowercase alike so
 * that lookups match. `Load` passes each pair to `Set`, so a later line or file overrides an
 * earlier one. `Save` writes the map in sorted order, with lowercase names and without the
 * comments that `Load` skipped.
 */
#include "platform/corvix/IniFile.h"

#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"

namespace Cvx {

void CIniFile::Load(const std::string& path) {
    if (!FileSystem::Exists(path))
        return;
    const std::string text = ReadTextFile(path);
    // A view into `text`, which must outlive the loop. Pairs before the first header go under the
    // empty name, which `Save` writes as "[]".
    std::string_view section;
    for (std::string_view line : Split(text, '\n')) {
        line = Trim(line);
        if (line.starts_with(';') || line.starts_with('#'))
            continue;
        // The first "=" parts key from value, so "a=b=c" gives "a" the value "b=c"; a line with
        // none is ignored.
        if (line.starts_with('[') && line.ends_with(']'))
            section = Trim(line.substr(1, line.size() - 2));
        else if (const size_t equals = line.find('='); equals != std::string_view::npos)
            Set(section, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
}

void CIniFile::Save(const std::string& path) const {
    std::string text;
    for (const auto& [section, values] : sections) {
        text += "[" + section + "]\n";
        for (const auto& [key, value] : values)
            text += key + "=" + value + "\n";
    }
    WriteTextFile(path, text);
}

std::optional<std::string> CIniFile::Get(std::string_view section, std::string_view key) const {
    const auto values = sections.find(ToLowerAscii(section));
    if (values == sections.end())
        return std::nullopt;
    const auto value = values->second.find(ToLowerAscii(key));
    return value == values->second.end() ? std::nullopt : std::optional(value->second);
}

void CIniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    sections[ToLowerAscii(section)][ToLowerAscii(key)] = value;
}

}  // namespace Cvx
