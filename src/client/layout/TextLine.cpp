#include "client/layout/TextLine.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace Draveth::Client {

namespace {

/// Sizes here are in median letter heights. A letter whose bottom is further off the base line does not stand on it.
constexpr double BaseTolerance = 0.2;
/// Letters this far apart still bend the base line together.
constexpr double CurveReach = 9;
constexpr size_t LeastCellsForSlope = 8;
/// The values that a peak is sought among, at most.
constexpr size_t MostPeakValues = 400;
/// A run of ink longer than this many letter heights is no letter's: it is an underline or a rule, or letters run
/// together.
constexpr int LongestLetterRun = 3;
/// A descender that crosses an underline runs on below it for at least the blobs' median height over this.
constexpr int DescenderTail = 5;

double CentreX(const Cvx::CRect& cell) {
    return (cell.left + cell.right) / 2.0;
}

/// 1 at the centre, falling smoothly to 0 at `reach`.
double Bell(double distance, double reach) {
    const double fall = std::max(0.0, 1 - distance * distance / (reach * reach));
    return fall * fall;
}

/// The rows of the blob, from its top, that a thick underline takes: a band of at least a fifth of `size` rows that
/// hold runs too long for a letter, over less ink than lies above it, and parted from the letters above it by a gap:
/// the thinnest of the rows within half of `size` rows above the band, with a third of the band's ink or less, and not
/// the topmost of them, for where the ink only thins on upwards it thins into the letters that touch the band, not
/// between them and the band. Typed through a worn ribbon or copied through carbon, an underline is blurred into such
/// a band, whose edges fray into specks that under each letter would reach far below its foot: so the band takes the
/// rows up to the letters' feet above the gap, and those below it where its ink thins out row by row. Letters whose
/// feet or tops have run together make long runs too, but the ink does not thin between such runs and the letters'
/// bodies. With `fromGap`, the band starts at the gap, and the letters' feet above it stay.
std::vector<bool> UnderlineRows(const CBlob& blob, int size, bool fromGap = false) {
    const int height = blob.Height(), longest = LongestLetterRun * size, reach = size / 2;
    std::vector<int> ink(height);
    std::vector<bool> isLong(height), ruled(height);
    for (const CInkRun& run : blob.runs) {
        ink[run.row - blob.box.top] += run.end - run.start;
        if (run.end - run.start > longest)
            isLong[run.row - blob.box.top] = true;
    }
    for (int top = 0; top < height;) {
        if (!isLong[top]) {
            top++;
            continue;
        }
        int bottom = top, peak = 0;
        for (; bottom < height && isLong[bottom]; bottom++)
            peak = std::max(peak, ink[bottom]);
        const int from = std::max(top - reach, 0);
        int thinnest = top - 1;
        for (int row = top - 1; row >= from; row--) {
            if (ink[row] < ink[thinnest])
                thinnest = row;
        }
        if (5 * (bottom - top) < size || thinnest <= from || 3 * ink[thinnest] > peak) {
            top = bottom;
            continue;
        }
        // The letters' feet: the lowest of the rows above the gap that hold half as much ink as the letters do.
        const int letters = *std::max_element(ink.begin() + from, ink.begin() + thinnest + 1);
        int cut = thinnest;
        while (cut > from && 2 * ink[cut - 1] < letters)
            cut--;
        int end = bottom;
        while (end < height && end - bottom < reach && ink[end] < ink[end - 1])
            end++;
        const int above = std::accumulate(ink.begin(), ink.begin() + cut, 0);
        if (above > std::accumulate(ink.begin() + end, ink.end(), 0))
            std::fill(ruled.begin() + (fromGap ? thinnest : cut), ruled.begin() + end, true);
        top = bottom;
    }
    return ruled;
}

/// The ink of a thick underline of the blob, whose rows `UnderlineRows` gives, to be taken off with the specks that
/// fray from its lower edge; but a descender of p, q, g, j or y that crosses it stays, stroke and all. Below the band,
/// a descender's tail is ink at least `tail` rows tall, as the specks never are; within it, the descender keeps the
/// columns in which its tail leaves the band, or, where the band begins `tail` rows or more below the base line
/// (`bases`, a row for each column), those in which its stroke comes into the band from above: letters' bodies end on
/// the base line. Nothing above the base line is taken: where only a few letters touch the band, the ink above it does
/// not thin between their feet and the band, and the rows that the band is found to start from can lie within them.
std::vector<CInkRun> UnderlineInk(const CBlob& blob, const std::vector<bool>& ruled, const std::vector<int>& bases,
                                  int tail, int stem) {
    constexpr int narrowest = 2;
    const int width = blob.Width(), height = blob.Height();
    // 0 no ink, 1 ink that stays, 2 ink taken off.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    // The length of the run that each pixel of ink lies in.
    std::vector<int> runLength(pixels.size());
    const auto at = [&](int x, int row) -> uint8_t& { return pixels[static_cast<size_t>(row) * width + x]; };
    for (const CInkRun& run : blob.runs) {
        for (int x = run.start; x < run.end; x++)
            at(x - blob.box.left, run.row - blob.box.top) = 1;
        std::fill_n(
            runLength.begin() + static_cast<ptrdiff_t>(run.row - blob.box.top) * width + run.start - blob.box.left,
            run.end - run.start, run.end - run.start);
    }
    for (int top = 0; top < height;) {
        if (!ruled[top]) {
            top++;
            continue;
        }
        int end = top;
        while (end < height && ruled[end])
            end++;
        int limit = end;
        while (limit < height && !ruled[limit])
            limit++;
        // The pieces of ink below the band, each as tall as it reaches within the rows down to the next band.
        std::vector<int> piece(static_cast<size_t>(width) * (limit - end), -1);
        std::vector<bool> isTail;
        for (int row = end; row < limit; row++) {
            for (int x = 0; x < width; x++) {
                if (at(x, row) == 0 || piece[static_cast<size_t>(row - end) * width + x] >= 0)
                    continue;
                const int number = static_cast<int>(isTail.size());
                int lowest = row;
                std::vector<std::pair<int, int>> open{{x, row}};
                piece[static_cast<size_t>(row - end) * width + x] = number;
                while (!open.empty()) {
                    const auto [px, py] = open.back();
                    open.pop_back();
                    lowest = std::max(lowest, py);
                    for (int ny = std::max(py - 1, end); ny <= std::min(py + 1, limit - 1); ny++) {
                        for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, width - 1); nx++) {
                            int& mark = piece[static_cast<size_t>(ny - end) * width + nx];
                            if (at(nx, ny) != 0 && mark < 0) {
                                mark = number;
                                open.emplace_back(nx, ny);
                            }
                        }
                    }
                }
                isTail.push_back(lowest - row + 1 >= tail);
            }
        }
        for (int row = end; row < limit; row++) {
            for (int x = 0; x < width; x++) {
                if (at(x, row) != 0 && row >= bases[x] && !isTail[piece[static_cast<size_t>(row - end) * width + x]])
                    at(x, row) = 2;
            }
        }
        std::vector<bool> crosses(width);
        for (int x = 0; x < width; x++) {
            // A stroke that runs on from the letters' bodies down through the base line and `tail` rows below it,
            // as narrow as a stem in some row below the base line, is a descender's.
            bool runsDown = bases[x] >= 1 && bases[x] + tail < height, isStem = false;
            for (int row = bases[x] - 1; runsDown && row <= bases[x] + tail; row++) {
                const size_t pixel = static_cast<size_t>(row) * width + x;
                runsDown = pixels[pixel] != 0;
                isStem = isStem || (row > bases[x] && runLength[pixel] <= stem);
            }
            crosses[x] = (end < limit && at(x, end) == 1) || (runsDown && isStem);
        }
        // A stroke is some columns wide: a single column is a ragged edge.
        for (int x = 0; x < width;) {
            int next = x + 1;
            while (next < width && crosses[next] == crosses[x])
                next++;
            if (crosses[x] && next - x < narrowest)
                std::fill(crosses.begin() + x, crosses.begin() + next, false);
            x = next;
        }
        for (int x = 0; x < width; x++) {
            for (int row = std::max(top, bases[x]); row < end; row++) {
                if (at(x, row) != 0 && !crosses[x])
                    at(x, row) = 2;
            }
        }
        top = limit;
    }
    std::vector<CInkRun> taken;
    for (const CInkRun& run : blob.runs) {
        const int row = run.row - blob.box.top;
        for (int x = run.start; x < run.end;) {
            const bool isTaken = at(x - blob.box.left, row) == 2;
            int end = x + 1;
            while (end < run.end && (at(end - blob.box.left, row) == 2) == isTaken)
                end++;
            if (isTaken)
                taken.push_back({run.row, x, end});
            x = end;
        }
    }
    return taken;
}

