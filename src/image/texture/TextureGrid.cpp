#include "image/texture/TextureGrid.h"

#include "image/measure/IntHistogram.h"
#include "platform/corvix/Rounding.h"

#include <iterator>

namespace Draveth {

namespace {

/// Each object counts in a profile for this many pixels beyond either end.
constexpr int ProfileMargin = 2;

void AddToProfile(CIntHistogram& profile, int start, int end) {
    for (int i = start - ProfileMargin; i < end + ProfileMargin; ++i)
        if (profile.Contains(i))
            ++profile[i];
}

/// Takes off the count the objects of every narrow band that holds a third of the profile.
void SubtractAlignedObjects(int& count, const CIntHistogram& profile) {
    if (count < CTextureCell::SomeObjects)
        return;
    const int last = profile.High();
    const int total = profile.Sum(profile.Low(), last);
    const int floor = total / 15;
    const int perObject = total / count;
    const int meanExtent = perObject - 2 * ProfileMargin;
    if (meanExtent <= 0)
        return;
    for (int start = profile.FindAbove(profile.Low(), last, floor); start < last;) {
        const int end = profile.FindBelow(start, last, floor + 1);
        const int inBand = profile.Sum(start, end);
        if (end - start - 2 * ProfileMargin <= 3 * meanExtent && 3 * inBand >= total)
            count -= Cvx::RoundDiv(inBand, perObject);
        start = profile.FindAbove(end, last, floor);
    }
}

/// Leaders, dotted rules and the dots over letters are small too, but they lie in rows or columns.
void DiscountAlignedObjects(CTextureCell& cell, const std::vector<Cvx::CRect>& objects) {
    if (cell.smallCount < CTextureCell::SomeObjects || cell.smallCount >= CTextureCell::ManyObjects)
        return;
    CIntHistogram rows(cell.rect.top, cell.rect.bottom);
    CIntHistogram columns(cell.rect.left, cell.rect.right);
    for (const Cvx::CRect& object : objects) {
        AddToProfile(rows, object.top, object.bottom);
        AddToProfile(columns, object.left, object.right);
    }
    SubtractAlignedObjects(cell.smallCount, rows);
    SubtractAlignedObjects(cell.smallCount, columns);
}

/// Counts every small object in the cells that it overlaps, and corrects each row of cells once it is done.
class CImageObjectDistributor final : public CConnectedObjectsProcessor {
public:
    CImageObjectDistributor(const CSmallObjectDeterminant& smallObjects, std::vector<CTextureCell>& gridCells,
                            int gridColumns, const std::vector<uint16_t>& positionToCell)
        : determinant(smallObjects),
          cells(gridCells),
          columnCount(gridColumns),
          cellTable(positionToCell),
          objectsOfCells(gridCells.size()) {}

    void ProcessObjects(std::span<const CSimpleConnArea> objects) override {
        for (const CSimpleConnArea& object : objects) {
            if (!determinant.IsSmall(object))
                continue;
            for (int row = cellTable[object.top]; row <= cellTable[object.bottom - 1]; ++row) {
                for (int column = cellTable[object.left]; column <= cellTable[object.right - 1]; ++column) {
                    const size_t i = static_cast<size_t>(row * columnCount + column);
                    if (++cells[i].smallCount < CTextureCell::ManyObjects)
                        objectsOfCells[i].push_back(object);
                }
            }
        }
    }

    /// The rows of cells that end at y are done.
    void FinishRows(int y) override {
        for (size_t first = 0; first < cells.size(); first += static_cast<size_t>(columnCount))
            if (cells[first].rect.bottom == y)
                for (size_t i = first; i < first + static_cast<size_t>(columnCount); ++i)
                    FinishCell(i);
    }

private:
    CSmallObjectDeterminant determinant;
    std::vector<CTextureCell>& cells;
    int columnCount;
    const std::vector<uint16_t>& cellTable;
    std::vector<std::vector<Cvx::CRect>> objectsOfCells;

    void FinishCell(size_t i) {
        DiscountAlignedObjects(cells[i], objectsOfCells[i]);
        objectsOfCells[i] = {};
    }
};

}  // namespace

CTextureGrid::CTextureGrid(const CRLEImage& image, const CTextureSizes& sizes)
    : sizes(sizes), columnCount(Cvx::CeilDiv(image.Width(), sizes.cellSize)) {
    BuildCellTable(std::max(image.Width(), image.Height()));
    const int side = sizes.cellSize;
    for (int y = 0; y < image.Height(); y += side)
        for (int x = 0; x < image.Width(); x += side)
            cells.push_back({{x, y, std::min(x + side, image.Width()), std::min(y + side, image.Height())}});
    CountSmallObjects(image);
    CountShortIntervals(image, &CTextureCell::shortIntervals);
}

void CTextureGrid::CountSmearedIntervals(const CRLEImage& smeared) {
    CountShortIntervals(smeared, &CTextureCell::smearedShortIntervals);
}

std::vector<CTextureCell> CTextureGrid::Candidates() const {
    std::vector<CTextureCell> candidates;
    std::ranges::copy_if(cells, std::back_inserter(candidates),
                         [](const CTextureCell& cell) { return ClassifyTextureCell(cell) < NoTextureClass; });
    return candidates;
}

/// Only the rows of cells that a whole chunk of rows follows are corrected, as the traversal reports them done.
void CTextureGrid::CountSmallObjects(const CRLEImage& image) {
    CImageObjectDistributor distributor({sizes.smallObjectWeight, sizes.smallObjectSize}, cells, columnCount,
                                        cellTable);
    Process8ConnectedObjects(image, distributor, {0, 0, image.Width(), image.Height()}, sizes.cellSize);
}

/// The cell column or row of every position up to `length`, the length itself included.
void CTextureGrid::BuildCellTable(int length) {
    cellTable.clear();
    for (int cell = 0; std::ssize(cellTable) <= length; ++cell)
        cellTable.insert(cellTable.end(), sizes.cellSize, static_cast<uint16_t>(cell));
    cellTable.resize(static_cast<size_t>(length) + 1);
}

/// An interval that reaches the border of its cell counts nowhere.
void CTextureGrid::CountShortIntervals(const CRLEImage& image, int CTextureCell::*count) {
    const CRun* run = image.Rows();
    for (int y = 0; y < image.Height(); ++y, ++run) {
        int start = 0;
        const auto endIntervalAt = [&](int end) {
            if (end > start && end - start <= sizes.shortInterval && cellTable[start] == cellTable[end])
                cells[CellIndex(start, y)].*count += 1;
            start = end;
        };
        for (; !run->IsRowEnd(); ++run) {
            endIntervalAt(run->start);
            endIntervalAt(run->end);
        }
        endIntervalAt(image.Width());
    }
}

}  // namespace Draveth
