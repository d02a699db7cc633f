#include <leptonica/allheaders.h>
#include <tiffio.h>
#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <optional>
#include <set>
#include <span>

#include "client/image/ImageFile.h"
#include "client/image/Orientation.h"
#include "platform/corvix/Rounding.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

constexpr uint64_t TiffNewSubfileType = 254, TiffSubfileType = 255, TiffImageWidth = 256, TiffImageLength = 257;
constexpr uint64_t TiffStripOffsets = 273, TiffStripByteCounts = 279, TiffTileOffsets = 324;
/// The flag of a new subfile type, and the old type's value, that mark a reduced-resolution copy of a page.
constexpr uint64_t TiffReducedImageFlag = 1, TiffOldReducedImage = 2;
constexpr uint64_t TiffShort = 3, TiffLong = 4, TiffLong8 = 16;

/// The bytes of one value of each type of a TIFF's tags, by the type's number; 0 for a type that is not known.
constexpr std::array<uint64_t, 19> TiffTypeSizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};

/// Makes the directory at `offset` the TIFF's first. Leptonica finds a page by following the chain of directories from
/// the first, so that a file of many pages would cost the square of their number.
void StartTiffAt(std::vector<uint8_t>& bytes, uint64_t offset) {
    const bool isLittleEndian = bytes[0] == 'I';
    const bool isBig = bytes[isLittleEndian ? 2 : 3] == 43;
    const int size = isBig ? 8 : 4;
    for (int i = 0; i < size; i++)
        bytes[(isBig ? 8 : 4) + (isLittleEndian ? i : size - 1 - i)] = static_cast<uint8_t>(offset >> (8 * i));
}

/// Notes what the TIFF library says while it decodes a page. Leptonica hands the library's complaints to a handler
/// of its own, which drops them, so the page would pass as sound however damaged its data; the extended handlers
/// still hear them. Only the complaints about a page's pixels count: those of the steps that decode strips and tiles,
/// and those that the JPEG codecs pass on from the JPEG library, which names itself and not the step.
class CTiffDamageWatch {
public:
    CTiffDamageWatch() : previousError(TIFFSetErrorHandlerExt(Note)), previousWarning(TIFFSetWarningHandlerExt(Note)) {
        isDamaged = false;
    }
    CTiffDamageWatch(const CTiffDamageWatch&) = delete;
    ~CTiffDamageWatch() {
        TIFFSetErrorHandlerExt(previousError);
        TIFFSetWarningHandlerExt(previousWarning);
    }

    bool IsDamaged() const { return isDamaged; }

private:
    static inline bool isDamaged = false;
    TIFFErrorHandlerExt previousError;
    TIFFErrorHandlerExt previousWarning;

    static void Note(thandle_t, const char* module, const char*, va_list) {
        const std::string_view name = module ? module : "";
        for (const std::string_view pixelWork : {"Decode", "Strip", "Tile", "JPEGLib", "LibJpeg"})
            isDamaged = isDamaged || name.find(pixelWork) != std::string_view::npos;
        isDamaged = isDamaged || name.starts_with("OJPEGRead");
    }
};

/// A TIFF held in memory, opened at its first directory for libtiff itself.
class CTiffInMemory {
public:
    explicit CTiffInMemory(std::span<const uint8_t> bytes)
        : bytes(bytes), tiff(TIFFClientOpen("memory", "r", this, Read, Write, Seek, Close, Size, Map, Unmap)) {}
    CTiffInMemory(const CTiffInMemory&) = delete;
    ~CTiffInMemory() {
        if (tiff)
            TIFFClose(tiff);
    }

    TIFF* Get() const { return tiff; }

private:
    std::span<const uint8_t> bytes;
    uint64_t at = 0;
    TIFF* tiff;