/// A box for each letter. A word whose letters touch is cut into letter-sized cells, without its underline.
void AppendCells(const CBlob& blob, int size, bool isTyped, std::vector<Cvx::CRect>& cells) {
    if (blob.Width() <= 2 * size) {
        cells.push_back(blob.box);
        return;
    }
    const int pitch = std::max(size * 3 / 4, 1);
    const std::vector<bool> underline = isTyped ? UnderlineRows(blob, size) : std::vector<bool>(blob.Height());
    std::vector<Cvx::CRect> parts(blob.Width() / pitch + 1);
    for (const CInkRun& run : blob.runs) {
        if (run.end - run.start > LongestLetterRun * size || underline[run.row - blob.box.top])
            continue;
        for (int i = (run.start - blob.box.left) / pitch; i <= (run.end - 1 - blob.box.left) / pitch; i++)
            parts[i] =
                parts[i].Union({blob.box.left + i * pitch, run.row, blob.box.left + (i + 1) * pitch, run.row + 1});
    }
    std::ranges::copy_if(parts, std::back_inserter(cells),
                         [&](const Cvx::CRect& part) { return 3 * part.Height() > size; });
}

struct CPeak {
    double value = 0;
    double support = 0;
};

/// The values that lie within `reach` of one of them.
CPeak PeakAround(double centre, const std::vector<double>& values, double reach) {
    CPeak peak;
    for (double value : values) {
        const double weight = Bell(value - centre, reach);
        peak.value += weight * value;
        peak.support += weight;
    }
    return {peak.value / peak.support, peak.support};
}

