// The operations of CRLEImage that move pixels without scaling.

#include "image/rle/RleImage.h"
#include "image/rle/RleRowMeasures.h"
#include "image/rle/RowEdges.h"
#include "image/rle/SmallTranspose.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rounding.h"

#include <algorithm>
#include <cstdlib>

namespace Draveth {

// Larger images take two passes: the first counts the runs of each column to fix where its row of
// the result begins, the second drops every edge straight into its place, so nothing is moved or
// sorted.
CRLEImage CRLEImage::Transpose() const {
    if (std::max(Width(), Height()) <= MaxSmallImageSize)
        return TransposeSmallImage(*this);

    const int width = Width();
    Cvx::CFastArray<int16_t, 256> runCounts;
    runCounts.resize(width);
    RleRowsToColumnCounts(Rows(), runCounts.data(), Width(), Height());

    // Each column's place in the result, counted in run ends: even for a start, odd for an end.
    Cvx::CFastArray<int, 256> placeStorage;
    placeStorage.resize(width);
    int* const places = placeStorage.data();
    int wordCount = 0;
    for (int x = 0; x < width; ++x) {
        // A column takes a word for each run and one for its terminator. Run counts 2, 0, 1 give
        // the places 0, 6, 8 and 6 words in all.
        places[x] = 2 * wordCount;
        wordCount += runCounts[x] + 1;
    }

    auto result = CRLEImageData::Create(Height(), Width(), wordCount);
    CRun* const words = result->Rows();
    ForEachHorizontalEdge(Rows(), Height(), [&](int y, int start, int end) {
        for (int x = start; x < end; ++x) {
            // Edges of one column must arrive from the top down, since they fill start and end in
            // turn.
            const int place = places[x]++;
            CRun& run = words[place >> 1];
            ((place & 1) != 0 ? run.end : run.start) = static_cast<int16_t>(y);
        }
    });
    // By now each place has moved past its column's last run, to the word kept for the terminator;
    // a column without ink is still at its first word.
    for (int x = 0; x < width; ++x)
        words[places[x] >> 1] = RowEnd;
    return result;
}

CMonoBitmap CRLEImage::CreateBitmap() const {
    CMonoBitmap bitmap{.width = Width(), .height = Height(), .stride = BitRowStride(Width(), CMonoBitmap::Alignment)};
    bitmap.bits.resize(static_cast<size_t>(bitmap.stride) * bitmap.height);
    RleRowsToBytes(Rows(), bitmap.bits.data(), bitmap.width, BitPolarity::BlackIsZero, CMonoBitmap::Alignment,
                   bitmap.height);
    return bitmap;
}

CRLEImage CRLEImage::CutRect(const Cvx::CRect& rect) const {
    CVX_ASSERT(0 <= rect.left && rect.left <= rect.right && rect.right <= Width());
    CVX_ASSERT(0 <= rect.top && rect.top <= rect.bottom && rect.bottom <= Height());
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width == 0 || height == 0)
        return {};
    // Cutting columns splits no run, so the source's capacity is enough, though the result may
    // keep more room than it uses.
    auto result = CRLEImageData::Create(width, height, Capacity());
    const CRun* const end = RleRowsCutColumns(Row(rect.top), rect.left, rect.right, result->Rows(), -rect.left, height);
    CVX_ASSERT(end - result->Rows() <= result->Capacity());
    return result;
}

void CRLEImage::MirrorHorizontally() {
    CRLEImageData& data = MakeUnique();
    RleRowsMirror(data.Rows(), data.Rows(), data.width, data.height);
}

Cvx::CPoint CRLEImage::CropToInk() {
    // An image that is already tight is left alone, without asking for a body of its own. With 2
    // blank rows above, 3 below and ink in columns 4 to 9, a 10-row image becomes 5 by 5 and the
    // result is (4, 2).
    const CInkBounds ink = GetInkBounds();
    if (!ink.HasInk()) {
        Release();
    } else if (ink.emptyTop > 0 || ink.emptyBottom > 0 || ink.right - ink.left < Width()) {
        CRLEImageData& data = MakeUnique();
        data.width = ink.right - ink.left;
        data.height -= ink.emptyTop + ink.emptyBottom;
        // An empty row is one word.
        RleRowsShift(data.Rows() + ink.emptyTop, data.Rows(), -ink.left, data.height);
    }
    return {ink.left, ink.emptyTop};
}

// Blank rows above and below stay, so row numbers remain valid; the result is the old column of
// the new column 0. A blank image is released.
int CRLEImage::CropColumnsToInk() {
    const CInkBounds ink = GetInkBounds();
    if (!ink.HasInk()) {
        Release();
        return ink.left;
    }
    CRLEImageData& data = MakeUnique();
    data.width = ink.right - ink.left;
    if (ink.left > 0)
        RleRowsShift(data.Rows(), data.Rows(), -ink.left, data.height);
    return ink.left;
}

// Moves each row sideways by its own whole number of pixels, then sets the width to the sheared
// ink. With a slope of 1/4, no offset and nine rows of ink at 5 to 9, row 8 moves by -2, so the
// ink spans 3 to 9: the width is 6 and 3 is returned.
int CRLEImage::Shear(int numerator, int denominator, int* rowShifts, int rowOffset) {
    CVX_ASSERT(rowOffset >= 0 && denominator > 0);
    const auto shiftOf = [&](int y) {
        // The sum and product are taken in 64 bits, so a large offset or numerator does not
        // overflow int.
        return -Cvx::RoundHalfTowardZeroDiv((int64_t{rowOffset} + y) * numerator, denominator);
    };

    // A blank image gets the span 0 to 1, hence width 1; the extreme starting values would
    // otherwise survive the loop and overflow in the subtraction.
    int64_t left = HasInk() ? INT64_MAX : 0;
    int64_t right = HasInk() ? INT64_MIN : 1;
    const CRun* row = Rows();
    for (int y = 0; y < Height(); ++y) {
        const auto runs = RowRuns(row);
        if (!runs.empty()) {
            left = std::min(left, runs.front().start + shiftOf(y));
            right = std::max(right, runs.back().end + shiftOf(y));
        }
        row += runs.size() + 1;
    }
    CVX_ASSERT(right - left <= MaxRleSize);

    CRLEImageData& data = MakeUnique();
    data.width = static_cast<int>(right - left);
    CRun* target = data.Rows();
    for (int y = 0; y < data.height; ++y) {
        // Taking left off brings the leftmost ink to column 0, so the shifts reported to the
        // caller include it; blank rows get one too.
        const auto shift = static_cast<int>(shiftOf(y) - left);
        target = RleRowsShift(target, target, shift, 1);
        if (rowShifts != nullptr)
            rowShifts[y] = shift;
    }
    return static_cast<int>(left);
}

}  // namespace Draveth
