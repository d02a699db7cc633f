#pragma once

#include "image/rle/RleImage.h"

#include <algorithm>
#include <vector>

namespace Draveth {

/// When runs of neighbouring rows belong to one object.
enum class Connectivity {
    Corners,   ///< they touch, if only at a corner
    Sides,     ///< they share a column
    WideRuns,  ///< they share a column, and neither is a single pixel
};

/// A connected object as texture is measured by it.
struct CSimpleConnArea : Cvx::CRect {
    /// Its black pixels; but where two arms meet, only those that the left one had gathered count on.
    int weight = 0;

    int Size() const { return std::max(Width(), Height()); }
    bool IsWithin(int maxWeight, int maxSize) const { return weight <= maxWeight && Size() <= maxSize; }
};

/// Labels the runs of an image, row by row.
class CConnectedAreaBuilder {
public:
    explicit CConnectedAreaBuilder(Connectivity connectivity, int firstRow = 0)
        : connectivity(connectivity), y(firstRow) {}

    /// Returns the position after the row.
    const CRun* AddRow(const CRun* row);

    /// In the order of the runs that began them.
    std::vector<CSimpleConnArea> Objects() const;
    /// The object of a run, which is known by the number of runs added before it.
    const CSimpleConnArea& ObjectOfRun(size_t index) { return records[FindRoot(runs[index].record)].area; }

private:
    struct CRecord {
        CSimpleConnArea area;
        int mergedInto;  ///< its own index for a root
    };
    struct CLabelledRun {
        CRun run;
        int record;
    };

    Connectivity connectivity;
    int y;
    std::vector<CRecord> records;
    std::vector<CLabelledRun> runs;
    size_t lastRowStart = 0;
    std::vector<int> mergedInRow;

    bool AreConnected(CRun above, CRun below) const;
    int FindRoot(int record);
    void Merge(int kept, int other);
    void FinishMerges();
};

/// The objects of the part of an image that lies in the rectangle.
std::vector<CSimpleConnArea> ProcessConnectedObjects(const CRLEImage& image, const Cvx::CRect& rect,
                                                     Connectivity connectivity);

}  // namespace Draveth
