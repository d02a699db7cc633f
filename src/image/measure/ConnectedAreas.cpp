/*
 * Groups the runs of an image into areas by union-find and sums up each area. A run is known by
 * its index among all words of the image, row ends included, and that index serves the links, the
 * overlaps and areaOfRun alike. LinkTouchingRuns joins runs of adjacent rows, the constructor
 * turns the links into area numbers in one forward pass, and Select walks image and numbers side
 * by side.
 */
#include "image/measure/ConnectedAreas.h"

#include "image/rle/RleBuilder.h"

#include <algorithm>
#include <numeric>

namespace Draveth {
namespace {

int FindRoot(std::vector<int>& parents, int run) {
    while (parents[run] != run)
        run = parents[run] = parents[parents[run]];
    return run;
}

/// For every run, an earlier run of its area; the first run of an area names itself. `overlaps` gets, for every run,
/// the columns it shares with the runs above it.
std::vector<int> LinkTouchingRuns(const CRLEImage& image, std::vector<int>& overlaps) {
    const CRun* const first = image.Rows();
    std::vector<int> parents(image.GetRunWordCount());
    std::iota(parents.begin(), parents.end(), 0);
    overlaps.assign(parents.size(), 0);
    const CRun* rowAbove = EmptyRow;
    const CRun* run = first;
    for (int y = 0; y < image.Height(); ++y, ++run) {
        const CRun* above = std::exchange(rowAbove, run);
        for (; !run->IsRowEnd(); ++run) {
            // Ends are exclusive, so a run above that ends at 5 touches one starting at 5 by a
            // corner and must not be skipped; it adds an overlap of 0.
            while (above->ScanEnd() < run->start)
                ++above;
            // A second pointer scans ahead because the next run may touch the same runs above.
            for (const CRun* touched = above; touched->start <= run->end; ++touched) {
                overlaps[run - first] += std::min(run->end, touched->end) - std::max(run->start, touched->start);
                const int own = FindRoot(parents, static_cast<int>(run - first));
                const int other = FindRoot(parents, static_cast<int>(touched - first));
                // The lower index stays the root, so an area's root is its first run even when a
                // later run joins two areas, as at the foot of a U.
                parents[std::max(own, other)] = std::min(own, other);
            }
        }
    }
    return parents;
}

}  // namespace

void CConnectedArea::Absorb(const CConnectedArea& other) {
    // Assigns the rectangle part alone.
    Cvx::CRect::operator=(Union(other));
    runCount += other.runCount;
    inkArea += other.inkArea;
    overlap += other.overlap;
    longestRun = std::max(longestRun, other.longestRun);
}

CConnectedAreas::CConnectedAreas(const CRLEImage& image) : image(image) {
    std::vector<int> overlaps;
    areaOfRun = LinkTouchingRuns(image, overlaps);
    // A link always points back, to a run whose entry has already become its area.
    const CRun* run = image.Rows();
    for (int word = 0, y = 0; word < std::ssize(areaOfRun); ++word, ++run) {
        if (run->IsRowEnd()) {
            ++y;
            continue;
        }
        if (areaOfRun[word] == word) {
            areaOfRun[word] = static_cast<int>(areas.size());
            areas.emplace_back();
        } else {
            areaOfRun[word] = areaOfRun[areaOfRun[word]];
        }
        areas[areaOfRun[word]].Absorb(
            {{run->start, y, run->end, y + 1}, 1, run->Length(), overlaps[word], run->Length()});
    }
}

CRLEImage CConnectedAreas::Select(const std::vector<bool>& selected) const {
    CRLEBuilder builder(image.Width(), static_cast<int>(areaOfRun.size()));
    const CRun* run = image.Rows();
    // The entry of a row end is not an area number, so the row end is tested before the entry is
    // used.
    for (int area : areaOfRun) {
        if (run->IsRowEnd())
            builder.EndRow();
        else if (selected[area])
            builder.AddRun(run->start, run->end);
        ++run;
    }
    return builder.Build();
}

}  // namespace Draveth
