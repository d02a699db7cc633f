/*
 * Builds new run-length images by working on whole rows of runs. The vertical operations and the
 * union share one combiner, which joins or intersects a row with a partner row at some distance.
 * Horizontal growth and shrinkage move the ends of runs, and pasting assembles a row from strips
 * of columns. Smearing or eroding by a square does one axis after the other.
 */
#include "image/texture/ImageOperations.h"

#include "image/rle/RleBuilder.h"
#include "image/rle/RunWriter.h"

#include <algorithm>

namespace Draveth {

namespace {

using RowOperation = CRun* (*)(const CRun*, const CRun*, CRun*);

void AssertSameSize(const CRLEImage& a, const CRLEImage& b) {
    CVX_ASSERT(a.Width() == b.Width() && a.Height() == b.Height());
}

/// Combines row y of `a` with row y + shift of `b`, which is white beyond its edges.
CRLEImage CombineRows(RowOperation combine, const CRLEImage& a, const CRLEImage& b, int shift) {
    AssertSameSize(a, b);
    // Rows vary in length and are otherwise walked in order, so a partner row at any distance
    // needs an index.
    const std::vector<const CRun*> rowsOfB = b.IndexRows();
    CRLEBuilder result(a.Width(), a.Capacity());
    CWorkRow combined(a.Width());
    const CRun* row = a.Rows();
    for (int y = 0; y < a.Height(); ++y, row = NextRow(row)) {
        const int other = y + shift;
        combine(row, other >= 0 && other < b.Height() ? rowsOfB[other] : EmptyRow, combined.Runs());
        result.AddRows(combined.Runs(), 1);
    }
    return result.Build();
}

/// Combines each row with the n that follow it in `direction`, doubling the reach with every step.
CRLEImage CombineWithNextRows(RowOperation combine, CRLEImage image, int n, int direction) {
    CVX_ASSERT(n >= 0);
    for (int reach = 0; reach < n;) {
        // At reach r a row already stands for r + 1 rows, so a step of up to r + 1 leaves no gap.
        // For n = 4 the steps are 1, 2 and 1. Rows taken in twice change neither a union nor an
        // intersection.
        const int step = std::min(reach + 1, n - reach);
        image = CombineRows(combine, image, image, direction * step);
        reach += step;
    }
    return image;
}

// Adds the part of a row from `left` up to `right`. A run wholly before `left` comes out reversed,
// as 2 to 5 with `left` 10 becomes 10 to 5, and AddRun has to take it for nothing.
void AddColumns(CRLEBuilder& result, const CRun* row, int left, int right) {
    for (; !row->IsRowEnd() && row->start < right; ++row)
        result.AddRun(std::max<int>(row->start, left), std::min<int>(row->end, right));
}

}  // namespace

// Only the ends move: with k = -2 a run from 5 to 10 becomes 5 to 8, and one from 5 to 7 is left
// empty.
CRLEImage SmearRight(CRLEImage image, int k) {
    const int width = image.Width();
    if (k != 0)
        RewriteRuns(image.MakeUnique(), [&](CRun run, CRunWriter& writer) {
            CVX_ASSERT(run.start < width);
            writer.AddRun(run.start, std::min(run.end + k, width));
        });
    return image;
}

CRLEImage SmearDown(const CRLEImage& image, int k) {
    return CombineWithNextRows(RleRowUnion, image, k, -1);
}

CRLEImage ErodeDown(const CRLEImage& image, int k) {
    return CombineWithNextRows(RleRowIntersect, image, k, 1);
}

CRLEImage SmearImage(const CRLEImage& image, int n) {
    return SmearRight(SmearDown(image, n), n);
}

CRLEImage ErodeImage(const CRLEImage& image, int n) {
    return ErodeDown(SmearRight(image, -n), n);
}

CRLEImage KeepVerticallyConnected(const CRLEImage& image) {
    // Holds the upper pixel of every vertical pair; the union with the row above then brings back
    // the lower one. A pixel alone in its column's neighbourhood is in no pair and goes.
    const CRLEImage upperOfPairs = CombineRows(RleRowIntersect, image, image, 1);
    return CombineRows(RleRowUnion, upperOfPairs, upperOfPairs, -1);
}

CRLEImage ClipImageToRect(const CRLEImage& image, const Cvx::CRect& rect) {
    return PasteRect(image, CRLEImage(image.Width(), image.Height()), rect);
}

CRLEImage PasteRect(const CRLEImage& inside, const CRLEImage& outside, const Cvx::CRect& rect) {
    AssertSameSize(inside, outside);
    const Cvx::CRect area = rect.Intersection({0, 0, inside.Width(), inside.Height()});
    CRLEBuilder result(outside.Width(), outside.Capacity());
    const CRun* outer = result.AddRows(outside.Rows(), area.top);
    const CRun* inner = inside.Row(area.top);
    for (int y = area.top; y < area.bottom; ++y, outer = NextRow(outer), inner = NextRow(inner)) {
        // `outer` stays at the start of its row while the strips are added, so the same row serves
        // both sides of the rectangle.
        AddColumns(result, outer, 0, area.left);
        AddColumns(result, inner, area.left, area.right);
        AddColumns(result, outer, area.right, outside.Width());
        result.EndRow();
    }
    result.AddRows(outer, outside.Height() - area.bottom);
    return result.Build();
}

CRLEImage UniteImages(const CRLEImage& a, const CRLEImage& b) {
    return CombineRows(RleRowUnion, a, b, 0);
}

}  // namespace Draveth
