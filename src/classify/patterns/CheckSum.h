#pragma once

#include <bit>
#include <cstdint>

namespace Draveth {

/// One step of the checksum by which data files tell whether they were built for the present tables.
constexpr void CheckSumAdd(uint32_t& sum, uint32_t value) {
    sum = std::rotr(sum, 27) ^ value;
}

}  // namespace Draveth
