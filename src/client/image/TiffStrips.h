#pragma once

#include <cstdint>
#include <span>

// libtiff's handle, as its own header declares it.
typedef struct tiff TIFF;  // NOLINT(modernize-use-using)

namespace Draveth::Client {

/// Whether a strip or tile of the page has codes that show damage which libtiff's decoders leave unseen: those of
/// Deflate carry a checksum of what they give, and those of Deflate, LZW and ZSTD must end where the strip does; a
/// JBIG strip begins with a header that gives its own size, which must be the strip's. Other codecs show their damage
/// to libtiff itself, or cannot show it at all.
bool HasDamagedStrips(TIFF* tiff, std::span<const uint8_t> bytes);

/// Turns the bits of every byte of the page's strips or tiles around, each byte once however many of them share it.
/// Doing it again turns them back.
void TurnStripBits(TIFF* tiff, std::span<uint8_t> bytes);

}  // namespace Draveth::Client