    static CTiffInMemory& Of(thandle_t handle) { return *static_cast<CTiffInMemory*>(handle); }
    static tmsize_t Read(thandle_t handle, void* buffer, tmsize_t size) {
        CTiffInMemory& file = Of(handle);
        const uint64_t start = std::min<uint64_t>(file.at, file.bytes.size());
        const uint64_t count = std::min<uint64_t>(std::max<tmsize_t>(size, 0), file.bytes.size() - start);
        std::copy_n(file.bytes.begin() + static_cast<ptrdiff_t>(start), count, static_cast<uint8_t*>(buffer));
        file.at = start + count;
        return static_cast<tmsize_t>(count);
    }
    static tmsize_t Write(thandle_t, void*, tmsize_t) { return -1; }
    static toff_t Seek(thandle_t handle, toff_t offset, int whence) {
        CTiffInMemory& file = Of(handle);
        const uint64_t base = whence == SEEK_CUR ? file.at : whence == SEEK_END ? file.bytes.size() : 0;
        file.at = base + offset;
        return file.at;
    }
    static int Close(thandle_t) { return 0; }
    static toff_t Size(thandle_t handle) { return Of(handle).bytes.size(); }
    static int Map(thandle_t handle, void** base, toff_t* size) {
        *base = const_cast<uint8_t*>(Of(handle).bytes.data());
        *size = Of(handle).bytes.size();
        return 1;
    }
    static void Unmap(thandle_t, void*, toff_t) {}
};

/// Reads the codes of a page's strips or tiles on to their end, with one decoder of each kind and one buffer for all
/// of them: a page of small tiles would otherwise pay for a new decoder and a cleared buffer at every tile.
class CStripChecker {
public:
    CStripChecker() : scratch(ScratchSize) {}
    CStripChecker(const CStripChecker&) = delete;
    ~CStripChecker() {
        if (isInflating)
            inflateEnd(&deflate);
        ZSTD_freeDStream(zstd);
    }

    /// Whether the codes of an LZW strip, read on to their end, give more than `most` bytes or a code that cannot be.
    /// libtiff's decoder stops once the strip's rows are full, so that damage which makes the codes give too much is
    /// never seen. Only the lengths of the table's strings are kept: the bytes themselves matter not.
    bool LzwRunsOver(std::span<const uint8_t> data, uint64_t most) {
        constexpr uint32_t Clear = 256, End = 257, FirstFree = 258, TableSize = 4096;
        // The old form of the codes, least significant bit first, that libtiff still reads; it is not checked.
        walked = 0;
        if (data.size() >= 2 && data[0] == 0 && (data[1] & 1) != 0)
            return false;
        // The single bytes' entries are never written, and each later one is written before a strip's codes read it,
        // so one table serves every strip.
        if (lengths.empty())
            lengths.assign(TableSize, 1);
        uint32_t free = FirstFree, width = 9;
        std::optional<uint32_t> previous;
        uint64_t total = 0, bits = 0, held = 0;
        size_t& at = walked;
        for (;;) {
            for (; held < width && at < data.size(); held += 8)
                bits = bits << 8 | data[at++];
            if (held < width)
                return false;
            held -= width;
            const auto code = static_cast<uint32_t>(bits >> held & ((1U << width) - 1));
            if (code == End)
                return false;
            if (code == Clear) {
                free = FirstFree;
                width = 9;
                previous.reset();
                continue;
            }
            if ((!previous && code >= Clear) || (previous && code > free))
                return true;
            const uint64_t length = !previous ? 1 : code == free ? lengths[*previous] + 1 : lengths[code];
            if (previous && free < TableSize)
                lengths[free++] = lengths[*previous] + 1;
            previous = code;
            if ((total += length) > most)
                return true;
            // The writer widens its codes one code early, and the reader must follow it.
            if (free + 1 >= 1U << width && width < 12)
                width++;
        }
    }

    /// Whether a Deflate strip, inflated to its end, fails its checksum, stops short of its end, or gives more than
    /// `most` bytes. libtiff's decoder stops once the strip's rows are full and never reads the checksum.
    bool DeflateIsDamaged(std::span<const uint8_t> data, uint64_t most) {
        walked = 0;
        if (!isInflating)
            isInflating = inflateInit(&deflate) == Z_OK;
        else if (inflateReset(&deflate) != Z_OK)
            return false;
        if (!isInflating)
            return false;
        // A file holds less than zlib's 32 bits can count.
        deflate.next_in = const_cast<uint8_t*>(data.data());
        deflate.avail_in = static_cast<uInt>(data.size());
        for (;;) {
            deflate.next_out = scratch.data();
            deflate.avail_out = static_cast<uInt>(scratch.size());
            const int status = inflate(&deflate, Z_NO_FLUSH);
            walked = data.size() - deflate.avail_in;
            if (status == Z_STREAM_END)
                return deflate.total_out > most;
            if (status == Z_MEM_ERROR)
                return false;
            if (status != Z_OK || deflate.total_out > most || (deflate.avail_in == 0 && deflate.avail_out != 0))
                return true;
        }
    }

