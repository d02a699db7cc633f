#include "client/image/ImageFile.h"

#include <draveth/BlockImage.h>
#include <fcntl.h>
#include <leptonica/allheaders.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <span>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"

namespace Draveth::Client {

namespace {

/// An A2 sheet at 600 dpi.
constexpr int64_t MostPixels = 150'000'000;
/// Programs write 72 or 96 when they know nothing, and nobody scans text that coarsely.
constexpr int LeastBelievedResolution = 100;
constexpr int MostBelievedResolution = 4800;
constexpr size_t SignatureSize = 12;

/// The image libraries print their own complaints, where the user should get one clear line from us.
class CSilencedErrors {
public:
    CSilencedErrors() : saved(dup(STDERR_FILENO)) {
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

/// Counts the directories of a TIFF by following their chain, and one more where a directory lies past the end: that
/// page was cut off, and reading it reports the damage, where the image library would silently stop before it.
int CountTiffPages(const std::vector<uint8_t>& bytes) {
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
    std::set<uint64_t> visited;
    int pages = 0;
    for (std::optional<uint64_t> at = number(isBig ? 8 : 4, offsetSize); at != 0; pages++) {
        if (!at)
            return pages + 1;
        if (!visited.insert(*at).second)
            return pages;
        const std::optional<uint64_t> count = number(*at, countSize);
        if (!count || *count > bytes.size() / entrySize ||
            !(at = number(*at + countSize + *count * entrySize, offsetSize)))
            return pages + 1;
    }
    return pages;
}

/// Leptonica reads the whitespace that ends a PBM header with scanf, which goes on to swallow the first pixels when
/// their byte happens to be whitespace too. The pixels of such a file lie at its end, and are copied from there.
Pix* ReadPbmPixels(std::span<const uint8_t> bytes) {
    int width = 0, height = 0, unused = 0;
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '4' ||
        readHeaderMemPnm(bytes.data(), bytes.size(), &width, &height, &unused, &unused, &unused, &unused) != 0 ||
        width < 1 || height < 1)
        return nullptr;
    const size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    const size_t pixelBytes = rowBytes * static_cast<size_t>(height);
    Pix* const pix = pixelBytes < bytes.size() ? pixCreate(width, height, 1) : nullptr;
    if (!pix)
        return nullptr;
    const uint8_t* row = bytes.data() + bytes.size() - pixelBytes;
    for (int y = 0; y < height; y++, row += rowBytes) {
        l_uint32* const line = pixGetData(pix) + ptrdiff_t{y} * pixGetWpl(pix);
        for (size_t x = 0; x < rowBytes; x++)
            SET_DATA_BYTE(line, x, row[x]);
    }
    pixSetPadBits(pix, 0);
    return pix;
}

}  // namespace

CImageFile::CImageFile(const std::string& path, int defaultResolution)
    : name(path == "-" ? "standard input" : path),
      defaultResolution(defaultResolution),
      bytes(Cvx::ReadFile(path == "-" ? "/dev/stdin" : path)) {
    setMsgSeverity(L_SEVERITY_NONE);
    if (bytes.empty())
        Refuse("ERR_IMAGE_EMPTY");
    // Leptonica looks at the first bytes as if there were always enough of them, and a PNM of a few pixels has fewer.
    std::array<uint8_t, SignatureSize> signature{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), SignatureSize), signature.begin());
    int format = IFF_UNKNOWN;
    findFileFormatBuffer(signature.data(), &format);
    isTiff = L_FORMAT_IS_TIFF(format);
    isPnm = format == IFF_PNM;
    if (!isTiff && !isPnm && format != IFF_PNG && format != IFF_JFIF_JPEG)
        Refuse("ERR_IMAGE_FORMAT");
    if (isTiff) {
        const CSilencedErrors silence;
        if (FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb")) {
            tiffGetCount(stream, &pageCount);
            std::fclose(stream);
        }
        pageCount = std::max({pageCount, CountTiffPages(bytes), 1});
    }
}

void CImageFile::Refuse(std::string_view reasonId) const {
    Cvx::GenCheck(Cvx::CError(reasonId), name);
}

void CImageFile::CheckSize(int page) const {
    int width = 0, height = 0, bits = 0, samples = 0, unused = 0;
    // The readers for any format refuse files of under twelve bytes, which the PNM readers take.
    const bool failed =
        isTiff ? readHeaderMemTiff(bytes.data(), bytes.size(), page, &width, &height, &bits, &samples, &unused, &unused,
                                   &unused)
        : isPnm ? readHeaderMemPnm(bytes.data(), bytes.size(), &width, &height, &bits, &unused, &unused, &samples)
                : pixReadHeaderMem(bytes.data(), bytes.size(), &unused, &width, &height, &bits, &samples, &unused);
    if (failed)
        Refuse("ERR_IMAGE_DAMAGED");
    if (std::max(width, height) > MaxBlockImageSize || int64_t{width} * height > MostPixels)
        Refuse("ERR_IMAGE_TOO_LARGE");
}

Pix* CImageFile::Decode(int page) const {
    const CSilencedErrors silence;
    CheckSize(page);
    if (isTiff)
        return pixReadMemTiff(bytes.data(), bytes.size(), page);
    if (!isPnm)
        return pixReadMem(bytes.data(), bytes.size());
    Pix* const pix = pixReadMemPnm(bytes.data(), bytes.size());
    return pix ? pix : ReadPbmPixels(bytes);
}

std::optional<CPageImage> CImageFile::NextPage() {
    if (nextPage == pageCount)
        return std::nullopt;
    Pix* decoded = Decode(nextPage++);
    if (!decoded)
        Refuse("ERR_IMAGE_DAMAGED");
    const int resolution = pixGetYRes(decoded);
    const bool isBelieved = resolution >= LeastBelievedResolution && resolution <= MostBelievedResolution;
    return CPageImage{ToBilevelOrGrey(CPicture(decoded)), isBelieved ? resolution : defaultResolution};
}

}  // namespace Draveth::Client
