/*
 * Walks a picture's rows as runs of ink, clips them to a box and gathers them into images,
 * connected pieces or ranges. Right and bottom edges and the ends of runs are exclusive. Images
 * are counted from the corner of their own box, while the boxes and columns handed back keep the
 * picture's coordinates.
 */
#include "samples/LineInk.h"

#include <algorithm>
#include <map>

#include "image/rle/RleBuilder.h"

namespace Draveth::Patterns {

CRLEImage InkInBox(const Client::CPicture& ink, const Cvx::CRect& box) {
    CRLEBuilder builder(box.Width());
    for (int y = box.top; y < box.bottom; y++) {
        ink.ForEachRun(y, [&](int start, int end) {
            builder.AddRun(std::clamp(start, box.left, box.right) - box.left,
                           std::clamp(end, box.left, box.right) - box.left);
        });
        // Rows without ink are ended too, so that row numbers in the image match those of the box.
        builder.EndRow();
    }
    return builder.Build();
}

std::vector<CInkPiece> InkPieces(const Client::CPicture& ink, const Cvx::CRect& box) {
    struct CRowRun {
        int y, start, end;
    };
    std::vector<CRowRun> runs;
    std::vector<int> pieceOf;
    // Follows the links to the run that stands for the whole piece, shortening the path on the
    // way. Later joins can change that run, so it is looked up anew at each use.
    const auto root = [&](int run) {
        while (pieceOf[run] != run)
            run = pieceOf[run] = pieceOf[pieceOf[run]];
        return run;
    };
    for (int y = box.top, above = 0; y < box.bottom; y++) {
        const int first = static_cast<int>(runs.size());
        ink.ForEachRun(y, [&](int start, int end) {
            // Clipping comes before joining, so strokes that meet only outside the box stay
            // separate pieces.
            start = std::max(start, box.left);
            end = std::min(end, box.right);
            if (start >= end)
                return;
            const int run = static_cast<int>(runs.size());
            runs.push_back({y, start, end});
            pieceOf.push_back(run);
            for (int other = above; other < first; other++) {
                // With exclusive ends, a run from 2 to 5 and one from 5 to 8 below it touch at a
                // corner, which <= lets through.
                if (runs[other].start <= end && start <= runs[other].end)
                    pieceOf[root(other)] = root(run);
            }
        });
        // After a row without ink this range is empty, so nothing joins across the gap.
        above = first;
    }
    std::map<int, Cvx::CRect> bounds;
    for (int run = 0; run < std::ssize(runs); run++) {
        const Cvx::CRect rect(runs[run].start, runs[run].y, runs[run].end, runs[run].y + 1);
        const auto [found, isNew] = bounds.emplace(root(run), rect);
        if (!isNew)
            found->second = found->second.Union(rect);
    }
    std::vector<std::pair<int, Cvx::CRect>> pieces(bounds.begin(), bounds.end());
    std::ranges::sort(pieces, {}, [](const auto& piece) { return std::pair(piece.second.left, piece.second.top); });
    std::vector<CInkPiece> parts;
    for (const auto& [label, rect] : pieces) {
        CRLEBuilder builder(rect.Width());
        // The runs come row by row and, within a row, from the left.
        for (int y = rect.top, run = 0; y < rect.bottom; y++) {
            for (; run < std::ssize(runs) && runs[run].y <= y; run++) {
                // Runs of other pieces may lie within this box; comparing roots leaves them out.
                if (runs[run].y == y && root(run) == label)
                    builder.AddRun(runs[run].start - rect.left, runs[run].end - rect.left);
            }
            builder.EndRow();
        }
        parts.push_back({rect, builder.Build()});
    }
    return parts;
}

std::vector<std::pair<int, int>> InkedColumns(const Client::CPicture& ink, const Cvx::CRect& box) {
    std::vector<bool> inked(box.Width(), false);
    for (int y = box.top; y < box.bottom; y++) {
        ink.ForEachRun(y, [&](int start, int end) {
            for (int x = std::max(start, box.left); x < std::min(end, box.right); x++)
                inked[x - box.left] = true;
        });
    }
    std::vector<std::pair<int, int>> columns;
    for (int x = 0; x < box.Width(); x++) {
        if (!inked[x])
            continue;
        // With the box at 10 and ink in its columns 0, 1 and 3, this gives 10 to 12 and 13 to 14.
        if (columns.empty() || columns.back().second < box.left + x)
            columns.emplace_back(box.left + x, box.left + x + 1);
        else
            columns.back().second++;
    }
    return columns;
}

Cvx::CRect InkedRows(const Client::CPicture& ink, const Cvx::CRect& box) {
    // The limits start crossed over, so that the first inked row sets both; if they never pass
    // each other, the box holds no ink.
    int top = box.bottom, bottom = box.top;
    for (int y = box.top; y < box.bottom; y++) {
        ink.ForEachRun(y, [&](int start, int end) {
            if (start < box.right && end > box.left) {
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        });
    }
    return top < bottom ? Cvx::CRect(box.left, top, box.right, bottom) : Cvx::CRect();
}

}  // namespace Draveth::Patterns
