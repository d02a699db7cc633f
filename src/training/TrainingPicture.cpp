#include "training/TrainingPicture.h"

#include <algorithm>

namespace Draveth {

QRect ToQRect(const Cvx::CRect& r) {
    return QRect(QPoint(std::min(r.left, r.right), r.top), QPoint(std::max(r.left, r.right) - 1, r.bottom - 1));
}

CBitmapExt RenderTrainingPicture(QSize size, const CViewTransform& transform, const CRLEImage& line, QColor lineColour,
                                 const CMetricImage& piece) {
    // A view squeezed to nothing by its layout has nothing to show.
    if (size.isEmpty())
        return {};
    CBitmapExt picture(size);
    // Shrunk, the ink keeps every black pixel, so that a reduced view loses no stroke, however thin.
    const Cvx::CRect shown = Cvx::CRect(0, 0, line.Width(), line.Height()).Intersection(transform.visible);
    if (!shown.IsEmpty())
        CBitmapExt(line.CutRect(shown).CreateBitmap())
            .StretchDraw(picture, transform.ImageToView(shown, true), {0, 0, shown.Width(), shown.Height()},
                         RasterOp::BrushOrSource, StretchMode::BlackOnWhite, lineColour);
    if (!piece.IsEmpty())
        CBitmapExt(piece.image.CreateBitmap())
            .StretchDraw(picture, transform.ImageToView(piece.rect, true), {0, 0, piece.Width(), piece.Rows()},
                         RasterOp::And, StretchMode::BlackOnWhite);
    return picture;
}

}  // namespace Draveth
