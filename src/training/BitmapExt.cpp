/*
 * Holds a picture as 32-bit RGB pixels and copies or stretches it onto another surface under a
 * raster operation. The constructors that take a size or a picture bring it to Format_RGB32, and
 * the drawing code relies on this when it reads lines as `QRgb`. `Draw` goes through the target's
 * own painter and its composition modes, while `StretchDraw` writes the pixels itself: `CoverOf`
 * picks the source pixels and `Combine` merges them with what is there. A non-null `painter` marks
 * a picture as being drawn into, and neither may run on it before `EndDraw`.
 */
#include "training/BitmapExt.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "classify/user/CachePattern.h"
#include "platform/corvix/Assert.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

/// The source pixels that stand for destination pixel `i` of `count` when the `length` pixels from `origin` (leftwards
/// or upwards when it is negative, `origin` itself first) are stretched over them: at least one. They are kept to
/// [0, size), as [low, high), with `first` the one met first going along the source.
struct SourceCover {
    int low, high, first;
    // Ask this before using `first`, which may lie outside the picture when nothing is covered.
    bool IsEmpty() const { return low >= high; }
};

// Shrinking 10 pixels to 4, `i` = 1 gives `from` = 10 / 4 = 2 and `to` = 20 / 4 = 5, so from
// origin 0 it covers pixels 2, 3 and 4. With origin 9 and length -10 the same step covers [5, 8)
// and meets 7 first. The products are 64-bit because index times length can exceed an int.
SourceCover CoverOf(int i, int count, int origin, int length, int size) {
    const int64_t span = std::abs(int64_t{length});
    const int from = static_cast<int>(int64_t{i} * span / count);
    // When stretching, both quotients can be equal (2 pixels over 5, `i` = 1: 0 and 0); `from + 1`
    // keeps one pixel in the cover.
    const int to = std::max(static_cast<int>(int64_t{i + 1} * span / count), from + 1);
    const bool backwards = length < 0;
    const int low = std::max(backwards ? origin - to + 1 : origin + from, 0);
    const int high = std::min(backwards ? origin - from + 1 : origin + to, size);
    return {low, high, backwards ? high - 1 : low};
}

// With a brush of 0xFF102030, `BrushOrSource` turns black into the brush and leaves white alone,
// but a grey 0xFF808080 becomes the mixture 0xFF90A0B0.
QRgb Combine(QRgb destination, QRgb source, RasterOp op, QRgb brush) {
    switch (op) {
        case RasterOp::Copy:
            return source;
        case RasterOp::And:
            return destination & source;
        case RasterOp::BrushOrSource:
            return brush | source;
    }
    return source;
}

/// The composition of a painter that meets what is there as `op` does, the brush aside.
QPainter::CompositionMode CompositionOf(RasterOp op) {
    // `BrushOrSource` needs no mode of its own, since `Draw` has already put the brush into the
    // pixels.
    switch (op) {
        case RasterOp::Copy:
        case RasterOp::BrushOrSource:
            return QPainter::CompositionMode_Source;
        case RasterOp::And:
            return QPainter::RasterOp_SourceAndDestination;
    }
    return QPainter::CompositionMode_Source;
}

}  // namespace

CBitmapExt::CBitmapExt(QSize size) : image(size, QImage::Format_RGB32) {
    CVX_ASSERT(!size.isEmpty());
    // A picture that cannot be had is memory that cannot.
    if (image.isNull())
        Cvx::ThrowMemoryException();
    // Qt leaves the pixels of a new image uninitialised.
    image.fill(Qt::white);
}

// A null picture is not refused here: the result is null as well, and `IsNull` tells.
CBitmapExt::CBitmapExt(QImage picture) : image(std::move(picture).convertToFormat(QImage::Format_RGB32)) {}

CBitmapExt::CBitmapExt(const CMonoBitmap& bitmap) {
    CVX_ASSERT(bitmap.width > 0 && bitmap.height > 0);
    QImage bits(bitmap.width, bitmap.height, QImage::Format_Mono);
    if (bits.isNull())
        Cvx::ThrowMemoryException();
    // A 0 bit is black and a 1 bit white; the conversion below looks the colours up in this table.
    bits.setColorTable({Black, White});
    // Whole rows of `stride` bytes are copied, so `stride` must not exceed a line of the QImage,
    // which Qt pads to a multiple of four bytes: 4 for a width of 10.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.stride, bitmap.stride, bits.scanLine(y));
    image = bits.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        Cvx::ThrowMemoryException();
}

CBitmapExt::CBitmapExt(const CGreyDib& bitmap) {
    CVX_ASSERT(bitmap.width > 0 && bitmap.height > 0);
    QImage bits(bitmap.width, bitmap.height, QImage::Format_Indexed8);
    if (bits.isNull())
        Cvx::ThrowMemoryException();
    QList<QRgb> colours;
    for (const CGreyDib::CColour& colour : bitmap.palette)
        colours.push_back(qRgb(colour.red, colour.green, colour.blue));
    bits.setColorTable(colours);
    // The bitmap keeps its bottom row first.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.Row(bitmap.height - 1 - y), bitmap.width, bits.scanLine(y));
    image = bits.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        Cvx::ThrowMemoryException();
}

