#include "client/layout/LevelledLine.h"

#include <draveth/BlockImage.h>

#include <cmath>
#include <deque>
#include <map>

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
/// A pen stroke within a figure's rows that touches no print: a chain of runs, one to a row, each no wider than
/// `PenWidth` letter heights, at least `PenStrokeLength` letter heights long, that leans by `PenLean` columns a row or
/// more. The print's own thin strokes, a symbol's bars, stand upright.
constexpr double PenWidth = 0.1;
constexpr double PenStrokeLength = 0.2;
constexpr double PenLean = 0.2;
/// Ink that reaches beyond the rows is the pen's. What is left of such a blob within them is print only where it holds
/// an upright stroke taller than `PenPieceHeight` letter heights, as every symbol's square and bar is, or stands over
/// or under other ink, as a worn figure's broken part does.
constexpr double PenPieceHeight = 0.3;
/// A blob as tall as a figure and `SignatureWidth` letter heights wide or wider is print only if its columns hold
/// `SignatureInk` letter heights of ink or more on the average: several figures or symbols run together, as toner joins
/// them, are inked as densely as one. A signature's strokes hold far less; a figure that they join goes with them.
constexpr double SignatureWidth = 2;
constexpr double SignatureInk = 0.3;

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

/// The runs of `blob` in rows [`top`, `bottom`), less the pen strokes among them (see `PenWidth`).
std::vector<CInkRun> WithoutPenStrokes(const CBlob& blob, int top, int bottom, double letterHeight) {
    const int width = std::max(Round(PenWidth * letterHeight), 1);
    std::vector<CInkRun> runs;
    std::ranges::copy_if(blob.runs, std::back_inserter(runs),
                         [&](const CInkRun& run) { return run.row >= top && run.row < bottom; });
    // Where each row's runs begin.
    std::vector<size_t> rowStart(bottom - top + 1, runs.size());
    for (size_t i = runs.size(); i-- > 0;)
        rowStart[runs[i].row - top] = i;
    for (int row = bottom - top; row-- > 0;)
        rowStart[row] = std::min(rowStart[row], rowStart[row + 1]);
    // The runs of the row above (-1) or below (1) that touch run `i`, corners too.
    const auto touching = [&](size_t i, int step) {
        std::vector<size_t> found;
        const int row = runs[i].row + step - top;
        if (row < 0 || row >= bottom - top)
            return found;
        for (size_t j = rowStart[row]; j < rowStart[row + 1]; j++) {
            if (runs[i].start <= runs[j].end && runs[j].start <= runs[i].end)
                found.push_back(j);
        }
        return found;
    };
    const auto isThin = [&](size_t i) { return runs[i].end - runs[i].start <= width; };

    std::vector<bool> pen(runs.size());
    for (size_t end = 0; end < runs.size(); end++) {
        // From a top end down through runs that each touch one run above and one below, to a bottom end.
        if (pen[end] || !isThin(end) || !touching(end, -1).empty())
            continue;
        std::vector<size_t> chain{end};
        bool isAlone = true;
        for (std::vector<size_t> next = touching(end, 1); isAlone && !next.empty(); next = touching(chain.back(), 1)) {
            isAlone = next.size() == 1 && isThin(next[0]) && touching(next[0], -1).size() == 1;
            chain.push_back(next[0]);
        }
        const CInkRun &first = runs[chain.front()], &last = runs[chain.back()];
        const double lean = std::abs(first.start + first.end - last.start - last.end) / 2.0;
        const auto length = static_cast<double>(chain.size());
        if (isAlone && length >= PenStrokeLength * letterHeight && lean >= PenLean * (length - 1)) {
            for (const size_t i : chain)
                pen[i] = true;
        }
    }
    std::vector<CInkRun> kept;
    for (size_t i = 0; i < runs.size(); i++) {
        if (!pen[i])
            kept.push_back(runs[i]);
    }
    return kept;
}

/// The rows of the tallest run of ink in one column, of runs from top to bottom.
int TallestUprightRun(const std::vector<CInkRun>& runs) {
    int tallest = 0;
    // For each column, the last row inked so far and how many rows above it are inked without a break.
    std::map<int, std::pair<int, int>> columns;
    for (const CInkRun& run : runs) {
        for (int x = run.start; x < run.end; x++) {
            auto& [row, length] = columns[x];
            length = length > 0 && row == run.row - 1 ? length + 1 : 1;
            row = run.row;
            tallest = std::max(tallest, length);
        }
    }
    return tallest;
}