    /// Whether a ZSTD strip, read to the end of its frame, gives more than `most` bytes or is damaged on the way.
    /// libtiff's decoder stops once the strip's rows are full.
    bool ZstdIsDamaged(std::span<const uint8_t> data, uint64_t most) {
        walked = 0;
        if (!zstd)
            zstd = ZSTD_createDStream();
        if (!zstd || ZSTD_isError(ZSTD_initDStream(zstd)))
            return false;
        ZSTD_inBuffer input{data.data(), data.size(), 0};
        for (uint64_t total = 0;;) {
            ZSTD_outBuffer output{scratch.data(), scratch.size(), 0};
            const size_t status = ZSTD_decompressStream(zstd, &output, &input);
            walked = input.pos;
            if (ZSTD_isError(status))
                return ZSTD_getErrorCode(status) != ZSTD_error_memory_allocation;
            if ((total += output.pos) > most)
                return true;
            if (status == 0)
                return false;
            // The input is spent, and the frame has not ended.
            if (input.pos == input.size && output.pos < output.size)
                return true;
        }
    }

    /// The bytes of codes that the last check read before it knew.
    size_t Walked() const { return walked; }

private:
    static constexpr size_t ScratchSize = size_t{1} << 16;

    size_t walked = 0;

    /// What the decoders give, which is only counted.
    std::vector<uint8_t> scratch;
    std::vector<uint64_t> lengths;
    z_stream deflate{};
    bool isInflating = false;
    ZSTD_DStream* zstd = nullptr;
};

/// Where the page's strips or tiles lie, and how many of their bytes the file holds: each run once, in order, however
/// many strips share it. What lies past the end libtiff reports itself.
std::vector<std::pair<uint64_t, uint64_t>> StripRuns(TIFF* tiff, uint64_t fileSize) {
    const uint32_t count = TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    std::vector<std::pair<uint64_t, uint64_t>> runs;
    runs.reserve(count);
    for (uint32_t strip = 0; strip < count; strip++) {
        const uint64_t offset = TIFFGetStrileOffset(tiff, strip), size = TIFFGetStrileByteCount(tiff, strip);
        if (offset < fileSize)
            runs.emplace_back(offset, std::min<uint64_t>(size, fileSize - offset));
    }
    std::ranges::sort(runs);
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    return runs;
}

/// Whether a strip or tile of the page has codes that show damage which libtiff's decoders leave unseen: those of
/// Deflate carry a checksum of what they give, and those of Deflate, LZW and ZSTD must end where the strip does.
/// Other codecs show their damage to libtiff itself, or cannot show it at all.
bool HasDamagedStrips(TIFF* tiff, std::span<const uint8_t> bytes) {
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    bool (CStripChecker::*const check)(std::span<const uint8_t>, uint64_t) =
        compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE
            ? &CStripChecker::DeflateIsDamaged
        : compression == COMPRESSION_LZW  ? &CStripChecker::LzwRunsOver
        : compression == COMPRESSION_ZSTD ? &CStripChecker::ZstdIsDamaged
                                          : nullptr;
    if (!check)
        return false;
    // libtiff turns the bits of each byte around before it decodes strips that hold them lowest first.
    uint16_t fillOrder = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_FILLORDER, &fillOrder);
    std::vector<uint8_t> turned;
    const bool isTiled = TIFFIsTiled(tiff) != 0;
    // A last strip may hold the rows of a whole one, as some writers make it; more than that is no strip's.
    const uint64_t most = isTiled ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff);
    // Strips may share their codes, as blank ones sometimes do: each run of codes is walked once, however many strips
    // it serves.
    const std::vector<std::pair<uint64_t, uint64_t>> runs = StripRuns(tiff, bytes.size());
    // A run is charged the codes read before its end was found, which for a strip whose count runs on past its codes
    // is only its own. Runs that overlap without being the same are no writer's doing; in all, no more codes are
    // walked than the file holds, so that many strips over one long run cost no more than reading the file once.
    uint64_t unwalked = bytes.size();
    CStripChecker checker;
    for (size_t run = 0; run < runs.size();) {
        if (unwalked == 0)
            return false;
        // Runs that begin alike read the same codes, and only the longest is walked: one that stops before the codes'
        // end leaves LZW's decoder short of codes, which it takes, and those of Deflate and ZSTD short of their end.
        const uint64_t offset = runs[run].first, shortest = runs[run].second;
        while (run + 1 < runs.size() && runs[run + 1].first == offset)
            run++;
        const uint64_t length = runs[run++].second;
        std::span<const uint8_t> codes = bytes.subspan(offset, length);
        if (fillOrder == FILLORDER_LSB2MSB) {
            turned.assign(codes.begin(), codes.end());
            TIFFReverseBits(turned.data(), static_cast<tmsize_t>(turned.size()));
            codes = turned;
        }
        if ((checker.*check)(codes, most) || (check != &CStripChecker::LzwRunsOver && shortest < checker.Walked()))
            return true;
        unwalked -= std::min<uint64_t>(unwalked, fillOrder == FILLORDER_LSB2MSB ? length : checker.Walked());
    }
    return false;
}

