#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Cvx {

/// Whole numbers from `first` to `last`, both ends included.
struct CNumberRange {
    uint32_t first;
    uint32_t last;
};

/// Numbers and ranges such as "3, 7-9", parted by commas; nothing where one is no unsigned 32-bit number or a range
/// runs backwards.
std::optional<std::vector<CNumberRange>> ParseNumberRanges(std::string_view text);

}  // namespace Cvx
