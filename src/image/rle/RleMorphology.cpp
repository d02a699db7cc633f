// The operations of CRLEImage that grow or shrink its ink.

#include "image/rle/RleImage.h"
#include "image/rle/RunWriter.h"
#include "platform/corvix/FastArray.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Draveth {

namespace {

/// Room for any stage of combining every row with the n rows next to it: n + 1 times the source's.
Cvx::CPtr<CRLEImageData> CreateCombinedBody(const CRLEImage& source, int height, int n) {
    const int64_t capacity = (int64_t{n} + 1) * source.Capacity();
    CVX_ASSERT(capacity <= std::numeric_limits<int>::max());
    return CRLEImageData::Create(source.Width(), height, static_cast<int>(capacity));
}

/// One step of dilation: `height` rows become height + 1, each the union of a row and the one above it.
CRun* DilateRowsByOne(const CRun* rows, int height, CRun* target) {
    const CRun* above = EmptyRow;
    for (int y = 0; y < height; ++y) {
        target = RleRowUnion(above, rows, target);
        above = std::exchange(rows, NextRow(rows));
    }
    return RleRowsCopy(above, target, 1);
}

/// One step of erosion: `height` rows become height - 1, each the intersection of a row and the one below it.
CRun* ErodeRowsByOne(const CRun* rows, int height, CRun* target) {
    const CRun* above = rows;
    for (int y = 1; y < height; ++y) {
        const CRun* const row = NextRow(above);
        target = RleRowIntersect(above, row, target);
        above = row;
    }
    return target;
}

/// Applies `step` n times, each changing the height by `heightChange`. The steps go back and forth between `result`
/// and a work buffer like it, in the order that lets the last one land in `result`.
template <class Step>
CRLEImage Repeat(Step step, int n, int heightChange, const CRLEImage& source, Cvx::CPtr<CRLEImageData> result) {
    Cvx::CFastArray<CRun, 256> work;
    if (n > 1)
        work.resize(result->Capacity());
    CRun* const targets[] = {result->Rows(), work.data()};
    const CRun* rows = source.Rows();
    int height = source.Height();
    for (int i = 0; i < n; ++i) {
        CRun* const target = targets[(n - 1 - i) % 2];
        step(rows, height, target);
        rows = target;
        height += heightChange;
    }
    result->height = height;
    return result;
}

}  // namespace

int CRLEImage::WidenRuns(int n) {
    // Widening an image 32000 wide by 1000 would give run ends that don't fit their 16 bits.
    CVX_ASSERT(n >= 0 && n <= MaxRleSize - Width());
    CRLEImageData& data = MakeUnique();
    RewriteRuns(data, [n](CRun run, CRunWriter& writer) { writer.AddRun(run.start, run.end + n); });
    return data.width += n;
}

int CRLEImage::ShrinkRunsAndCrop(int n) {
    // A negative n would lengthen the runs with nothing to keep them within an image's widest: a run ending at 32766
    // would end at 32767, past every image.
    CVX_ASSERT(n >= 0);
    RewriteRuns(MakeUnique(), [n](CRun run, CRunWriter& writer) { writer.AddRun(run.start, run.end - n); });
    return CropColumnsToInk();
}

int CRLEImage::ShrinkRunsKeepPixel(int n) {
    // As above: a negative n would lengthen the runs, a run ending at 32766 to 32767, past every image.
    CVX_ASSERT(n >= 0);
    CRLEImageData& data = MakeUnique();
    int width = 0;
    RewriteRuns(data, [&](CRun run, CRunWriter& writer) {
        const int end = std::max(run.end - n, run.start + 1);
        writer.AddRun(run.start, end);
        width = std::max(width, end);
    });
    data.width = width;
    if (width == 0)
        Release();
    return width;
}

CRLEImage CRLEImage::DilateVertically(int n) const {
    // A result of more than 32766 rows is one that validation refuses, and with it n + 1 copies of the rows' room may
    // pass the range of int (n = 40000 on 60000 words) before the body's own check is reached.
    CVX_ASSERT(n >= 0 && n <= MaxRleSize - Height());
    if (n == 0)
        return *this;
    return Repeat(DilateRowsByOne, n, 1, *this, CreateCombinedBody(*this, Height() + n, n));
}

CRLEImage CRLEImage::ErodeVertically(int n, int* croppedLeft) const {
    CVX_ASSERT(n >= 0);
    CRLEImage eroded;
    int left = 0;
    if (n == 0) {
        eroded = *this;
    } else if (n < Height()) {
        eroded = Repeat(ErodeRowsByOne, n, -1, *this, CreateCombinedBody(*this, Height(), n));
        left = eroded.CropColumnsToInk();
    }
    if (croppedLeft != nullptr)
        *croppedLeft = left;
    return eroded;
}

void CRLEImage::RemoveShortRuns(int n) {
    CVX_ASSERT(n >= 0);
    RewriteRuns(MakeUnique(), [n](CRun run, CRunWriter& writer) {
        if (run.Length() > n)
            writer.AddRun(run.start, run.end);
    });
}

void CRLEImage::FillShortGaps(int n) {
    CVX_ASSERT(n >= 0);
    RewriteRuns(MakeUnique(), [n](CRun run, CRunWriter& writer) {
        const CRun previous = writer.Position()[-1];
        const bool joins = !previous.IsRowEnd() && run.start - previous.end <= n;
        writer.AddRun(joins ? previous.end : run.start, run.end);
    });
}

}  // namespace Draveth
