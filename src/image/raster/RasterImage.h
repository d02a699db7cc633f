#pragma once

#include "image/rle/RleImage.h"

namespace Draveth {

/// A one-bit copy of an image for reading pixels at random. A white row above and below and at least 16 white bits
/// on either side let a reader step off the edge without a test.
///
/// Pixel x is bit x + Border of its row, counting from the least significant bit of the first word.
class CRasterImage : public Cvx::IObject {
public:
    static constexpr int Border = 16;

    /// The empty raster: width, height and stride are -1.
    CRasterImage() = default;
    /// A null image gives the empty raster.
    explicit CRasterImage(const CRLEImage& image);

    void FromRLE(const CRLEImage& image);
    /// `capacityHint` is the number of words that the result is expected to take.
    CRLEImage ToRLE(int capacityHint = 0) const;

    bool IsEmpty() const { return pixels.empty(); }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Words from one row to the next.
    int Stride() const { return stride; }
    /// The words that the source image took.
    int RunWordCount() const { return runWordCount; }

    /// y runs from -1 to Height().
    const uint32_t* Row(int y) const { return pixels.data() + (y + 1) * stride; }
    uint32_t* Row(int y) { return pixels.data() + (y + 1) * stride; }

    /// The pixel must lie in the image or its border.
    bool IsBlack(int x, int y) const { return (Row(y)[WordOf(x)] & BitOf(x)) != 0; }
    void Set(int x, int y) { Row(y)[WordOf(x)] |= BitOf(x); }
    void Clear(int x, int y) { Row(y)[WordOf(x)] &= ~BitOf(x); }

    static constexpr int WordOf(int x) { return (x + Border) >> 5; }
    static constexpr uint32_t BitOf(int x) { return 1u << ((x + Border) & 31); }

private:
    int width = -1;
    int height = -1;
    int runWordCount = 0;
    int stride = -1;
    std::vector<uint32_t> pixels;
};

/// A pixel of a raster that can step to its neighbours.
class CRasterRowIterator {
public:
    CRasterRowIterator(CRasterImage& raster, int x, int y) : row(raster.Row(y)), stride(raster.Stride()), column(x) {}

    void Move(int dx, int dy) {
        column += dx;
        row += dy * stride;
    }

    bool IsBlack() const { return (*WordAt(0) & CRasterImage::BitOf(column)) != 0; }
    void Set() { *WordAt(0) |= CRasterImage::BitOf(column); }
    void Clear() { *WordAt(0) &= ~CRasterImage::BitOf(column); }
    /// The word that holds the pixel `offset` columns further right.
    uint32_t* WordAt(int offset) const { return row + CRasterImage::WordOf(column + offset); }

private:
    uint32_t* row;
    int stride;
    int column;
};

}  // namespace Draveth
