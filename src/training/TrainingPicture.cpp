#include "training/TrainingPicture.h"

#include <QPainter>
#include <algorithm>

namespace Draveth {
namespace {

/// Paints the runs of an image whose top-left corner lies at `origin` of the line, as far as they lie in `clip`.
/// Each run fills every view pixel that it touches, so that a reduced view loses no stroke, however thin.
void PaintInk(QPainter& painter, const CViewTransform& transform, const CRLEImage& image, Cvx::CPoint origin,
              const Cvx::CRect& clip, const QColor& colour) {
    image.ForEachRun([&](int y, const CRun& run) {
        const Cvx::CRect ink =
            Cvx::CRect(run.start + origin.x, y + origin.y, run.end + origin.x, y + origin.y + 1).Intersection(clip);
        if (!ink.IsEmpty())
            painter.fillRect(ToQRect(transform.ImageToView(ink)), colour);
    });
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
    const Cvx::CRect shown = Cvx::CRect(0, 0, line.Width(), line.Height()).Intersection(transform.visible);
    PaintInk(painter, transform, line, {0, 0}, shown, lineColour);
    if (!piece.IsEmpty())
        PaintInk(painter, transform, piece.image, {piece.rect.left, piece.rect.top}, piece.rect, Qt::black);
    return picture;
}

}  // namespace Draveth
