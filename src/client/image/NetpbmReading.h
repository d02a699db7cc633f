#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Pix;

namespace Draveth::Client {

/// The size that a Netpbm file's header gives. False where the header is damaged.
bool ReadNetpbmSize(std::span<const uint8_t> bytes, int& width, int& height);

/// The pixels of a Netpbm file, or null where they are damaged. May write the header again in another form.
Pix* ReadNetpbm(std::vector<uint8_t>& bytes);

}  // namespace Draveth::Client
