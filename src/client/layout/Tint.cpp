#include "client/layout/Tint.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Draveth::Client {

namespace {

/// A speck of a tint is narrower and shorter than this: the engine reads no letter that is less than five rows tall.
constexpr int LargestSpeck = 5;
/// A letter whose stops may be specks is no taller than this: a stop is about a tenth as tall as the letters' bodies,
/// and brackets, f and j reach a little beyond them. Taller ink is large type, a rule or the dark of a picture, beside
/// which a speck is the tint's own.
constexpr int TallestSpeckedLetter = 12 * LargestSpeck;
/// The tint is found in squares of this many pixels a side, each in four quarters.
constexpr int Square = 16;
constexpr int Quarter = Square / 2;
/// What every quarter of a square of tint holds at least: two pieces of tint, and a sixteenth of its pixels inked by
/// them, as a grey of 239 of 255 dithered inks it; a paler grey inks fewer quarters so, and from about 236 up not
/// every square of it is found. Print sets nothing but its dots and the crumbs of a worn letter apart, and never so
/// closely over a whole square.
constexpr int FewestPieces = 2;
constexpr int LeastInk = Quarter * Quarter / 16;

bool IsSpeck(const CBlob& blob) {
    return blob.Width() < LargestSpeck && blob.Height() < LargestSpeck;
}

/// Whether the blob holds a block of ink `width` pixels across and `height` rows down.
bool HoldsBlock(const CBlob& blob, int width, int height) {
    std::vector<CInkRun> runs;
    std::ranges::copy_if(blob.runs, std::back_inserter(runs),
                         [&](const CInkRun& run) { return run.end - run.start >= width; });
    std::ranges::sort(runs, {}, [](const CInkRun& run) { return std::pair(run.row, run.start); });
    // The stretches of a row, each with how many rows down to it its columns are inked, counted up to `height`.
    struct CStretch {
        int start;
        int end;
        int depth;
    };
    std::vector<CStretch> above, here;
    const auto add = [&](int start, int end, int depth) {
        if (start >= end)
            return false;
        if (!here.empty() && here.back().end == start && here.back().depth == depth)
            here.back().end = end;
        else
            here.push_back({start, end, depth});
        return here.back().depth == height && here.back().end - here.back().start >= width;
    };
    for (size_t run = 0; run < runs.size();) {
        const int row = runs[run].row;
        here.clear();
        for (size_t over = 0; run < runs.size() && runs[run].row == row; run++) {
            int x = runs[run].start;
            while (over < above.size() && above[over].end <= x)
                over++;
            for (size_t stretch = over; stretch < above.size() && above[stretch].start < runs[run].end; stretch++) {
                if (above[stretch].start > x && add(x, above[stretch].start, 1))
                    return true;
                x = std::max(x, above[stretch].start);
                const int end = std::min(runs[run].end, above[stretch].end);
                if (add(x, end, std::min(above[stretch].depth + 1, height)))
                    return true;
                x = end;
            }
            if (x < runs[run].end && add(x, runs[run].end, 1))
                return true;
        }
        // Only the row just below goes on from these stretches.
        if (run < runs.size() && runs[run].row == row + 1)
            std::swap(above, here);
        else
            above.clear();
    }
    return false;
}

/// How far the stroke of a letter runs straight along a row or a column at the least, however thin it is: a grey
/// dithered paler than half sets its pixels corner to corner, never two side by side, and one near half, as in the
/// shadows of a photograph, three at most.
constexpr int ShortestStroke = 4;

/// Whether the blob is a speck, or specks that touch at their corners in thin chains, as a dithered grey paler than
/// half sets them here and there. Those chains have neither four pixels of ink together in a square, as the strokes of
/// a letter large enough to read have, nor a straight stroke, as the letters of a thin face have.
bool IsOfTint(const CBlob& blob) {
    return IsSpeck(blob) ||
           !(HoldsBlock(blob, 2, 2) || HoldsBlock(blob, ShortestStroke, 1) || HoldsBlock(blob, 1, ShortestStroke));
}

/// Whether the speck has two pixels of ink side by side, as a full stop, the dot of an i or a dot of a printed screen
/// has, and a dithered grey paler than half never sets.
bool IsSolidSpeck(const CBlob& blob) {
    return IsSpeck(blob) && (HoldsBlock(blob, 2, 1) || HoldsBlock(blob, 1, 2));
}

}  // namespace

std::vector<CBlob> WithoutTint(std::vector<CBlob> blobs, const Cvx::CRect& bounds) {
    const int across = (bounds.Width() + Quarter - 1) / Quarter, down = (bounds.Height() + Quarter - 1) / Quarter;
    if (across <= 0 || down <= 0)
        return blobs;
    const auto quarterAt = [&](int x, int y) {
        return static_cast<size_t>((y - bounds.top) / Quarter) * across + (x - bounds.left) / Quarter;
    };
    // The pieces of tint that reach into each quarter, each counted once, and their ink there; and the quarters that
    // hold the ink of a letter.
    std::vector<int32_t> pieces(static_cast<size_t>(across) * down), ink(pieces.size());
    std::vector<bool> isOfTint, isLettered(pieces.size());
    std::vector<size_t> reached;
    for (const CBlob& blob : blobs) {
        isOfTint.push_back(IsOfTint(blob));
        reached.clear();
        for (const CInkRun& run : blob.runs) {
            for (int start = run.start; start < run.end;) {
                const int end = std::min(run.end, (start - bounds.left) / Quarter * Quarter + Quarter + bounds.left);
                reached.push_back(quarterAt(start, run.row));
                if (isOfTint.back())
                    ink[reached.back()] += end - start;
                else if (blob.Height() <= TallestSpeckedLetter)
                    isLettered[reached.back()] = true;
                start = end;
            }
        }
        if (!isOfTint.back())
            continue;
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
    // From there it spreads through full quarters, under the letters printed on it too where the tint around them fills
    // their quarters.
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
    // Whether a letter reaches into the quarter or one around it.
    const auto isByLetter = [&](size_t quarter) {
        const int column = static_cast<int>(quarter % across), row = static_cast<int>(quarter / across);
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, down - 1); y++) {
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, across - 1); x++) {
                if (isLettered[static_cast<size_t>(y) * across + x])
                    return true;
            }
        }
        return false;
    };
    // A piece of tint goes with the quarter that holds its middle. Beside a letter a solid speck stays: full stops, the
    // dots of i and j and the upper dot of a semicolon are specks too, and on a pale tint they touch none of its own.
    std::vector<CBlob> kept;
    for (size_t i = 0; i < blobs.size(); i++) {
        const CBlob& blob = blobs[i];
        const int x = std::clamp((blob.box.left + blob.box.right) / 2, bounds.left, bounds.right - 1);
        const int y = std::clamp((blob.box.top + blob.box.bottom) / 2, bounds.top, bounds.bottom - 1);
        const size_t quarter = quarterAt(x, y);
        if (!isOfTint[i] || !isTint[quarter] || (isByLetter(quarter) && IsSolidSpeck(blob)))
            kept.push_back(std::move(blobs[i]));
    }
    return kept;
}

}  // namespace Draveth::Client
