// The operations of CRLEImage that grow or shrink its ink.

#include "image/rle/RleImage.h"
#include "image/rle/RunWriter.h"

#include <algorithm>
#include <utility>

namespace Draveth {

namespace {

/// Room for any stage of combining every row with the n rows next to it.
Cvx::CPtr<CRLEImageData> CreateCombinedBody(const CRLEImage& source, int height, int n) {
    const int64_t fullImage = int64_t{height} * MaxRowWords(source.Width());
    const int64_t capacity = std::min((int64_t{n} + 1) * source.Capacity(), fullImage);
    return CRLEImageData::Create(source.Width(), height, static_cast<int>(capacity));
}

void DilateByOneRow(const CRLEImageData& source, CRLEImageData& result) {
    const CRun* above = EmptyRow;
    const CRun* row = source.Rows();
    CRun* target = result.Rows();
    for (int y = 0; y < source.height; ++y) {
        target = RleRowUnion(above, row, target);
        above = std::exchange(row, NextRow(row));
    }
    RleRowsCopy(above, target, 1);
    result.height = source.height + 1;
}

void ErodeByOneRow(const CRLEImageData& source, CRLEImageData& result) {
    const CRun* above = source.Rows();
    CRun* target = result.Rows();
    for (int y = 1; y < source.height; ++y) {
        const CRun* const row = NextRow(above);
        target = RleRowIntersect(above, row, target);
        above = row;
    }
    result.height = source.height - 1;
}

/// Applies `step` n times, back and forth between `result` and a second body like it.
template <class Step>
CRLEImage Repeat(Step step, int n, const CRLEImageData& source, Cvx::CPtr<CRLEImageData> result) {
    Cvx::CPtr<CRLEImageData> spare;
    if (n > 1)
        spare = CRLEImageData::Create(result->width, result->height, result->Capacity());
    step(source, *result);
    for (int i = 1; i < n; ++i) {
        step(*result, *spare);
        std::swap(result, spare);
    }
    return result;
}

}  // namespace

int CRLEImage::WidenRuns(int n) {
    CVX_ASSERT(n >= 0 && n <= MaxRleSize - Width());
    CRLEImageData& data = MakeUnique();
    RewriteRuns(data, [n](CRun run, CRunWriter& writer) { writer.AddRun(run.start, run.end + n); });
    return data.width += n;
}

int CRLEImage::ShrinkRunsAndCrop(int n) {
    CVX_ASSERT(n >= 0);
    RewriteRuns(MakeUnique(), [n](CRun run, CRunWriter& writer) { writer.AddRun(run.start, run.end - n); });
    return CropColumnsToInk();
}

int CRLEImage::ShrinkRunsKeepPixel(int n) {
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
    CVX_ASSERT(n >= 0 && n <= MaxRleSize - Height());
    if (n == 0)
        return *this;
    return Repeat(DilateByOneRow, n, *body, CreateCombinedBody(*this, Height() + n, n));
}

CRLEImage CRLEImage::ErodeVertically(int n, int* croppedLeft) const {
    CVX_ASSERT(n >= 0);
    CRLEImage eroded;
    int left = 0;
    if (n == 0) {
        eroded = *this;
    } else if (n < Height()) {
        eroded = Repeat(ErodeByOneRow, n, *body, CreateCombinedBody(*this, Height(), n));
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
