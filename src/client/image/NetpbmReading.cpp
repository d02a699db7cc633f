#include "client/image/NetpbmReading.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <optional>
#include <string>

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

}  // namespace

bool ReadNetpbmSize(std::span<const uint8_t> bytes, int& width, int& height) {
    if (const std::optional<CPnmHeader> header = ReadPnmHeader(bytes)) {
        width = header->width;
        height = header->height;
        return true;
    }
    // The readers for any format refuse files of under twelve bytes, which the PNM readers take.
    int unused = 0;
    return !readHeaderMemPnm(bytes.data(), bytes.size(), &width, &height, &unused, &unused, &unused, &unused);
}

Pix* ReadNetpbm(std::vector<uint8_t>& bytes) {
    const std::optional<CPnmHeader> header = ReadPnmHeader(bytes);
    if (header && header->kind == '4')
        return ReadRawPbm(bytes, *header);
    if (header && header->kind == '1')
        return ReadPlainPbm(bytes, *header);
    if (header)
        RewritePnmHeader(bytes, *header);
    return pixReadMemPnm(bytes.data(), bytes.size());
}

}  // namespace Draveth::Client
