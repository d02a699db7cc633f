#include "shape/contour/RasterToContourMap.h"

#include "platform/corvix/Assert.h"
#include "shape/contour/ContourImage.h"

#include <algorithm>
#include <numeric>

namespace Draveth {

CRasterToContourMap::CRasterToContourMap(const CContourImage& image)
    : firstColumn(image.VertexRect().left), columnStarts(Max(image.VertexRect().Width(), 0) + 1) {
    image.ClaimMap();
    const int columnCount = static_cast<int>(std::ssize(columnStarts)) - 1;
    const auto columnOf = [&](CImagePoint vertex, ContourStep step) {
        CVX_ASSERT(static_cast<int>(step) < 4);
        const int column = PixelOfStep(vertex, step).x - firstColumn;
        // Every pixel lies in the box of the vertices, so the columns of the index cover them all.
        CVX_ASSERT(column >= 0 && column < columnCount);
        return column;
    };
    const auto forEachEntry = [&](auto&& visit) {
        for (const CContour& contour : image.AllContours()) {
            contour.ForEachStep([&](CImagePoint vertex, ContourStep step, int pixelIndex) {
                const CImagePoint pixel = PixelOfStep(vertex, step);
                visit(columnOf(vertex, step), CEntry{&contour, pixelIndex, pixel.y, SideOfStep(step)});
            });
        }
    };

    // A counting sort: each column is filled from its end, which leaves the counter at its start.
    // Counting needs only the column of each step's pixel, not its place in the chain.
    for (const CContour& contour : image.AllContours()) {
        CImagePoint vertex = contour.StartVertex();
        for (const ContourStep step : contour.Steps()) {
            ++columnStarts[columnOf(vertex, step)];
            vertex = VertexAfter(vertex, step);
        }
    }
    std::partial_sum(columnStarts.begin(), columnStarts.end(), columnStarts.begin());
    // Every slot is written below, so none needs clearing first.
    entries = std::make_unique_for_overwrite<CEntry[]>(columnStarts.back());
    forEachEntry([&](int column, const CEntry& entry) { entries[--columnStarts[column]] = entry; });
    // Filled as they were counted, the columns start where the one before them ends, and the first at the first entry.
    CVX_ASSERT(columnStarts.front() == 0 && std::ranges::is_sorted(columnStarts));
}

CContourPosition CRasterToContourMap::Find(CImagePoint pixel, PixelSide side) const {
    CVX_ASSERT(static_cast<int>(side) < 4);
    // Each side is filed under its own pixel's column, the east side too, so a pixel of the leftmost column finds its
    // east side like any other; filed under the column to its left, that side would fall before the first column.
    const int column = pixel.x - firstColumn;
    if (column < 0 || column + 1 >= std::ssize(columnStarts))
        return {};
    // The side must match in row 0 too: a wildcard there would give the south edge for a north side off every contour.
    for (int i = columnStarts[column]; i < columnStarts[column + 1]; ++i) {
        if (entries[i].y == pixel.y && entries[i].side == side)
            return {entries[i].contour, entries[i].pixelIndex};
    }
    return {};
}

}  // namespace Draveth
