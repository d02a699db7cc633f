#include "client/image/TiffSampleReading.h"

#include <leptonica/allheaders.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>

#include "client/image/Orientation.h"
#include "client/image/TiffLibraryReading.h"
#include "platform/corvix/Rounding.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

bool IsCommonWidth(uint16_t bits) {
    return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16;
}

/// libtiff undoes the differences between neighbouring samples only where each sample is of whole bytes, and refuses
/// to decode the others at all.
bool DoesLibraryUndoDifferences(uint16_t bits) {
    return bits == 8 || bits == 16;
}

/// The inks of CMYK.
constexpr int InkCount = 4;

}  // namespace

CTiffSampleReader::CTiffSampleReader(TIFF* tiff)
    : tiff(tiff),
      planes(PLANARCONFIG_CONTIG),
      photometric(PHOTOMETRIC_MINISBLACK),
      predictor(PREDICTOR_NONE),
      inkSet(INKSET_CMYK) {
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planes);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        photometric = samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    colours = photometric == PHOTOMETRIC_RGB ? 3 : photometric == PHOTOMETRIC_SEPARATED ? InkCount : 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inkSet);
    // Only the codecs that take a predictor know its tag, and libtiff answers for it from their state.
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (compression != COMPRESSION_NONE && TIFFFindField(tiff, TIFFTAG_PREDICTOR, TIFF_ANY))
        TIFFGetField(tiff, TIFFTAG_PREDICTOR, &predictor);
    // The samples past the grey or colour say what they are, in order; one that says nothing, or that the page does
    // not describe, is no opacity, however many samples there are.
    uint16_t extraCount = 0;
    const uint16_t* extraKinds = nullptr;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds);
    for (int extra = 0; extra < extraCount && extraKinds && colours + extra < samples && !opacity; extra++) {
        if (extraKinds[extra] == EXTRASAMPLE_ASSOCALPHA || extraKinds[extra] == EXTRASAMPLE_UNASSALPHA) {
            opacity = colours + extra;
            isPremultiplied = extraKinds[extra] == EXTRASAMPLE_ASSOCALPHA;
        }
    }
}

bool CTiffSampleReader::IsForPage() const {
    if (!IsCommonWidth(bits) || (predictor != PREDICTOR_NONE && !DoesLibraryUndoDifferences(bits)))
        return true;
    // The libraries read CMYK only of four inks of eight bits, and say that the others are damaged; what of those this
    // reader does not take, it names.
    if (photometric == PHOTOMETRIC_SEPARATED)
        return bits != 8 || samples != InkCount || inkSet != INKSET_CMYK;
    const bool isGrey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    if (!isGrey && photometric != PHOTOMETRIC_RGB)
        return false;
    // Neither library reads colour of under eight bits. Leptonica shows grey of 2, 4 and 16 bits where nought is white
    // as a negative, and takes any sample past the grey or colour for opacity, by which it then multiplies the colours
    // twice; libtiff takes a pad past colour for opacity too. libtiff's reader of tiles, which takes all tiled pages
    // from Leptonica, lays grey of 16 bits out wrongly wherever a tile runs past the page's edge.
    return (!isGrey && bits < 8) || (photometric == PHOTOMETRIC_MINISWHITE && bits != 1 && bits != 8) ||
           (isGrey && bits == 16 && TIFFIsTiled(tiff)) || samples > colours;
}

