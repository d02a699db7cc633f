#pragma once

#include <string_view>

#include "platform/corvix/Assert.h"

namespace Tongara {

/// A run of characters; both ends belong to it.
struct CSymbolsRange {
    char16_t first;
    char16_t last;
};

struct CUnicodeScriptRow {
    CSymbolsRange range;
    const char* name;
};

/// The Unicode blocks that hold letters, in ascending order. A script number is a row number.
inline constexpr CUnicodeScriptRow UnicodeScriptRows[] = {
#include "platform/tongara/tables/UnicodeBlocks.inc"
};

inline constexpr int scriptsCount = sizeof(UnicodeScriptRows) / sizeof(CUnicodeScriptRow);

constexpr bool IsValidUnicodeScript(int script) {
    return script >= 0 && script < scriptsCount;
}

constexpr CSymbolsRange GetUnicodeScriptSymbolsRange(int script) {
    CVX_ASSERT(IsValidUnicodeScript(script));
    return UnicodeScriptRows[script].range;
}

/// The script's name for the user.
constexpr std::string_view GetExternalUnicodeScriptName(int script) {
    CVX_ASSERT(IsValidUnicodeScript(script));
    return UnicodeScriptRows[script].name;
}

}  // namespace Tongara
