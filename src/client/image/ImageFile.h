#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/image/Picture.h"

// libtiff's handle, as its own header declares it.
typedef struct tiff TIFF;  // NOLINT(modernize-use-using)

namespace Draveth::Client {

struct CPageImage {
    /// Bilevel or grey.
    CPicture picture;
    /// In dots per inch.
    int resolution = 300;
};

/// The pages of a PNG, TIFF, JPEG or PNM file, where a TIFF or PNM may hold many. Every failure raises an error whose
/// text names the file.
class CImageFile {
public:
    /// The largest file read, so that a stream without end is refused before it fills the memory.
    static constexpr int64_t MostBytes = int64_t{1} << 30;

    /// "-" is standard input. `defaultResolution` stands in where the file gives none.
    explicit CImageFile(const std::string& path, int defaultResolution = 300);

    /// Nothing after the last page. After a page that failed, it goes on with the next where it can.
    std::optional<CPageImage> NextPage();
    /// The pages given or lost so far, the last one that `NextPage` tried among them; damage to a reduced copy that
    /// is no page of its own costs none.
    int PagesPassed() const { return pagesPassed; }
    /// The last failure of `NextPage` was the damage of a reduced copy that is no page of its own.
    bool WasReducedCopy() const { return wasReducedCopy; }

private:
    /// Where a TIFF page's directory lies, and the size that it gives; 0 by 0 where it could not be read.
    struct CTiffPage {
        uint64_t offset = 0;
        int width = 0;
        int height = 0;
        /// A smaller copy of another page, such as a thumbnail.
        bool isReduced = false;
        /// Its directory was read whole, so that whether it is a reduced copy is known.
        bool isRead = false;
        /// A reduced copy that is no page of its own, kept only to name its damage.
        bool isSkipped = false;
        /// The bytes of the page's one strip as its directory gives them, where it gives one value.
        std::optional<uint64_t> stripByteCount;
    };

    std::string name;
    int defaultResolution;
    std::vector<uint8_t> bytes;
    bool isTiff = false;
    bool isPnm = false;
    bool isJpeg = false;
    std::vector<CTiffPage> tiffPages;
    struct CTiffParts {
        /// Where the TIFF's directories, the values of their tags and their strips begin, in order.
        std::vector<uint64_t> starts;
        /// None was left out for want of room.
        bool isComplete = true;
    };

    CTiffParts tiffParts;
    /// Where each image of a Netpbm file begins.
    std::vector<size_t> netpbmStarts;
    /// The page just read read on past the bytes that its directory gives its strip, into bytes that are its own.
    bool wasStripCountShort = false;
    /// The entries of `tiffPages`, or 1.
    int pageCount = 1;
    /// The pages among them.
    int pageTotal = 1;
    int nextPage = 0;
    int pagesPassed = 0;
    bool wasReducedCopy = false;

    static std::vector<CTiffPage> ListTiffPages(const std::vector<uint8_t>& bytes, CTiffParts& parts);

    /// Names the page being read where the file has more than one and the reason has a form that names it.
    [[noreturn]] void Refuse(std::string_view reasonId, std::string_view detail = {}) const;
    void ReadBytes(const std::string& path);
    void CheckSize(int page) const;
    /// Whether a reduced copy that is skipped reads as sound.
    bool IsReducedCopySound(int page);
    Pix* Decode(int page);
    /// Makes `page` the TIFF's first, and reads it; null where it is damaged.
    Pix* DecodeTiff(int page);
    /// The page whose directory comes first, which is `page`.
    Pix* ReadTiffPage(const CTiffPage& page);
    /// Whether libtiff, finding the count of a page's one strip shorter than its rows, reads on into the file's
    /// other parts or past its end. Notes it where it reads on into bytes that belong to nothing else.
    bool ReadsPastStrip(TIFF* tiff, const CTiffPage& page);
};

}  // namespace Draveth::Client
