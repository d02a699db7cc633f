#pragma once

#include "image/rle/RleBits.h"
#include "image/rle/RleRows.h"
#include "platform/corvix/Object.h"
#include "platform/corvix/Rect.h"

#include <cstddef>
#include <vector>

namespace Draveth {

/// The counted body of a run-length image. One allocation holds this header, a RowEnd, room for the rows and a guard.
class CRLEImageData final : public Cvx::IObject {
public:
    int height = 0;
    int width = 0;

    /// A body with room for `capacity` words (runs and row ends). The caller writes the rows.
    static Cvx::CPtr<CRLEImageData> Create(int width, int height, int capacity);
    Cvx::CPtr<CRLEImageData> Clone() const;

    int Capacity() const { return capacity; }
    CRun* Rows() { return reinterpret_cast<CRun*>(this + 1) + 1; }
    const CRun* Rows() const { return reinterpret_cast<const CRun*>(this + 1) + 1; }
    /// Whether the words before and after the room for the rows are as they were written.
    bool HasIntactGuards() const;

    static void operator delete(void* memory) { ::operator delete(memory); }

private:
    int capacity;

    explicit CRLEImageData(int wordCount);
};

/// The runs of an image that are no longer than some limit.
struct CShortRunStats {
    int count = 0;
    int totalLength = 0;
    int wordCount = 0;  ///< of the whole image
};

struct CEdgeMeasures {
    int convexCorners = 0;
    int concaveCorners = 0;
    int perimeter = 0;
};

/// A black-and-white image as rows of runs. Copies share their body until one of them changes.
///
/// A null handle is "no image"; reading one is an assertion failure. Const operations return a new image, the others
/// work in place.
class CRLEImage {
public:
    CRLEImage() = default;
    CRLEImage(Cvx::CPtr<CRLEImageData> data) : body(std::move(data)) {}
    /// A white image.
    CRLEImage(int width, int height);
    /// An image with a copy of `rows`, which are `height` complete rows.
    CRLEImage(int width, int height, std::span<const CRun> rows);

    bool IsNull() const { return body == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    void Release() { body = nullptr; }
    bool SharesBodyWith(const CRLEImage& other) const { return body == other.body; }
    /// Whether another handle holds the body too.
    bool IsShared() const { return body->RefCount() != 1; }

    int Width() const { return body->width; }
    int Height() const { return body->height; }
    int Capacity() const { return body->Capacity(); }
    /// The top row; the others follow it.
    const CRun* Rows() const { return body->Rows(); }
    /// Walks the rows above y: use NextRow or IndexRows in loops.
    const CRun* Row(int y) const { return SkipRleLines(Rows(), y); }
    /// The start of every row, and last the position after them all.
    std::vector<const CRun*> IndexRows() const;
    /// Calls `visit(y, run)` for every run, top row first.
    template <class Visitor>
    void ForEachRun(Visitor&& visit) const;
    /// The body for writing, first cloned if it is shared.
    CRLEImageData& MakeUnique();
    /// The body for writing, which this handle alone holds.
    CRLEImageData& PrivateBody();

    /// Runs plus row ends.
    int GetRunWordCount() const { return static_cast<int>(Row(Height()) - Rows()); }
    bool Validate() const;
    bool IsEqual(const CRLEImage& other) const;
    uint32_t GetHash() const;

    // Geometry

    /// The image as a one-bit bitmap of its own size, for a window to show.
    CMonoBitmap CreateBitmap() const;
    [[nodiscard]] CRLEImage Transpose() const;
    /// A shrunk pixel is black when at least half of its cell is; growing repeats pixels.
    [[nodiscard]] CRLEImage StretchTo(int newWidth, int newHeight) const;
    /// Two black pixels of four make a black one. Drops an odd last row, so one row gives no image.
    [[nodiscard]] CRLEImage HalveSize() const;
    [[nodiscard]] CRLEImage DoubleSize() const;
    /// Doubles `exponent` times, or halves when it is negative.
    [[nodiscard]] CRLEImage ScaleByPowerOfTwo(int exponent) const;
    /// The rectangle must lie inside the image; an empty one gives no image.
    [[nodiscard]] CRLEImage CutRect(const Cvx::CRect& rect) const;
    void MirrorHorizontally();
    /// Returns the columns and rows removed at the left and top. Without ink: no image, and (INT_MAX, height).
    Cvx::CPoint CropToInk();
    /// Maps the ends of the runs, so thin runs may vanish.
    void ResampleWidth(int newWidth);
    /// Rows that fall together are united.
    void ResampleHeight(int newHeight);
    /// Moves row y left by (rowOffset + y) * numerator / denominator and crops the columns to the ink.
    /// Returns the column that became column 0. `rowShifts`, if given, receives every row's whole move to the right.
    int Shear(int numerator, int denominator, int* rowShifts = nullptr, int rowOffset = 0);

    // Morphology

    /// Moves the end of every run, and the width, n to the right. Returns the new width.
    int WidenRuns(int n);
    /// Takes n off the end of every run and crops the columns to the ink; no image when nothing is left.
    /// Returns the columns removed at the left.
    int ShrinkRunsAndCrop(int n);
    /// Takes up to n off the end of every run, leaving a pixel. Returns the new width; no image without ink.
    int ShrinkRunsKeepPixel(int n);
    /// n rows higher: row y is the union of rows y - n to y.
    [[nodiscard]] CRLEImage DilateVertically(int n) const;
    /// n rows lower: row y is the intersection of rows y to y + n, with the columns cropped to the ink; no image when
    /// nothing is left. `croppedLeft`, if given, receives the columns removed at the left.
    [[nodiscard]] CRLEImage ErodeVertically(int n, int* croppedLeft = nullptr) const;
    /// Removes the runs no longer than n.
    void RemoveShortRuns(int n);
    /// Closes the gaps between runs that are no longer than n.
    void FillShortGaps(int n);

    // Measures

    CInkBounds GetInkBounds() const { return RleRowsInkBounds(Rows(), Height()); }
    bool HasInk() const;
    int CountInkInRect(const Cvx::CRect& rect) const;
    int GetInkArea() const;
    CShortRunStats GetShortRunStats(int maxLength) const;
    CEdgeMeasures MeasureEdges() const;

private:
    Cvx::CPtr<CRLEImageData> body;

    int CropColumnsToInk();
};

template <class Visitor>
void CRLEImage::ForEachRun(Visitor&& visit) const {
    const CRun* run = Rows();
    for (int y = 0, height = Height(); y < height; ++y, ++run)
        for (; !run->IsRowEnd(); ++run)
            visit(y, *run);
}

}  // namespace Draveth
