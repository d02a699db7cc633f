/*
 * Proposes columns at which touching characters may be parted. FindCuts takes the light stretches
 * of the smoothed ink first and the dips of both outlines second; AddCut rejects unsuitable
 * columns and shifts the others to a weak joint nearby. The list is then sorted and thinned out. A
 * running group number ties together the cuts for one joint, so it must advance between joints.
 * Inserting, removing and looking up cuts rely on a sorted list.
 */
#include "line/cuts/CutFinder.h"

#include "image/rle/RleImage.h"

#include <algorithm>
#include <cstdlib>

namespace Draveth {

/// A minimum of the ink profile: its flat floor, and the light columns around it.
struct CCutFinder::CValley {
    // Both ends are exclusive: a plateau over columns 10 to 14 has plateauEnd 15 and the middle
    // 12.
    int plateauStart;
    int plateauEnd;
    int start;
    int end;
    int depth;

    int Middle() const { return (plateauStart + plateauEnd) / 2; }
    bool IsApartFrom(const CValley& other) const { return end < other.start || other.end < start; }
};

// The smoothed profiles start as a copy of the raw ones, so raw must be declared before smoothed
// in the class.
CCutFinder::CCutFinder(const CRLEImage& image, int height, int baseRow, Cvx::rational window)
    : width(image.Width()),
      imageHeight(image.Height()),
      height(height),
      baseRow(baseRow),
      reach(window.Ceil()),
      gapThreshold(std::max(3, height / 5)),
      raw(image),
      smoothed(raw),
      links(CountColumnLinks(image)) {
    smoothed.Smooth(height);
}

void CCutFinder::FindCuts() {
    cuts.clear();
    group = 0;
    const auto [primaries, secondaries] = SelectValleys(FindValleys());
    std::span<const CValley> waiting = secondaries;
    // Secondaries whose plateau starts no later than the primary's left border go first, which
    // numbers the groups roughly from left to right.
    for (const CValley& primary : primaries) {
        const auto after =
            std::ranges::find_if(waiting, [&](const CValley& valley) { return valley.plateauStart > primary.start; });
        AddRemainingCuts(waiting.first(static_cast<size_t>(after - waiting.begin())));
        waiting = waiting.subspan(static_cast<size_t>(after - waiting.begin()));
        AddGapCuts(primary);
        ++group;
    }
    AddRemainingCuts(waiting);
    // Both levels hang on the base row. With height 30, base row 40 and 50 image rows, an upper
    // dip must still reach up to row 20, and in a lower dip the ink must reach down to row 30.
    FindSlopeCuts(smoothed.upper, 2 * height / 3 + imageHeight - baseRow);
    FindSlopeCuts(smoothed.lower, baseRow - height / 3);
    std::ranges::stable_sort(cuts, {}, &CCut::column);
    MergeCloseCuts();
    // A cut between two of one group joins them: groups 3, 7, 3 become 3, 3, 3.
    for (size_t i = 0; i + 2 < cuts.size(); ++i) {
        if (cuts[i].group == cuts[i + 2].group)
            cuts[i + 1].group = cuts[i].group;
    }
}

void CCutFinder::InsertCut(int column, CutKind kind) {
    CVX_ASSERT(column >= 0 && column <= width);
    // Searching from one column earlier lets a left neighbour block the insertion too: a cut at 50
    // refuses 49 to 51.
    const auto next = std::ranges::lower_bound(cuts, column - 1, {}, &CCut::column);
    if (next == cuts.end() || next->column > column + 1)
        cuts.insert(next, {column, true, group++, kind});
}

void CCutFinder::RemoveCutsBetween(int left, int right) {
    const auto first = std::ranges::upper_bound(cuts, left, {}, &CCut::column);
    cuts.erase(first, std::ranges::lower_bound(first, cuts.end(), right, {}, &CCut::column));
}

int CCutFinder::FindNearestCutIndex(int position, bool skipPitchCuts) const {
    if (cuts.empty())
        return -1;
    auto next = std::ranges::lower_bound(cuts, position, {}, &CCut::column);
    while (skipPitchCuts && next != cuts.end() && next->kind == CutKind::Pitch)
        ++next;
    if (next == cuts.end())
        return position < cuts.front().column ? 0 : static_cast<int>(cuts.size()) - 1;
    if (next != cuts.begin() && std::abs(next[-1].column - position) < next->column - position)
        --next;
    return static_cast<int>(next - cuts.begin());
}

std::vector<CCutFinder::CValley> CCutFinder::FindValleys() const {
    const std::vector<int16_t>& ink = smoothed.ink;
    std::vector<CValley> valleys;
    for (int x = 1; x <= width; ++x) {
        while (x < width && ink[x] <= ink[x - 1])
            ++x;
        if (ink[x - 1] <= height)
            valleys.push_back(ExtendValley(x));
        while (x < width && ink[x] >= ink[x - 1])
            ++x;
    }
    return valleys;
}

CCutFinder::CValley CCutFinder::ExtendValley(int plateauEnd) const {
    const std::vector<int16_t>& ink = smoothed.ink;
    const int depth = ink[plateauEnd - 1];
    // The most ink that a column of the valley may hold: at height 40 it is 14 for an empty floor
    // and 18 for a depth of 10.
    const int rim = std::max(PercentOfHeight(20) + depth, PercentOfHeight(35));
    int plateauStart = plateauEnd - 1;
    while (plateauStart > 0 && ink[plateauStart - 1] == depth)
        --plateauStart;
    int start = plateauStart;
    while (start > 0 && ink[start - 1] <= rim)
        --start;
    int end = plateauEnd;
    while (end < width && ink[end] <= rim)
        ++end;
    return {plateauStart, plateauEnd, start, end, depth};
}

// Of valleys that run into each other the deepest gets all its cuts, the others only one in their middle.
std::pair<std::vector<CCutFinder::CValley>, std::vector<CCutFinder::CValley>> CCutFinder::SelectValleys(
    const std::vector<CValley>& valleys) {
    std::vector<CValley> primaries;
    std::vector<CValley> secondaries;
    for (CValley valley : valleys) {
        if (primaries.empty() || valley.IsApartFrom(primaries.back())) {
            primaries.push_back(valley);
            continue;
        }
        // The deeper valley becomes the primary. The one it ousts may start left of secondaries
        // already stored, hence the sort below.
        if (valley.depth < primaries.back().depth)
            std::swap(valley, primaries.back());
        secondaries.push_back(valley);
    }
    std::ranges::stable_sort(secondaries, {}, &CValley::plateauStart);
    return {std::move(primaries), std::move(secondaries)};
}

/// One cut in the middle of each plateau, each in a group of its own.
void CCutFinder::AddRemainingCuts(std::span<const CValley> secondaries) {
    for (const CValley& secondary : secondaries) {
        AddCut(secondary.Middle(), CutKind::Valley);
        ++group;
    }
}

void CCutFinder::AddGapCuts(const CValley& valley) {
    AddCut(valley.Middle(), CutKind::Valley);
    for (int x = valley.start + 1; x < valley.end - 2; ++x) {
        // Columns x and x + 1 share no black row although their neighbours are linked, so strokes
        // meet here at a corner at most.
        const bool isUnlinked = links[x] == 0 && links[x - 1] > 0 && links[x + 1] > 0;
        if (isUnlinked && smoothed.ink[x] > 0 && smoothed.ink[x + 1] > 0)
            AddCut(x + 1, CutKind::Valley);
    }
    const bool isBlank = valley.depth == 0;
    // A blank valley gets an edge cut only where its light border is wide: with a threshold of 8,
    // a border of 6 columns gets none.
    if (!isBlank || valley.plateauStart - valley.start > gapThreshold)
        AddCut(valley.start + 1, CutKind::ValleyEdge);
    if (!isBlank || valley.end - valley.plateauEnd > gapThreshold)
        AddCut(valley.end - 1, CutKind::ValleyEdge);
    if (!isBlank)
        AddCut((valley.start + valley.end) / 2, CutKind::ValleyEdge);
}

/// Proposes the dips of an outline that do not go below `level`; deeper ones show in the ink profile.
void CCutFinder::FindSlopeCuts(const std::vector<int16_t>& contour, int level) {
    // A dip needs a fall before it and a rise after it, so one that runs to the right border is
    // dropped. For the contour 9 5 5 5 8, floorStart is 1 and x stops at 4, which proposes column
    // 2.
    for (int x = 1;; ++group) {
        while (x < width && contour[x] >= contour[x - 1])
            ++x;
        int floorStart = x;
        for (; x < width && contour[x] <= contour[x - 1]; ++x) {
            if (contour[x] < contour[x - 1])
                floorStart = x;
        }
        if (x >= width)
            return;
        if (contour[floorStart] >= level)
            AddCut((floorStart + x - 1) / 2, CutKind::Contour);
    }
}

void CCutFinder::MergeCloseCuts() {
    // At height 40 the thresholds are 5 and 8. A contour cut 6 columns after a valley cut stays,
    // but one 3 columns after it goes. A valley edge gives way to any other kind of cut closer
    // than 8.
    const int nearThreshold = std::max(3, height / 8);
    std::vector<CCut> kept;
    kept.reserve(cuts.size());
    for (const CCut& cut : cuts) {
        if (kept.empty() || cut.column - kept.back().column >= gapThreshold) {
            kept.push_back(cut);
            continue;
        }
        if (cut.kind == CutKind::ValleyEdge)
            continue;
        CCut& previous = kept.back();
        if (previous.kind != CutKind::ValleyEdge && cut.column - previous.column >= nearThreshold)
            kept.push_back(cut);
        else if (previous.kind == CutKind::ValleyEdge || previous.kind == CutKind::Contour)
            previous = cut;
    }
    cuts = std::move(kept);
}

void CCutFinder::AddCut(int column, CutKind kind) {
    CVX_ASSERT(column >= 0 && column <= width);
    // Columns without a black run, such as the middle of a blank plateau, need no cut. The border
    // test also secures the range that FindBestColumn asserts.
    if (column == 0 || column >= width - 1 || smoothed.crossings[column] == 0)
        return;
    if (kind != CutKind::Contour && smoothed.ink[column] > PercentOfHeight(50) && !IsNotch(column))
        return;
    // Three strokes within the height of a small letter are the middle of an a, e or s.
    if (smoothed.crossings[column] > 2 && std::abs(InkHeightAtBoundary(column) - height) <= height / 5)
        return;
    // The tests above judge the proposed column, but cleanness is judged where the cut ends up.
    const int best = FindBestColumn(column);
    cuts.push_back({best, smoothed.crossings[best] <= 2 || smoothed.ink[best] <= 5, group, kind});
}

/// Whether the ink rises markedly close by on both sides.
bool CCutFinder::IsNotch(int column) const {
    const std::vector<int16_t>& ink = smoothed.ink;
    // At height 40, a column with 24 black pixels is a notch if counts above 32 occur within 11
    // columns on either side.
    const int range = PercentOfHeight(30);
    const int rim = ink[column] + PercentOfHeight(20);
    const auto risesIn = [&](int from, int to) {
        return from < to && std::any_of(ink.begin() + from, ink.begin() + to, [rim](int count) { return count > rim; });
    };
    return ink[column] <= height && risesIn(column, std::min(column + range, width)) &&
           risesIn(std::max(column - range + 1, 0), column);
}

/// The rows over which the ink of a column and of the one before it overlap; negative when they lie apart.
int CCutFinder::InkHeightAtBoundary(int column) const {
    // One profile counts from the bottom and the other from the top, so the image height is taken
    // off once. In 50 rows, ink in rows 10 to 29 beside rows 20 to 39 gives 30 + 30 - 50 = 10.
    return std::min(smoothed.upper[column - 1], smoothed.upper[column]) +
           std::min(smoothed.lower[column - 1], smoothed.lower[column]) - imageHeight;
}

/// The weakest joint within reach, and of equal ones the nearest.
int CCutFinder::FindBestColumn(int column) const {
    const auto rank = [&](int x) {
        // Four shared rows cost 4, ink that meets at a corner costs 0, and ink 3 rows apart costs
        // -3, so the widest separation wins.
        const int cost = links[x - 1] > 0 ? links[x - 1] : std::min(0, InkHeightAtBoundary(x));
        return std::pair(cost, std::abs(x - column));
    };
    int best = std::max(1, column + 1 - reach);
    const int last = std::min(width - 1, column + reach);
    CVX_ASSERT(best <= column && column < last);
    for (int x = best + 1; x <= last; ++x) {
        if (rank(x) < rank(best))
            best = x;
    }
    return best;
}

}  // namespace Draveth
