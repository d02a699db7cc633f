#pragma once

#include <cstdint>
#include <span>

struct Pix;

namespace Draveth::Client {

/// The pixels of a JPEG file as they are shown, or null where they are damaged.
Pix* ReadJpeg(std::span<const uint8_t> bytes);

}  // namespace Draveth::Client
