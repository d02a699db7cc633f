#pragma once

#include "platform/corvix/Flags.h"
#include "platform/region/Region.h"

#include <cstddef>
#include <cstdint>

namespace Draveth {

/// The largest width and height of an image.
inline constexpr int MaxBlockImageSize = 32766;
/// The most run words that a line's band may hold, a word for each run and one for each row's end: a band of more is
/// taken for a picture or noise, and gives no words.
inline constexpr int MaxBandRunWords = 25600;

/// The word that stands in a black-and-white strip for the black pixels [start, end) of a row.
constexpr uint32_t StripRunWord(int start, int end) {
    return static_cast<uint32_t>(start) | static_cast<uint32_t>(end) << 16;
}
/// The word that ends each row of a black-and-white strip.
inline constexpr uint32_t StripRowEndWord = 0xFFFF7FFF;
/// The grey value of pixels outside the region. Real pixels must avoid it.
inline constexpr uint8_t StripOutsideGray = 1;

/// The engine's receiver of pixels.
class IRecognizerImageCallback {
public:
    /// Whether the receiver wants no more rows. The engine's never does; it stops a read by throwing from OnStrip.
    virtual bool IsCancelled() const = 0;

    /// Takes the next pixels of the region's bounding rectangle, top row first. A strip may hold any number of rows
    /// and may end within one, though not within a word.
    ///
    /// Black and white: for each row its run words from left to right, then StripRowEndWord. Columns count from the
    /// rectangle's left edge, and runs neither touch nor overlap.
    /// Grey: a byte for each pixel, without padding. Larger values are darker.
    virtual void OnStrip(const void* data, size_t byteCount) = 0;

protected:
    ~IRecognizerImageCallback() = default;
};

enum class BlockImageFlag : uint32_t {
    GrayAvailable = 0x1,    ///< ReadRegion can deliver grey pixels.
    FixedResolution = 0x4,  ///< The user cannot scan at another resolution, so no tip suggests it.
    FixedBrightness = 0x8,  ///< The user cannot scan lighter or darker, so no tip suggests it.
    Photographed = 0x10     ///< The image comes from a camera rather than a scanner.
};

/// The slope of the text lines as a fraction: 0/1 for a straight page.
struct CImageSkew {
    int numerator = 0;
    int denominator = 1;
};

/// The image that a block lies on, usually the whole page. All coordinates of a block are its pixels.
class IRecognizerBlockImage {
public:
    virtual Cvx::CFlags<BlockImageFlag> GetFlags() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    /// Dots per inch of the pixels that ReadRegion delivers; at least 1.
    virtual int GetResolution() const = 0;
    virtual CImageSkew GetSkew() const = 0;
    /// Dots per inch as scanned. Only the tips use them.
    virtual int GetResolutionX() const = 0;
    virtual int GetResolutionY() const = 0;

    /// Hands every row of the region's bounding rectangle to the callback before it returns, with the pixels outside
    /// the region blank. Exceptions from the callback must be let through: that is how a page is stopped.
    /// `readContext` is the block's own value, at least 1. `background` is the RGB colour of blank paper, for clients
    /// that convert from colour.
    virtual void ReadRegion(const IRegion& region, IRecognizerImageCallback& callback, bool gray, int readContext,
                            uint32_t background) const = 0;

protected:
    ~IRecognizerBlockImage() = default;
};

}  // namespace Draveth
