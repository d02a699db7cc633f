#include "client/image/ImageFile.h"

#include <draveth/BlockImage.h>
#include <fcntl.h>
#include <leptonica/allheaders.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <set>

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

}  // namespace

CImageFile::CImageFile(const std::string& path, int defaultResolution)
    : name(path == "-" ? "standard input" : path),
      defaultResolution(defaultResolution),
      bytes(Cvx::ReadFile(path == "-" ? "/dev/stdin" : path)) {
    setMsgSeverity(L_SEVERITY_NONE);
    if (bytes.empty())
        Refuse("ERR_IMAGE_EMPTY");
    int format = IFF_UNKNOWN;
    if (bytes.size() >= SignatureSize)
        findFileFormatBuffer(bytes.data(), &format);
    isTiff = L_FORMAT_IS_TIFF(format);
    if (!isTiff && format != IFF_PNG && format != IFF_JFIF_JPEG && format != IFF_PNM)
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
    const bool failed =
        isTiff ? readHeaderMemTiff(bytes.data(), bytes.size(), page, &width, &height, &bits, &samples, &unused, &unused,
                                   &unused)
               : pixReadHeaderMem(bytes.data(), bytes.size(), &unused, &width, &height, &bits, &samples, &unused);
    if (failed)
        Refuse("ERR_IMAGE_DAMAGED");
    if (std::max(width, height) > MaxBlockImageSize || int64_t{width} * height > MostPixels)
        Refuse("ERR_IMAGE_TOO_LARGE");
}

Pix* CImageFile::Decode(int page) const {
    const CSilencedErrors silence;
    CheckSize(page);
    return isTiff ? pixReadMemTiff(bytes.data(), bytes.size(), page) : pixReadMem(bytes.data(), bytes.size());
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
