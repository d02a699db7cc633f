#include "client/image/ImageFile.h"

#include <draveth/BlockImage.h>
#include <fcntl.h>
#include <leptonica/allheaders.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>

#ifdef DRAVETH_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <set>
#include <span>

#include "client/command/StandardStreams.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Rounding.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

/// An A2 sheet at 600 dpi.
constexpr int64_t MostPixels = 150'000'000;
/// Programs write 72 or 96 when they know nothing, and nobody scans text that coarsely.
constexpr int LeastBelievedResolution = 100;
constexpr int MostBelievedResolution = 4800;
constexpr size_t SignatureSize = 12;

constexpr uint64_t TiffNewSubfileType = 254, TiffSubfileType = 255, TiffImageWidth = 256, TiffImageLength = 257;
constexpr uint64_t TiffStripOffsets = 273, TiffStripByteCounts = 279, TiffTileOffsets = 324;
/// The flag of a new subfile type, and the old type's value, that mark a reduced-resolution copy of a page.
constexpr uint64_t TiffReducedImageFlag = 1, TiffOldReducedImage = 2;
constexpr uint64_t TiffShort = 3, TiffLong = 4, TiffLong8 = 16;

/// The bytes of one value of each type of a TIFF's tags, by the type's number; 0 for a type that is not known.
constexpr std::array<uint64_t, 19> TiffTypeSizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};

/// The image libraries print their own complaints, where the user should get one clear line from us.
class CSilencedErrors {
public:
    CSilencedErrors() : saved(dup(STDERR_FILENO)) {
#ifdef DRAVETH_SANITIZE
        // A sanitizer's report is no complaint of the libraries, and must not be lost with theirs.
        static const int reports = dup(STDERR_FILENO);
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(reports)));
#endif
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    CSilencedErrors(const CSilencedErrors&) = delete;
    ~CSilencedErrors() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

CPicture ToBilevelOrGrey(CPicture picture) {
    if (pixGetColormap(picture.Get()))
        picture = CPicture(pixRemoveColormap(picture.Get(), REMOVE_CMAP_BASED_ON_SRC));
    if (pixGetSpp(picture.Get()) == 4)
        picture = CPicture(pixRemoveAlpha(picture.Get()));
    const int depth = pixGetDepth(picture.Get());
    return depth == 1 || depth == 8 ? picture : CPicture(pixConvertTo8(picture.Get(), false));
}

