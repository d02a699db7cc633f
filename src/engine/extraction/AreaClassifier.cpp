#include "engine/extraction/AreaClassifier.h"

#include "platform/corvix/Rounding.h"

#include <algorithm>
#include <cstdlib>

namespace Draveth {

CAreaClassifier::CAreaClassifier(std::span<const CConnectedArea> areas, const CLineGeometry& line,
                                 std::span<const CLineCut> cuts, int resolution)
    : areas(areas),
      line(line),
      cuts(cuts),
      resolution(resolution),
      height(line.Height()),
      speckSize(line.type.Has(LineType::Index) ? std::max(Cvx::RoundHalfUpDiv(resolution, 5), height) / 6 : 0) {
    byCentre.reserve(areas.size());
    for (const CConnectedArea& area : areas)
        byCentre.push_back(&area);
    std::ranges::stable_sort(byCentre, {}, &CConnectedArea::CentreX);
}

std::vector<bool> CAreaClassifier::FindAreasOfLine() const {
    std::vector<bool> kept;
    kept.reserve(areas.size());
    for (const CConnectedArea& area : areas)
        kept.push_back(!IsRemoved(area));
    return kept;
}

bool CAreaClassifier::HasSolidObject() const {
    return std::ranges::any_of(areas, [this](const CConnectedArea& area) {
        return area.top <= line.topRow && area.bottom >= line.bottomRow && area.Width() >= resolution &&
               10 * area.Height() >= resolution &&
               4 * int64_t{area.inkArea} >= 3 * int64_t{area.Width()} * area.Height();
    });
}

/// Tries the other areas whose centres lie within a letter height.
template <class Test>
bool CAreaClassifier::AnyNeighbour(const CConnectedArea& area, Test test) const {
    const auto first = std::ranges::lower_bound(byCentre, area.CentreX() - height, {}, &CConnectedArea::CentreX);
    const auto end = std::ranges::upper_bound(byCentre, area.CentreX() + height, {}, &CConnectedArea::CentreX);
    return std::any_of(first, end, [&](const CConnectedArea* other) { return other != &area && test(*other); });
}

/// The tests come in a fixed order, and the first one that has something to say about an area decides.
bool CAreaClassifier::IsRemoved(const CConnectedArea& area) const {
    if (IsSpeck(area) || BelongsAbove(area))
        return true;
    // Whatever lies wholly above the small letters has been judged by now: that test is met, so it decides, and what
    // it does not remove is kept without asking the separators or the intrusions.
    if (area.bottom <= line.upper)
        return false;
    if (BelongsBelow(area))
        return true;
    return IsSeparator(area).value_or(IsIntrudingBar(area));
}

bool CAreaClassifier::IsSpeck(const CConnectedArea& area) const {
    return area.inkArea == 1 || (area.Width() <= speckSize && area.Height() <= speckSize);
}

/// Descenders of the line above, noise between the lines, and that line's underline.
bool CAreaClassifier::BelongsAbove(const CConnectedArea& area) const {
    if (area.top <= line.topRow && (area.bottom - line.upper) * 10 <= height && !IsAccent(area, AccentTest::Strict))
        return true;
    if (area.bottom > line.upper)
        return false;
    if (area.bottom <= line.upperLimit && !IsAccent(area, AccentTest::Loose))
        return true;
    // In matrix print a bar up here may be the top of a capital that has come off.
    const bool mayBeLetterTop = line.type.Has(LineType::DraftPrinter) && !line.IsRuledBlock();
    return !mayBeLetterTop && IsHorizontalBar(area) &&
           (line.isFirstLine || area.top <= line.lineAbove->base + line.lineAbove->Height() / 2);
}

/// Ascenders and accents of the line below, noise between the lines, and rules too low for an underline.
bool CAreaClassifier::BelongsBelow(const CConnectedArea& area) const {
    if (area.bottom >= line.bottomRow && area.top > line.base && area.longestRun < 3 * height)
        return true;
    const bool isBar = IsHorizontalBar(area);
    if (isBar && (area.top - line.base) * 20 >= height * 11)
        return true;
    return area.top >= line.lowerLimit && (line.IsRuledBlock() || (!isBar && !HangsBelowLetter(area)));
}

/// Decided by the first cut that the area lies beyond or within; nothing when there is none.
std::optional<bool> CAreaClassifier::IsSeparator(const CConnectedArea& area) const {
    for (const CLineCut& cut : cuts) {
        if ((cut.kind != LineCutKind::AtLeftEnd && area.left < cut.left) ||
            (cut.kind != LineCutKind::AtRightEnd && area.right > cut.right))
            continue;
        // The first cut that the area lies beyond or within decides, also where it keeps the area: neither a later cut
        // nor the intrusions are asked then.
        const bool mayBeDigitOne = cut.kind == LineCutKind::Inside && line.type.Has(LineType::Index) &&
                                   std::abs(area.Height() - height) * 5 < height;
        return !mayBeDigitOne;
    }
    return std::nullopt;
}

bool CAreaClassifier::IsIntrudingBar(const CConnectedArea& area) const {
    const auto liesInRowsOf = [&](const Cvx::CRect& intrusion) {
        return area.top >= intrusion.top && area.bottom <= intrusion.bottom;
    };
    return (liesInRowsOf(line.record.upperIntrusion) || liesInRowsOf(line.record.lowerIntrusion)) &&
           IsHorizontalBar(area);
}

bool CAreaClassifier::IsHorizontalBar(const CConnectedArea& area) const {
    const int width = area.Width();
    const int thickness = area.Height();
    return width >= 4 * thickness && 2 * width >= height && 2 * thickness <= height &&
           5 * area.runCount >= 4 * thickness && 4 * int64_t{area.inkArea} >= width * thickness;
}

// Every fraction of the height is exact: a mark no taller than h / 2 is one with twice its height at most h. Against a
// whole-pixel edge, h / 2 truncated would say the same where the edge must lie at most there or beyond it, but not
// where it must lie at least there or short of it, so those tests are made as products.

/// The strict test wants a capital under the mark, and the mark near its middle.
bool CAreaClassifier::IsAccent(const CConnectedArea& mark, AccentTest test) const {
    if (2 * mark.Height() > height || mark.Width() > height)
        return false;
    const bool mayHangFromAbove = line.lineAbove && mark.top <= line.topRow &&
                                  mark.top - line.lineAbove->base <= line.lineAbove->Height() / 4 &&
                                  mark.Width() > height / 2;
    const int centre = mark.CentreX();
    return AnyNeighbour(mark, [&](const CConnectedArea& letter) {
        const int gap = letter.top - mark.bottom;
        if (5 * letter.Height() < 4 * height || 2 * gap >= height || (mayHangFromAbove && 5 * gap >= height))
            return false;
        const int toEdge = std::min(centre - letter.left, letter.right - centre);
        if (test == AccentTest::Loose)
            return toEdge >= 0;
        return 3 * letter.Height() >= 4 * height && toEdge > std::abs(centre - letter.CentreX());
    });
}

bool CAreaClassifier::HangsBelowLetter(const CConnectedArea& mark) const {
    if (mark.Height() > height || mark.Width() > height / 2)
        return false;
    return AnyNeighbour(mark, [&](const CConnectedArea& letter) {
        return 2 * letter.Height() >= height && letter.bottom + height / 5 >= line.base &&
               mark.top - letter.bottom <= std::min(letter.Height(), height) / 2 &&
               mark.left >= letter.left - height / 8 && mark.right <= letter.right + height / 8;
    });
}

}  // namespace Draveth
