#include "client/layout/LevelledLine.h"

#include <draveth/BlockImage.h>

#include <cmath>
#include <deque>

namespace Draveth::Client {

namespace {

/// The least room for ascenders and descenders, in letter heights, and the white kept beyond the ink, in rows.
constexpr double RoomAbove = 0.8;
constexpr double RoomBelow = 0.6;
constexpr int WhiteRows = 3;
/// Letters closer than this many letter heights move together.
constexpr double LeastBreak = 0.25;
/// How far, in letter heights, magnetic-ink print may reach beyond the rows of the figures beside it.
constexpr double StrayMargin = 0.15;
/// The heights, in letter heights, of a magnetic-ink line's figures, which fields of one line can be printed at.
constexpr double ShortestFigure = 0.75;
constexpr double TallestFigure = 1.33;

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

/// Whether the blob is one of the line's letters of the full height, as a figure of magnetic-ink print is.
bool IsFigure(const CTextLine& line, const CBlob* blob) {
    return std::ranges::find(line.letters, blob) != line.letters.end() &&
           std::abs(blob->Height() - line.LetterHeight()) <= 0.15 * line.LetterHeight();
}

/// The end of the field that begins with the blob at `first`: the blobs, sorted by their left edges, that follow one
/// another closer than a letter height.
size_t FieldEnd(const std::vector<const CBlob*>& blobs, size_t first, int letterHeight) {
    size_t end = first + 1;
    for (int right = blobs[first]->box.right; end < blobs.size() && blobs[end]->box.left <= right + letterHeight; ++end)
        right = std::max(right, blobs[end]->box.right);
    return end;
}

/// Where the letters of a line without small letters all stand at one height, as a cheque's figures do, each field of
/// them, set apart by more than a letter height, stands on the base row of its own figures: its fields can be printed
/// a few rows apart, more steeply than a line curves. Elsewhere, as the line's base line gives it.
std::vector<int> BaseRows(const CTextLine& line, const std::vector<const CBlob*>& blobs, int letterHeight) {
    std::vector<int> rows;
    for (const CBlob* blob : blobs)
        rows.push_back(Round(line.BaseAt(blob->CentreX())));
    if (line.HasSmallLetters())
        return rows;
    for (size_t first = 0; first < blobs.size();) {
        const size_t end = FieldEnd(blobs, first, letterHeight);
        std::vector<int> bottoms;
        for (size_t i = first; i < end; i++) {
            if (IsFigure(line, blobs[i]))
                bottoms.push_back(blobs[i]->box.bottom);
        }
        if (!bottoms.empty())
            std::fill(rows.begin() + first, rows.begin() + end, Median(bottoms));
        first = end;
    }
    return rows;
}

/// Magnetic-ink print keeps to the rows of its figures: every symbol of it is as tall as a figure or shorter and
/// stands within a figure's rows. What reaches above or below the figures of its field on either side is handwriting,
/// a signature or an amount written across the line, whose strokes run through and around the print and join it. The
/// blobs, sorted by their left edges, with such ink taken off, each kept to the rows of its field's nearest figures;
/// those that are nothing but such ink are left out. A field without figures, such as one printed smaller than the
/// rest, is left as it is. Trimmed blobs are kept in `trimmed`.
std::vector<const CBlob*> WithoutHandwriting(const CTextLine& line, const std::vector<const CBlob*>& blobs,
                                             int letterHeight, std::deque<CBlob>& trimmed) {
    const auto isFigure = [&](const CBlob* blob) {
        return std::ranges::find(line.letters, blob) != line.letters.end() &&
               blob->Height() >= ShortestFigure * line.LetterHeight() &&
               blob->Height() <= TallestFigure * line.LetterHeight();
    };
    const int margin = Round(StrayMargin * line.LetterHeight());
    std::vector<const CBlob*> kept;
    for (size_t first = 0; first < blobs.size();) {
        const size_t end = FieldEnd(blobs, first, letterHeight);
        std::vector<const CBlob*> figures;
        std::copy_if(blobs.begin() + first, blobs.begin() + end, std::back_inserter(figures), isFigure);
        std::ranges::stable_sort(figures, {}, &CBlob::CentreX);
        for (; first < end; first++) {
            const CBlob* blob = blobs[first];
            if (figures.empty() || isFigure(blob)) {
                kept.push_back(blob);
                continue;
            }
            const auto after = std::ranges::upper_bound(figures, blob->CentreX(), {}, &CBlob::CentreX);
            Cvx::CRect rows = (after == figures.end() ? after[-1] : *after)->box;
            if (after != figures.begin())
                rows = rows.Union(after[-1]->box);
            const int top = rows.top - margin, bottom = rows.bottom + margin;
            if (blob->box.top >= top && blob->box.bottom <= bottom) {
                kept.push_back(blob);
                continue;
            }
            CBlob print;
            for (const CInkRun& run : blob->runs) {
                if (run.row >= top && run.row < bottom)
                    print.Add(run);
            }
            if (print.area > 0)
                kept.push_back(&trimmed.emplace_back(std::move(print)));
        }
    }
    return kept;
}

/// Ordering by counting: a band has few rows, and the runs of one row come nearly in order.
std::vector<CInkRun> InReadingOrder(const std::vector<CInkRun>& runs, int height) {
    std::vector<size_t> next(height + 1);
    for (const CInkRun& run : runs)
        next[run.row + 1]++;
    for (int row = 0; row < height; row++)
        next[row + 1] += next[row];
    std::vector<CInkRun> ordered(runs.size(), {-1, 0, 0});
    for (const CInkRun& run : runs) {
        size_t at = next[run.row]++;
        for (; at > 0 && ordered[at - 1].row == run.row && ordered[at - 1].start > run.start; at--)
            ordered[at] = ordered[at - 1];
        ordered[at] = run;
    }
    return ordered;
}

}  // namespace

CLevelledLine::CLevelledLine(const CTextLine& line) {
    std::vector<const CBlob*> blobs = line.letters;
    blobs.insert(blobs.end(), line.marks.begin(), line.marks.end());
    std::erase_if(blobs, [](const CBlob* blob) { return blob->area == 0; });
    const auto leftEdge = [](const CBlob* blob) { return blob->box.left; };
    std::ranges::stable_sort(blobs, {}, leftEdge);
    const int letterHeight = std::max(Round(line.LetterHeight()), 1);
    std::deque<CBlob> trimmed;
    if (!line.HasSmallLetters()) {
        blobs = WithoutHandwriting(line, blobs, letterHeight, trimmed);
        // A blob cut to its figures' rows can begin to the right of the blob after it.
        std::ranges::stable_sort(blobs, {}, leftEdge);
    }
    left = blobs.front()->box.left;

    const std::vector<int> baseRows = BaseRows(line, blobs, letterHeight);
    int top = -letterHeight - Round(RoomAbove * letterHeight), bottom = Round(RoomBelow * letterHeight);
    for (auto first = blobs.begin(); first != blobs.end();) {
        Cvx::CRect word = (*first)->box;
        auto end = first + 1;
        for (; end != blobs.end() && (*end)->box.left < word.right + LeastBreak * letterHeight; ++end)
            word = word.Union((*end)->box);
        const int baseRow = line.HasSmallLetters() ? Round(line.BaseAt((word.left + word.right) / 2.0))
                                                   : baseRows[first - blobs.begin()];
        stretches.push_back({(right + word.left) / 2, baseRow});
        for (; first != end; ++first) {
            for (const CInkRun& run : (*first)->runs)
                runs.push_back({run.row - baseRow, run.start, run.end});
        }
        top = std::min(top, word.top - baseRow - WhiteRows);
        bottom = std::max(bottom, word.bottom - baseRow + WhiteRows);
        right = word.right;
    }

    height = bottom - top;
    base = -top;
    upper = base - letterHeight;
    for (CStretch& stretch : stretches)
        stretch.origin += top;
    for (CInkRun& run : runs)
        run.row -= top;
    runs = InReadingOrder(runs, height);
}

int CLevelledLine::OriginAt(int x) const {
    const auto after = std::ranges::upper_bound(stretches, x, {}, &CStretch::left);
    return (after == stretches.begin() ? after : after - 1)->origin;
}

void CLevelledLine::AppendRuns(std::vector<uint32_t>& words) const {
    auto run = runs.begin();
    for (int row = 0; row < height; row++) {
        while (run != runs.end() && run->row == row) {
            const int start = run->start;
            int end = run->end;
            for (++run; run != runs.end() && run->row == row && run->start <= end; ++run)
                end = std::max(end, run->end);
            words.push_back(StripRunWord(start, end));
        }
        words.push_back(StripRowEndWord);
    }
}

std::vector<uint8_t> CLevelledLine::OwnInk(int width) const {
    std::vector<uint8_t> own(static_cast<size_t>(width) * height);
    for (const CInkRun& run : runs)
        std::fill(own.begin() + run.row * width + run.start, own.begin() + run.row * width + run.end, 1);
    return own;
}

void CLevelledLine::AppendGrey(const CUprightArea& area, std::vector<uint8_t>& pixels) const {
    constexpr int Halo = 2;
    const CPicture &grey = area.Grey(), &ink = area.Ink();
    const int width = grey.Width(), from = std::max(left - height, 0), to = std::min(right + height, width);
    const std::vector<uint8_t> own = OwnInk(width);
    const size_t first = pixels.size();
    pixels.resize(first + own.size(), StripOutsideGray);

    std::vector<uint8_t> column(height);
    for (int x = from; x < to; x++) {
        const int origin = OriginAt(x);
        const auto areaRow = [&](int row) { return std::clamp(origin + row, 0, grey.Height() - 1); };
        for (int row = 0; row < height; row++)
            column[row] = grey.GreyAt(x, areaRow(row));
        // Other lines' ink, with the grey around it, is painted over in the colour of the paper nearby.
        for (int row = 0; row < height; row++) {
            const bool isOwn = own[row * width + x], isInk = ink.IsBlackAt(x, areaRow(row));
            if (isInk && !isOwn) {
                const uint8_t paper = std::ranges::max(column);
                std::fill(column.begin() + std::max(row - Halo, 0), column.begin() + std::min(row + Halo + 1, height),
                          paper);
            }
        }
        for (int row = 0; row < height; row++) {
            const bool isOwn = own[row * width + x];
            const uint8_t light = !isOwn                           ? column[row]
                                  : ink.IsBlackAt(x, areaRow(row)) ? grey.GreyAt(x, areaRow(row))
                                                                   : 0;
            const auto darkness = static_cast<uint8_t>(255 - light);
            pixels[first + row * width + x] = darkness == StripOutsideGray ? 0 : darkness;
        }
    }
}

}  // namespace Draveth::Client