/// Whether what is left of a blob cut to its rows is a piece of the pen's stroke (see `PenPieceHeight`).
bool IsPenPiece(const std::vector<CInkRun>& ink, const CBlob& blob, const std::vector<const CBlob*>& blobs,
                double letterHeight) {
    if (ink.empty())
        return true;
    if (TallestUprightRun(ink) > PenPieceHeight * letterHeight)
        return false;
    const int left = std::ranges::min(ink, {}, &CInkRun::start).start;
    const int right = std::ranges::max(ink, {}, &CInkRun::end).end;
    return std::ranges::none_of(blobs, [&](const CBlob* other) {
        return other != &blob &&
               2 * (std::min(other->box.right, right) - std::max(other->box.left, left)) >= right - left;
    });
}

/// Magnetic-ink print keeps to the rows of its figures: every symbol of it is as tall as a figure or shorter and stands
/// within a figure's rows. What reaches above or below the figures of its field on either side is handwriting, a
/// signature or an amount written across the line, whose strokes run through and around the print and join it. A figure
/// is a letter of a figure's height and shape: a signature's loops can be as tall. The blobs, sorted by their left
/// edges, with such ink taken off, each kept to the rows of its field's nearest figures; those that are nothing but
/// such ink are left out. A field without figures, such as one printed smaller than the rest, is left as it is. Within
/// the rows, pen strokes that touch no print are taken off too (see `PenWidth`), and so are the pen's pieces that the
/// rows cut (see `PenPieceHeight`) and a signature's strokes that run across the figures' rows (see `SignatureWidth`).
/// Trimmed blobs are kept in `trimmed`.
std::vector<const CBlob*> WithoutHandwriting(const CTextLine& line, const std::vector<const CBlob*>& blobs,
                                             int letterHeight, std::deque<CBlob>& trimmed) {
    const auto isFigure = [&](const CBlob* blob) {
        return std::ranges::find(line.letters, blob) != line.letters.end() &&
               blob->Height() >= ShortestFigure * line.LetterHeight() &&
               blob->Height() <= TallestFigure * line.LetterHeight() && IsFigureShaped(*blob);
    };
    const auto isSignature = [&](const CBlob* blob) {
        return blob->Height() >= ShortestFigure * line.LetterHeight() &&
               blob->Width() >= SignatureWidth * line.LetterHeight() &&
               blob->area < SignatureInk * line.LetterHeight() * blob->Width();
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
            if (figures.empty()) {
                kept.push_back(blob);
                continue;
            }
            int top = blob->box.top, bottom = blob->box.bottom;
            if (!isFigure(blob)) {
                if (isSignature(blob))
                    continue;
                const auto after = std::ranges::upper_bound(figures, blob->CentreX(), {}, &CBlob::CentreX);
                Cvx::CRect rows = (after == figures.end() ? after[-1] : *after)->box;
                if (after != figures.begin())
                    rows = rows.Union(after[-1]->box);
                top = std::max(top, rows.top - margin);
                bottom = std::min(bottom, rows.bottom + margin);
            }
            if (bottom <= top)
                continue;
            const std::vector<CInkRun> ink = WithoutPenStrokes(*blob, top, bottom, line.LetterHeight());
            const bool isCut = top > blob->box.top || bottom < blob->box.bottom;
            if (isCut && IsPenPiece(ink, *blob, blobs, line.LetterHeight()))
                continue;
            if (ink.size() == blob->runs.size()) {
                kept.push_back(blob);
                continue;
            }
            CBlob print;
            for (const CInkRun& run : ink)
                print.Add(run);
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
        std::vector<const CBlob*> print = WithoutHandwriting(line, blobs, letterHeight, trimmed);
        // A line of nothing but lone pen strokes would be left empty: it is read as it stands.
        if (!print.empty())
            blobs = std::move(print);
        // A blob cut to its figures' rows can begin to the right of the blob after it.
        std::ranges::stable_sort(blobs, {}, leftEdge);
    }
    // A thick underline of a typed line is taken off for the engine too, as the line's measure left it out.
    for (const CBlob*& blob : blobs) {
        if (std::optional<CBlob> letters = line.WithoutUnderline(*blob))
            blob = &trimmed.emplace_back(std::move(*letters));
    }
    std::erase_if(blobs, [](const CBlob* blob) { return blob->area == 0; });
    std::ranges::stable_sort(blobs, {}, leftEdge);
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
