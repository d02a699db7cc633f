#pragma once

#include "line/RasterLine.h"
#include "line/monospace/GapsPeriodFinder.h"

#include <memory>

namespace Draveth {

/// A line whose characters stand in cells of one width. Its preparation fails when no grid is found.
class CMonospaceLine : public CRasterLine {
public:
    /// Forgets the pitch and the failures of earlier lines. Called when a session begins.
    static void ResetSessionMemory();

    const CGapsPeriodFinder& Grid() const { return *grid; }
    /// The cell width in whole pixels.
    int Pitch() const { return pitch; }
    /// The narrowest and the widest cell that the kind of print allows, in pixels.
    int MinPitch() const { return minPitch; }
    int MaxPitch() const { return maxPitch; }
    /// How far from a cell boundary the characters may really part.
    int CutTolerance() const { return cutTolerance; }

protected:
    explicit CMonospaceLine(CLineSource source);

    /// False once several long lines of the session had no grid; then only the remembered pitch is worth a try.
    static bool IsMonospacePageLikely();
    /// `lastPitchRatio` is the cell width of the last good line in inches, or 0.
    virtual std::unique_ptr<CGapsPeriodFinder> BuildGrid(Cvx::rational lastPitchRatio) const = 0;

    bool FindSpaces() override;
    void RemoveCutsNearGaps(CCutFinder& finder) const override;

    int minPitch = 0;  ///< set by the derived constructor
    int maxPitch = 0;  ///< set by the derived constructor

private:
    std::unique_ptr<CGapsPeriodFinder> grid;
    int pitch = 0;
    const int cutTolerance;

    bool HasTooManyWideGaps() const;
    bool FindGrid();
    void ClassifyGapsByGrid();
    bool IsNoiseAfterGap(int gapIndex) const;
    bool HoldsEmptyCell(int firstGap, int lastGap) const;
    bool IsBlankBeforeGap(int x, int gapIndex) const;
    bool IsBlankAfterGap(int gapIndex, int x) const;
};

}  // namespace Draveth
