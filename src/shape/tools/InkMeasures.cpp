// How much ink a rectangle holds, where it lies and how thick it is.

#include <algorithm>
#include <cmath>

#include "platform/corvix/Rounding.h"
#include "shape/RecognizerImage.h"
#include "shape/contour/StrokeWidth.h"
#include "shape/edits/PlacedImage.h"
#include "shape/tools/RasterAndContourTools.h"

namespace Draveth {

namespace {

/// The part of a rectangle that lies in the image's frame, relative to the frame. It may be empty.
Cvx::CRect ClipToImage(const CMetricImage& ink, CImageRect rect) {
    return ExclusiveRect(rect).Intersection(ink.rect).Shifted(-ink.rect.left, -ink.rect.top);
}

/// The black pixels of a rectangle and the sums of their coordinates in the frame.
struct CInkMoments {
    int64_t count = 0;
    int64_t sumX = 0;
    int64_t sumY = 0;

    // An image without ink has the empty frame, so the window is empty and its rows are never read.
    CInkMoments(const CMetricImage& ink, CImageRect rect) {
        Check(ExclusiveRect(rect).Intersects(ink.rect.Inflated(1, 1)));
        const Cvx::CRect window = ClipToImage(ink, rect);
        if (window.IsEmpty())
            return;
        const CRun* run = ink.image.Row(window.top);
        for (int y = window.top; y < window.bottom; ++y, ++run) {
            for (; !run->IsRowEnd(); ++run)
                AddRun(y, Max(run->start, window.left), Min(run->end, window.right));
        }
    }

    void AddRun(int y, int start, int end) {
        const int64_t length = Max(end - start, 0);
        count += length;
        sumX += (start + end - 1) * length / 2;
        sumY += y * length;
    }

    CFixedNumber Mean(int64_t sum) const {
        return CFixedNumber::FromRaw(static_cast<int32_t>(sum * CFixedNumber::RawOne / count));
    }
    int RoundedMean(int64_t sum) const { return static_cast<int>(Cvx::RoundDiv(sum, count)); }
};

}  // namespace

int CRasterAndContourTools::BlackPixelCount(CImageRect rect) const {
    if (image->IsEmpty())
        return 0;
    const Cvx::CRect window = ClipToImage(image->Descriptor(), rect);
    return window.IsEmpty() ? 0 : image->Descriptor().image.CountInkInRect(window);
}

CFixedNumber CRasterAndContourTools::InkDensity() const {
    const CContourImage& tree = image->ContourImage();
    const CImageRect box = tree.VertexRect();
    return FixedDivideWide(CFixedNumber::FromRaw(tree.Area()),
                           CFixedNumber::FromRaw(WrapMul(box.Width(), box.Height())));
}

CFixedNumber CRasterAndContourTools::PenWidthInRect(CImageRect rect) const {
    CVX_ASSERT(!image->IsEmpty());
    const Cvx::CRect window = ClipToImage(image->Descriptor(), rect);
    if (window.IsEmpty())
        return 0_fx;
    const CRLEImage ink = image->Descriptor().image.CutRect(window);
    const int area = ink.GetInkArea();
    if (area == 0)
        return 0_fx;

    // Each pair of turns is a stair that a smooth outline would cross by its diagonal. The squares are taken in 64
    // bits: in 32 they wrap past 46340 turns or pixels of perimeter, which a speckled rectangle of the image passes.
    const int64_t turns = image->ContourImage().SumOverContours(rect);
    const int64_t halfSquare = turns * turns / 2;
    const double shortcuts = static_cast<double>(turns) - std::sqrt(static_cast<double>(halfSquare));
    const int64_t length = TruncateDouble(ink.MeasureEdges().perimeter - shortcuts) + 4;
    return WidthOfStroke(length, std::max<int64_t>(length * length - 16 * int64_t{area}, 0));
}

CImagePoint CRasterAndContourTools::InkCentre(CImageRect rect) const {
    CVX_ASSERT(!image->IsEmpty());
    const Cvx::CRect& frame = image->Descriptor().rect;
    const CInkMoments ink(image->Descriptor(), rect);
    if (ink.count > 0)
        return CImagePoint::Make(frame.left + ink.RoundedMean(ink.sumX), frame.top + ink.RoundedMean(ink.sumY));

    // Without ink, the middle of the rectangle's part in the frame (or in the frame grown by a pixel), halved from
    // that frame's corner as the ink sums are, which is halving rounded down. Halved in page columns and truncated, a
    // sheared frame that reaches left of the page's first column would put the middle of the one-column rectangle
    // (-11, 0, -11, 0) at -10, outside it.
    const Cvx::CRect wanted = ExclusiveRect(rect);
    const Cvx::CRect shared = wanted.Intersection(wanted.Intersects(frame) ? frame : frame.Inflated(1, 1));
    return CImagePoint::Make(static_cast<int>(Cvx::FloorDiv(shared.left + shared.right, 2)),
                             static_cast<int>(Cvx::FloorDiv(shared.top + shared.bottom, 2)));
}

CFixedNumber CRasterAndContourTools::InkCentreX(CImageRect rect) const {
    CVX_ASSERT(!image->IsEmpty());
    const CInkMoments ink(image->Descriptor(), rect);
    return ink.count > 0 ? FixedFromInt(image->Descriptor().rect.left) + ink.Mean(ink.sumX)
                         : (rect.Width() + 1) * 512_fx;
}

CFixedNumber CRasterAndContourTools::InkCentreY(CImageRect rect) const {
    CVX_ASSERT(!image->IsEmpty());
    const CInkMoments ink(image->Descriptor(), rect);
    return ink.count > 0 ? FixedFromInt(image->Descriptor().rect.top) + ink.Mean(ink.sumY)
                         : (rect.Height() + 1) * 512_fx;
}

}  // namespace Draveth
