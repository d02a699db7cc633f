#include "client/image/TiffSampleReading.h"

#include <leptonica/allheaders.h>
#include <tiffio.h>

#include <algorithm>

#include "client/image/Orientation.h"
#include "client/image/TiffLibraryReading.h"
#include "platform/corvix/Rounding.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

CTiffSampleReader::CTiffSampleReader(TIFF* tiff)
    : tiff(tiff), planes(PLANARCONFIG_CONTIG), photometric(PHOTOMETRIC_MINISBLACK), predictor(PREDICTOR_NONE) {
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planes);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        photometric = samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    // Only the codecs that take a predictor know its tag, and libtiff answers for it from their state.
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (compression != COMPRESSION_NONE && TIFFFindField(tiff, TIFFTAG_PREDICTOR, TIFF_ANY))
        TIFFGetField(tiff, TIFFTAG_PREDICTOR, &predictor);
}

std::optional<std::string> CTiffSampleReader::Unsupported() const {
    const bool isGrey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    if (!(isGrey && samples >= 1) && !(photometric == PHOTOMETRIC_RGB && samples >= 3))
        return Cvx::Format("photometric interpretation %d with %d-bit samples", photometric, bits);
    if (predictor != PREDICTOR_NONE)
        return Cvx::Format("a predictor with %d-bit samples", bits);
    // A tile may reach past the page, but not so far that its rows cost much more than the page itself.
    if (const CArea tile = TIFFIsTiled(tiff) ? TileArea() : CArea{};
        uint64_t{tile.width} * std::min(tile.height, height) > 4 * uint64_t{width} * height + (1U << 20))
        return Cvx::Format("tiles of %u by %u pixels on a page of %u by %u", tile.width, tile.height, width, height);
    return std::nullopt;
}

Pix* CTiffSampleReader::Read() {
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    Pix* const pix = ReadAsStored();
    if (!pix)
        return nullptr;
    SetTiffResolution(tiff, pix);
    return TurnAsShown(pix, orientation);
}

Pix* CTiffSampleReader::ReadAsStored() {
    const int colours = photometric == PHOTOMETRIC_RGB ? 3 : 1;
    Pix* pix = pixCreate(static_cast<int>(width), static_cast<int>(height), colours == 3 ? 32 : 8);
    if (!pix)
        return nullptr;
    const bool isSeparate = planes == PLANARCONFIG_SEPARATE && samples > 1;
    // Each plane holds one sample of a pixel; where the samples lie together, one plane holds them all.
    const int planeCount = isSeparate ? samples : 1;
    const CArea area = TIFFIsTiled(tiff) ? TileArea() : CArea{width, 0};
    // Of a tile, only the rows that lie on the page are decoded.
    const uint64_t unitSize =
        TIFFIsTiled(tiff) ? TIFFTileRowSize64(tiff) * std::min(area.height, height) : TIFFStripSize64(tiff);
    // Two bytes more, so that a sample may be read three bytes at a time.
    buffer.assign(unitSize + 2, 0);
    for (int plane = 0; plane < std::min(planeCount, colours); plane++) {
        if (!(TIFFIsTiled(tiff) ? ReadTiles(pix, area, plane, isSeparate) : ReadStrips(pix, plane, isSeparate))) {
            pixDestroy(&pix);
            return nullptr;
        }
    }
    return pix;
}

CTiffSampleReader::CArea CTiffSampleReader::TileArea() const {
    CArea tile;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tile.width);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tile.height);
    return tile;
}

bool CTiffSampleReader::ReadTiles(Pix* pix, CArea tile, int plane, bool isSeparate) {
    if (tile.width == 0 || tile.height == 0)
        return false;
    for (uint32_t top = 0; top < height; top += tile.height) {
        for (uint32_t left = 0; left < width; left += tile.width) {
            std::ranges::fill(buffer, 0);
            const uint32_t number = TIFFComputeTile(tiff, left, top, 0, static_cast<uint16_t>(plane));
            const uint64_t size = TIFFTileRowSize64(tiff) * std::min(tile.height, height - top);
            if (TIFFReadEncodedTile(tiff, number, buffer.data(), static_cast<tmsize_t>(size)) < 0)
                return false;
            Place(pix, {left, top}, tile, plane, isSeparate);
        }
    }
    return true;
}

bool CTiffSampleReader::ReadStrips(Pix* pix, int plane, bool isSeparate) {
    uint32_t rowsPerStrip = height;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, height);
    for (uint32_t top = 0; top < height; top += rowsPerStrip) {
        std::ranges::fill(buffer, 0);
        const uint32_t number = TIFFComputeStrip(tiff, top, static_cast<uint16_t>(plane));
        if (TIFFReadEncodedStrip(tiff, number, buffer.data(), static_cast<tmsize_t>(buffer.size() - 2)) < 0)
            return false;
        Place(pix, {0, top}, {width, std::min(rowsPerStrip, height - top)}, plane, isSeparate);
    }
    return true;
}

void CTiffSampleReader::Place(Pix* pix, CArea origin, CArea area, int plane, bool isSeparate) const {
    const int unitSamples = isSeparate ? 1 : samples;
    const int colours = pixGetDepth(pix) == 32 ? 3 : 1;
    // Each row begins at a byte of its own.
    const uint64_t rowBytes = (uint64_t{area.width} * unitSamples * bits + 7) / 8;
    const uint32_t largest = (1U << bits) - 1;
    const uint32_t rows = std::min(area.height, height - origin.height);
    const uint32_t columns = std::min(area.width, width - origin.width);
    for (uint32_t row = 0; row < rows && (row + 1) * rowBytes <= buffer.size() - 2; row++) {
        l_uint32* const line = pixGetData(pix) + ptrdiff_t{origin.height + row} * pixGetWpl(pix);
        for (uint32_t column = 0; column < columns; column++) {
            for (int sample = 0; sample < unitSamples && plane + sample < colours; sample++) {
                const uint64_t bit = row * rowBytes * 8 + (uint64_t{column} * unitSamples + sample) * bits;
                const uint8_t* const at = buffer.data() + bit / 8;
                const uint32_t three = uint32_t{at[0]} << 16 | uint32_t{at[1]} << 8 | at[2];
                uint32_t value = three >> (24 - bit % 8 - bits) & largest;
                if (photometric == PHOTOMETRIC_MINISWHITE)
                    value = largest - value;
                const auto eight = static_cast<l_uint32>(
                    Cvx::RoundHalfUpDiv(static_cast<int>(value) * UINT8_MAX, static_cast<int>(largest)));
                if (colours == 1)
                    SET_DATA_BYTE(line, origin.width + column, eight);
                else
                    SET_DATA_BYTE(line + origin.width + column, COLOR_RED + plane + sample, eight);
            }
        }
    }
}

}  // namespace Draveth::Client
