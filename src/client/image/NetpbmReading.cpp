#include "client/image/NetpbmReading.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/corvix/Text.h"

namespace Draveth::Client {

namespace {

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

/// The fields of a Netpbm header, of the kinds P1 to P6, where Netpbm lets a comment stand wherever blanks may, or of a
/// PAM (P7).
struct CPnmHeader {
    char kind = 0;
    int width = 0;
    int height = 0;
    int maxValue = 1;
    /// The samples of a pixel: 3 in colour, and one more where a PAM has a channel of opacity.
    int depth = 1;
    /// Where the pixels begin.
    size_t rasterStart = 0;

    bool IsBilevel() const { return kind == '1' || kind == '4'; }
    bool IsPlain() const { return kind == '2' || kind == '3'; }
    bool HasAlpha() const { return depth == 2 || depth == 4; }
};

bool IsPnmSpace(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// Nothing for a header that is damaged. Exactly one whitespace byte ends the header, so that pixels that happen to
/// look like blanks are not taken for more of it.
std::optional<CPnmHeader> ReadClassicHeader(std::span<const uint8_t> bytes) {
    CPnmHeader header{.kind = static_cast<char>(bytes[1])};
    header.depth = header.kind == '3' || header.kind == '6' ? 3 : 1;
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

/// The samples of a pixel that each kind of PAM tuple has.
constexpr std::pair<std::string_view, int> PamTupleDepths[] = {
    {"BLACKANDWHITE", 1},       {"GRAYSCALE", 1},       {"RGB", 3},
    {"BLACKANDWHITE_ALPHA", 2}, {"GRAYSCALE_ALPHA", 2}, {"RGB_ALPHA", 4}};

/// A PAM header is a line for each field, from the kind to "ENDHDR"; each of the sizes must be given, and a tuple
/// type that the format knows must have the depth that it says. Nothing where the header is damaged.
std::optional<CPnmHeader> ReadPamHeader(std::span<const uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    CPnmHeader header{.kind = '7', .depth = 0};
    std::string tupleType;
    bool hasMaxValue = false;
    for (size_t at = text.find('\n') + 1; at != 0 && at < text.size();) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        line.remove_suffix(line.size() - std::min(line.find_last_not_of(" \t\r") + 1, line.size()));
        if (line.empty() || line[0] == '#')
            continue;
        const std::string_view keyword = line.substr(0, line.find_first_of(" \t"));
        std::string_view value = line.substr(keyword.size());
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        if (keyword == "ENDHDR") {
            const bool contradictsType = std::ranges::any_of(PamTupleDepths, [&](const auto& known) {
                return known.first == tupleType && known.second != header.depth;
            });
            if (header.width < 1 || header.height < 1 || header.depth < 1 || !hasMaxValue || contradictsType)
                return std::nullopt;
            header.rasterStart = at;
            return header;
        }
        if (keyword == "TUPLTYPE") {
            tupleType += (tupleType.empty() ? "" : " ") + std::string(value);
            continue;
        }
        int number = 0;
        const auto [numberEnd, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        int* const field = keyword == "WIDTH"    ? &header.width
                           : keyword == "HEIGHT" ? &header.height
                           : keyword == "DEPTH"  ? &header.depth
                           : keyword == "MAXVAL" ? &header.maxValue
                                                 : nullptr;
        if (!field || error != std::errc() || numberEnd != value.data() + value.size())
            return std::nullopt;
        *field = number;
        hasMaxValue |= field == &header.maxValue;
    }
    return std::nullopt;
}

std::optional<CPnmHeader> ReadPnmHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() < 3 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '7')
        return std::nullopt;
    const std::optional<CPnmHeader> header = bytes[1] == '7' ? ReadPamHeader(bytes) : ReadClassicHeader(bytes);
    if (header && (header->maxValue < 1 || header->maxValue > UINT16_MAX))
        return std::nullopt;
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

/// The samples of a P2, P3, P5, P6 or PAM file in their order: plain ones as decimal numbers, raw ones of a byte, or of
/// two with the high one first where the largest value needs more than eight bits.
class CSampleReader {
public:
    CSampleReader(std::span<const uint8_t> bytes, const CPnmHeader& header)
        : bytes(bytes), header(header), at(header.rasterStart) {}

    /// False where the samples end early, or where one lies above the largest value that the header gives.
    bool Next(int& value) {
        if (header.IsPlain()) {
            const std::optional<int> number = ReadPnmNumber(bytes, at);
            if (!number)
                return false;
            value = *number;
        } else {
            const size_t size = header.maxValue > UINT8_MAX ? 2 : 1;
            if (bytes.size() - at < size)
                return false;
            value = size == 2 ? bytes[at] << 8 | bytes[at + 1] : bytes[at];
            at += size;
        }
        return value <= header.maxValue;
    }

    /// Where the next sample begins, or the blanks before it.
    size_t At() const { return at; }

private:
    std::span<const uint8_t> bytes;
    const CPnmHeader& header;
    size_t at;
};

/// Leptonica reads grey samples only of 2, 4, 8 and 16 bits, and colour ones of 8 and 16, each up to its largest value.
/// A PAM is read here whatever it holds: Leptonica reads its header by rules of its own, so that the size it decodes
/// need not be the size that was checked.
bool IsReadByLeptonica(const CPnmHeader& header) {
    const int value = header.maxValue;
    if (header.kind == '7')
        return false;
    if (header.depth >= 3)
        return value == UINT8_MAX || value == UINT16_MAX;
    return value == 3 || value == 15 || value == UINT8_MAX || value == UINT16_MAX;
}

/// Whether no sample can lie above the largest value, which then fills every bit of the sample's bytes.
bool AreSamplesWithinByFormat(const CPnmHeader& header) {
    return !header.IsPlain() && (header.maxValue == UINT8_MAX || header.maxValue == UINT16_MAX);
}

bool HasSamplesWithin(std::span<const uint8_t> bytes, const CPnmHeader& header) {
    CSampleReader reader(bytes, header);
    const int64_t count = int64_t{header.width} * header.height * header.depth;
    int value = 0;
    for (int64_t sample = 0; sample < count; sample++) {
        if (!reader.Next(value))
            return false;
    }
    return true;
}

/// A sample in eight bits as the format defines it, where the largest value is full intensity: rounded, half up.
int ToEightBits(int value, int maxValue) {
    return (value * UINT8_MAX + maxValue / 2) / maxValue;
}

/// A PAM of black and white without opacity, which stays bilevel as a PBM does: its samples are 0 for black.
Pix* ReadBilevelSamples(std::span<const uint8_t> bytes, const CPnmHeader& header) {
    Pix* pix = pixCreate(header.width, header.height, 1);
    if (!pix)
        return nullptr;
    CSampleReader reader(bytes, header);
    int value = 0;
    for (int y = 0; y < header.height; y++) {
        for (int x = 0; x < header.width; x++) {
            if (!reader.Next(value)) {
                pixDestroy(&pix);
                return nullptr;
            }
            if (value == 0)
                pixSetPixel(pix, x, y, 1);
        }
    }
    return pix;
}

/// Grey or colour pixels of any largest value; a channel of opacity is laid over white, as for the other formats.
Pix* ReadSamples(std::span<const uint8_t> bytes, const CPnmHeader& header) {
    const bool isColour = header.depth >= 3;
    if (header.depth > 4)
        return nullptr;
    if (header.kind == '7' && header.depth == 1 && header.maxValue == 1)
        return ReadBilevelSamples(bytes, header);
    Pix* pix = pixCreate(header.width, header.height, isColour ? 32 : 8);
    if (!pix)
        return nullptr;
    CSampleReader reader(bytes, header);
    std::array<int, 4> samples{};
    for (int y = 0; y < header.height; y++) {
        l_uint32* const line = pixGetData(pix) + ptrdiff_t{y} * pixGetWpl(pix);
        for (int x = 0; x < header.width; x++) {
            for (int channel = 0; channel < header.depth; channel++) {
                if (!reader.Next(samples[channel])) {
                    pixDestroy(&pix);
                    return nullptr;
                }
            }
            // Laid over white in the file's own precision, so that only the result is rounded.
            const int colours = header.depth - (header.HasAlpha() ? 1 : 0);
            const int64_t full = header.maxValue;
            for (int channel = 0; channel < colours; channel++) {
                if (!header.HasAlpha()) {
                    samples[channel] = ToEightBits(samples[channel], header.maxValue);
                    continue;
                }
                const int64_t alpha = samples[colours];
                const int64_t laid = samples[channel] * alpha + full * (full - alpha);
                samples[channel] = static_cast<int>((laid * UINT8_MAX + full * full / 2) / (full * full));
            }
            if (isColour)
                composeRGBPixel(samples[0], samples[1], samples[2], line + x);
            else
                SET_DATA_BYTE(line, x, samples[0]);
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

/// Where the image whose header is given ends, or nothing where its pixels are cut short or damaged. Raw pixels are
/// counted; plain ones are read, for their numbers may be of any length.
std::optional<size_t> FindImageEnd(std::span<const uint8_t> bytes, const CPnmHeader& header) {
    const uint64_t left = bytes.size() - header.rasterStart;
    // A plain sample takes a byte at least, and the count of a header not yet checked against the page limits must not
    // overflow.
    if (header.IsPlain() || header.kind == '1') {
        if (uint64_t{static_cast<uint32_t>(header.width)} * static_cast<uint32_t>(header.height) > left)
            return std::nullopt;
    }
    if (header.kind == '1') {
        size_t at = header.rasterStart;
        for (int64_t pixel = int64_t{header.width} * header.height; pixel > 0; pixel--, at++) {
            while (at < bytes.size() && IsPnmSpace(bytes[at]))
                at++;
            if (at == bytes.size() || (bytes[at] != '0' && bytes[at] != '1'))
                return std::nullopt;
        }
        return at;
    }
    if (header.IsPlain()) {
        CSampleReader reader(bytes, header);
        int value = 0;
        for (int64_t sample = int64_t{header.width} * header.height * header.depth; sample > 0; sample--) {
            if (!reader.Next(value))
                return std::nullopt;
        }
        return reader.At();
    }
    const uint64_t rowBytes = header.IsBilevel() ? (uint64_t{static_cast<uint32_t>(header.width)} + 7) / 8
                                                 : uint64_t{static_cast<uint32_t>(header.width)} * header.depth *
                                                       (header.maxValue > UINT8_MAX ? 2 : 1);
    if (left / rowBytes < static_cast<uint64_t>(header.height))
        return std::nullopt;
    return header.rasterStart + rowBytes * header.height;
}

}  // namespace

std::vector<size_t> ListNetpbmImages(std::span<const uint8_t> bytes) {
    std::vector<size_t> starts;
    for (size_t start = 0;;) {
        starts.push_back(start);
        const std::span<const uint8_t> image = bytes.subspan(start);
        const std::optional<CPnmHeader> header = ReadPnmHeader(image);
        const std::optional<size_t> end = header ? FindImageEnd(image, *header) : std::nullopt;
        if (!end)
            return starts;
        // Blanks may part one image from the next, as Netpbm's own readers take them, and some writers end a file with
        // a comment. Bytes after that which begin no image are none: they were never read, and stay unread.
        start = SkipPnmSeparators(bytes, start + *end);
        if (bytes.size() - start < 2 || bytes[start] != 'P' || bytes[start + 1] < '1' || bytes[start + 1] > '7')
            return starts;
    }
}

bool ReadNetpbmSize(std::span<const uint8_t> bytes, int& width, int& height) {
    // A header that this reader refuses is damaged: no other reader may make another size of it.
    const std::optional<CPnmHeader> header = ReadPnmHeader(bytes);
    if (!header)
        return false;
    width = header->width;
    height = header->height;
    return true;
}

Pix* ReadNetpbm(std::vector<uint8_t>& bytes, size_t start, size_t end) {
    // An image that is not the file's only one is copied out, for Leptonica reads the first image of what it is given,
    // and its header may be written again.
    if (start != 0 || end != bytes.size()) {
        std::vector<uint8_t> image(bytes.begin() + static_cast<ptrdiff_t>(start),
                                   bytes.begin() + static_cast<ptrdiff_t>(end));
        return ReadNetpbm(image, 0, image.size());
    }
    const std::optional<CPnmHeader> header = ReadPnmHeader(bytes);
    if (!header)
        return nullptr;
    if (header->kind == '4')
        return ReadRawPbm(bytes, *header);
    if (header->kind == '1')
        return ReadPlainPbm(bytes, *header);
    if (!IsReadByLeptonica(*header))
        return ReadSamples(bytes, *header);
    // Leptonica takes a sample above the largest value as it comes, or masks it to the bits that the value needs.
    if (!AreSamplesWithinByFormat(*header) && !HasSamplesWithin(bytes, *header))
        return nullptr;
    RewritePnmHeader(bytes, *header);
    return pixReadMemPnm(bytes.data(), bytes.size());
}

}  // namespace Draveth::Client
