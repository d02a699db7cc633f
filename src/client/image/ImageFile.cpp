#include "client/image/ImageFile.h"

#include <draveth/BlockImage.h>
#include <fcntl.h>
#include <leptonica/allheaders.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef DRAVETH_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>

#include "client/command/StandardStreams.h"
#include "client/image/JpegReading.h"
#include "client/image/NetpbmReading.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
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

}  // namespace

CImageFile::CImageFile(const std::string& path, int defaultResolution)
    : name(path == "-" ? "standard input" : path), defaultResolution(defaultResolution) {
    setMsgSeverity(L_SEVERITY_NONE);
    ReadBytes(path);
    if (isTiff) {
        tiffPages = ListTiffPages(bytes, tiffParts);
        std::ranges::sort(tiffParts.starts);
    }
    // A thumbnail or other reduced copy is no page of its own, unless the file holds nothing else. A directory that
    // could not be read whole may have been either; it stays as the damaged page it is, and decides nothing. A damaged
    // reduced copy that is skipped is still named.
    if (std::ranges::any_of(tiffPages, [](const CTiffPage& page) { return page.isRead && !page.isReduced; })) {
        for (CTiffPage& page : tiffPages)
            page.isSkipped = page.isRead && page.isReduced;
    }
    // Where no directory could be found, the one page there is to read is refused as damaged.
    if (isTiff && tiffPages.empty())
        tiffPages.emplace_back();
    if (isPnm)
        netpbmStarts = ListNetpbmImages(bytes);
    pageCount = std::max<int>(static_cast<int>(isPnm ? netpbmStarts.size() : tiffPages.size()), 1);
    pageTotal = pageCount - static_cast<int>(std::ranges::count_if(tiffPages, &CTiffPage::isSkipped));
}

void CImageFile::Refuse(std::string_view reasonId, std::string_view detail) const {
    // What keeps one page of several from being read is named with the page, as its damage is.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> PageReasons = {{
        {"ERR_IMAGE_DAMAGED", "ERR_IMAGE_PAGE_DAMAGED"},
        {"ERR_IMAGE_TOO_LARGE", "ERR_IMAGE_PAGE_TOO_LARGE"},
        {"ERR_IMAGE_FLOAT_SAMPLES", "ERR_IMAGE_PAGE_FLOAT_SAMPLES"},
        {"ERR_IMAGE_SIGNED_SAMPLES", "ERR_IMAGE_PAGE_SIGNED_SAMPLES"},
        {"ERR_IMAGE_WIDE_SAMPLES", "ERR_IMAGE_PAGE_WIDE_SAMPLES"},
        {"ERR_IMAGE_TIFF_UNSUPPORTED", "ERR_IMAGE_PAGE_TIFF_UNSUPPORTED"},
    }};
    const auto* const pageReason =
        std::ranges::find(PageReasons, reasonId, &std::pair<std::string_view, std::string_view>::first);
    if (pageTotal > 1 && pageReason != PageReasons.end())
        Cvx::GenCheck(Cvx::CError(pageReason->second), name, std::to_string(pagesPassed), detail);
    Cvx::GenCheck(Cvx::CError(reasonId), name, detail);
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
    } else if (isPnm) {
        failed = !ReadNetpbmSize(std::span(bytes).subspan(netpbmStarts[page]), width, height);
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
    if (isTiff)
        return DecodeTiff(page);
    if (isJpeg)
        return ReadJpeg(bytes);
    if (isPnm) {
        const size_t end = page + 1 < pageCount ? netpbmStarts[page + 1] : bytes.size();
        return ReadNetpbm(bytes, netpbmStarts[page], end);
    }
    return pixReadMem(bytes.data(), bytes.size());
}

bool CImageFile::IsReducedCopySound(int page) {
    const CTiffPage& copy = tiffPages[page];
    if (copy.width < 1 || copy.height < 1)
        return false;
    // A copy too large to read as a page is not read for its damage either.
    if (std::max(copy.width, copy.height) > MaxBlockImageSize || int64_t{copy.width} * copy.height > MostPixels)
        return true;
    const CSilencedErrors silence;
    try {
        Pix* pix = DecodeTiff(page);
        const bool isSound = pix != nullptr;
        pixDestroy(&pix);
        return isSound;
    } catch (const Cvx::CException&) {
        // Samples of a kind that is not read are no damage.
        return true;
    }
}

std::optional<CPageImage> CImageFile::NextPage() {
    wasReducedCopy = false;
    // A reduced copy is read only to learn whether it is damaged, which is named.
    while (nextPage < pageCount && isTiff && tiffPages[nextPage].isSkipped) {
        if (!IsReducedCopySound(nextPage++)) {
            wasReducedCopy = true;
            Refuse("ERR_IMAGE_REDUCED_DAMAGED");
        }
    }
    if (nextPage == pageCount)
        return std::nullopt;
    wasStripCountShort = false;
    pagesPassed++;
    Pix* decoded = Decode(nextPage++);
    if (!decoded)
        Refuse("ERR_IMAGE_DAMAGED");
    if (wasStripCountShort)
        Cvx::Warning(Cvx::CMessage("MSG_IMAGE_STRIP_COUNT_SHORT").Text(name, std::to_string(pagesPassed)));
    const int resolution = pixGetYRes(decoded);
    const bool isBelieved = resolution >= LeastBelievedResolution && resolution <= MostBelievedResolution;
    return CPageImage{ToBilevelOrGrey(CPicture(decoded)), isBelieved ? resolution : defaultResolution};
}

}  // namespace Draveth::Client