QSize CBitmapExt::GetSize() const {
    CVX_ASSERT(!IsNull());
    return image.size();
}

// The painter keeps the address of `image`, so this object must not be moved until `EndDraw`,
// which also ends the life of the returned reference.
QPainter& CBitmapExt::BeginDraw() {
    CVX_ASSERT(!IsNull() && !painter);
    painter = std::make_unique<QPainter>(&image);
    if (!painter->isActive()) {
        // Dropped before the error is reported, or the picture would go on counting as being drawn
        // into.
        painter.reset();
        Cvx::GenCheck(Cvx::ERR_NO_GDI_RESOURCE);
    }
    return *painter;
}

void CBitmapExt::EndDraw() {
    CVX_ASSERT(painter);
    painter.reset();
}

void CBitmapExt::Draw(QPainter& target, int x, int y, int sourceX, int sourceY, int width, int height,
                      RasterOp op) const {
    CVX_ASSERT(!IsNull() && !painter);
    CVX_ASSERT(sourceX >= 0 && sourceY >= 0 && sourceX + width <= image.width() && sourceY + height <= image.height());
    const QRect part(sourceX, sourceY, width, height);
    // The painter belongs to the caller, so its mode is put back at the end.
    const QPainter::CompositionMode before = target.compositionMode();
    target.setCompositionMode(CompositionOf(op));
    if (op == RasterOp::BrushOrSource) {
        // What is there plays no part, so the brush is laid on a copy of the pixels, which then replaces it.
        QImage painted = image.copy(part);
        // Only the brush's colour counts, not its style or its alpha.
        const QRgb brush = target.brush().color().rgb();
        for (int row = 0; row < painted.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(painted.scanLine(row));
            for (int column = 0; column < painted.width(); ++column)
                line[column] = Combine(line[column], line[column], op, brush) | 0xFF000000;
        }
        target.drawImage(QPoint(x, y), painted);
    } else {
        target.drawImage(QPoint(x, y), image, part);
    }
    target.setCompositionMode(before);
}

void CBitmapExt::StretchDraw(CBitmapExt& target, const Cvx::CRect& destination, const Cvx::CRect& source, RasterOp op,
                             StretchMode mode, QColor brush) const {
    CVX_ASSERT(!IsNull() && !painter && !target.IsNull() && !target.painter);
    const int columns = std::abs(destination.right - destination.left);
    const int rows = std::abs(destination.bottom - destination.top);
    if (columns == 0 || rows == 0 || source.Width() == 0 || source.Height() == 0)
        return;
    // A destination with left 4 and right 0 has four columns, written in the order 4, 3, 2, 1. If
    // the source runs from 4 to 0 too, column 4 takes source column 4, and nothing is mirrored.
    const int stepX = destination.right < destination.left ? -1 : 1;
    const int stepY = destination.bottom < destination.top ? -1 : 1;
    const QRgb brushColour = brush.rgb();
    QImage& canvas = target.image;
    for (int j = 0; j < rows; ++j) {
        const int y = destination.top + stepY * j;
        if (y < 0 || y >= canvas.height())
            continue;
        // What of the source lies outside the picture has no pixels to give: the destination pixels that only it
        // would cover stay as they were.
        const SourceCover across = CoverOf(j, rows, source.top, source.Height(), image.height());
        if (across.IsEmpty())
            continue;
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int i = 0; i < columns; ++i) {
            const int x = destination.left + stepX * i;
            if (x < 0 || x >= canvas.width())
                continue;
            const SourceCover along = CoverOf(i, columns, source.left, source.Width(), image.width());
            if (along.IsEmpty())
                continue;
            // `ColorOnColor` keeps this pixel alone. `BlackOnWhite` ANDs the whole covered block
            // into it: white changes nothing and one black pixel makes the result black. Meeting
            // the first pixel again there does no harm.
            QRgb merged = image.pixel(along.first, across.first);
            if (mode == StretchMode::BlackOnWhite)
                for (int sy = across.low; sy < across.high; ++sy) {
                    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
                    for (int sx = along.low; sx < along.high; ++sx)
                        merged &= from[sx];
                }
            // Format_RGB32 expects the top byte to be 0xFF, whatever the operation left in it.
            line[x] = Combine(line[x], merged, op, brushColour) | 0xFF000000;
        }
    }
}

CBitmapExt PatternBitmap(const CCachePattern& pattern, QSize size) {
    const std::vector<uint8_t> rgb = pattern.DrawImage({size.width(), size.height()});
    // The inner QImage only borrows the bytes of `rgb`, so `copy` takes its own before the vector
    // goes. The line length is passed because the rows are packed: a width of 5 has 15 bytes,
    // where Qt would assume 16.
    return CBitmapExt(QImage(rgb.data(), size.width(), size.height(), 3 * size.width(), QImage::Format_RGB888).copy());
}

}  // namespace Draveth
