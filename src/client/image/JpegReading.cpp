#include "client/image/JpegReading.h"

#include <leptonica/allheaders.h>
#include <tiff.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "client/image/Orientation.h"

namespace Draveth::Client {

namespace {

/// The orientation that a JPEG's Exif data gives, in the numbers of TIFF's own tag, or nothing. The segment is
/// another program's writing: whatever in it is out of bounds or of another form leaves the page as it is stored.
std::optional<uint16_t> ExifOrientation(std::span<const uint8_t> jpeg) {
    constexpr uint8_t Mark = 0xFF, StartOfScan = 0xDA, EndOfImage = 0xD9, Exif = 0xE1;
    constexpr std::string_view ExifName("Exif\0\0", 6);
    constexpr uint16_t OrientationTag = 0x0112, ShortType = 3;
    const auto fetch = [](std::span<const uint8_t> from, size_t at, int size, bool isLittleEndian) {
        uint32_t value = 0;
        for (int i = 0; i < size; i++)
            value |= uint32_t{from[at + (isLittleEndian ? i : size - 1 - i)]} << (8 * i);
        return value;
    };
    for (size_t at = 2; at < jpeg.size() && jpeg[at] == Mark;) {
        // Any marker may come after fill bytes of its mark.
        while (at + 1 < jpeg.size() && jpeg[at + 1] == Mark)
            at++;
        if (jpeg.size() - at < 4)
            break;
        const uint8_t marker = jpeg[at + 1];
        if (marker == StartOfScan || marker == EndOfImage)
            break;
        const size_t length = fetch(jpeg, at + 2, 2, false);
        if (length < 2 || jpeg.size() - at - 2 < length)
            break;
        const std::span<const uint8_t> segment = jpeg.subspan(at + 4, length - 2);
        at += 2 + length;
        if (marker != Exif || segment.size() < ExifName.size() + 8 ||
            !std::equal(ExifName.begin(), ExifName.end(), segment.begin()))
            continue;
        // The Exif data is a TIFF of its own, whose first directory describes the main image.
        const std::span<const uint8_t> tiff = segment.subspan(ExifName.size());
        const bool isLittleEndian = tiff[0] == 'I' && tiff[1] == 'I';
        if ((!isLittleEndian && (tiff[0] != 'M' || tiff[1] != 'M')) || fetch(tiff, 2, 2, isLittleEndian) != 42)
            return std::nullopt;
        const size_t directory = fetch(tiff, 4, 4, isLittleEndian);
        if (directory > tiff.size() - 2)
            return std::nullopt;
        const size_t count = fetch(tiff, directory, 2, isLittleEndian);
        for (size_t entry = directory + 2, i = 0; i < count && entry + 12 <= tiff.size(); i++, entry += 12) {
            if (fetch(tiff, entry, 2, isLittleEndian) != OrientationTag)
                continue;
            const uint32_t value = fetch(tiff, entry + 8, 2, isLittleEndian);
            if (fetch(tiff, entry + 2, 2, isLittleEndian) != ShortType ||
                fetch(tiff, entry + 4, 4, isLittleEndian) != 1 || value < ORIENTATION_TOPLEFT ||
                value > ORIENTATION_LEFTBOT)
                return std::nullopt;
            return static_cast<uint16_t>(value);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Pix* ReadJpeg(std::span<const uint8_t> bytes) {
    // Leptonica gives the rows as stored; a camera or scanner says in its Exif data how they are shown.
    Pix* const pix = pixReadMem(bytes.data(), bytes.size());
    const std::optional<uint16_t> orientation = ExifOrientation(bytes);
    return pix && orientation ? TurnAsShown(pix, *orientation) : pix;
}

}  // namespace Draveth::Client
