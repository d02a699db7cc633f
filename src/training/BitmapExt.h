#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <memory>

#include "image/raster/GreyBitmap.h"
#include "image/rle/RleImage.h"
#include "platform/corvix/Rect.h"

namespace Draveth {

class CCachePattern;

/// How the pixels of a picture that is copied or stretched meet those already there.
enum class RasterOp {
    Copy,           ///< the picture replaces them
    And,            ///< only its black shows, over what was there
    BrushOrSource,  ///< its white stays white and its black takes the brush's colour
};

/// How the pixels of a picture that is shrunk come together into one.
enum class StretchMode {
    BlackOnWhite,  ///< black wins, so that no black pixel is lost
    ColorOnColor,  ///< the first of them stands for all
};

/// A picture that the dialogs draw into and then copy or stretch onto a window or another picture.
class CBitmapExt {
public:
    CBitmapExt() = default;
    /// White, of this size.
    explicit CBitmapExt(QSize size);
    explicit CBitmapExt(QImage image);
    /// The one-bit bitmap of a run-length image, black on white.
    explicit CBitmapExt(const CMonoBitmap& bitmap);
    /// A grey bitmap in its palette's colours.
    explicit CBitmapExt(const CGreyDib& bitmap);

    bool IsNull() const { return image.isNull(); }
    QSize GetSize() const;
    const QImage& Image() const { return image; }

    /// Something to draw into the picture with, until `EndDraw`; drawing cannot be nested.
    QPainter& BeginDraw();
    void EndDraw();

    /// Copies `width` x `height` pixels from (sourceX, sourceY), which must lie inside the picture, to (x, y), meeting
    /// what is there as `op` says; the brush of `BrushOrSource` is the target's own.
    void Draw(QPainter& target, int x, int y, int sourceX, int sourceY, int width, int height, RasterOp op) const;
    /// Stretches the source rectangle onto the destination rectangle of another picture. A rectangle, source or
    /// destination, whose left lies right of its right runs right to left: its first column is its left one, and it
    /// runs to the column after its right (and rows likewise). So when one of the two runs backwards the copy is
    /// mirrored, and when both do it is not. What of the source lies outside this picture leaves the destination as it
    /// was. Neither picture may be being drawn into.
    void StretchDraw(CBitmapExt& target, const Cvx::CRect& destination, const Cvx::CRect& source, RasterOp op,
                     StretchMode mode, QColor brush = Qt::black) const;

private:
    QImage image;
    /// Only while it is drawn into; a picture is moved, not copied.
    std::unique_ptr<QPainter> painter;
};

/// The picture of a user pattern, fitted into the size.
CBitmapExt PatternBitmap(const CCachePattern& pattern, QSize size);

}  // namespace Draveth