/// The strongest peak, unless one that is lower by more than `apart` has `share` of its support.
template <class IsCandidate>
double LowestStrongPeak(std::vector<double> values, double reach, double share, IsCandidate isCandidate) {
    // A line of noise may have any number of cells; a few hundred say all there is to say. They are taken at even
    // steps through the values in order of size, so that each value keeps its share. Steps along the line can fall on
    // the same piece of each letter again and again: in a row of percent signs, two rings and a bar each, they could
    // pass over every lower ring and set the base line at the foot of the upper ones.
    if (values.size() > MostPeakValues) {
        std::ranges::sort(values);
        for (size_t i = 0; i < MostPeakValues; i++)
            values[i] = values[i * values.size() / MostPeakValues];
        values.resize(MostPeakValues);
    }
    std::vector<CPeak> peaks;
    for (double value : values)
        peaks.push_back(PeakAround(value, values, reach));
    const CPeak strongest = std::ranges::max(peaks, {}, &CPeak::support);
    CPeak lower;
    for (const CPeak& peak : peaks) {
        if (isCandidate(peak.value, strongest.value) && peak.support > lower.support)
            lower = peak;
    }
    return lower.support >= share * strongest.support ? lower.value : strongest.value;
}

}  // namespace

void CTextLine::Measure(double pageSlope, bool hasSmallLetters, bool isTyped) {
    std::vector<int> heights;
    box = {};
    for (const CBlob* letter : letters) {
        heights.push_back(letter->Height());
        box = box.Union(letter->box);
    }
    const int size = Median(heights);
    this->isTyped = isTyped;
    blobSize = size;
    std::vector<Cvx::CRect> cells;
    for (const CBlob* letter : letters)
        AppendCells(*letter, size, isTyped, cells);
    // Commas and quotes say nothing about the line. Where there are no small letters, all letters stand on the base
    // line at full height, and the shorter strokes of signs among them, set higher, say nothing either.
    const double shortest = hasSmallLetters ? 0.5 : 0.75;
    std::erase_if(cells, [&](const Cvx::CRect& cell) { return cell.Height() < shortest * size; });
    if (cells.empty())
        cells.push_back(box);

    slope = pageSlope;
    this->hasSmallLetters = hasSmallLetters;
    FitStraight(cells, size);
    if (cells.size() >= LeastCellsForSlope)
        FollowCurve(cells, size);
    FindLetterHeight(cells, size, hasSmallLetters);
}

