#pragma once

#include <span>
#include <string_view>

namespace Draveth {

/// A range of characters that belong to one script or purpose.
struct CUnicodeScript {
    char16_t first;
    char16_t last;
    std::string_view name;
};

/// In code order.
std::span<const CUnicodeScript> UnicodeScripts();

}  // namespace Draveth
