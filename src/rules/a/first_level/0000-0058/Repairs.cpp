/*
 * Gives the rules an editable work image, and the size limits and outline they check on it.
 */
#include "rules/a/first_level/0000-0058/Repairs.h"

namespace Draveth::Rules {

CRecognizerImage& Edit(CImageView& work) {
    work = work.Copy();
    return *work.Image();
}

void PaintJoin(const CFirstLevelRun& run, CImageView& work, CImageSegment join) {
    Edit(work).DrawSegment(join, 307_fx * run.PenWidth());
}

CFixedNumber PinholeSize(const CFirstLevelRun& run) {
    // The floor of one pixel decides until the pen is wider than about 10 pixels; a pen of 20
    // gives about 2.
    return Max(1_px, 102_fx * run.PenWidth());
}

CConnectedContour SoleContour(const CImageView& work) {
    if (work.CountContours(1_px) > 1)
        return {};
    const auto contour = work.ContourAt(-70);
    return contour.BoundingRect().Diagonal().Length() < work.Frame().Height() ? CConnectedContour() : contour;
}

}  // namespace Draveth::Rules