std::optional<CBlob> CTextLine::WithoutUnderline(const CBlob& blob) const {
    if (!isTyped || blob.Width() <= 2 * blobSize)
        return std::nullopt;
    const std::vector<bool> ruled = UnderlineRows(blob, blobSize, true);
    if (std::ranges::find(ruled, true) == ruled.end())
        return std::nullopt;
    std::vector<int> bases;
    for (int x = blob.box.left; x < blob.box.right; x++)
        bases.push_back(static_cast<int>(std::lround(BaseAt(x))) - blob.box.top);
    const std::vector<CInkRun> taken =
        UnderlineInk(blob, ruled, bases, std::max(blobSize / DescenderTail, 2), blobSize / 2);
    CBlob rest;
    auto next = taken.begin();
    for (const CInkRun& run : blob.runs) {
        int start = run.start;
        for (; next != taken.end() && next->row == run.row && next->start < run.end; ++next) {
            if (next->start > start)
                rest.Add({run.row, start, next->start});
            start = next->end;
        }
        if (start < run.end)
            rest.Add({run.row, start, run.end});
    }
    return rest;
}

void CTextLine::MeasureAsDashes(std::span<const Cvx::CRect> dashes) {
    std::vector<double> lengths, shifts;
    for (const Cvx::CRect& dash : dashes)
        lengths.push_back(dash.Width());
    const double length = Median(lengths);
    for (const Cvx::CRect& dash : dashes)
        shifts.push_back((dash.top + dash.bottom) / 2.0 + length / 2 - BaseAt(CentreX(dash)));
    const double shift = Median(shifts);
    for (double& knot : knots)
        knot += shift;
    letterHeight = length;
}

void CTextLine::MeasureAsStops() {
    std::vector<double> pitches, shifts;
    for (size_t i = 1; i < letters.size(); i++)
        pitches.push_back(letters[i]->CentreX() - letters[i - 1]->CentreX());
    for (const CBlob* stop : letters)
        shifts.push_back(stop->CentreY() + stop->Height() / 2.0 - BaseAt(stop->CentreX()));
    const double shift = Median(shifts);
    for (double& knot : knots)
        knot += shift;
    letterHeight = Median(pitches);
}

std::pair<double, double> CTextLine::BaseRows(double left, double right) const {
    // Between two knots the base line runs straight, and beyond the ends it leaves the end knots at the line's slope.
    const auto [highest, lowest] = std::ranges::minmax(knots);
    const double before = slope * (left - std::clamp<double>(left, box.left, box.right));
    const double after = slope * (right - std::clamp<double>(right, box.left, box.right));
    return {highest + std::min({before, after, 0.0}), lowest + std::max({before, after, 0.0})};
}

void CTextLine::MeasureAsSigns(double x, double base, double height) {
    const double shift = base - BaseAt(x);
    for (double& knot : knots)
        knot += shift;
    letterHeight = height;
}

