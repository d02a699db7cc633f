#include "client/layout/Clutter.h"

#include <algorithm>

namespace Draveth::Client {

namespace {

constexpr int SmallestLetter = 5;
/// A chain of this many letters is a line beyond doubt, if they stand in a row.
constexpr size_t LongChain = 8;

}  // namespace

int TypicalLetterSize(std::span<const CBlob> blobs) {
    // Weighing by width keeps specks from counting; capping it keeps one picture from outweighing the text. No height
    // is too great for a letter: a heading or a poster's word can be a thousand rows high and more.
    constexpr int MostWeight = 60;
    int tallest = 0;
    for (const CBlob& blob : blobs)
        tallest = std::max(tallest, blob.Height());
    std::vector<int64_t> weights(tallest + 1);
    int64_t total = 0;
    for (const CBlob& blob : blobs) {
        if (blob.Height() >= SmallestLetter && blob.Density() > 0.1) {
            const int weight = std::min({blob.Width(), blob.Height(), MostWeight});
            weights[blob.Height()] += weight * weight / 4 + weight;
            total += weight * weight / 4 + weight;
        }
    }
    int64_t below = 0;
    for (int height = 0; total > 0; height++) {
        if (5 * (below += weights[height]) >= 2 * total)
            return height;
    }
    return 0;
}

CClutter::CClutter(std::span<const CBlob> blobs, const Cvx::CRect& bounds, int size) : bounds(bounds), size(size) {
    for (const CBlob& blob : blobs) {
        const bool isWide = blob.Width() > 8 * size && blob.Height() > 2.8 * size;
        // A frame is nearly all paper, and a black edge may run round the whole page.
        if (isWide && blob.Density() > 0.08 && !TouchesEdge(blob.box, 2))
            pictures.push_back(blob.box);
    }
}

bool CClutter::IsLarge(const CBlob& blob) const {
    return blob.Height() > 12 * size ||
           (blob.Height() > 3 * size &&
            (TouchesEdge(blob.box, 1) || blob.Density() < 0.1 || blob.Height() > 9 * blob.Width()));
}

bool CClutter::Covers(const CBlob& blob) const {
    return IsLarge(blob) ||
           std::ranges::any_of(pictures, [&](const Cvx::CRect& picture) { return picture.Contains(blob.box); });
}

void CClutter::FindColumn(std::span<const CTextLine> chains) {
    for (const CTextLine& chain : chains) {
        if (chain.letters.size() >= LongChain && IsText(chain))
            column = column.Union(chain.Box());
    }
}

bool CClutter::IsText(const CTextLine& chain) const {
    if (chain.LetterHeight() < SmallestLetter)
        return false;
    if (chain.letters.size() >= LongChain)
        return chain.Alignment() >= 0.45;
    // With no column to compare with, the page is a few words at most.
    return column.IsEmpty() || IsBelievableWord(chain);
}

bool CClutter::IsWordOfLine(const CTextLine& chain) const {
    if (chain.LetterHeight() < SmallestLetter || chain.Alignment() < 0.45 ||
        std::ranges::any_of(pictures, [&](const Cvx::CRect& picture) { return picture.Intersects(chain.Box()); }))
        return false;
    // Narrow strokes are letters here: only solid black and specks are not.
    const auto inked = std::ranges::count_if(chain.letters, [&](const CBlob* letter) {
        return letter->Density() > 0.15 && letter->Density() <= 0.75 && letter->Height() >= 0.6 * size;
    });
    // A lone stroke by the edge is more often the edge's than a word's, and so is one beside a sliver of the edge.
    return inked >= 2 && 2 * inked >= static_cast<std::ptrdiff_t>(chain.letters.size());
}

bool CClutter::IsBelievableWord(const CTextLine& chain) const {
    const Cvx::CRect& box = chain.Box();
    const bool isBesideColumn = box.left > column.right + size / 2 || box.right < column.left - size / 2;
    if (TouchesEdge(box, size) && (isBesideColumn || !TouchesEdge(column, size)))
        return false;
    if (std::ranges::any_of(pictures, [&](const Cvx::CRect& picture) { return picture.Intersects(box); }))
        return false;

    // The crumbs of a frame are thin, and those of a black edge are solid.
    int shapely = 0;
    for (const CBlob* letter : chain.letters) {
        const bool isStick = letter->Width() < 0.3 * letter->Height();
        const bool isSolid = letter->Density() > 0.75 || letter->runs.size() < 1.1 * letter->Height();
        shapely += !isStick && !isSolid && letter->Height() >= 0.6 * size && letter->Density() > 0.15;
    }
    if (isBesideColumn)
        return shapely > 0 && 2 * shapely >= static_cast<int>(chain.letters.size()) && chain.Alignment() > 0.6;
    const bool isUprightStroke =
        chain.LetterHeight() >= 0.85 * size && chain.LetterHeight() < 2 * size && box.Width() >= 0.25 * size;
    return (shapely > 0 || isUprightStroke) && chain.Alignment() >= 0.45;
}

}  // namespace Draveth::Client
