#pragma once

#include <vector>

#include "fragment/splitters/ImageSplitter.h"

namespace Draveth {

class CCache;

/// Finds characters whose right end the cut finder did not see. It lays the user patterns against the ink right of a
/// splitter's cut, and cuts along the right side of each one that fits.
class COpenBoundRecognizer {
public:
    /// The pieces found are between `minWidth` and `maxWidth` columns wide.
    COpenBoundRecognizer(const CImageSplitter& splitter, CCache& cache, int minWidth, int maxWidth)
        : splitter(splitter), cache(cache), minWidth(minWidth), maxWidth(maxWidth) {}

    void Run();
    int GetResultCount() const { return static_cast<int>(matches.size()); }
    const CGraphicBounds& GetResultCut(int index) const { return matches[index].cut; }
    /// The marked piece that a match covers, clipped where it has rows beyond the pattern; null when it does not fit.
    std::unique_ptr<CImageRecognizer> TakeResult(int index) const;
    /// Whether a match's cut leaves a piece of its own after the splitter's cut and within the fragment: it lies right
    /// of the splitter's cut, and left of the end bound or on it, in every row.
    static bool LiesBetween(const CRLEBound& start, const CRLEBound& cut, const CRLEBound& end);

private:
    struct CMatch {
        /// The rows of the line that the pattern covers.
        int top;
        int bottom;
        CGraphicBounds cut;
    };

    const CImageSplitter& splitter;
    CCache& cache;
    const int minWidth;
    const int maxWidth;
    /// On a slanted line, how far each row of the line was moved to give the open piece its slant back.
    std::vector<int> rowShifts;
    std::vector<CMatch> matches;

    CMetricImage CutOpenPiece() const;
    CMetricImage RestoreSlant(const CMetricImage& piece);
    void AddResult(const CRecVariantEntry& reading, Cvx::CPoint origin);
    int MeasureBand(const CRLEBound& left, const CRLEBound& right) const;
    void MergeDuplicates();
};

}  // namespace Draveth
