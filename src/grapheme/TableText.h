#pragma once

#include <string_view>
#include <vector>

#include "platform/corvix/Text.h"

namespace Draveth {

/// The lines of a table in text form, without empty ones and comments. These start with "//", as "#" is a name.
inline std::vector<std::string_view> TableLines(std::string_view text) {
    std::vector<std::string_view> lines = Cvx::Split(text, '\n');
    std::erase_if(lines, [](std::string_view line) { return line.starts_with("//"); });
    return lines;
}

}  // namespace Draveth
