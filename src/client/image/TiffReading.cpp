#include <leptonica/allheaders.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "client/image/ImageFile.h"
#include "client/image/TiffLibraryReading.h"
#include "client/image/TiffSampleReading.h"
#include "client/image/TiffStrips.h"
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
/// those that the JPEG codecs pass on from the JPEG library, which names itself and not the step, and those of the JBIG
/// codec, which names itself too and only warns when a strip gives fewer rows than it should.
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
        // The old JPEG codec warns of itself as it sets up to decode, whatever its pages hold.
        if (name == "OJPEGSetupDecode")
            return;
        for (const std::string_view pixelWork : {"Decode", "Strip", "Tile", "JPEGLib", "LibJpeg", "JBIG"})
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

/// Whether the page's compression is a number that no codec has: not one the TIFF library decodes, nor one that its
/// header names or that writers are known to use though the library has no decoder for it. Such a number is far more
/// likely a damaged tag than a codec; a sound file of a known codec is named as not supported instead.
bool IsUnknownCompression(TIFF* tiff) {
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    static constexpr std::array<uint16_t, 27> KnownWithoutCodec = {
        COMPRESSION_T85, COMPRESSION_T43, COMPRESSION_IT8CTPAD, COMPRESSION_IT8LW, COMPRESSION_IT8MP, COMPRESSION_IT8BL,
        COMPRESSION_PIXARFILM, COMPRESSION_DCS, COMPRESSION_JP2000, COMPRESSION_JXL,
        // Camera makers' raw codecs.
        32767, 32769, 32770, 32867, 34713, 65000, 65535,
        // JBIG2, Microsoft's document imaging, lossy JPEG of raw images, the earlier numbers of ZSTD and WebP, PNG,
        // JPEG XR, and JPEG XL of raw images.
        34715, 34718, 34719, 34720, 34892, 34926, 34927, 34933, 34934, 52546};
    return !TIFFFindCODEC(compression) && std::ranges::find(KnownWithoutCodec, compression) == KnownWithoutCodec.end();
}

/// The pixels that the tiles of a page may hold past four times the page's own, whatever the page's size.
constexpr uint64_t TileSlackPixels = uint64_t{1} << 24;
/// Tiles no larger than this on either side are of the sizes writers use, and cost at most a band of this width
/// beyond each edge of the page, which grows with the page's sides and not faster.
constexpr uint32_t CommonTileSide = 4096;

/// What of a page's layout no reader here takes, as the user would say it, or nothing: a known codec that the TIFF
/// library cannot decode, which is no damage; or tiles so much larger than the page that decoding them would cost far
/// more than the page itself, as every reader decodes whole tiles or their rows. The bound is on all the tiles that
/// cover the page, not on one: tiles just under it, each far wider than a narrow page, cost work that grew with the
/// square of the page's height. It lets a small page lie in a tile of the size that a writer uses for all its pages.
std::optional<std::string> UnsupportedTiffLayout(TIFF* tiff) {
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFIsCODECConfigured(compression)) {
        const TIFFCodec* const codec = TIFFFindCODEC(compression);
        return codec ? Cvx::Format("%s compression, which the TIFF library here does not decode", codec->name)
                     : Cvx::Format("compression %d, which the TIFF library here does not know", compression);
    }
    if (!TIFFIsTiled(tiff))
        return std::nullopt;
    uint32_t width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
    if (tileWidth == 0 || tileHeight == 0 || (tileWidth <= CommonTileSide && tileHeight <= CommonTileSide))
        return std::nullopt;
    // The page's sides are checked before: four times its pixels fit, and so do the sides of its tiles' grid, though
    // not always their product.
    const uint64_t across = (uint64_t{width} + tileWidth - 1) / tileWidth * tileWidth;
    const uint64_t down = (uint64_t{height} + tileHeight - 1) / tileHeight * tileHeight;
    if (across > (4 * uint64_t{width} * height + TileSlackPixels) / down)
        return Cvx::Format("tiles of %u by %u pixels on a page of %u by %u", tileWidth, tileHeight, width, height);
    return std::nullopt;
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
    if (IsUnknownCompression(tiff.Get()))
        return nullptr;
    if (const std::optional<std::string> unsupported = UnsupportedTiffLayout(tiff.Get()))
        Refuse("ERR_IMAGE_TIFF_UNSUPPORTED", *unsupported);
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
    if (CTiffSampleReader reader(tiff.Get()); reader.IsForPage()) {
        if (const std::optional<std::string> reason = reader.Unsupported())
            Refuse("ERR_IMAGE_TIFF_UNSUPPORTED", *reason);
        return readTurned([&] { return reader.Read(); });
    }
    if (!IsForLeptonica(tiff.Get())) {
        if (char reason[1024] = {}; !TIFFRGBAImageOK(tiff.Get(), reason))
            Refuse("ERR_IMAGE_TIFF_UNSUPPORTED", reason);
        return readTurned([&] { return ReadTiffThroughLibrary(tiff.Get()); });
    }
    return pixReadMemTiff(bytes.data(), bytes.size(), 0);
}

}  // namespace Draveth::Client
