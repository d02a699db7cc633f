#include "client/layout/Tint.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Draveth::Client {

namespace {

/// A speck of a tint is narrower and shorter than this: the engine reads no letter that is less than five rows tall.
constexpr int LargestSpeck = 5;
/// The tint is found in squares of this many pixels a side, each in four quarters.
constexpr int Square = 16;
constexpr int Quarter = Square / 2;
/// What every quarter of a square of tint holds at least: two pieces of tint, and a sixteenth of its pixels inked by
/// them, as a grey of 240 of 255 dithered inks it. Print sets nothing but its dots and the crumbs of a worn letter
/// apart, and never so closely over a whole square.
constexpr int FewestPieces = 2;
constexpr int LeastInk = Quarter * Quarter / 16;

bool IsSpeck(const CBlob& blob) {
    return blob.Width() < LargestSpeck && blob.Height() < LargestSpeck;
}

/// Whether the blob has four pixels of ink together in a square, as every stroke of a letter large enough to read has.
bool HasSolidCore(const CBlob& blob) {
    std::vector<CInkRun> wide;
    std::ranges::copy_if(blob.runs, std::back_inserter(wide),
                         [](const CInkRun& run) { return run.end - run.start >= 2; });
    std::ranges::sort(wide, {}, [](const CInkRun& run) { return std::pair(run.row, run.start); });
    // Each run against those of the row above, which lie in order before it.
    for (size_t above = 0, run = 0; run < wide.size(); run++) {
        while (above < run && (wide[above].row < wide[run].row - 1 ||
                               (wide[above].row == wide[run].row - 1 && wide[above].end < wide[run].start + 2)))
            above++;
        for (size_t other = above;
             other < run && wide[other].row == wide[run].row - 1 && wide[other].start <= wide[run].end - 2; other++) {
            if (std::min(wide[other].end, wide[run].end) - std::max(wide[other].start, wide[run].start) >= 2)
                return true;
        }
    }
    return false;
}

/// Whether the blob is a speck, or specks that touch at their corners or side by side in thin chains, as a dithered
/// grey paler than half sets them here and there: it never sets four pixels together in a square.
bool IsOfTint(const CBlob& blob) {
    return IsSpeck(blob) || !HasSolidCore(blob);
}

}  // namespace

std::vector<CBlob> WithoutTint(std::vector<CBlob> blobs, const Cvx::CRect& bounds) {
    const int across = (bounds.Width() + Quarter - 1) / Quarter, down = (bounds.Height() + Quarter - 1) / Quarter;
    if (across <= 0 || down <= 0)
        return blobs;
    const auto quarterAt = [&](int x, int y) {
        return static_cast<size_t>((y - bounds.top) / Quarter) * across + (x - bounds.left) / Quarter;
    };
    // The pieces of tint that reach into each quarter, each counted once, and their ink there.
    std::vector<int32_t> pieces(static_cast<size_t>(across) * down), ink(pieces.size());
    std::vector<bool> isOfTint;
    std::vector<size_t> reached;
    for (const CBlob& blob : blobs) {
        isOfTint.push_back(IsOfTint(blob));
        if (!isOfTint.back())
            continue;
        reached.clear();
        for (const CInkRun& run : blob.runs) {
            for (int start = run.start; start < run.end;) {
                const int end = std::min(run.end, (start - bounds.left) / Quarter * Quarter + Quarter + bounds.left);
                reached.push_back(quarterAt(start, run.row));
                ink[reached.back()] += end - start;
                start = end;
            }
        }
        std::ranges::sort(reached);
        const auto [last, end] = std::ranges::unique(reached);
        for (auto quarter = reached.begin(); quarter != last; ++quarter)
            pieces[*quarter]++;
    }
    // A quarter cut short by the edge of the picture needs its share of the ink of a whole one.
    const auto isFull = [&](int column, int row) {
        const int width = std::min(Quarter, bounds.Width() - column * Quarter);
        const int height = std::min(Quarter, bounds.Height() - row * Quarter);
        const size_t quarter = static_cast<size_t>(row) * across + column;
        return pieces[quarter] >= std::min(FewestPieces, 1 + 2 * width * height / (Quarter * Quarter)) &&
               ink[quarter] * Quarter * Quarter >= LeastInk * width * height;
    };
    // A square is full where all its quarters are.
    const int squaresAcross = (across + 1) / 2, squaresDown = (down + 1) / 2;
    std::vector<bool> isFullSquare(static_cast<size_t>(squaresAcross) * squaresDown);
    for (int row = 0; row < squaresDown; row++) {
        for (int column = 0; column < squaresAcross; column++) {
            bool isEven = true;
            for (int y = 2 * row; y <= std::min(2 * row + 1, down - 1); y++) {
                for (int x = 2 * column; x <= std::min(2 * column + 1, across - 1); x++)
                    isEven = isEven && isFull(x, y);
            }
            isFullSquare[static_cast<size_t>(row) * squaresAcross + column] = isEven;
        }
    }
    // The squares around a square, as far as the picture reaches, and the square itself.
    const auto forEachAround = [&](int column, int row, const auto& each) {
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, squaresDown - 1); y++) {
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, squaresAcross - 1); x++)
                each(static_cast<size_t>(y) * squaresAcross + x);
        }
    };
    // A square is at the heart of a tint where it and all the squares around it are full: a letter broken into crumbs
    // fills a square or two, and a tint a ground all round.
    std::vector<bool> isTint(pieces.size());
    std::vector<std::pair<int, int>> spreading;
    for (int row = 0; row < squaresDown; row++) {
        for (int column = 0; column < squaresAcross; column++) {
            bool isHeart = true;
            forEachAround(column, row, [&](size_t square) { isHeart = isHeart && isFullSquare[square]; });
            for (int y = 2 * row; isHeart && y <= std::min(2 * row + 1, down - 1); y++) {
                for (int x = 2 * column; x <= std::min(2 * column + 1, across - 1); x++) {
                    isTint[static_cast<size_t>(y) * across + x] = true;
                    spreading.emplace_back(x, y);
                }
            }
        }
    }
    if (spreading.empty())
        return blobs;
    // From there it spreads through full quarters, up to the letters printed on it, whose quarters are not full.
    while (!spreading.empty()) {
        const auto [column, row] = spreading.back();
        spreading.pop_back();
        for (const auto& [x, y] :
             {std::pair{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}) {
            if (x < 0 || y < 0 || x >= across || y >= down || isTint[static_cast<size_t>(y) * across + x] ||
                !isFull(x, y))
                continue;
            isTint[static_cast<size_t>(y) * across + x] = true;
            spreading.emplace_back(x, y);
        }
    }
    // A piece of tint goes with the quarter that holds its middle.
    std::vector<CBlob> kept;
    for (size_t i = 0; i < blobs.size(); i++) {
        const CBlob& blob = blobs[i];
        const int x = std::clamp((blob.box.left + blob.box.right) / 2, bounds.left, bounds.right - 1);
        const int y = std::clamp((blob.box.top + blob.box.bottom) / 2, bounds.top, bounds.bottom - 1);
        if (!isOfTint[i] || !isTint[quarterAt(x, y)])
            kept.push_back(std::move(blobs[i]));
    }
    return kept;
}

}  // namespace Draveth::Client
