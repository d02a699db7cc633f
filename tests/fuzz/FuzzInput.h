#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <string>

#include "platform/corvix/Errors.h"

// What the fuzz targets share. A target lets named errors pass, since they are the proper answer to a damaged file,
// and lets everything else escape, so that an assertion that outside input can reach counts as a fault.
namespace Draveth::Fuzzing {

/// Runs the reading, and swallows the errors that a reader may raise for bad input.
template <class Reading>
void Tolerating(Reading reading) {
    try {
        reading();
    } catch (const Cvx::CAssertionFailure&) {
        throw;
    } catch (const Cvx::CException&) {
    }
}

/// A file that holds the input, for readers that take a path; one for each process, so that fuzzers can run side by
/// side.
inline std::string AsFile(std::span<const uint8_t> bytes, const std::string& extension = "") {
    const std::string path = "/tmp/draveth-fuzz-" + std::to_string(getpid()) + extension;
    // Written in place and not synced: the fuzzer makes thousands a second.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

/// Takes small numbers from the front of the input and leaves the rest.
class CInputBytes {
public:
    CInputBytes(const uint8_t* data, size_t size) : rest(data, size) {}

    template <class T>
    T Take() {
        T value{};
        const size_t count = std::min(sizeof value, rest.size());
        std::memcpy(&value, rest.data(), count);
        rest = rest.subspan(count);
        return value;
    }
    /// A number from 0 to `limit`, both included.
    int UpTo(int limit) { return static_cast<int>(Take<uint16_t>() % (limit + 1)); }
    std::span<const uint8_t> Rest() const { return rest; }

private:
    std::span<const uint8_t> rest;
};

}  // namespace Draveth::Fuzzing
