#include "fragment/accents/CutRows.h"

#include <functional>

#include "shape/MetricImage.h"

namespace Draveth {
namespace {

/// Cuts through the ink are looked for only in pieces of at most this many rows; a taller one is cut at its blanks
/// and hints alone, which bounds the work that a column of noise or a tall graphic costs.
constexpr int MostProbedRows = 1200;

void RemoveCut(CCutRows& cuts, int index) {
    cuts.rows.erase(cuts.rows.begin() + index);
    if (index <= cuts.best)
        --cuts.best;
}

template <class Predicate>
void AddHintCuts(CCutRows& cuts, std::span<const int> hints, Predicate fits) {
    if (cuts.rows.size() > 1)
        return;
    std::ranges::copy_if(hints, std::back_inserter(cuts.rows), fits);
    cuts.best = cuts.rows.size() - 1;
}

/// Leaves four cuts, evenly spread, the best among them.
void ThinCuts(CCutRows& cuts) {
    const auto removeAtOrBeside = [&](int index, int side) {
        RemoveCut(cuts, index == cuts.best ? index + side : index);
    };
    while (cuts.rows.size() > 5) {
        const int third = cuts.rows.size() / 3;
        removeAtOrBeside(2 * third + 1, -1);
        removeAtOrBeside(third, +1);
    }
    if (cuts.rows.size() > 4)
        removeAtOrBeside(cuts.best == 0 ? 1 : cuts.rows.size() / 2, +1);
}

}  // namespace

CCutRowFinder::CCutRowFinder(const CMetricImage& image, int lineBottom, bool keepAll)
    : image(image),
      lineBottom(lineBottom),
      keepAll(keepAll),
      third(std::min(image.height, image.baseLine) / 3),
      blankTopLimit(std::max(0, keepAll ? std::min(image.baseLine - 2 * third, image.Rows() - 1)
                                        : std::min(image.baseLine, image.Rows()) - 2 * third)),
      inkTopLimit(std::max(0, std::min(image.baseLine, image.Rows()) - 2 * third)),
      hasInk(image.Rows(), false) {
    image.image.ForEachRun([this](int y, CRun) { hasInk[y] = true; });
}

CCutRowFinder::CScanEnd CCutRowFinder::ScanBlanks(CCutRows& cuts, int from, int stop, int step) const {
    int blank = 0, widestBlank = 0, row = from;
    bool isInInk = false;
    // A blank that begins before `stop` is counted to its end, for the pruning; the best cut is the one with the most
    // blank rows before `stop`. Blank rows before the first ink cut nothing off, and are no cut.
    for (; row >= 0 && row < hasInk.size() && ((stop - row) * step > 0 || (blank > 0 && !hasInk[row])); row += step) {
        if (hasInk[row]) {
            isInInk = true;
            blank = 0;
        } else if (isInInk || blank > 0) {
            isInInk = false;
            blank++;
        }
        if (blank == 1 && !hasInk[row])
            cuts.rows.push_back(row);
        if ((stop - row) * step > 0 && blank > widestBlank) {
            widestBlank = blank;
            cuts.best = cuts.rows.size() - 1;
        }
    }
    return {blank, row};
}

CCutRows CCutRowFinder::FindTopCuts(std::span<const int> hints) const {
    CCutRows cuts{.rows = {0}};
    const auto [blank, row] = ScanBlanks(cuts, 0, blankTopLimit, +1);
    // "A third" and "three quarters" are exact shares, compared without dividing: 1 blank row of 4 left is not a third.
    if (!keepAll && cuts.rows.size() > 1 && 3 * blank >= image.Rows() - row &&
        4 * (image.baseLine - image.height) < 4 * cuts.rows.back() + 3 * blank)
        RemoveCut(cuts, cuts.rows.size() - 1);

    if (cuts.rows.size() == 1 && image.Rows() <= MostProbedRows && image.rect.top == 0) {
        CMetricImage probe = image;
        for (int cut = probe.FindTopCut(); cut >= 0 && cut < inkTopLimit; cut = probe.FindTopCut(cut + 1))
            cuts.rows.push_back(cut);
        cuts.throughInk = cuts.rows.size() > 1;
    }
    AddHintCuts(cuts, hints, [&](int hint) { return hint <= inkTopLimit; });
    std::ranges::sort(cuts.rows);
    ThinCuts(cuts);
    return cuts;
}

CCutRows CCutRowFinder::FindBottomCuts(std::span<const int> hints) const {
    CCutRows cuts{.rows = {image.Rows()}};
    const int bodyRow = image.baseLine - third;
    const auto [blank, row] = ScanBlanks(cuts, image.Rows() - 1, std::max(blankTopLimit, bodyRow - 1), -1);
    // The halves are exact, as the shares of the top pruning are.
    if (!keepAll && cuts.rows.size() > 1 && 2 * blank >= row && 2 * (cuts.rows.back() - image.baseLine) < blank)
        RemoveCut(cuts, cuts.rows.size() - 1);

    const int limit = std::max(bodyRow, inkTopLimit + 1);
    if (cuts.rows.size() == 1 && image.Rows() <= MostProbedRows && image.rect.bottom >= lineBottom) {
        CMetricImage probe = image;
        for (int cut = probe.FindBottomCut(lineBottom); cut > limit; cut = probe.FindBottomCut(lineBottom, cut))
            cuts.rows.push_back(cut);
        cuts.throughInk = cuts.rows.size() > 1;
    }
    AddHintCuts(cuts, hints, [&](int hint) { return hint >= limit; });
    std::ranges::sort(cuts.rows, std::greater{});
    ThinCuts(cuts);
    return cuts;
}

}  // namespace Draveth