std::optional<std::string> CTiffSampleReader::Unsupported() const {
    if (photometric == PHOTOMETRIC_SEPARATED && inkSet != INKSET_CMYK)
        return Cvx::Format("separated colour whose inks are not cyan, magenta, yellow and black (ink set %d)", inkSet);
    if (photometric == PHOTOMETRIC_SEPARATED && samples < InkCount)
        return Cvx::Format("CMYK of %d samples", samples);
    const bool isGrey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    if (!(isGrey && samples >= 1) && !(photometric == PHOTOMETRIC_RGB && samples >= 3) &&
        photometric != PHOTOMETRIC_SEPARATED)
        return Cvx::Format("photometric interpretation %d with %d-bit samples", photometric, bits);
    // The differences between neighbours are undone here where libtiff does not; a prediction of floating-point
    // samples has no meaning for samples of whole numbers.
    if (predictor != PREDICTOR_NONE && predictor != PREDICTOR_HORIZONTAL)
        return Cvx::Format("predictor %d with %d-bit samples", predictor, bits);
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
    Pix* pix = pixCreate(static_cast<int>(width), static_cast<int>(height), colours == 1 ? 8 : 32);
    if (!pix)
        return nullptr;
    // libtiff is told that the samples are stored as they are, and hands over their differences, which are undone
    // here.
    undoesDifferences = predictor == PREDICTOR_HORIZONTAL && !DoesLibraryUndoDifferences(bits);
    if (undoesDifferences)
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_NONE);
    if (opacity)
        opacities.assign(size_t{width} * height, UINT8_MAX);
    const bool isSeparate = planes == PLANARCONFIG_SEPARATE && samples > 1;
    // Each plane holds one sample of a pixel; where the samples lie together, one plane holds them all.
    const int planeCount = isSeparate ? samples : 1;
    const CArea area = TIFFIsTiled(tiff) ? TileArea() : CArea{width, 0};
    // Of a tile, only the rows that lie on the page are decoded.
    const uint64_t unitSize =
        TIFFIsTiled(tiff) ? TIFFTileRowSize64(tiff) * std::min(area.height, height) : TIFFStripSize64(tiff);
    // Two bytes more, so that a sample may be read three bytes at a time.
    buffer.assign(unitSize + 2, 0);
    for (int plane = 0; plane < planeCount; plane++) {
        // Of the planes past the grey or colour, only that of the opacity is read.
        if (plane >= colours && plane != opacity)
            continue;
        if (!(TIFFIsTiled(tiff) ? ReadTiles(pix, area, plane, isSeparate) : ReadStrips(pix, plane, isSeparate))) {
            pixDestroy(&pix);
            return nullptr;
        }
    }
    if (colours == InkCount)
        PrintInks(pix);
    if (opacity)
        ShowOverWhite(pix);
    opacities = {};
    // A page of one bit per pixel stays bilevel, as the libraries read it where it has no predictor.
    if (bits == 1 && samples == 1) {
        Pix* const bilevel = pixThresholdToBinary(pix, UINT8_MAX / 2 + 1);
        pixDestroy(&pix);
        return bilevel;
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
            UndoDifferences({tile.width, std::min(tile.height, height - top)}, isSeparate);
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
        const CArea strip = {width, std::min(rowsPerStrip, height - top)};
        UndoDifferences(strip, isSeparate);
        Place(pix, {0, top}, strip, plane, isSeparate);
    }
    return true;
}

void CTiffSampleReader::UndoDifferences(CArea area, bool isSeparate) {
    if (!undoesDifferences)
        return;
    // Each sample was stored as its difference from the same sample of the pixel before it in its row, in as many bits
    // as the sample has, so that the sums run on past the largest value and back from nought.
    const uint64_t unitSamples = isSeparate ? 1 : samples;
    const uint64_t rowSamples = area.width * unitSamples;
    const uint64_t rowBytes = (rowSamples * bits + 7) / 8;
    const uint32_t largest = (1U << bits) - 1;
    const auto shiftOf = [&](uint64_t bit) { return 24 - static_cast<int>(bit % 8) - bits; };
    // A sample of up to fifteen bits lies within three bytes from the byte where it begins.
    const auto three = [&](uint64_t bit) {
        const uint8_t* const at = buffer.data() + bit / 8;
        return uint32_t{at[0]} << 16 | uint32_t{at[1]} << 8 | at[2];
    };
    const auto sampleAt = [&](uint64_t bit) { return three(bit) >> shiftOf(bit) & largest; };
    const auto setSample = [&](uint64_t bit, uint32_t value) {
        const uint32_t bytes = (three(bit) & ~(largest << shiftOf(bit))) | value << shiftOf(bit);
        uint8_t* const at = buffer.data() + bit / 8;
        at[0] = static_cast<uint8_t>(bytes >> 16);
        at[1] = static_cast<uint8_t>(bytes >> 8);
        at[2] = static_cast<uint8_t>(bytes);
    };
    for (uint64_t row = 0; row < area.height && (row + 1) * rowBytes <= buffer.size() - 2; row++) {
        const uint64_t rowStart = row * rowBytes * 8;
        for (uint64_t sample = unitSamples; sample < rowSamples; sample++) {
            const uint64_t bit = rowStart + sample * bits;
            setSample(bit, (sampleAt(bit) + sampleAt(bit - unitSamples * bits)) & largest);
        }
    }
}

