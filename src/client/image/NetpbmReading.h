#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Pix;

namespace Draveth::Client {

/// The size that a Netpbm file's header gives. False where the header is damaged.
bool ReadNetpbmSize(std::span<const uint8_t> bytes, int& width, int& height);

/// Where each image of a Netpbm file begins, for a file may hold several, one after another. The last one listed may
/// be damaged or cut short, so that no image after it can be found.
std::vector<size_t> ListNetpbmImages(std::span<const uint8_t> bytes);

/// The pixels of the image of a Netpbm file that lies from `start` to `end`, or null where they are damaged. May write
/// its header again in another form.
Pix* ReadNetpbm(std::vector<uint8_t>& bytes, size_t start, size_t end);

}  // namespace Draveth::Client
