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
    /// "-" is standard input. `defaultResolution` stands in where the file gives none.
    explicit CImageFile(const std::string& path, int defaultResolution = 300);

    /// Nothing after the last page. After a page that failed, it goes on with the next where it can.
    std::optional<CPageImage> NextPage();

private:
    std::string name;
    int defaultResolution;
    std::vector<uint8_t> bytes;
    bool isTiff = false;
    bool isPnm = false;
    int pageCount = 1;
    int nextPage = 0;

    [[noreturn]] void Refuse(std::string_view reasonId) const;
    void CheckSize(int page) const;
    Pix* Decode(int page) const;
};

}  // namespace Draveth::Client
