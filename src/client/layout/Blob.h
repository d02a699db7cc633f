#pragma once

#include <vector>

#include "client/image/Picture.h"

namespace Draveth::Client {

/// The black pixels [start, end) of a row.
struct CInkRun {
    int row;
    int start;
    int end;
};

/// A connected patch of ink: a letter, a dot, a whole word whose letters touch, a rule, part of a picture.
struct CBlob {
    /// From top to bottom.
    std::vector<CInkRun> runs;
    Cvx::CRect box;
    int area = 0;

    void Add(const CInkRun& run) {
        runs.push_back(run);
        box = box.Union({run.start, run.row, run.end, run.row + 1});
        area += run.end - run.start;
    }

    int Width() const { return box.Width(); }
    int Height() const { return box.Height(); }
    double CentreX() const { return (box.left + box.right) / 2.0; }
    double CentreY() const { return (box.top + box.bottom) / 2.0; }
    /// The share of its box that is inked.
    double Density() const { return area / (static_cast<double>(Width()) * Height()); }

    /// The blob at another size, with its bottom right corner at the given place; empty if nothing is left of it.
    CBlob Scaled(double factor, Cvx::CPoint corner) const;
};

/// Whether the blob could be a whole figure of magnetic-ink print by its shape: no wider than a figure, which keeps to
/// its pitch, and inked as one.
bool IsFigureShaped(const CBlob& blob);

/// The blobs of a bilevel picture. Ink that lies within `bridge` pixels counts as connected, as the dots of a matrix
/// printer's letter must.
std::vector<CBlob> FindBlobs(const CPicture& ink, int bridge);

}  // namespace Draveth::Client
