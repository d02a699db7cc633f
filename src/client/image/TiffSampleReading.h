#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// libtiff's handle, as its own header declares it.
typedef struct tiff TIFF;  // NOLINT(modernize-use-using)
struct Pix;

namespace Draveth::Client {

/// Reads grey and colour pages sample by sample, where the libraries would misread them or not read them at all:
/// samples of widths other than 1, 2, 4, 8 and 16 bits, such as the 12 that many scanners write; colour of under 8
/// bits; grey of 2, 4 or 16 bits where nought is white, and of 16 bits in tiles; CMYK of other widths than 8 bits;
/// pixels with samples past their grey, colour or inks; and samples of under 8 bits, or of the other widths, stored as
/// differences from their neighbours, which libtiff decodes only for whole bytes. Each sample is scaled to eight bits
/// by its own largest value, as Netpbm's are, and inks are then turned to colour as the libraries turn those of eight
/// bits. The pages lie in strips or tiles, with the samples of a pixel together or in planes of their own. Of the
/// samples past a pixel's grey or colour, only one that the page marks as opacity is taken as such, and the page is
/// shown over white as a viewer shows it; the others, such as the pad that makes a pixel a whole word, are left out.
class CTiffSampleReader {
public:
    explicit CTiffSampleReader(TIFF* tiff);

    /// Whether this reader, and not the libraries, reads the page.
    bool IsForPage() const;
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
    /// The grey sample, the three of colour, or the four inks of CMYK.
    int colours = 1;
    /// Which inks a page of separated colour names.
    uint16_t inkSet = 0;
    /// Which sample of a pixel is its opacity, where one is.
    std::optional<int> opacity;
    /// The colours are stored already multiplied by the opacity.
    bool isPremultiplied = false;
    /// The samples are stored as differences from their neighbours, which libtiff leaves to this reader to undo.
    bool undoesDifferences = false;
    std::vector<uint8_t> buffer;
    /// The opacity of each pixel, scaled to eight bits, while the page is read.
    std::vector<uint8_t> opacities;

    Pix* ReadAsStored();
    CArea TileArea() const;
    bool ReadTiles(Pix* pix, CArea tile, int plane, bool isSeparate);
    bool ReadStrips(Pix* pix, int plane, bool isSeparate);
    /// Turns the differences that a strip or tile of this size holds in `buffer` back into samples.
    void UndoDifferences(CArea area, bool isSeparate);
    /// Lays the samples of a strip or tile, which `buffer` holds, on the page from `origin`.
    void Place(Pix* pix, CArea origin, CArea area, int plane, bool isSeparate);
    /// Turns the inks that the page holds in each pixel's four bytes into the colour that they print.
    void PrintInks(Pix* pix);
    /// Shows the page's colours over white, as far as each pixel's opacity lets it through.
    void ShowOverWhite(Pix* pix) const;
};

}  // namespace Draveth::Client
