/*
 * Mends magnetic-ink print in two separate steps that share no state. The first works on blobs
 * before they are pointed to: it pairs pieces that stand one over the other and returns the list
 * with each pair merged. The second works on a line whose letter height is already measured, and
 * takes at most one blob off each end of its lists of pointers, leaving the blobs themselves as
 * they are.
 */
#include "client/layout/MagneticInkPieces.h"

#include <algorithm>
#include <numeric>

#include "client/layout/BoxGaps.h"

namespace Draveth::Client {

namespace {

/// How narrow and how short, in letter heights, the last blob of a magnetic-ink line may be to be taken for what the
/// crop left of a sign, and how tall and wide the figure beside it.
constexpr double SliverWidth = 0.2;
constexpr double SliverHeight = 0.8;

}  // namespace

std::vector<CBlob> JoinBrokenFigures(std::vector<CBlob> blobs) {
    std::vector<int> figureHeights;
    for (const CBlob& blob : blobs) {
        if (IsFigureShaped(blob))
            figureHeights.push_back(blob.Height());
    }
    // Sorted so that the binary searches in `arePieces` can count the figures within a range of
    // heights.
    std::ranges::sort(figureHeights);
    const auto arePieces = [&](const CBlob& a, const CBlob& b) {
        const Cvx::CRect joined = a.box.Union(b.box);
        const double height = joined.Height();
        const auto isPiece = [&](const CBlob& blob) {
            return blob.Width() >= 0.3 * height && blob.Width() <= 1.2 * height && blob.Height() < 0.8 * height;
        };
        // A negative gap is an overlap, so the two must share at least 0.6 of the narrower one's
        // columns.
        if (!isPiece(a) || !isPiece(b) || std::max(a.Width(), b.Width()) < 0.5 * height ||
            -HorizontalGap(a.box, b.box) < 0.6 * std::min(a.Width(), b.Width()))
            return false;
        const int gap = VerticalGap(a.box, b.box);
        const double density = (a.area + b.area) / (joined.Width() * height);
        // For a joined height of 30 the tolerance is 3, so at least three whole figures 27 to 33
        // tall must be present; below a height of 15 it stays at 1.5 pixels.
        const double tolerance = std::max(0.1 * height, 1.5);
        const auto alike = std::ranges::upper_bound(figureHeights, height + tolerance) -
                           std::ranges::lower_bound(figureHeights, height - tolerance);
        return gap >= -0.15 * height && gap <= 0.5 * height && density > 0.15 && density <= 0.75 && alike >= 3;
    };
    // The blobs keep their order, that of their first pixels; a joined one takes the place of its upper part.
    std::vector<size_t> byLeft(blobs.size());
    std::iota(byLeft.begin(), byLeft.end(), 0);
    // In order of left edges, the search for a partner can stop at the first blob that starts at
    // or beyond this one's right edge.
    std::ranges::stable_sort(byLeft, {}, [&](size_t i) { return blobs[i].box.left; });
    std::vector<bool> isJoined(blobs.size());
    for (size_t at = 0; at < byLeft.size(); at++) {
        CBlob& blob = blobs[byLeft[at]];
        for (size_t next = at + 1;
             !isJoined[byLeft[at]] && next < byLeft.size() && blobs[byLeft[next]].box.left < blob.box.right; next++) {
            CBlob& other = blobs[byLeft[next]];
            if (isJoined[byLeft[next]] || !arePieces(blob, other))
                continue;
            CBlob joined;
            // Merging keeps the runs in order of row and then start, which it also needs of both
            // inputs.
            std::ranges::merge(blob.runs, other.runs, std::back_inserter(joined.runs),
                               [](const CInkRun& a, const CInkRun& b) {
                                   return std::pair(a.row, a.start) < std::pair(b.row, b.start);
                               });
            joined.box = blob.box.Union(other.box);
            joined.area = blob.area + other.area;
            const bool isUpper = byLeft[at] < byLeft[next];
            (isUpper ? blob : other) = std::move(joined);
            (isUpper ? other : blob).area = 0;
            isJoined[byLeft[at]] = isJoined[byLeft[next]] = true;
            break;
        }
    }
    // The emptied halves go only now, since erasing earlier would shift the places that `byLeft`
    // and `isJoined` refer to.
    std::erase_if(blobs, [](const CBlob& blob) { return blob.area == 0; });
    return blobs;
}

void DropSliversAtTheEnds(CTextLine& line) {
    const double height = line.LetterHeight();
    for (const bool atRight : {false, true}) {
        // Gathered anew for each end, as the first pass may have taken a blob off.
        std::vector<const CBlob*> blobs = line.letters;
        blobs.insert(blobs.end(), line.marks.begin(), line.marks.end());
        if (blobs.size() < 2)
            return;
        const CBlob* end = *std::ranges::max_element(
            blobs, {}, [&](const CBlob* blob) { return atRight ? blob->box.right : -blob->box.left; });
        if (end->Width() > SliverWidth * height || end->Height() >= SliverHeight * height)
            continue;
        const CBlob* nearest = nullptr;
        for (const CBlob* blob : blobs) {
            if (blob != end && (!nearest || HorizontalGap(blob->box, end->box) < HorizontalGap(nearest->box, end->box)))
                nearest = blob;
        }
        // With a letter height of 40, the neighbour must be at least 32 tall and more than 8 wide,
        // with a gap of at least 1.
        if (nearest->Height() < SliverHeight * height || nearest->Width() <= SliverWidth * height ||
            HorizontalGap(nearest->box, end->box) < 1)
            continue;
        std::erase(line.letters, end);
        std::erase(line.marks, end);
    }
}

}  // namespace Draveth::Client
