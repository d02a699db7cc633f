#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "shape/MetricImage.h"
#include "training/BitmapExt.h"
#include "training/ViewGeometry.h"

namespace Draveth {

/// The pixels that a view rectangle covers; a mirrored one, whose left lies right of its right, too.
QRect ToQRect(const Cvx::CRect& r);

/// The picture of the training view, drawn once for each change and copied when the view paints: on white, the ink
/// of the line in sight in `lineColour`, and over it the ink of the piece in black.
CBitmapExt RenderTrainingPicture(QSize size, const CViewTransform& transform, const CRLEImage& line, QColor lineColour,
                                 const CMetricImage& piece);

}  // namespace Draveth
