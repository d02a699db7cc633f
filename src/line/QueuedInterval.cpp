#include "line/QueuedInterval.h"

namespace Draveth {

CQueuedInterval::CQueuedInterval(Cvx::CPtr<CLine> line, int intervalIndex)
    : line(std::move(line)), intervalIndex(intervalIndex), useLineBase(intervalIndex == 0) {
    image = this->line->GetIntervalImage(intervalIndex, offset, rightCut);
}

CLineSource CQueuedInterval::DeriveSource(CRLEImage newImage, Cvx::CPoint imageOffset) const {
    CLineDescription description = line->Description();
    // Measured from the right edge where the image that the part lies in is mirrored, whichever kind of line is
    // made, and not because the new line is the mirror image: on a mirrored line columns run from the page's right,
    // so a part at column 100, 50 wide, of a line 1000 wide stands 850 columns right of its origin, while the mirror
    // image of that part on a line that runs left to right still stands 100 columns right of it. Measured from the
    // right there, the mirrored word would be written 750 columns off, over other words.
    const bool isMirrored = line->DirectionIndex() == 1;
    const int offset = isMirrored ? line->Image().Width() - imageOffset.x - newImage.Width() : imageOffset.x;
    // On a stretched line the origin and the offset are both columns of the stretched page.
    description.origin.x += offset;
    description.origin.y += imageOffset.y;
    description.baseLine -= imageOffset.y;
    description.topRow -= imageOffset.y;
    description.bottomRow -= imageOffset.y;
    description.flags.Clear(LineFlag::WholeLine);
    description.flags.Set(LineFlag::WordContinues, Interval().wordContinues);
    return {std::move(newImage), description, line->Type(), line->DirectionIndex(), nullptr, line->Options()};
}

Cvx::CPtr<CImageWithThresholds> CQueuedInterval::DeriveBinarizations() const {
    const Cvx::CPtr<CImageWithThresholds>& images = line->Binarizations();
    if (!images)
        return nullptr;
    // An interval image keeps all the rows of its line, so only the columns move.
    return Cvx::MakeObject<CImageWithThresholds>(*images, Cvx::CPoint{images->offset.x + offset.x, images->offset.y});
}

}  // namespace Draveth
