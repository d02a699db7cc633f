#include "client/image/TiffStrips.h"

#include <tiffio.h>
#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>

// The JBIG library's header does not declare its functions as C's.
extern "C" {
#include <jbig.h>
}

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Draveth::Client {

namespace {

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

/// The fields of the header that begins a JBIG strip, as the codec reads them.
struct CJbigHeader {
    static constexpr size_t Size = 20;
    /// The flag of the options that lets the codes give the image's rows later, in place of the header's.
    static constexpr uint8_t RowsGivenLater = JBG_VLENGTH;

    explicit CJbigHeader(std::span<const uint8_t, Size> bytes)
        : planes(bytes[2]),
          width(Number(bytes.subspan<4, 4>())),
          rows(Number(bytes.subspan<8, 4>())),
          options(bytes[19]) {}

    uint32_t planes;
    uint32_t width;
    uint32_t rows;
    uint8_t options;

private:
    static uint32_t Number(std::span<const uint8_t, 4> bytes) {
        return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
    }
};

/// Whether the header of a JBIG strip or tile gives an image other than the one the strip holds: of more than one
/// plane, of rows of another width, or of more rows. The codec makes room for the image that the header gives before
/// it reads a single code, and ends the program where it cannot, so that the header alone must be trusted no further
/// than the page's own size, which is bounded.
bool HasJbigHeaderOfAnotherSize(TIFF* tiff, std::span<const uint8_t> bytes) {
    // libtiff hands the codec each byte's bits turned around where the page's order is the one it was opened in,
    // highest first, which is how its own writer stores them.
    uint16_t fillOrder = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_FILLORDER, &fillOrder);
    const bool isTurned = (fillOrder & FILLORDER_MSB2LSB) != 0;
    const bool isTiled = TIFFIsTiled(tiff) != 0;
    uint32_t height = 0, rows = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    if (isTiled) {
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &rows);
    } else {
        rows = height;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows);
        rows = std::min(rows, height);
    }
    const uint64_t rowBytes = isTiled ? TIFFTileRowSize64(tiff) : TIFFScanlineSize64(tiff);
    const uint32_t count = isTiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    // Where the header lets the codes give the rows, libtiff has the codec find them before it decodes; that reads the
    // codes to the end, which is done here for no more codes in all than the file holds.
    uint64_t unwalked = bytes.size();
    std::vector<uint8_t> codes;
    for (uint32_t unit = 0; unit < count; unit++) {
        const uint64_t offset = TIFFGetStrileOffset(tiff, unit), size = TIFFGetStrileByteCount(tiff, unit);
        // A strip that lies past the end, or holds no whole header, is damage that libtiff or the codec reports before
        // it makes room for anything.
        if (offset >= bytes.size() || std::min(size, bytes.size() - offset) < CJbigHeader::Size)
            continue;
        const std::span<const uint8_t> held = bytes.subspan(offset, std::min(size, bytes.size() - offset));
        std::array<uint8_t, CJbigHeader::Size> start{};
        std::copy_n(held.begin(), start.size(), start.begin());
        if (isTurned)
            TIFFReverseBits(start.data(), static_cast<tmsize_t>(start.size()));
        CJbigHeader header(start);
        if ((header.options & CJbigHeader::RowsGivenLater) != 0 && header.rows > rows && held.size() <= unwalked) {
            unwalked -= held.size();
            codes.assign(held.begin(), held.end());
            if (isTurned)
                TIFFReverseBits(codes.data(), static_cast<tmsize_t>(codes.size()));
            jbg_newlen(codes.data(), codes.size());
            header = CJbigHeader(std::span(codes).first<CJbigHeader::Size>());
        }
        if (header.planes != 1 || (uint64_t{header.width} + 7) / 8 != rowBytes || header.rows > rows)
            return true;
    }
    return false;
}

}  // namespace

bool HasDamagedStrips(TIFF* tiff, std::span<const uint8_t> bytes) {
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    bool (CStripChecker::*const check)(std::span<const uint8_t>, uint64_t) =
        compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE
            ? &CStripChecker::DeflateIsDamaged
        : compression == COMPRESSION_LZW  ? &CStripChecker::LzwRunsOver
        : compression == COMPRESSION_ZSTD ? &CStripChecker::ZstdIsDamaged
                                          : nullptr;
    if (compression == COMPRESSION_JBIG)
        return HasJbigHeaderOfAnotherSize(tiff, bytes);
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

void TurnStripBits(TIFF* tiff, std::span<uint8_t> bytes) {
    uint64_t turnedTo = 0;
    for (const auto& [offset, length] : StripRuns(tiff, bytes.size())) {
        const uint64_t start = std::max(offset, turnedTo), end = offset + length;
        if (start < end)
            TIFFReverseBits(bytes.data() + start, static_cast<tmsize_t>(end - start));
        turnedTo = std::max(turnedTo, end);
    }
}

}  // namespace Draveth::Client