/// Turns the bits of every byte of the page's strips or tiles around, each byte once however many of them share it.
/// Doing it again turns them back.
void TurnStripBits(TIFF* tiff, std::span<uint8_t> bytes) {
    uint64_t turnedTo = 0;
    for (const auto& [offset, length] : StripRuns(tiff, bytes.size())) {
        const uint64_t start = std::max(offset, turnedTo), end = offset + length;
        if (start < end)
            TIFFReverseBits(bytes.data() + start, static_cast<tmsize_t>(end - start));
        turnedTo = std::max(turnedTo, end);
    }
}

/// What of a TIFF page its reader cannot take, or nothing.
std::optional<std::string_view> UnsupportedTiffSamples(TIFF* tiff, std::string& bits) {
    uint16_t format = SAMPLEFORMAT_UINT, bitsPerSample = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    if (format == SAMPLEFORMAT_IEEEFP || format == SAMPLEFORMAT_COMPLEXIEEEFP)
        return "ERR_IMAGE_FLOAT_SAMPLES";
    if (format == SAMPLEFORMAT_INT || format == SAMPLEFORMAT_COMPLEXINT)
        return "ERR_IMAGE_SIGNED_SAMPLES";
    bits = std::to_string(bitsPerSample);
    if (bitsPerSample > 16)
        return "ERR_IMAGE_WIDE_SAMPLES";
    return std::nullopt;
}

/// The resolution that the page gives, in dots per inch, where it gives one.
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

/// Whether the page's samples have a width that Leptonica and libtiff's reader of whole pages take.
bool HasCommonSampleBits(TIFF* tiff) {
    uint16_t bitsPerSample = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    return bitsPerSample == 1 || bitsPerSample == 2 || bitsPerSample == 4 || bitsPerSample == 8 || bitsPerSample == 16;
}

