#pragma once

// libtiff's handle, as its own header declares it.
typedef struct tiff TIFF;  // NOLINT(modernize-use-using)
struct Pix;

namespace Draveth::Client {

/// The resolution that the page gives, in dots per inch, where it gives one.
void SetTiffResolution(TIFF* tiff, Pix* pix);

/// Leptonica reads only pages stored in strips with their samples interleaved; libtiff's own reader of whole pages
/// takes tiles and planes too, and gives their pixels as colour, upright.
Pix* ReadTiffThroughLibrary(TIFF* tiff);

}  // namespace Draveth::Client
