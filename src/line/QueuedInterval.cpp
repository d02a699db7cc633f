#include "line/QueuedInterval.h"

namespace Draveth {

CQueuedInterval::CQueuedInterval(Cvx::CPtr<CLine> line, int intervalIndex)
    : line(std::move(line)), intervalIndex(intervalIndex), useLineBase(intervalIndex == 0) {
    image = this->line->GetIntervalImage(intervalIndex, offset, rightCut);
}

CLineSource CQueuedInterval::DeriveSource(CRLEImage newImage, Cvx::CPoint imageOffset) const {
    CLineDescription description = line->Description();
    // A mirrored line's columns run from its right end on the page, and its readings are turned back about its own
    // origin and width: a part 60 columns wide at column 40 of a line 300 wide stands 200 columns from the line's
    // origin on the page, and moved by 40 its words would come out there mirrored within the line.
    const bool isMirrored = line->DirectionIndex() == 1;
    const int offset = isMirrored ? line->Image().Width() - imageOffset.x - newImage.Width() : imageOffset.x;
    // The origin of a stretched line is a page column; the offset is one of its stretched columns.
    description.origin.x += description.stretch == 1 ? offset : (offset / description.stretch).Round();
    description.origin.y += imageOffset.y;
    description.baseLine -= imageOffset.y;
    description.topRow -= imageOffset.y;
    description.bottomRow -= imageOffset.y;
    description.flags.Clear(LineFlag::WholeLine);
    description.flags.Set(LineFlag::WordContinues, Interval().wordContinues);
    return {std::move(newImage), description,        line->Type(), line->DirectionIndex(), nullptr,
            line->Options(),     line->ErasedSpans()};
}

Cvx::CPtr<CImageWithThresholds> CQueuedInterval::DeriveBinarizations() const {
    const Cvx::CPtr<CImageWithThresholds>& images = line->Binarizations();
    if (!images)
        return nullptr;
    // An interval image keeps all the rows of its line, so only the columns move.
    return Cvx::MakeObject<CImageWithThresholds>(*images, Cvx::CPoint{images->offset.x + offset.x, images->offset.y});
}

}  // namespace Draveth