double CTextLine::BaseAt(double x) const {
    const double within = std::clamp<double>(x, box.left, box.right);
    const double place = (within - box.left) / knotPitch;
    const size_t knot = std::min(static_cast<size_t>(place), knots.size() - 2);
    return std::lerp(knots[knot], knots[knot + 1], place - knot) + slope * (x - within);
}

void CTextLine::FitStraight(const std::vector<Cvx::CRect>& cells, double size) {
    if (cells.size() >= LeastCellsForSlope && box.Width() > 8 * size) {
        // The median over pairs of far-apart letters is not swayed by descenders.
        std::vector<Cvx::CRect> ordered = cells;
        std::ranges::stable_sort(ordered, {}, &Cvx::CRect::left);
        std::vector<double> slopes;
        for (size_t i = 0; i < ordered.size() / 2; i++) {
            const Cvx::CRect &a = ordered[i], &b = ordered[i + ordered.size() / 2];
            slopes.push_back((b.bottom - a.bottom) / std::max(CentreX(b) - CentreX(a), 1.0));
        }
        if (const double own = Median(slopes); cells.size() >= 2 * LeastCellsForSlope && std::abs(own) < 0.12)
            slope = own;
    }
    std::vector<double> levels;
    for (const Cvx::CRect& cell : cells)
        levels.push_back(cell.bottom - slope * (CentreX(cell) - box.left));
    // In a short word or an old-style number, descenders can be the majority.
    const double level = LowestStrongPeak(levels, BaseTolerance * size, 0.6, [&](double value, double strongest) {
        return value < strongest - BaseTolerance * size && value > strongest - 0.5 * size;
    });
    knotPitch = 2 * size;
    knots.resize(static_cast<size_t>(box.Width() / knotPitch) + 2);
    for (size_t i = 0; i < knots.size(); i++)
        knots[i] = level + slope * i * knotPitch;
}

void CTextLine::FollowCurve(const std::vector<Cvx::CRect>& cells, double size) {
    const int reach = static_cast<int>(CurveReach * size / knotPitch) + 1;
    for (int round = 0; round < 4; round++) {
        std::vector<double> pull(knots.size()), weight(knots.size(), 0.7);
        for (const Cvx::CRect& cell : cells) {
            const double miss = cell.bottom - BaseAt(CentreX(cell));
            const int nearest = static_cast<int>((CentreX(cell) - box.left) / knotPitch);
            for (int i = std::max(nearest - reach, 0); i <= std::min<int>(nearest + reach, knots.size() - 1); i++) {
                const double share = Bell(miss, 1.2 * BaseTolerance * size) *
                                     Bell(box.left + i * knotPitch - CentreX(cell), CurveReach * size);
                pull[i] += share * miss;
                weight[i] += share;
            }
        }
        for (size_t i = 0; i < knots.size(); i++)
            knots[i] += pull[i] / weight[i];
    }
}

void CTextLine::FindLetterHeight(const std::vector<Cvx::CRect>& cells, double size, bool hasSmallLetters) {
    std::vector<double> heights;
    int standing = 0;
    for (const Cvx::CRect& cell : cells) {
        const double base = BaseAt(CentreX(cell));
        standing += std::abs(cell.bottom - base) <= std::max(0.13 * size, 1.5);
        if (cell.bottom > base - BaseTolerance * size && cell.top < base - 0.45 * size)
            heights.push_back(base - cell.top);
    }
    alignment = static_cast<double>(standing) / cells.size();
    // Capitals and figures can outnumber the small letters.
    const auto isSmallLetter = [&](double value, double strongest) {
        return hasSmallLetters && value < 0.8 * strongest && value > 0.55 * strongest;
    };
    letterHeight = heights.empty() ? size : LowestStrongPeak(heights, std::max(0.14 * size, 2.0), 0.25, isSmallLetter);
}

}  // namespace Draveth::Client
