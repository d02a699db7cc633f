#include "training/TrainingPicture.h"

#include <QPainter>
#include <algorithm>

namespace Draveth {
namespace {

QImage InkOf(const CRLEImage& image, QRgb colour) {
    QImage ink(std::max(image.Width(), 1), std::max(image.Height(), 1), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    image.ForEachRun([&](int y, const CRun& run) {
        for (int x = run.start; x < run.end && x < ink.width(); ++x)
            if (y < ink.height())
                ink.setPixel(x, y, colour);
    });
    return ink;
}

}  // namespace

QRect ToQRect(const Cvx::CRect& r) {
    return QRect(QPoint(std::min(r.left, r.right), r.top), QPoint(std::max(r.left, r.right) - 1, r.bottom - 1));
}

QImage RenderTrainingPicture(QSize size, const CViewTransform& transform, const CRLEImage& line, QColor lineColour,
                             const CMetricImage& piece) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage lineInk = InkOf(line, lineColour.rgb());
    const Cvx::CRect shown = Cvx::CRect(0, 0, line.Width(), line.Height()).Intersection(transform.visible);
    if (!shown.IsEmpty())
        painter.drawImage(ToQRect(transform.ImageToView(shown)),
                          lineInk.copy(ToQRect(shown)).mirrored(transform.isMirrored, false));
    if (!piece.IsEmpty())
        painter.drawImage(ToQRect(transform.ImageToView(piece.rect)),
                          InkOf(piece.image, qRgb(0, 0, 0)).mirrored(transform.isMirrored, false));
    return picture;
}

}  // namespace Draveth
