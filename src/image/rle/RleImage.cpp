#include "image/rle/RleImage.h"

#include "image/rle/RleRowMeasures.h"
#include "image/rle/RowEdges.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

namespace Draveth {

namespace {

constexpr CRun Guard{0x5BF3, 0x3C8A};

/// Counts the corners on the boundary between two rows. Returns the row after `below`.
const CRun* CountCorners(const CRun* above, const CRun* below, CEdgeMeasures& measures) {
    CEdgeCursor upper(above);
    CEdgeCursor lower(below);
    while (!upper.AtRowEnd() || !lower.AtRowEnd()) {
        if (upper.X() == lower.X()) {
            if (upper.IsBlack() != lower.IsBlack())
                measures.concaveCorners += 2;
            upper.Advance();
            lower.Advance();
        } else {
            const bool upperChanges = upper.X() < lower.X();
            ++((upperChanges ? lower : upper).IsBlack() ? measures.concaveCorners : measures.convexCorners);
            (upperChanges ? upper : lower).Advance();
        }
    }
    return lower.NextRow();
}

}  // namespace

CRLEImageData::CRLEImageData(int wordCount) : capacity(wordCount) {
    Rows()[-1] = RowEnd;
    Rows()[capacity] = Guard;
}

Cvx::CPtr<CRLEImageData> CRLEImageData::Create(int width, int height, int capacity) {
    // Every body is made here, so a caller's size that no image can have stops here rather than in a body that is
    // then written wrongly: run ends of a width of 40000 wrap in their 16 bits to negative values, and with fewer
    // words than rows the rows' terminators would be written past the body.
    CVX_ASSERT(width >= 1 && width <= MaxRleSize && height >= 1 && height <= MaxRleSize && capacity >= height);
    void* const memory = ::operator new(sizeof(CRLEImageData) + (static_cast<size_t>(capacity) + 2) * sizeof(CRun));
    auto* const body = ::new (memory) CRLEImageData(capacity);
    body->width = width;
    body->height = height;
    return Cvx::CPtr<CRLEImageData>(body);
}

Cvx::CPtr<CRLEImageData> CRLEImageData::Clone() const {
    auto copy = Create(width, height, capacity);
    std::memcpy(copy->Rows(), Rows(), static_cast<size_t>(capacity) * sizeof(CRun));
    return copy;
}

bool CRLEImageData::HasIntactGuards() const {
    return Rows()[-1] == RowEnd && Rows()[capacity] == Guard;
}

CRLEImage::CRLEImage(int width, int height) : body(CRLEImageData::Create(width, height, height)) {
    std::fill_n(body->Rows(), height, RowEnd);
}

CRLEImage::CRLEImage(int width, int height, std::span<const CRun> rows)
    : body(CRLEImageData::Create(width, height, static_cast<int>(rows.size()))) {
    std::ranges::copy(rows, body->Rows());
}

std::vector<const CRun*> CRLEImage::IndexRows() const {
    std::vector<const CRun*> starts(static_cast<size_t>(Height()) + 1, Rows());
    for (size_t y = 1; y < starts.size(); ++y)
        starts[y] = NextRow(starts[y - 1]);
    return starts;
}

CRLEImageData& CRLEImage::MakeUnique() {
    if (body->RefCount() != 1)
        body = body->Clone();
    return *body;
}

CRLEImageData& CRLEImage::PrivateBody() {
    CVX_ASSERT(!IsShared());
    return *body;
}

bool CRLEImage::Validate() const {
    if (IsNull())
        return true;
    // A count below one is a body overwritten in its header, as broken guards are one overwritten at its ends.
    if (body->RefCount() < 1 || !body->HasIntactGuards())
        return false;
    const CRun* const limit = Rows() + Capacity();
    const CRun* end = Rows();
    for (int rowsLeft = Height(); rowsLeft > 0 && end != limit; ++end)
        rowsLeft -= end->IsRowEnd();
    return AreValidRleRows({Rows(), end}, Width(), Height());
}

bool CRLEImage::IsEqual(const CRLEImage& other) const {
    if (Width() != other.Width() || Height() != other.Height())
        return false;
    const int words = GetRunWordCount();
    return other.Capacity() >= words && std::equal(Rows(), Rows() + words, other.Rows());
}

uint32_t CRLEImage::GetHash() const {
    uint32_t hash = 0;
    ForEachRun([&](int, CRun run) {
        hash = std::rotl(hash ^ static_cast<uint32_t>(run.start), 5);
        hash = std::rotl(hash ^ static_cast<uint32_t>(run.end), 5);
    });
    return hash;
}

bool CRLEImage::HasInk() const {
    // A white image begins with as many row ends as it has rows.
    return !std::all_of(Rows(), Rows() + Height(), [](CRun word) { return word.IsRowEnd(); });
}

int CRLEImage::CountInkInRect(const Cvx::CRect& rect) const {
    CVX_ASSERT(0 <= rect.left && rect.left <= rect.right && rect.right <= Width());
    CVX_ASSERT(0 <= rect.top && rect.top <= rect.bottom && rect.bottom <= Height());
    return RleRowsInkInColumns(Row(rect.top), rect.bottom - rect.top, rect.left, rect.right);
}

int CRLEImage::GetInkArea() const {
    int area = 0;
    ForEachRun([&](int, CRun run) { area += run.Length(); });
    return area;
}

CShortRunStats CRLEImage::GetShortRunStats(int maxLength) const {
    CVX_ASSERT(maxLength >= 0);
    CShortRunStats stats;
    stats.wordCount = Height();
    ForEachRun([&](int, CRun run) {
        ++stats.wordCount;
        if (run.Length() <= maxLength) {
            ++stats.count;
            stats.totalLength += run.Length();
        }
    });
    return stats;
}

CEdgeMeasures CRLEImage::MeasureEdges() const {
    CEdgeMeasures measures;
    const CRun* above = EmptyRow;
    const CRun* row = Rows();
    for (int y = 0; y < Height(); ++y)
        above = std::exchange(row, CountCorners(above, row, measures));
    CountCorners(above, EmptyRow, measures);

    const int runCount = static_cast<int>(row - Rows()) - Height();
    measures.perimeter = 2 * runCount;
    ForEachHorizontalEdge(Rows(), Height(), [&](int, int start, int end) { measures.perimeter += end - start; });
    return measures;
}

}  // namespace Draveth
