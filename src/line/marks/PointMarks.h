#pragma once

#include "image/rle/RleImage.h"

namespace Draveth {

/// The points of pointed Hebrew, set apart from the letters before a letter is read: the vowel points under the
/// letters, the dots over them, and a dot inside or beside a letter (dagesh, shuruk). No pattern reads them, and left
/// in they join their letters into others: a resh with a point under it reads as a final kaf. Each is a small
/// separate area of ink that lies wholly below the letters, wholly above them, or in their middle rows; it is taken
/// out. `baseLine` and `height` are the line's, used where too few letters stand near a point to measure it by.
/// Returns the number of areas taken out; `removed`, if given, receives them in the image's frame, or no image when
/// none were.
int RemovePointMarks(CRLEImage& image, int baseLine, int height, CRLEImage* removed = nullptr);

}  // namespace Draveth
