#pragma once

#include <cstdint>

struct Pix;

namespace Draveth::Client {

/// The page as it is shown, from its rows as stored: where the first row and the first column lie, by the numbers of
/// TIFF's orientation tag, which Exif uses too. Takes `pix`.
Pix* TurnAsShown(Pix* pix, uint16_t orientation);

}  // namespace Draveth::Client
