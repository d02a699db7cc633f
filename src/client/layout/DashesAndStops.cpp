/*
 * Tells rows of dashes and of full stops by the boxes, inked areas and spacing of a line's
 * letters. RowOfDashes goes through the pieces from left to right, mends broken dashes on typed
 * lines, then checks the bars against each other. Both tests give up at the first piece that does
 * not fit.
 */
#include "client/layout/DashesAndStops.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "client/layout/BoxGaps.h"

namespace Draveth::Client {

namespace {

/// Whether a bar, of its box and its inked pixels, is shaped as a heavily struck dash: solid, one and a half to four
/// times as long as thick.
bool IsDashShaped(const Cvx::CRect& box, int area) {
    return box.Width() >= 1.5 * box.Height() && box.Width() <= 4 * box.Height() &&
           area >= 0.5 * box.Width() * box.Height();
}

}  // namespace

std::vector<Cvx::CRect> RowOfDashes(const CTextLine& line, bool isTyped) {
    struct CBar {
        Cvx::CRect box;
        int area;
        bool isWhole;
    };
    const auto joined = [&](const CBar& a, const CBar& b) -> std::optional<CBar> {
        const int height = std::max(a.box.Height(), b.box.Height());
        if (HorizontalGap(a.box, b.box) > 0.5 * height ||
            VerticalGap(a.box, b.box) > -0.5 * std::min(a.box.Height(), b.box.Height()))
            return std::nullopt;
        // Not marked whole, so that no third piece is joined to it and its length stays out of the
        // median it is held against.
        CBar bar{a.box.Union(b.box), a.area + b.area, false};
        // Specks add to the ink, since the bar must still be half inked: one of 24 columns by 8
        // rows needs 96 pixels.
        for (const CBlob* speck : line.marks)
            if (bar.box.Contains(speck->box))
                bar.area += speck->area;
        return IsDashShaped(bar.box, bar.area) ? std::optional(bar) : std::nullopt;
    };
    std::vector<const CBlob*> pieces = line.letters;
    std::ranges::stable_sort(pieces, {}, [](const CBlob* piece) { return piece->box.left; });
    std::vector<CBar> bars;
    for (size_t i = 0; i < pieces.size(); i++) {
        const CBar piece{pieces[i]->box, pieces[i]->area, IsDashShaped(pieces[i]->box, pieces[i]->area)};
        if (piece.isWhole) {
            bars.push_back(piece);
            continue;
        }
        if (!isTyped)
            return {};
        // The piece may be the end of the whole dash before it; failing that, it must make a dash
        // with the next piece, which is then passed over.
        if (!bars.empty() && bars.back().isWhole)
            if (const std::optional<CBar> bar = joined(bars.back(), piece)) {
                bars.back() = *bar;
                continue;
            }
        if (i + 1 == pieces.size())
            return {};
        const std::optional<CBar> bar = joined(piece, {pieces[i + 1]->box, pieces[i + 1]->area, false});
        if (!bar)
            return {};
        bars.push_back(*bar);
        i++;
    }
    // One key struck them all: a dash joined from pieces is as long as the whole ones, which are half the row or more.
    std::vector<int> lengths;
    for (const CBar& bar : bars)
        if (bar.isWhole)
            lengths.push_back(bar.box.Width());
    // This also keeps the median from an empty list: of three bars, two must be whole, and of
    // five, three.
    if (bars.size() < 3 || 2 * lengths.size() < bars.size())
        return {};
    const double length = Median(lengths);
    std::vector<Cvx::CRect> dashes;
    for (const CBar& bar : bars) {
        if (!bar.isWhole && std::abs(bar.box.Width() - length) > 0.2 * length)
            return {};
        dashes.push_back(bar.box);
    }
    return dashes;
}

bool IsRowOfStops(const CTextLine& line) {
    const std::vector<const CBlob*>& stops = line.letters;
    if (stops.size() < 5)
        return false;
    std::vector<int> heights;
    for (const CBlob* stop : stops)
        heights.push_back(stop->Height());
    const double size = Median(heights);
    for (size_t i = 0; i < stops.size(); i++) {
        const CBlob& stop = *stops[i];
        if (stop.Width() > 1.5 * stop.Height() || stop.Height() > 1.5 * stop.Width() || stop.Density() < 0.6 ||
            std::abs(stop.Height() - size) > 0.3 * size)
            return false;
        // The letters are not sorted here, so they must already run from left to right, as
        // ChainLetters leaves them. With a median height of 6, the gap must be at least 7 columns.
        if (i > 0 && stop.box.left - stops[i - 1]->box.right <= size)
            return false;
    }
    return true;
}

}  // namespace Draveth::Client
