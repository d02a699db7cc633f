#include "client/layout/SeparatorRows.h"

#include <algorithm>
#include <cmath>

#include "client/layout/BoxGaps.h"

namespace Draveth::Client {

namespace {

/// The signs that a row of them between lines may be made of, in the page's letter heights: a dash, an underscore, a
/// tilde or an equals sign is flat, at least half as wide again as it is high, and narrower than a letter is tall
/// and a half. Specks are narrower, and rules, and signs set so close that they run together into one, wider.
constexpr double NarrowestSign = 0.25;
constexpr double WidestSign = 1.6;
/// How far apart, in the page's letter heights, the signs of a row may stand: typed ones with a blank between them
/// leave nearly two cells of white, some two letter heights.
constexpr double WidestSignGap = 2;
/// A row holds at least this many signs, as a row of dashes does.
constexpr size_t FewestSignsInRow = 3;

/// One sign of a row: one flat blob, or the two bars of an equals sign, one over the other.
struct CSign {
    Cvx::CRect box;
    std::vector<const CBlob*> parts;
};

/// Whether the blob is shaped as such a sign, and inked as one: a stroke of print is two pixels thick or more, where
/// the crumbs of a thin rule are one.
bool IsFlat(const CBlob& blob, int size) {
    return blob.Width() >= 1.5 * blob.Height() && blob.Width() >= NarrowestSign * size &&
           blob.Width() <= WidestSign * size && blob.Height() >= 2 && blob.area >= size * size / 50 &&
           blob.Density() > 0.3;
}

/// The flat blobs among `blobs` as signs, left to right, with the two bars of each equals sign taken together: two
/// flat blobs in the same columns, alike in width, no further apart than a few times their thickness or half their
/// width.
std::vector<CSign> FlatSigns(std::span<const CBlob* const> blobs, int size) {
    std::vector<const CBlob*> flat;
    std::ranges::copy_if(blobs, std::back_inserter(flat), [&](const CBlob* blob) { return IsFlat(*blob, size); });
    std::ranges::stable_sort(flat, {}, [](const CBlob* blob) { return blob->box.left; });
    std::vector<bool> isTaken(flat.size());
    std::vector<CSign> signs;
    for (size_t i = 0; i < flat.size(); i++) {
        if (isTaken[i])
            continue;
        CSign sign{flat[i]->box, {flat[i]}};
        for (size_t j = i + 1; j < flat.size() && flat[j]->box.left < flat[i]->box.right; j++) {
            const CBlob &a = *flat[i], &b = *flat[j];
            const int thickness = std::max(a.Height(), b.Height());
            if (isTaken[j] || -HorizontalGap(a.box, b.box) < 0.7 * std::min(a.Width(), b.Width()) ||
                std::abs(a.Width() - b.Width()) > 0.25 * std::max(a.Width(), b.Width()) ||
                VerticalGap(a.box, b.box) < 1 || VerticalGap(a.box, b.box) > std::max(3 * thickness, a.Width() / 2))
                continue;
            sign = {a.box.Union(b.box), {&a, &b}};
            isTaken[j] = true;
            break;
        }
        signs.push_back(std::move(sign));
    }
    return signs;
}

/// Whether `next` may follow `sign` in a row: level with it, about as large, and not far on.
bool FollowsInRow(const CSign& sign, const CSign& next, int size) {
    const auto middle = [](const Cvx::CRect& box) { return (box.top + box.bottom) / 2.0; };
    const int gap = HorizontalGap(sign.box, next.box);
    return gap >= 0 && gap <= WidestSignGap * size && sign.parts.size() == next.parts.size() &&
           std::abs(middle(sign.box) - middle(next.box)) <= 0.25 * size &&
           std::abs(sign.box.Width() - next.box.Width()) <= 0.35 * std::max(sign.box.Width(), next.box.Width()) &&
           std::abs(sign.box.Height() - next.box.Height()) <= std::max(2.0, 0.5 * sign.box.Height());
}

/// Whether the signs, left to right, follow each other at one pitch, as one sign set or typed again and again does;
/// the pieces of a broken rule lie apart as it broke.
bool HasOnePitch(const std::vector<CSign>& signs, const std::vector<size_t>& row) {
    std::vector<int> pitches;
    for (size_t i = 1; i < row.size(); i++)
        pitches.push_back(signs[row[i]].box.left - signs[row[i - 1]].box.left);
    const double pitch = Median(pitches);
    return std::ranges::all_of(pitches, [&](int each) { return std::abs(each - pitch) <= 0.25 * pitch; });
}

/// The rows of three or more signs among them at one pitch, each left to right. A sign that starts no row may still
/// join a later one.
std::vector<std::vector<CSign>> RowsOfSigns(const std::vector<CSign>& signs, int size) {
    std::vector<std::vector<CSign>> rows;
    std::vector<bool> isTaken(signs.size());
    for (size_t first = 0; first < signs.size(); first++) {
        if (isTaken[first])
            continue;
        std::vector<size_t> row{first};
        // The signs come by their left ends: once one starts too far beyond the row's last, so do all after it. Going
        // on to the end made the time grow with the square of the signs, which a page of specks has by the million.
        for (size_t next = first + 1;
             next < signs.size() && signs[next].box.left - signs[row.back()].box.right <= WidestSignGap * size;
             next++) {
            if (!isTaken[next] && FollowsInRow(signs[row.back()], signs[next], size))
                row.push_back(next);
        }
        if (row.size() < FewestSignsInRow || !HasOnePitch(signs, row))
            continue;
        rows.emplace_back();
        for (const size_t i : row) {
            isTaken[i] = true;
            rows.back().push_back(signs[i]);
        }
    }
    return rows;
}

}  // namespace

std::vector<CTextLine> RowsOfSignsBetween(std::span<const CTextLine> lines, std::span<const CBlob* const> loose,
                                          int size, double slope, bool isTyped) {
    std::vector<CTextLine> rows;
    for (const std::vector<CSign>& signs : RowsOfSigns(FlatSigns(loose, size), size)) {
        CTextLine row;
        for (const CSign& sign : signs)
            row.letters.insert(row.letters.end(), sign.parts.begin(), sign.parts.end());
        row.Measure(slope, true, isTyped);
        const Cvx::CRect& box = row.Box();
        // Signs within a line's rows are that line's, whatever it made of them.
        if (std::ranges::any_of(lines, [&](const CTextLine& line) {
                return VerticalGap(line.Box(), box) < 0 && HorizontalGap(line.Box(), box) < 0;
            }))
            continue;
        const double x = (box.left + box.right) / 2.0, middle = (box.top + box.bottom) / 2.0;
        const CTextLine *above = nullptr, *below = nullptr;
        for (const CTextLine& line : lines) {
            const double base = line.BaseAt(x);
            if (base < middle && (!above || base > above->BaseAt(x)))
                above = &line;
            else if (base >= middle && (!below || base < below->BaseAt(x)))
                below = &line;
        }
        if (!above || !below)
            continue;
        const double height = (middle - above->BaseAt(x) < below->BaseAt(x) - middle ? *above : *below).LetterHeight();
        const double between = (above->BaseAt(x) + below->BaseAt(x)) / 2;
        const bool isInItsPlace = middle > between - 1.2 * height && middle < between + 0.6 * height;
        row.MeasureAsSigns(x, isInItsPlace ? between : middle + height / 2, height);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Draveth::Client
