#pragma once

// libtiff's handle, as its own header declares it.
typedef struct tiff TIFF;  // NOLINT(modernize-use-using)
struct Pix;

namespace Draveth::Client {

/// The resolution that the page gives, in dots per inch, where it gives one.
void SetTiffResolution(TIFF* tiff, Pix* pix);

/// Whether Leptonica reads the page: one stored in strips, with the samples of a pixel together, in a codec that it
/// can use.
bool IsForLeptonica(TIFF* tiff);

/// Leptonica reads only pages stored in strips with their samples interleaved; libtiff's own reader of whole pages
/// takes tiles, planes and every codec, and gives their pixels as colour, upright.
Pix* ReadTiffThroughLibrary(TIFF* tiff);

}  // namespace Draveth::Client