void CTiffSampleReader::Place(Pix* pix, CArea origin, CArea area, int plane, bool isSeparate) {
    const int unitSamples = isSeparate ? 1 : samples;
    // The samples past these are left out.
    const int used = std::max(colours, opacity.value_or(0) + 1);
    // Each row begins at a byte of its own.
    const uint64_t rowBytes = (uint64_t{area.width} * unitSamples * bits + 7) / 8;
    const uint32_t largest = (1U << bits) - 1;
    const uint32_t rows = std::min(area.height, height - origin.height);
    const uint32_t columns = std::min(area.width, width - origin.width);
    for (uint32_t row = 0; row < rows && (row + 1) * rowBytes <= buffer.size() - 2; row++) {
        const uint32_t y = origin.height + row;
        l_uint32* const line = pixGetData(pix) + ptrdiff_t{y} * pixGetWpl(pix);
        for (uint32_t column = 0; column < columns; column++) {
            const uint32_t x = origin.width + column;
            for (int sample = 0; sample < unitSamples && plane + sample < used; sample++) {
                const int kind = plane + sample;
                if (kind >= colours && kind != opacity)
                    continue;
                const uint64_t bit = row * rowBytes * 8 + (uint64_t{column} * unitSamples + sample) * bits;
                const uint8_t* const at = buffer.data() + bit / 8;
                uint32_t value = 0;
                if (bits == 16) {
                    // libtiff gives samples of two whole bytes in the order of this machine, and packs the others
                    // highest bit first.
                    uint16_t sample16 = 0;
                    std::memcpy(&sample16, at, sizeof sample16);
                    value = sample16;
                } else {
                    const uint32_t three = uint32_t{at[0]} << 16 | uint32_t{at[1]} << 8 | at[2];
                    value = three >> (24 - bit % 8 - bits) & largest;
                }
                if (photometric == PHOTOMETRIC_MINISWHITE && kind < colours)
                    value = largest - value;
                const auto eight = static_cast<uint8_t>(
                    Cvx::RoundHalfUpDiv(static_cast<int>(value) * UINT8_MAX, static_cast<int>(largest)));
                if (kind == opacity)
                    opacities[size_t{y} * width + x] = eight;
                else if (colours == 1)
                    SET_DATA_BYTE(line, x, eight);
                else
                    SET_DATA_BYTE(line + x, COLOR_RED + kind, eight);
            }
        }
    }
}

void CTiffSampleReader::PrintInks(Pix* pix) {
    for (uint32_t y = 0; y < height; y++) {
        l_uint32* const line = pixGetData(pix) + ptrdiff_t{y} * pixGetWpl(pix);
        for (uint32_t x = 0; x < width; x++) {
            const int opaque = opacity ? opacities[size_t{y} * width + x] : UINT8_MAX;
            // Inks multiplied by their opacity are divided by it again, to be shown over white as the others are.
            const auto ink = [&](int which) {
                const auto value = static_cast<int>(GET_DATA_BYTE(line + x, which));
                if (!isPremultiplied)
                    return value;
                return opaque == 0 ? 0 : std::min(Cvx::RoundHalfUpDiv(value * UINT8_MAX, opaque), int{UINT8_MAX});
            };
            // Each colour is what its ink and the black leave of white, to the level below, as libtiff prints inks of
            // eight bits.
            const int black = ink(InkCount - 1);
            const auto printed = [&](int which) {
                return static_cast<l_uint32>((UINT8_MAX - black) * (UINT8_MAX - ink(which)) / UINT8_MAX);
            };
            line[x] = printed(0) << L_RED_SHIFT | printed(1) << L_GREEN_SHIFT | printed(2) << L_BLUE_SHIFT;
        }
    }
    isPremultiplied = false;
}

void CTiffSampleReader::ShowOverWhite(Pix* pix) const {
    // White shows through as far as a pixel is clear; colours already multiplied by their opacity only add to it.
    const auto shown = [&](int value, int opaque) {
        const int clear = UINT8_MAX - opaque;
        return static_cast<l_uint32>(isPremultiplied
                                         ? std::min(value + clear, int{UINT8_MAX})
                                         : Cvx::RoundHalfUpDiv(value * opaque + UINT8_MAX * clear, UINT8_MAX));
    };
    for (uint32_t y = 0; y < height; y++) {
        l_uint32* const line = pixGetData(pix) + ptrdiff_t{y} * pixGetWpl(pix);
        for (uint32_t x = 0; x < width; x++) {
            const int opaque = opacities[size_t{y} * width + x];
            if (opaque == UINT8_MAX)
                continue;
            if (colours == 1) {
                SET_DATA_BYTE(line, x, shown(static_cast<int>(GET_DATA_BYTE(line, x)), opaque));
                continue;
            }
            for (int colour = COLOR_RED; colour <= COLOR_BLUE; colour++)
                SET_DATA_BYTE(line + x, colour, shown(static_cast<int>(GET_DATA_BYTE(line + x, colour)), opaque));
        }
    }
}

}  // namespace Draveth::Client
