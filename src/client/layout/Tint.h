#pragma once

// Halftone tints: grounds of even specks, which hold no text.

#include "client/layout/Blob.h"

namespace Draveth::Client {

/// The blobs less the specks of any halftone tint among them, in the order they came in. A tint, such as a grey ground
/// printed or dithered as dots, is specks of one small size, and here and there thin chains of them, set evenly and
/// closely over an area: far more of them than any print sets apart, and none with a stroke as thick or as straight as
/// a letter's. Measured as print, they string together into lines of dots, dashes and quotes that are read as junk.
/// Letters printed on the tint are kept, with the specks that touch them and their stops and dots. `bounds` are those
/// of the picture.
std::vector<CBlob> WithoutTint(std::vector<CBlob> blobs, const Cvx::CRect& bounds);

}  // namespace Draveth::Client
