#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Draveth {

/// An integer as a file holds it: lowest byte first, at any address. Records made of these have no padding.
template <std::integral T>
class CLittleEndian {
public:
    constexpr CLittleEndian(T value = 0) {
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<uint8_t>(value >> 8 * i);
    }

    constexpr operator T() const {
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= uint64_t{bytes[i]} << 8 * i;
        return static_cast<T>(value);
    }

    constexpr CLittleEndian& operator+=(T addend) { return *this = static_cast<T>(*this + addend); }

private:
    uint8_t bytes[sizeof(T)];
};

using CFileUInt16 = CLittleEndian<uint16_t>;
using CFileUInt32 = CLittleEndian<uint32_t>;
using CFileInt32 = CLittleEndian<int32_t>;

/// A type that can be laid over the bytes of a file.
template <class T>
concept FileRecord = alignof(T) == 1;

}  // namespace Draveth
