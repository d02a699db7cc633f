#include "client/image/TiffLibraryReading.h"

#include <leptonica/allheaders.h>
#include <tiffio.h>

#include "client/image/Orientation.h"
#include "platform/corvix/Rounding.h"

namespace Draveth::Client {

void SetTiffResolution(TIFF* tiff, Pix* pix) {
    float xResolution = 0, yResolution = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &xResolution) &&
        TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &yResolution)) {
        const double perInch = unit == RESUNIT_CENTIMETER ? 2.54 : 1;
        pixSetResolution(pix, Cvx::SaturateToInt(xResolution * perInch + 0.5),
                         Cvx::SaturateToInt(yResolution * perInch + 0.5));
    }
}

bool IsForLeptonica(TIFF* tiff) {
    uint16_t planes = PLANARCONFIG_CONTIG, samples = 1, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planes);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    // Leptonica reads a page row by row, which libtiff's JBIG decoder cannot give, and refuses WebP and old-style JPEG
    // outright.
    return !TIFFIsTiled(tiff) && (planes == PLANARCONFIG_CONTIG || samples == 1) && compression != COMPRESSION_JBIG &&
           compression != COMPRESSION_WEBP && compression != COMPRESSION_OJPEG;
}

Pix* ReadTiffThroughLibrary(TIFF* tiff) {
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    Pix* pix = pixCreate(static_cast<int>(width), static_cast<int>(height), 32);
    if (!pix)
        return nullptr;
    // The library's reader turns a page over but does not turn it a quarter, so the rows are taken as stored and the
    // page is turned here, as the strips are.
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    auto* const pixels = reinterpret_cast<uint32_t*>(pixGetData(pix));
    if (!TIFFReadRGBAImageOriented(tiff, width, height, pixels, ORIENTATION_TOPLEFT, 0)) {
        pixDestroy(&pix);
        return nullptr;
    }
    const size_t count = size_t{width} * height;
    for (size_t i = 0; i < count; i++) {
        const uint32_t abgr = pixels[i];
        pixels[i] = TIFFGetR(abgr) << L_RED_SHIFT | TIFFGetG(abgr) << L_GREEN_SHIFT | TIFFGetB(abgr) << L_BLUE_SHIFT;
    }
    SetTiffResolution(tiff, pix);
    return TurnAsShown(pix, orientation);
}

}  // namespace Draveth::Client
