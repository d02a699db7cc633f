#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// libtiff's handle, as its own header declares it.
typedef struct tiff TIFF;  // NOLINT(modernize-use-using)
struct Pix;

namespace Draveth::Client {

/// Reads the pages whose samples have another width up to 16 bits, such as the 12 that many scanners write: each sample
/// is scaled to eight bits by its own largest value, as Netpbm's are. They are grey or colour, in strips or tiles, with
/// the samples of a pixel together or in planes of their own; a pixel's samples past its grey or colour, such as its
/// opacity, are left out, as libtiff's reader of whole pages leaves them.
class CTiffSampleReader {
public:
    explicit CTiffSampleReader(TIFF* tiff);

    /// What of the page this reader does not take, as libtiff would say it, or nothing.
    std::optional<std::string> Unsupported() const;
    /// The page upright, or null where a strip or tile could not be decoded.
    Pix* Read();

private:
    /// A tile's size, or a strip's width and rows.
    struct CArea {
        uint32_t width = 0;
        uint32_t height = 0;
    };

    TIFF* tiff;
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, samples = 1, planes = 0, photometric = 0, predictor = 0;
    std::vector<uint8_t> buffer;

    Pix* ReadAsStored();
    CArea TileArea() const;
    bool ReadTiles(Pix* pix, CArea tile, int plane, bool isSeparate);
    bool ReadStrips(Pix* pix, int plane, bool isSeparate);
    /// Lays the samples of a strip or tile, which `buffer` holds, on the page from `origin`.
    void Place(Pix* pix, CArea origin, CArea area, int plane, bool isSeparate) const;
};

}  // namespace Draveth::Client
