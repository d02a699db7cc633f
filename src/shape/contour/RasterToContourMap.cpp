#include "shape/contour/RasterToContourMap.h"

#include "shape/contour/ContourImage.h"

#include <numeric>

namespace Draveth {

CRasterToContourMap::CRasterToContourMap(const CContourImage& image)
    : firstColumn(image.VertexRect().left), columnStarts(Max(image.VertexRect().Width(), 0) + 1) {
    const auto forEachEntry = [&](auto&& visit) {
        for (const CContour& contour : image.AllContours()) {
            contour.ForEachStep([&](CImagePoint vertex, ContourStep step, int pixelIndex) {
                const CImagePoint pixel = PixelOfStep(vertex, step);
                const auto column = static_cast<uint16_t>(pixel.x - firstColumn);
                visit(column, CEntry{&contour, pixelIndex, pixel.y, SideOfStep(step)});
            });
        }
    };

    // A counting sort: each column is filled from its end, which leaves the counter at its start.
    forEachEntry([&](int column, const CEntry&) { ++columnStarts[column]; });
    std::partial_sum(columnStarts.begin(), columnStarts.end(), columnStarts.begin());
    entries.resize(columnStarts.back());
    forEachEntry([&](int column, const CEntry& entry) { entries[--columnStarts[column]] = entry; });
}

CContourPosition CRasterToContourMap::Find(CImagePoint pixel, PixelSide side) const {
    const int column = pixel.x - firstColumn;
    if (column < 0 || column + 1 >= std::ssize(columnStarts))
        return {};
    for (int i = columnStarts[column]; i < columnStarts[column + 1]; ++i) {
        if (entries[i].y == pixel.y && entries[i].side == side)
            return {entries[i].contour, entries[i].pixelIndex};
    }
    return {};
}

}  // namespace Draveth