/// Reads the pages whose samples have another width up to 16 bits, such as the 12 that many scanners write: each sample
/// is scaled to eight bits by its own largest value, as Netpbm's are. They are grey or colour, in strips or tiles, with
/// the samples of a pixel together or in planes of their own; a pixel's samples past its grey or colour, such as its
/// opacity, are left out, as libtiff's reader of whole pages leaves them.
class CTiffOtherBitsReader {
public:
    explicit CTiffOtherBitsReader(TIFF* tiff) : tiff(tiff) {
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

    /// What of the page this reader does not take, as libtiff would say it, or nothing.
    std::optional<std::string> Unsupported() const {
        const bool isGrey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
        if (!(isGrey && samples >= 1) && !(photometric == PHOTOMETRIC_RGB && samples >= 3))
            return Cvx::Format("photometric interpretation %d with %d-bit samples", photometric, bits);
        if (predictor != PREDICTOR_NONE)
            return Cvx::Format("a predictor with %d-bit samples", bits);
        // A tile may reach past the page, but not so far that its rows cost much more than the page itself.
        if (const CArea tile = TIFFIsTiled(tiff) ? TileArea() : CArea{};
            uint64_t{tile.width} * std::min(tile.height, height) > 4 * uint64_t{width} * height + (1U << 20))
            return Cvx::Format("tiles of %u by %u pixels on a page of %u by %u", tile.width, tile.height, width,
                               height);
        return std::nullopt;
    }

    /// Null where a strip or tile could not be decoded.
    Pix* Read() {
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

private:
    /// A tile's size, or a strip's width and rows.
    struct CArea {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    TIFF* tiff;
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, samples = 1, planes = PLANARCONFIG_CONTIG, photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t predictor = PREDICTOR_NONE;
    std::vector<uint8_t> buffer;

    CArea TileArea() const {
        CArea tile;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tile.width);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tile.height);
        return tile;
    }

    bool ReadTiles(Pix* pix, CArea tile, int plane, bool isSeparate) {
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

    bool ReadStrips(Pix* pix, int plane, bool isSeparate) {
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

    /// Lays the samples of a strip or tile, which `buffer` holds, on the page from `origin`.
    void Place(Pix* pix, CArea origin, CArea area, int plane, bool isSeparate) const {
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
};

/// Leptonica reads only pages stored in strips with their samples interleaved; libtiff's own reader of whole pages
/// takes tiles and planes too, and gives their pixels as colour, upright.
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

/// A page of samples of another width, upright.
Pix* ReadTiffOfOtherBits(CTiffOtherBitsReader& reader, TIFF* tiff) {
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    Pix* const pix = reader.Read();
    if (!pix)
        return nullptr;
    SetTiffResolution(tiff, pix);
    return TurnAsShown(pix, orientation);
}

}  // namespace

/// Follows the chain of a TIFF's directories, and reads the size that each gives. A directory that lies past the end
/// is a page too: it was cut off, and reading it reports the damage, where the image library would silently stop
/// before it. So is the page that a pointer cut short, or one back into the chain, would have led to.
std::vector<CImageFile::CTiffPage> CImageFile::ListTiffPages(const std::vector<uint8_t>& bytes, CTiffParts& parts) {
    const bool isLittleEndian = bytes[0] == 'I';
    const auto number = [&](uint64_t at, int size) -> std::optional<uint64_t> {
        if (at > bytes.size() || bytes.size() - at < static_cast<uint64_t>(size))
            return std::nullopt;
        uint64_t value = 0;
        for (int i = 0; i < size; i++)
            value |= uint64_t{bytes[at + (isLittleEndian ? i : size - 1 - i)]} << (8 * i);
        return value;
    };
    const bool isBig = number(2, 2) == 43;
    const int offsetSize = isBig ? 8 : 4, countSize = isBig ? 8 : 2, entrySize = isBig ? 20 : 12;
    // Where the values of a tag that do not fit in its entry lie, or nothing where they fit or their type is unknown.
    const auto outsideValues = [&](uint64_t entry) -> std::optional<std::pair<uint64_t, uint64_t>> {
        const uint64_t type = number(entry + 2, 2).value_or(0), count = number(entry + 4, offsetSize).value_or(0);
        const uint64_t size = type < TiffTypeSizes.size() ? TiffTypeSizes[type] : 0;
        if (size == 0 || count <= static_cast<uint64_t>(offsetSize) / size)
            return std::nullopt;
        return std::pair(number(entry + 4 + offsetSize, offsetSize).value_or(0), count * size);
    };
    // Whether the values of a tag run past the end of the file.
    const auto isCut = [&](uint64_t entry) {
        const uint64_t type = number(entry + 2, 2).value_or(0), count = number(entry + 4, offsetSize).value_or(0);
        const std::optional<std::pair<uint64_t, uint64_t>> outside = outsideValues(entry);
        return outside && (count > bytes.size() / TiffTypeSizes[type] || outside->first > bytes.size() ||
                           bytes.size() - outside->first < outside->second);
    };
    // The values of a tag that are not cut off: where they lie, and how many of what size.
    const auto values = [&](uint64_t entry) -> std::tuple<uint64_t, uint64_t, int> {
        const uint64_t type = number(entry + 2, 2).value_or(0), count = number(entry + 4, offsetSize).value_or(0);
        const int size = type == TiffShort ? 2 : type == TiffLong ? 4 : type == TiffLong8 ? 8 : 0;
        if (size == 0 || isCut(entry))
            return {0, 0, 0};
        const std::optional<std::pair<uint64_t, uint64_t>> outside = outsideValues(entry);
        return {outside ? outside->first : entry + 4 + offsetSize, count, size};
    };
    // Strips of many directories may share one list of offsets, so the parts noted are bounded by the file's size:
    // they fall short only where its strips are of a few bytes each. Directories and strips have a bound of their own,
    // so that the values of many tags cannot crowd them out; where either bound is reached, the list is incomplete.
    uint64_t structureLeft = bytes.size() / 64, valuesLeft = bytes.size() / 64;
    parts = {};
    const auto note = [&](uint64_t part, uint64_t& left) {
        if (left == 0) {
            parts.isComplete = false;
            return;
        }
        parts.starts.push_back(part);
        left--;
    };
    // A size, or another whole number of a tag that holds one.
    const auto dimension = [&](uint64_t entry) {
        const std::optional<uint64_t> type = number(entry + 2, 2);
        const int valueSize = type == TiffShort ? 2 : type == TiffLong ? 4 : type == TiffLong8 ? 8 : 0;
        const std::optional<uint64_t> value = valueSize ? number(entry + 4 + offsetSize, valueSize) : std::nullopt;
        return static_cast<int>(std::min<uint64_t>(value.value_or(0), INT32_MAX));
    };
    std::vector<CTiffPage> pages;
    std::set<uint64_t> visited;
    // Sound directories do not overlap, so that in all they hold no more bytes than the file; directories that
    // overlap each other could make the walk cost the square of its size. Past that bound a directory is damaged
    // unread, and only its pointer to the next one is followed.
    uint64_t directoryBytesLeft = bytes.size();
    for (std::optional<uint64_t> at = number(isBig ? 8 : 4, offsetSize); at != 0;) {
        if (!at || !visited.insert(*at).second) {
            pages.emplace_back();
            break;
        }
        CTiffPage& page = pages.emplace_back(CTiffPage{.offset = *at});
        note(*at, structureLeft);
        const std::optional<uint64_t> count = number(*at, countSize);
        if (!count || *count > bytes.size() / entrySize)
            break;
        const uint64_t end = *at + countSize + *count * entrySize;
        if (end - *at > directoryBytesLeft) {
            if (end > bytes.size())
                break;
            at = number(end, offsetSize);
            continue;
        }
        directoryBytesLeft -= end - *at;
        // The decoder takes the first of a tag given twice, so the size checked must be that one; but nobody
        // writes a size twice, and a directory that does is refused whole.
        int widths = 0, heights = 0;
        bool isCutShort = false;
        for (uint64_t entry = *at + countSize; entry < end; entry += entrySize) {
            const std::optional<uint64_t> tag = number(entry, 2);
            if (!tag || !number(entry + 4 + offsetSize, offsetSize))
                break;
            isCutShort = isCutShort || isCut(entry);
            if (const std::optional<std::pair<uint64_t, uint64_t>> outside = outsideValues(entry))
                note(outside->first, valuesLeft);
            const auto [first, count, size] = values(entry);
            if (*tag == TiffStripOffsets || *tag == TiffTileOffsets) {
                const uint64_t noted = std::min(count, structureLeft);
                for (uint64_t value = 0; value < noted; value++)
                    note(number(first + value * size, size).value_or(0), structureLeft);
                parts.isComplete = parts.isComplete && noted == count;
            } else if (*tag == TiffStripByteCounts && count == 1) {
                page.stripByteCount = number(first, size);
            }
            if (*tag == TiffImageWidth && widths++ == 0)
                page.width = dimension(entry);
            else if (*tag == TiffImageLength && heights++ == 0)
                page.height = dimension(entry);
            else if (*tag == TiffNewSubfileType)
                page.isReduced = page.isReduced || (dimension(entry) & TiffReducedImageFlag) != 0;
            else if (*tag == TiffSubfileType)
                page.isReduced = page.isReduced || dimension(entry) == TiffOldReducedImage;
        }
        // A tag whose values were cut off, such as a resolution or the tables of JPEG strips, leaves the page
        // damaged, however well the library makes do without it.
        if (widths > 1 || heights > 1 || isCutShort)
            page.width = page.height = 0;
        // A directory cut short is this page's damage; no pointer to a next one is left to follow.
        if (end > bytes.size())
            break;
        page.isRead = true;
        at = number(end, offsetSize);
    }
    return pages;
}

Pix* CImageFile::DecodeTiff(int page) {
    StartTiffAt(bytes, tiffPages[page].offset);
    const CTiffDamageWatch watch;
    Pix* pix = ReadTiffPage(tiffPages[page]);
    if (watch.IsDamaged())
        pixDestroy(&pix);
    return pix;
}

bool CImageFile::ReadsPastStrip(TIFF* tiff, const CTiffPage& page) {
    if (TIFFIsTiled(tiff) || !page.stripByteCount)
        return false;
    // libtiff may cut one long strip into many of a few rows, which follow each other.
    const uint64_t offset = TIFFGetStrileOffset(tiff, 0);
    uint64_t read = 0;
    for (uint32_t strip = 0; strip < TIFFNumberOfStrips(tiff); strip++) {
        const uint64_t start = TIFFGetStrileOffset(tiff, strip), size = TIFFGetStrileByteCount(tiff, strip);
        if (start < offset || start - offset > UINT64_MAX - size)
            return false;
        read = std::max(read, start - offset + size);
    }
    if (read <= *page.stripByteCount)
        return false;
    if (offset > bytes.size() || bytes.size() - offset < read)
        return true;
    // The strip's own start is no other part, whatever count it was given. Where not every part could be noted, what
    // the bytes read on belong to is not known, and they may be another's.
    const std::vector<uint64_t>& starts = tiffParts.starts;
    const auto next = std::ranges::lower_bound(starts, std::max(offset + 1, offset + *page.stripByteCount));
    if ((next != starts.end() && *next < offset + read) || !tiffParts.isComplete)
        return true;
    wasStripCountShort = true;
    return false;
}

Pix* CImageFile::ReadTiffPage(const CTiffPage& page) {
    const CTiffInMemory tiff(bytes);
    if (!tiff.Get() || ReadsPastStrip(tiff.Get(), page))
        return nullptr;
    std::string bits;
    if (const std::optional<std::string_view> unsupported = UnsupportedTiffSamples(tiff.Get(), bits))
        Refuse(*unsupported, bits);
    uint16_t planes = PLANARCONFIG_CONTIG, samples = 1;
    TIFFGetFieldDefaulted(tiff.Get(), TIFFTAG_PLANARCONFIG, &planes);
    TIFFGetFieldDefaulted(tiff.Get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    if (HasDamagedStrips(tiff.Get(), bytes))
        return nullptr;
    // libtiff reads tiles of plain samples whose bits come lowest first through a buffer of its own, and takes those of
    // under a kilobyte for damaged; their bits are turned here instead while the page is read, and turned back for the
    // other pages.
    const auto readTurned = [&](const auto& read) -> Pix* {
        uint16_t compression = COMPRESSION_NONE, fillOrder = FILLORDER_MSB2LSB;
        TIFFGetFieldDefaulted(tiff.Get(), TIFFTAG_COMPRESSION, &compression);
        TIFFGetFieldDefaulted(tiff.Get(), TIFFTAG_FILLORDER, &fillOrder);
        if (compression != COMPRESSION_NONE || fillOrder != FILLORDER_LSB2MSB)
            return read();
        TurnStripBits(tiff.Get(), bytes);
        const Cvx::CScopeExit turnBack([&] { TurnStripBits(tiff.Get(), bytes); });
        TIFFSetField(tiff.Get(), TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
        return read();
    };
    if (!HasCommonSampleBits(tiff.Get())) {
        CTiffOtherBitsReader reader(tiff.Get());
        if (const std::optional<std::string> reason = reader.Unsupported())
            Refuse("ERR_IMAGE_TIFF_UNSUPPORTED", *reason);
        return readTurned([&] { return ReadTiffOfOtherBits(reader, tiff.Get()); });
    }
    if (TIFFIsTiled(tiff.Get()) || (planes == PLANARCONFIG_SEPARATE && samples > 1)) {
        if (char reason[1024] = {}; !TIFFRGBAImageOK(tiff.Get(), reason))
            Refuse("ERR_IMAGE_TIFF_UNSUPPORTED", reason);
        return readTurned([&] { return ReadTiffThroughLibrary(tiff.Get()); });
    }
    return pixReadMemTiff(bytes.data(), bytes.size(), 0);
}

}  // namespace Draveth::Client
