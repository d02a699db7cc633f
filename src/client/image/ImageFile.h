#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/image/Picture.h"

namespace Draveth::Client {

struct CPageImage {
    /// Bilevel or grey.
    CPicture picture;
    /// In dots per inch.
    int resolution = 300;
};

/// The pages of a PNG, TIFF, JPEG or PNM file. Every failure raises an error whose text names the file.
class CImageFile {
public:
    /// The largest file read, so that a stream without end is refused before it fills the memory.
    static constexpr int64_t MostBytes = int64_t{1} << 30;

    /// "-" is standard input. `defaultResolution` stands in where the file gives none.
    explicit CImageFile(const std::string& path, int defaultResolution = 300);

    /// Nothing after the last page. After a page that failed, it goes on with the next where it can.
    std::optional<CPageImage> NextPage();

private:
    /// Where a TIFF page's directory lies, and the size that it gives; 0 by 0 where it could not be read.
    struct CTiffPage {
        uint64_t offset = 0;
        int width = 0;
        int height = 0;
        /// A smaller copy of another page, such as a thumbnail.
        bool isReduced = false;
    };

    std::string name;
    int defaultResolution;
    std::vector<uint8_t> bytes;
    bool isTiff = false;
    bool isPnm = false;
    std::vector<CTiffPage> tiffPages;
    int pageCount = 1;
    int nextPage = 0;

    static std::vector<CTiffPage> ListTiffPages(const std::vector<uint8_t>& bytes);

    [[noreturn]] void Refuse(std::string_view reasonId, std::string_view limit = {}) const;
    void ReadBytes(const std::string& path);
    void CheckSize(int page) const;
    Pix* Decode(int page);
    /// The page whose directory comes first.
    Pix* ReadTiffPage() const;
};

}  // namespace Draveth::Client
