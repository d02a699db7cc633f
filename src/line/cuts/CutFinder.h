#pragma once

#include "line/cuts/ColumnProfiles.h"
#include "platform/corvix/Rational.h"

#include <span>
#include <utility>
#include <vector>

namespace Draveth {

enum class CutKind {
    Valley = 0,      ///< a minimum of the ink
    ValleyEdge = 1,  ///< the border of such a minimum
    Contour = 2,     ///< a dip in the upper or lower outline
    Pitch = 3,       ///< a cell boundary of a monospace line
};

/// A place where a line may be cut: between columns `column - 1` and `column`.
struct CCut {
    int column = 0;
    bool clean = true;  ///< crosses at most two strokes, or very little ink
    int group = 0;      ///< cuts of one group are alternatives for the same joint
    CutKind kind = CutKind::Valley;
};

/// Columns where a line may be cut between touching or close characters, left to right.
class CCutFinder {
public:
    /// A proposed cut may move by less than `window` columns to a weaker joint.
    CCutFinder(const CRLEImage& image, int height, int baseRow, Cvx::rational window);

    void FindCuts();
    /// Adds a cut unless one lies within a column of it.
    void InsertCut(int column, CutKind kind);
    /// Removes the cuts strictly between two columns.
    void RemoveCutsBetween(int left, int right);

    const std::vector<CCut>& Cuts() const { return cuts; }
    /// Index of the cut nearest to a column, the right one on a tie; -1 when there are no cuts.
    int FindNearestCutIndex(int position, bool skipPitchCuts) const;

    int Width() const { return width; }
    /// The least distance between two cuts that are both worth trying.
    int GapThreshold() const { return gapThreshold; }
    const CColumnProfiles& Profiles() const { return raw; }
    const CColumnProfiles& SmoothedProfiles() const { return smoothed; }

private:
    struct CValley;

    int width;
    int imageHeight;
    int height;
    int baseRow;
    int reach;
    int gapThreshold;
    CColumnProfiles raw;
    CColumnProfiles smoothed;
    std::vector<int16_t> links;  ///< rows in which a column and the next are both black
    std::vector<CCut> cuts;
    int group = 0;

    int PercentOfHeight(int percent) const { return (percent * height + 50) / 100; }
    std::vector<CValley> FindValleys() const;
    CValley ExtendValley(int plateauEnd) const;
    /// Splits the valleys into primaries and secondaries, the latter by where their plateaus start.
    static std::pair<std::vector<CValley>, std::vector<CValley>> SelectValleys(const std::vector<CValley>& valleys);
    void AddRemainingCuts(std::span<const CValley> secondaries);
    void AddGapCuts(const CValley& valley);
    void FindSlopeCuts(const std::vector<int16_t>& contour, int level);
    void MergeCloseCuts();
    void AddCut(int column, CutKind kind);
    bool IsNotch(int column) const;
    int InkHeightAtBoundary(int column) const;
    int FindBestColumn(int column) const;
};

}  // namespace Draveth
