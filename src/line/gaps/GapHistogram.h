#pragma once

#include "image/measure/GapFinder.h"
#include "line/LineType.h"

#include <span>
#include <vector>

namespace Draveth {

class CLine;

/// Counts gap widths and finds the boundary between the cluster of letter gaps and that of word spaces.
class CGapHistogram {
public:
    /// Over all interior gaps of a line. Every line that counts its gaps gives the histogram its own height, its
    /// type and its resolution words, so those are taken from the line.
    explicit CGapHistogram(const CLine& line);
    /// Over the gaps strictly between two others, each taken as `bias` narrower than it is.
    CGapHistogram(const CLine& line, int firstGap, int lastGap, int bias);
    /// Over the recognised pieces of a fragment of `line`: the white widths at the cuts between them and the
    /// sum of their own widths. A height of 0 stands for the line's.
    CGapHistogram(const CLine& line, CLineTypeFlags fragmentType, std::span<const int> whiteWidths, int inkWidth,
                  int height = 0);

    /// Sets the thresholds. Can fail only for a fragment of few pieces.
    bool FindSpaceGap();

    /// A wider gap is surely a space; 0 when not found. The bias is put back: the histogram keeps its thresholds
    /// relative to it, and every line that reads them (the typeset, italic and word-spacing lines) adds it back to
    /// each before it uses it, so that is done here once. A fragment's stroke mark is not put back, so the threshold
    /// is a white width as the histogram counted it.
    int WideThreshold() const { return bias + wideThreshold; }
    /// A wider gap may be a space. As the wide threshold, less a fragment's stroke mark.
    int NarrowThreshold() const { return bias + narrowThreshold; }
    /// May hold even after a failed search.
    bool HasNarrowThreshold() const { return hasNarrowThreshold; }

private:
    /// A run of empty bins between two clusters.
    struct CTrough {
        int start = 0;
        int end = 0;
        int Middle() const;
    };
    struct CCluster {
        int count;
        double mean;
        double variance;
    };
    struct CStrength {
        bool isAcceptable;
        bool isStrong;
    };

    CLineTypeFlags type;
    int height;
    int bias = 0;
    /// Taken off the white widths at a fragment's cuts, which the thinning of strokes widened.
    int strokeMark = 0;
    bool isWholeLine = true;
    bool hasFewPieces = false;
    int expected;  ///< grows with the size of the print: tenths of an inch beyond the first
    int gapCount = 0;
    int inkPerHeight = 0;  ///< roughly the number of characters
    std::vector<int> bins;
    int total = 0;
    int wideThreshold = 0;
    int narrowThreshold = 0;
    bool hasNarrowThreshold = false;

    CGapHistogram(const CLine& line, CLineTypeFlags type, int height);
    int MaxBin() const { return static_cast<int>(bins.size()) - 1; }
    int Sum(int from, int to) const;
    void Count(int width);
    void Smooth();
    void SuppressTinyGaps();
    void FillQuantizedWidths();
    void SumWindows(int window);

    std::vector<CTrough> FindTroughs() const;
    CCluster ClusterStats(int from, int to) const;
    bool Separates(CTrough trough) const;
    double Scatter(CTrough trough) const;
    CStrength TestStrength(CTrough trough) const;
    bool WalkClusters();
    bool WalkByStatistics();
    void GuessFromHeight();
    void SearchIteratively();
};

}  // namespace Draveth