/// The ways a PBM header may part its fields: blanks, line ends, and comments from '#' to the end of the line.
size_t SkipPnmSeparators(std::span<const uint8_t> bytes, size_t at) {
    for (bool isInComment = false; at < bytes.size(); at++) {
        const uint8_t c = bytes[at];
        isInComment = c == '#' || (isInComment && c != '\n' && c != '\r');
        if (!isInComment && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            break;
    }
    return at;
}

std::optional<int> ReadPnmNumber(std::span<const uint8_t> bytes, size_t& at) {
    at = SkipPnmSeparators(bytes, at);
    int64_t value = 0;
    const size_t first = at;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && value <= INT32_MAX; at++)
        value = value * 10 + (bytes[at] - '0');
    if (at == first || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

/// The fields of a Netpbm header of the kinds P1 to P6, where Netpbm lets a comment stand wherever blanks may.
struct CPnmHeader {
    char kind = 0;
    int width = 0;
    int height = 0;
    int maxValue = 1;
    /// Where the pixels begin.
    size_t rasterStart = 0;

    bool IsBilevel() const { return kind == '1' || kind == '4'; }
};

bool IsPnmSpace(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// Nothing for a PAM, whose header is of another form, or for a header that is damaged. Exactly one whitespace byte
/// ends the header, so that pixels that happen to look like blanks are not taken for more of it.
std::optional<CPnmHeader> ReadPnmHeader(std::span<const uint8_t> bytes) {
    CPnmHeader header{.kind = static_cast<char>(bytes.size() > 1 ? bytes[1] : 0)};
    if (bytes.size() < 2 || bytes[0] != 'P' || header.kind < '1' || header.kind > '6')
        return std::nullopt;
    size_t at = 2;
    const std::optional<int> width = ReadPnmNumber(bytes, at);
    const std::optional<int> height = width ? ReadPnmNumber(bytes, at) : std::nullopt;
    const std::optional<int> maxValue = !height ? std::nullopt : header.IsBilevel() ? 1 : ReadPnmNumber(bytes, at);
    // A comment may end the header too: the line end that closes it is then the whitespace byte.
    if (at < bytes.size() && bytes[at] == '#')
        at = std::find_if(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.end(),
                          [](uint8_t c) { return c == '\n' || c == '\r'; }) -
             bytes.begin();
    if (!maxValue || *width < 1 || *height < 1 || *maxValue < 1 || *maxValue > UINT16_MAX || at == bytes.size() ||
        !IsPnmSpace(bytes[at]))
        return std::nullopt;
    header.width = *width;
    header.height = *height;
    header.maxValue = *maxValue;
    header.rasterStart = at + 1;
    return header;
}

/// Leptonica reads the whitespace that ends a PBM header with scanf, which goes on to swallow the first pixels when
/// their byte happens to be whitespace too; so the raw bits are read here. The rows must all be there: a file that
/// was cut short is damaged, not a shorter page.
Pix* ReadRawPbm(std::span<const uint8_t> bytes, const CPnmHeader& header) {
    const size_t rowBytes = (static_cast<size_t>(header.width) + 7) / 8;
    const std::span<const uint8_t> rows = bytes.subspan(header.rasterStart);
    if (rows.size() / rowBytes < static_cast<size_t>(header.height))
        return nullptr;
    Pix* const pix = pixCreate(header.width, header.height, 1);
    if (!pix)
        return nullptr;
    for (int y = 0; y < header.height; y++) {
        l_uint32* const line = pixGetData(pix) + ptrdiff_t{y} * pixGetWpl(pix);
        for (size_t x = 0; x < rowBytes; x++)
            SET_DATA_BYTE(line, x, rows[y * rowBytes + x]);
    }
    pixSetPadBits(pix, 0);
    return pix;
}

/// A plain PBM's pixels are the digits 0 and 1, which need no blanks between them; Leptonica reads each as a number
/// of its own, and so takes "1001" for one pixel.
Pix* ReadPlainPbm(std::span<const uint8_t> bytes, const CPnmHeader& header) {
    Pix* pix = pixCreate(header.width, header.height, 1);
    if (!pix)
        return nullptr;
    size_t at = header.rasterStart;
    for (int y = 0; y < header.height; y++) {
        for (int x = 0; x < header.width; x++, at++) {
            while (at < bytes.size() && IsPnmSpace(bytes[at]))
                at++;
            if (at == bytes.size() || (bytes[at] != '0' && bytes[at] != '1')) {
                pixDestroy(&pix);
                return nullptr;
            }
            if (bytes[at] == '1')
                pixSetPixel(pix, x, y, 1);
        }
    }
    return pix;
}

/// Leptonica takes a comment only on the line after the kind, so the header is written again in the form it reads:
/// over the old one, the width padded with noughts to fill it. The old one is shorter only where no blank parts the
/// kind from the width, which Netpbm allows; room is then made for the blank.
void RewritePnmHeader(std::vector<uint8_t>& bytes, const CPnmHeader& header) {
    const std::string rest = Cvx::Format(" %d\n%d\n", header.height, header.maxValue);
    std::string width = std::to_string(header.width);
    const size_t fixed = 3 + rest.size();
    size_t rasterStart = header.rasterStart;
    if (rasterStart < fixed + width.size()) {
        bytes.insert(bytes.begin(), fixed + width.size() - rasterStart, ' ');
        rasterStart = fixed + width.size();
    }
    width.insert(0, rasterStart - fixed - width.size(), '0');
    const std::string rewritten = Cvx::Format("P%c\n", header.kind) + width + rest;
    std::copy(rewritten.begin(), rewritten.end(), bytes.begin());
}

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

/// Whether the codes of an LZW strip, read on to their end, give more than `most` bytes or a code that cannot be.
/// libtiff's decoder stops once the strip's rows are full, so that damage which makes the codes give too much is
/// never seen. Only the lengths of the table's strings are kept: the bytes themselves matter not.
bool LzwRunsOver(std::span<const uint8_t> data, uint64_t most) {
    constexpr uint32_t Clear = 256, End = 257, FirstFree = 258, TableSize = 4096;
    // The old form of the codes, least significant bit first, that libtiff still reads; it is not checked.
    if (data.size() >= 2 && data[0] == 0 && (data[1] & 1) != 0)
        return false;
    std::vector<uint64_t> lengths(TableSize, 1);
    uint32_t free = FirstFree, width = 9;
    std::optional<uint32_t> previous;
    uint64_t total = 0, bits = 0, held = 0;
    size_t at = 0;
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
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    const Cvx::CScopeExit ender([&] { inflateEnd(&stream); });
    std::array<uint8_t, 1 << 16> scratch{};
    // A file holds less than zlib's 32 bits can count.
    stream.next_in = const_cast<uint8_t*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    for (;;) {
        stream.next_out = scratch.data();
        stream.avail_out = scratch.size();
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END)
            return stream.total_out > most;
        if (status == Z_MEM_ERROR)
            return false;
        if (status != Z_OK || stream.total_out > most || (stream.avail_in == 0 && stream.avail_out != 0))
            return true;
    }
}

/// Whether a ZSTD strip, read to the end of its frame, gives more than `most` bytes or is damaged on the way.
/// libtiff's decoder stops once the strip's rows are full.
bool ZstdIsDamaged(std::span<const uint8_t> data, uint64_t most) {
    ZSTD_DStream* const stream = ZSTD_createDStream();
    if (!stream)
        return false;
    const Cvx::CScopeExit ender([&] { ZSTD_freeDStream(stream); });
    std::array<uint8_t, 1 << 16> scratch{};
    ZSTD_inBuffer input{data.data(), data.size(), 0};
    for (uint64_t total = 0;;) {
        ZSTD_outBuffer output{scratch.data(), scratch.size(), 0};
        const size_t status = ZSTD_decompressStream(stream, &output, &input);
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

/// Whether a strip or tile of the page has codes that show damage which libtiff's decoders leave unseen: those of
/// Deflate carry a checksum of what they give, and those of Deflate, LZW and ZSTD must end where the strip does.
/// Other codecs show their damage to libtiff itself, or cannot show it at all.
bool HasDamagedStrips(TIFF* tiff, std::span<const uint8_t> bytes) {
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    bool (*const check)(std::span<const uint8_t>, uint64_t) =
        compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE ? DeflateIsDamaged
        : compression == COMPRESSION_LZW                                               ? LzwRunsOver
        : compression == COMPRESSION_ZSTD                                              ? ZstdIsDamaged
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
    const uint32_t count = isTiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    // Strips may share their codes, as blank ones sometimes do; in all, no more codes are walked than the file holds,
    // so that many strips over one long run of codes cost no more than reading the file once.
    uint64_t unwalked = bytes.size();
    for (uint32_t strip = 0; strip < count; strip++) {
        const uint64_t offset = TIFFGetStrileOffset(tiff, strip), size = TIFFGetStrileByteCount(tiff, strip);
        // What lies past the end libtiff reports itself.
        if (offset >= bytes.size())
            continue;
        const uint64_t length = std::min<uint64_t>(size, bytes.size() - offset);
        if (length > unwalked)
            return false;
        unwalked -= length;
        std::span<const uint8_t> codes = bytes.subspan(offset, length);
        if (fillOrder == FILLORDER_LSB2MSB) {
            turned.assign(codes.begin(), codes.end());
            TIFFReverseBits(turned.data(), static_cast<tmsize_t>(turned.size()));
            codes = turned;
        }
        if (check(codes, most))
            return true;
    }
    return false;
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

/// The page as it is shown, from its rows as stored: where the first row and the first column lie, by the TIFF's
/// orientation. Takes `pix`.
Pix* TurnAsShown(Pix* pix, uint16_t orientation) {
    const auto replace = [&](Pix* turned) {
        pixDestroy(&pix);
        return turned;
    };
    switch (orientation) {
        case ORIENTATION_TOPRIGHT:
            return pixFlipLR(pix, pix);
        case ORIENTATION_BOTRIGHT:
            return pixRotate180(pix, pix);
        case ORIENTATION_BOTLEFT:
            return pixFlipTB(pix, pix);
        case ORIENTATION_LEFTTOP:
            pix = replace(pixRotate90(pix, 1));
            return pix ? pixFlipLR(pix, pix) : nullptr;
        case ORIENTATION_RIGHTTOP:
            return replace(pixRotate90(pix, 1));
        case ORIENTATION_RIGHTBOT:
            pix = replace(pixRotate90(pix, -1));
            return pix ? pixFlipLR(pix, pix) : nullptr;
        case ORIENTATION_LEFTBOT:
            return replace(pixRotate90(pix, -1));
        default:
            return pix;
    }
}

/// The orientation that a JPEG's Exif data gives, in the numbers of TIFF's own tag, or nothing. The segment is
/// another program's writing: whatever in it is out of bounds or of another form leaves the page as it is stored.
std::optional<uint16_t> ExifOrientation(std::span<const uint8_t> jpeg) {
    constexpr uint8_t Mark = 0xFF, StartOfScan = 0xDA, EndOfImage = 0xD9, Exif = 0xE1;
    constexpr std::string_view ExifName("Exif\0\0", 6);
    constexpr uint16_t OrientationTag = 0x0112;
    const auto fetch = [](std::span<const uint8_t> from, size_t at, int size, bool isLittleEndian) {
        uint32_t value = 0;
        for (int i = 0; i < size; i++)
            value |= uint32_t{from[at + (isLittleEndian ? i : size - 1 - i)]} << (8 * i);
        return value;
    };
    for (size_t at = 2; at + 4 <= jpeg.size() && jpeg[at] == Mark;) {
        const uint8_t marker = jpeg[at + 1];
        if (marker == StartOfScan || marker == EndOfImage)
            break;
        const size_t length = fetch(jpeg, at + 2, 2, false);
        if (length < 2 || jpeg.size() - at - 2 < length)
            break;
        const std::span<const uint8_t> segment = jpeg.subspan(at + 4, length - 2);
        at += 2 + length;
        if (marker != Exif || segment.size() < ExifName.size() + 8 ||
            !std::equal(ExifName.begin(), ExifName.end(), segment.begin()))
            continue;
        // The Exif data is a TIFF of its own, whose first directory describes the main image.
        const std::span<const uint8_t> tiff = segment.subspan(ExifName.size());
        const bool isLittleEndian = tiff[0] == 'I' && tiff[1] == 'I';
        if ((!isLittleEndian && (tiff[0] != 'M' || tiff[1] != 'M')) || fetch(tiff, 2, 2, isLittleEndian) != 42)
            return std::nullopt;
        const size_t directory = fetch(tiff, 4, 4, isLittleEndian);
        if (directory > tiff.size() - 2)
            return std::nullopt;
        const size_t count = fetch(tiff, directory, 2, isLittleEndian);
        for (size_t entry = directory + 2, i = 0; i < count && entry + 12 <= tiff.size(); i++, entry += 12) {
            if (fetch(tiff, entry, 2, isLittleEndian) != OrientationTag)
                continue;
            const uint32_t value = fetch(tiff, entry + 8, 2, isLittleEndian);
            if (fetch(tiff, entry + 2, 2, isLittleEndian) != TiffShort ||
                fetch(tiff, entry + 4, 4, isLittleEndian) != 1 || value < ORIENTATION_TOPLEFT ||
                value > ORIENTATION_LEFTBOT)
                return std::nullopt;
            return static_cast<uint16_t>(value);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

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
    float xResolution = 0, yResolution = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &xResolution) &&
        TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &yResolution)) {
        const double perInch = unit == RESUNIT_CENTIMETER ? 2.54 : 1;
        pixSetResolution(pix, Cvx::SaturateToInt(xResolution * perInch + 0.5),
                         Cvx::SaturateToInt(yResolution * perInch + 0.5));
    }
    return TurnAsShown(pix, orientation);
}

}  // namespace

/// Follows the chain of a TIFF's directories, and reads the size that each gives. A directory that lies past the end
/// is a page too: it was cut off, and reading it reports the damage, where the image library would silently stop
/// before it. So is the page that a pointer cut short, or one back into the chain, would have led to.
std::vector<CImageFile::CTiffPage> CImageFile::ListTiffPages(const std::vector<uint8_t>& bytes,
                                                             std::vector<uint64_t>& parts) {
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
    // they fall short only where its strips are of a few bytes each.
    uint64_t partsLeft = bytes.size() / 64;
    parts.clear();
    const auto note = [&](uint64_t part) {
        if (partsLeft > 0) {
            parts.push_back(part);
            partsLeft--;
        }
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
    for (std::optional<uint64_t> at = number(isBig ? 8 : 4, offsetSize); at != 0;) {
        if (!at || !visited.insert(*at).second) {
            pages.emplace_back();
            break;
        }
        CTiffPage& page = pages.emplace_back(CTiffPage{.offset = *at});
        note(*at);
        const std::optional<uint64_t> count = number(*at, countSize);
        if (!count || *count > bytes.size() / entrySize)
            break;
        const uint64_t end = *at + countSize + *count * entrySize;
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
                note(outside->first);
            const auto [first, count, size] = values(entry);
            if (*tag == TiffStripOffsets || *tag == TiffTileOffsets) {
                for (uint64_t value = 0; value < count && partsLeft > 0; value++)
                    note(number(first + value * size, size).value_or(0));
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
        at = number(end, offsetSize);
    }
    return pages;
}

CImageFile::CImageFile(const std::string& path, int defaultResolution)
    : name(path == "-" ? "standard input" : path), defaultResolution(defaultResolution) {
    setMsgSeverity(L_SEVERITY_NONE);
    ReadBytes(path);
    if (isTiff) {
        tiffPages = ListTiffPages(bytes, tiffParts);
        std::ranges::sort(tiffParts);
    }
    // A thumbnail or other reduced copy is no page of its own, unless the file holds nothing else.
    if (std::ranges::any_of(tiffPages, [](const CTiffPage& page) { return !page.isReduced; }))
        std::erase_if(tiffPages, [](const CTiffPage& page) { return page.isReduced; });
    // Where no directory could be found, the one page there is to read is refused as damaged.
    if (isTiff && tiffPages.empty())
        tiffPages.emplace_back();
    pageCount = std::max<int>(static_cast<int>(tiffPages.size()), 1);
}

void CImageFile::Refuse(std::string_view reasonId, std::string_view limit) const {
    Cvx::GenCheck(Cvx::CError(reasonId), name, limit);
}

namespace {

/// A block of a pipe's bytes, which goes back to the system as soon as it is freed.
class CReadBlock {
public:
    static constexpr size_t Size = size_t{16} << 20;

    CReadBlock()
        : start(
              static_cast<uint8_t*>(mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {
        if (start == MAP_FAILED)
            Cvx::ThrowMemoryException();
    }
    CReadBlock(CReadBlock&& other) noexcept : start(std::exchange(other.start, nullptr)), used(other.used) {}
    CReadBlock& operator=(CReadBlock&&) = delete;
    ~CReadBlock() { Free(); }

    void Free() {
        if (start != nullptr)
            munmap(std::exchange(start, nullptr), Size);
    }

    uint8_t* start;
    size_t used = 0;
};

// A pipe has no size to make room for, and a buffer that doubles as it fills holds the old copy and the new at once:
// half as much again as the limit for an endless input, twice the limit for a file that ends near it. Blocks of a fixed
// size, copied out and freed one by one once the end is found, keep it to the bytes read and a block. False when the
// input reaches `limit` without ending.
bool ReadToEnd(int file, std::string_view name, std::vector<uint8_t>& bytes, size_t limit) {
    std::vector<CReadBlock> blocks;
    for (size_t total = bytes.size(); total < limit;) {
        if (blocks.empty() || blocks.back().used == CReadBlock::Size)
            blocks.emplace_back();
        CReadBlock& block = blocks.back();
        const ssize_t got =
            read(file, block.start + block.used, std::min(CReadBlock::Size - block.used, limit - total));
        if (got < 0 && errno != EINTR)
            Cvx::GenCheckLastError(name, "read");
        if (got == 0) {
            bytes.reserve(total);
            for (CReadBlock& full : blocks) {
                bytes.insert(bytes.end(), full.start, full.start + full.used);
                full.Free();
            }
            return true;
        }
        block.used += std::max<ssize_t>(got, 0);
        total += std::max<ssize_t>(got, 0);
    }
    return false;
}

}  // namespace

// The signature comes first, so that what is no image is refused before anything else is read.
void CImageFile::ReadBytes(const std::string& path) {
    const bool isStandardInput = path == "-";
    if (isStandardInput && WasStandardInputClosed())
        Refuse("ERR_IMAGE_INPUT_CLOSED");
    const int file = isStandardInput ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Cvx::GenCheckLastError(name, "open");
    const Cvx::CScopeExit closer([&] {
        if (!isStandardInput)
            close(file);
    });
    const auto readUpTo = [&](size_t limit) { Cvx::ReadUpTo(file, name, bytes, limit); };
    readUpTo(SignatureSize);
    if (bytes.empty())
        Refuse("ERR_IMAGE_EMPTY");
    // Leptonica looks at the first bytes as if there were always enough of them, and a PNM of a few pixels has fewer.
    std::array<uint8_t, SignatureSize> signature{};
    std::copy_n(bytes.begin(), bytes.size(), signature.begin());
    int format = IFF_UNKNOWN;
    findFileFormatBuffer(signature.data(), &format);
    isTiff = L_FORMAT_IS_TIFF(format);
    isPnm = format == IFF_PNM;
    isJpeg = format == IFF_JFIF_JPEG;
    if (!isTiff && !isPnm && format != IFF_PNG && format != IFF_JFIF_JPEG)
        Refuse("ERR_IMAGE_FORMAT");
    const std::string limit = std::to_string(MostBytes >> 20);
    struct stat status {};
    const bool hasSize = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (hasSize && status.st_size > MostBytes)
        Refuse("ERR_IMAGE_FILE_TOO_LARGE", limit);
    // A file is read into room made for it once; one that has grown since, and a pipe, are read on in blocks.
    if (hasSize) {
        bytes.reserve(static_cast<size_t>(status.st_size) + 1);
        readUpTo(static_cast<size_t>(status.st_size) + 1);
    }
    if ((!hasSize || static_cast<int64_t>(bytes.size()) > status.st_size) &&
        !ReadToEnd(file, name, bytes, MostBytes + 1))
        Refuse("ERR_IMAGE_FILE_TOO_LARGE", limit);
}

void CImageFile::CheckSize(int page) const {
    int width = 0, height = 0, unused = 0;
    bool failed = false;
    if (isTiff) {
        width = tiffPages[page].width;
        height = tiffPages[page].height;
        failed = width < 1 || height < 1;
    } else if (const std::optional<CPnmHeader> header = isPnm ? ReadPnmHeader(bytes) : std::nullopt) {
        width = header->width;
        height = header->height;
    } else if (isPnm) {
        // The readers for any format refuse files of under twelve bytes, which the PNM readers take.
        failed = readHeaderMemPnm(bytes.data(), bytes.size(), &width, &height, &unused, &unused, &unused, &unused);
    } else {
        failed = pixReadHeaderMem(bytes.data(), bytes.size(), &unused, &width, &height, &unused, &unused, &unused);
    }
    if (failed)
        Refuse("ERR_IMAGE_DAMAGED");
    if (std::max(width, height) > MaxBlockImageSize || int64_t{width} * height > MostPixels)
        Refuse("ERR_IMAGE_TOO_LARGE");
}

Pix* CImageFile::Decode(int page) {
    const CSilencedErrors silence;
    CheckSize(page);
    if (isTiff) {
        StartTiffAt(bytes, tiffPages[page].offset);
        const CTiffDamageWatch watch;
        Pix* pix = ReadTiffPage(tiffPages[page]);
        if (watch.IsDamaged())
            pixDestroy(&pix);
        return pix;
    }
    if (isJpeg) {
        // Leptonica gives the rows as stored; a camera or scanner says in its Exif data how they are shown.
        Pix* const pix = pixReadMem(bytes.data(), bytes.size());
        const std::optional<uint16_t> orientation = ExifOrientation(bytes);
        return pix && orientation ? TurnAsShown(pix, *orientation) : pix;
    }
    if (!isPnm)
        return pixReadMem(bytes.data(), bytes.size());
    const std::optional<CPnmHeader> header = ReadPnmHeader(bytes);
    if (header && header->kind == '4')
        return ReadRawPbm(bytes, *header);
    if (header && header->kind == '1')
        return ReadPlainPbm(bytes, *header);
    if (header)
        RewritePnmHeader(bytes, *header);
    return pixReadMemPnm(bytes.data(), bytes.size());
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
    // The strip's own start is no other part, whatever count it was given.
    const auto next = std::ranges::lower_bound(tiffParts, std::max(offset + 1, offset + *page.stripByteCount));
    if (next != tiffParts.end() && *next < offset + read)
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
    if (TIFFIsTiled(tiff.Get()) || (planes == PLANARCONFIG_SEPARATE && samples > 1)) {
        if (char reason[1024] = {}; !TIFFRGBAImageOK(tiff.Get(), reason))
            Refuse("ERR_IMAGE_TIFF_UNSUPPORTED", reason);
        return ReadTiffThroughLibrary(tiff.Get());
    }
    return pixReadMemTiff(bytes.data(), bytes.size(), 0);
}

std::optional<CPageImage> CImageFile::NextPage() {
    if (nextPage == pageCount)
        return std::nullopt;
    wasStripCountShort = false;
    Pix* decoded = Decode(nextPage++);
    if (!decoded)
        Refuse("ERR_IMAGE_DAMAGED");
    if (wasStripCountShort)
        Cvx::Warning(Cvx::CMessage("MSG_IMAGE_STRIP_COUNT_SHORT").Text(name, std::to_string(nextPage)));
    const int resolution = pixGetYRes(decoded);
    const bool isBelieved = resolution >= LeastBelievedResolution && resolution <= MostBelievedResolution;
    return CPageImage{ToBilevelOrGrey(CPicture(decoded)), isBelieved ? resolution : defaultResolution};
}

}  // namespace Draveth::Client
