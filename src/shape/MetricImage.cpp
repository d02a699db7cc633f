#include "shape/MetricImage.h"

#include <algorithm>
#include <cstdlib>

#include "image/rle/RleRowMeasures.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

namespace {

constexpr int NoLineBottom = -1;

/// A piece of more rows than this is kept as it was cut out rather than cut again against its line: so tall a piece
/// is a graphic or a stroke across lines, not a letter with specks, and the search for its parts is not worth it.
constexpr int MostRecutRows = 1200;

using CProfiles = Cvx::CFastArray<CRowProfile, 200>;

CProfiles ProfileRows(const CRLEImage& image, int from, int to) {
    CProfiles profiles(to - from);
    RleRowsProfile(image.Row(from), profiles.data(), image.Width(), to - from);
    return profiles;
}

/// The white of a row outside its outermost runs.
int Margin(const CRowProfile& row) {
    return row.ink == 0 ? row.leftMargin : row.leftMargin + row.rightMargin;
}

/// How the outline changes from one row to the next.
struct COutlineStep {
    int margins;  ///< growth of both margins together
    int narrowing;
    int widening;
    int inkChange;

    COutlineStep(const CRowProfile& upper, const CRowProfile& lower) {
        const int left = lower.leftMargin - upper.leftMargin;
        const int right = lower.rightMargin - upper.rightMargin;
        margins = left + right;
        narrowing = std::max({left, right, margins});
        widening = std::max({-left, -right, -margins});
        inkChange = std::abs(lower.ink - upper.ink);
    }

    bool Reaches(int threshold) const { return std::max({narrowing, widening, inkChange}) >= threshold; }
};

/// The largest positive value seen, and its first row.
struct CPeak {
    int value = 0;
    int row = -1;

    void Offer(int newValue, int newRow) {
        if (newValue > value)
            *this = {newValue, newRow};
    }
};

}  // namespace

/// When a block of rows counts as detached from the main ink.
struct CMetricImage::CCutRules {
    int dominance;     ///< the main ink must outweigh all that is cut this many times
    int gapThreshold;  ///< the part's ink, in percent of gap times letter height, must stay below this
    int lineBottom;
    int topKeepRow;  ///< in line coordinates
    int bottomKeepRow;
};

/// Rows [first, end).
struct CMetricImage::CBand {
    int first;
    int end;
};

CMetricImage::CMetricImage(CRLEImage image, const Cvx::CRect& rect, int baseLine, int height, int scale, int topKeepRow,
                           int bottomKeepRow, bool tryCut)
    : CPieceDescriptor{std::move(image), baseLine, height, std::max(scale, 1)}, rect(rect) {
    Setup(topKeepRow, bottomKeepRow, tryCut);
}

CMetricImage CMetricImage::Uncropped(CRLEImage image, const Cvx::CRect& rect, int baseLine, int height) {
    CMetricImage whole;
    whole.image = std::move(image);
    whole.rect = rect;
    whole.baseLine = baseLine;
    whole.height = height;
    whole.FindShapeMarks();
    return whole;
}

void CMetricImage::Setup(int topKeepRow, int bottomKeepRow, bool tryCut) {
    // A piece of any height is measured and cropped as it is made, not refused: a rule down a page scanned at 300 dpi
    // is some 3000 rows tall, and a limit of 1200 rows would stop that page at an assertion or, in the cropping,
    // empty the piece and lose it. The row measures live in growing arrays (see `Normalize`). Only cutting it again
    // against its line stops at `MostRecutRows`.
    // Callers test for ink first: one that cuts a blank piece out of a page or a client's image keeps it away.
    CVX_ASSERT(!IsEmpty());
    if (!tryCut) {
        Normalize(0, Rows(), false);
        FindShapeMarks();
        return;
    }
    // The rows are profiled once, for the cut and for the marks: cropping moves their margins and keeps their ink.
    // Their run counts are smoothed over neighbours that the cut may have removed, but the marks never read them.
    const CProfiles profiles = ProfileRows(image, 0, Rows());
    const Cvx::CRect before(rect.left, rect.top, rect.left + Width(), rect.top + Rows());
    const int gapThreshold = Rows() > 4 * Width() ? 3 : 5;
    if (!CutMainBand({5, gapThreshold, NoLineBottom, topKeepRow, bottomKeepRow}, profiles))
        Normalize(0, Rows(), false);
    // The band holds the main ink, and a piece without a band keeps all of its own.
    CVX_ASSERT(!IsEmpty());
    const int left = rect.left - before.left, top = rect.top - before.top;
    const int width = Width(), cutRight = before.Width() - left - width;
    CProfiles kept(Rows());
    for (int row = 0; row < Rows(); row++) {
        const CRowProfile& profile = profiles[top + row];
        kept[row] = profile.ink == 0 ? CRowProfile{width, width, 0, 0}
                                     : CRowProfile{profile.rightMargin - cutRight, profile.leftMargin - left,
                                                   profile.runCount, profile.ink};
    }
    FindShapeMarks(kept);
}

int CMetricImage::InkTotal() const {
    return IsEmpty() ? 0 : image.GetInkArea();
}

CMetricImage CMetricImage::MakeSheared(int numerator, int denominator, std::span<int> rowShifts) const {
    if (numerator == 0 || IsEmpty()) {
        std::ranges::fill(rowShifts, 0);
        return *this;
    }
    CVX_ASSERT(rowShifts.empty() || std::ssize(rowShifts) >= Rows());
    // Counting the rows from the top of the line makes each one move as it would in the whole line.
    CRLEImage sheared = image;
    const int left = rect.left + sheared.Shear(numerator, denominator, rowShifts.empty() ? nullptr : rowShifts.data(),
                                               std::max(rect.top, 0));
    // A slanted copy keeps every measure of this one but its scale, which is 1: only the image and the columns it
    // covers change.
    CMetricImage slanted = *this;
    slanted.rect = Cvx::CRect(left, rect.top, left + sheared.Width(), rect.bottom);
    slanted.image = std::move(sheared);
    slanted.scale = 1;
    return slanted;
}

CMetricImage::CBand CMetricImage::FindCut(const CCutRules& rules, std::span<const CRowProfile> profiles) const {
    const int rows = Rows();
    int64_t total = 0;
    for (const CRowProfile& profile : profiles)
        total += profile.ink;
    CVX_ASSERT(total > 0);
    const bool touchesTop = rules.lineBottom > 0 && rect.top == 0;
    const bool touchesBottom = rect.bottom == rules.lineBottom;

    CBand band{0, rows};
    int64_t inkAbove = 0;      // of the blocks walked so far
    int64_t inkAboveBand = 0;  // of those that are cut off
    int row = 0;
    const auto skipGap = [&] {
        while (row < rows && profiles[row].ink == 0)
            row++;
    };
    skipGap();
    while (true) {
        for (; row < rows && profiles[row].ink != 0; row++)
            inkAbove += profiles[row].ink;
        const int gapStart = row;
        skipGap();
        // The walk ends when the block or its gap reaches the last row: a block that is the last row alone is kept.
        if (row >= rows - 1)
            return band;
        const int gapEnd = row;
        const auto isDetached = [&](int64_t part, int64_t body) {
            // Without a letter height the gap is weighed by its rows alone, rather than divided by zero.
            return body >= (cutInk + part) * rules.dominance &&
                   part * 100 / ((gapEnd - gapStart) * int64_t{std::max(height, 1)}) < rules.gapThreshold;
        };

        const int64_t inkBelow = total - inkAbove;
        const bool cutsAbove = touchesTop ? gapStart < baseLine / 2 : isDetached(inkAbove, inkBelow);
        if (cutsAbove && rect.top + gapEnd < rules.topKeepRow) {
            band.first = gapEnd;
            inkAboveBand = inkAbove;
            continue;
        }
        const bool cutsBelow =
            touchesBottom ? gapEnd >= 3 * baseLine / 4 : isDetached(inkBelow, inkAbove - inkAboveBand);
        if (cutsBelow && rect.top + gapStart > rules.bottomKeepRow)
            band.end = std::min(band.end, gapStart);
    }
}

bool CMetricImage::CutMainBand(const CCutRules& rules) {
    return CutMainBand(rules, ProfileRows(image, 0, Rows()));
}

bool CMetricImage::CutMainBand(const CCutRules& rules, std::span<const CRowProfile> profiles) {
    const auto [first, end] = FindCut(rules, profiles);
    // A top cut below a bottom cut leaves the piece as it is: cropping to the crossed band would empty it, and an
    // empty piece has no outline left to take its marks from. Without a cut, a piece cropped to its ink as it was made
    // has nothing to crop.
    if (first >= end || (first == 0 && end == Rows()))
        return false;
    // What hangs in from a neighbouring line goes whatever that does to the proportions.
    const bool isFromNeighbour = rules.lineBottom > 0 && ((rect.top == 0 && first > 0) ||
                                                          (rect.bottom == rules.lineBottom && end < rules.lineBottom));
    return Normalize(first, end, !isFromNeighbour);
}

bool CMetricImage::Normalize(int first, int end, bool check) {
    // Rows are profiled into growing arrays, so a tall piece is cropped like any other rather than emptied.
    CVX_ASSERT(first >= 0 && end <= Rows() && image.HasInk());
    const CInkBounds ink = first < end ? RleRowsInkBounds(image.Row(first), end - first) : CInkBounds();
    if (!ink.HasInk()) {
        image.Release();
        return true;
    }
    const Cvx::CRect kept(ink.left, first + ink.emptyTop, ink.right, end - ink.emptyBottom);
    if (kept == Cvx::CRect(0, 0, Width(), Rows()) || (check && !CanCropColumns(kept.left, kept.right)))
        return false;

    if (first > 0 || end < Rows())
        cutInk += image.GetInkArea() - image.CountInkInRect(kept);
    image = image.CutRect(kept);
    rect = kept.Shifted(rect.left, rect.top);
    baseLine -= kept.top;
    return true;
}

bool CMetricImage::CanCropColumns(int left, int right) const {
    CVX_ASSERT(right >= left);
    Cvx::CheckOrThrow(height != 0, Cvx::ERR_DIVIDE_ZERO);
    const int inkWidth = right - left;
    return 10 * (Width() - inkWidth) <= 3 * height &&
           2 * std::max(Width() - left, right) <= 3 * std::max(inkWidth, height / 4);
}

void CMetricImage::FindShapeMarks() {
    CVX_ASSERT(!IsEmpty());
    FindShapeMarks(ProfileRows(image, 0, Rows()));
}

void CMetricImage::FindShapeMarks(std::span<const CRowProfile> profiles) {
    CVX_ASSERT(!IsEmpty());
    const int rows = Rows();
    const int step = std::max(height / 10, 2);
    const int leastChange = std::max(Width() / 4, 3);

    const int last = std::min(rows - 2, std::min(2 * rows / 3, baseLine - 3 * height / 4) + step);
    CPeak widening{leastChange};
    for (int row = step / 2; row <= last - step; row++)
        widening.Offer(Margin(profiles[row]) - Margin(profiles[row + step]), row);
    if (widening.row >= 0)
        upperMark = baseLine - step / 2 - widening.row;

    CPeak narrowing{leastChange};
    for (int row = std::max(baseLine - std::max(baseLine, height) / 4, 1); row <= rows - 2 * step; row++)
        narrowing.Offer(Margin(profiles[row + step]) - Margin(profiles[row]), row);
    if (narrowing.row >= 0)
        lowerMark = narrowing.row + step / 2 - baseLine;

    // Like the marks, the bit is raised here and never lowered: a piece cut out with blank rows keeps it after a
    // later cut has taken them away.
    if (std::ranges::any_of(profiles, [](const CRowProfile& row) { return row.ink == 0; }))
        flags.Set(MetricImageFlag::HasEmptyRows);
}

bool CMetricImage::CutDetachedParts(int lineBottom, bool alsoTopAndBottom, int topKeepRow, int bottomKeepRow) {
    CVX_ASSERT(!IsEmpty());
    if (Rows() > MostRecutRows)
        return false;
    const bool changed =
        (flags.Has(MetricImageFlag::HasEmptyRows) && CutMainBand({2, 500, lineBottom, topKeepRow, bottomKeepRow})) ||
        (alsoTopAndBottom && CutTopAndBottom(lineBottom));
    if (changed)
        FindShapeMarks();
    return changed;
}

int CMetricImage::SeparationThreshold() const {
    return std::max({(Width() + 5) / 10, height / 6, 2});
}

int CMetricImage::FindTopCut(int from) {
    if (rect.top != 0 || baseLine <= height)
        return -1;
    flags.Set(MetricImageFlag::TopCutSought);
    if (from == -1)
        from = std::max(height / 20, 2);
    const int to = std::min(Rows(), baseLine - 9 * height / 10);
    if (to - from < 2)
        return -1;

    const CProfiles profiles = ProfileRows(image, from, to);
    const auto bothMargins = [&](int row) { return profiles[row].leftMargin + profiles[row].rightMargin; };
    const int threshold = SeparationThreshold();
    int waistStart = -1;
    CPeak narrowing, widening;
    for (int row = 0; row + 1 < profiles.size(); row++) {
        const COutlineStep step(profiles[row], profiles[row + 1]);
        if (waistStart < 0 && step.margins > 0)
            waistStart = row;
        const bool isWaist =
            waistStart >= 0 && step.margins < 0 && bothMargins(row) - bothMargins(waistStart) >= threshold;
        if (isWaist || step.Reaches(threshold))
            return from + row;
        narrowing.Offer(step.narrowing, row);
        widening.Offer(step.widening, row);
    }
    // The value below 1 that gives no cut is the chosen change, not its row: a peak keeps only changes of at least 1,
    // and a change at the scan's first pair is a cut at row `from`.
    const CPeak& chosen = widening.row >= 0 && widening.row < narrowing.row ? widening : narrowing;
    return chosen.row < 0 ? -1 : from + chosen.row;
}

int CMetricImage::FindBottomCut(int lineBottom, int end) {
    CVX_ASSERT(lineBottom > 0);
    if (rect.bottom != lineBottom)
        return -1;
    flags.Set(MetricImageFlag::BottomCutFound);
    if (end == -1)
        end = Rows() - std::max(height / 20, 2) + 1;
    CVX_ASSERT(end <= Rows());
    const int from = std::max(baseLine - height / 10, 0);
    if (Rows() < baseLine || end <= from)
        return -1;

    const CProfiles profiles = ProfileRows(image, from, end);
    const int threshold = SeparationThreshold();
    for (int row = profiles.size() - 2; row >= 0; row--) {
        if (COutlineStep(profiles[row], profiles[row + 1]).Reaches(threshold))
            return from + row;
    }
    if (baseLine < from || baseLine >= end)
        return -1;
    flags.Clear(MetricImageFlag::BottomCutFound);
    return baseLine;
}

bool CMetricImage::CutTopAndBottom(int lineBottom) {
    const auto keepRows = [this](int first, int end) {
        const bool changed = Normalize(first, end, false);
        CVX_ASSERT(!IsEmpty());
        return changed;
    };
    if (const int lastCutRow = FindTopCut(); lastCutRow >= 0 && keepRows(lastCutRow + 1, Rows()))
        return true;
    const int lastKeptRow = FindBottomCut(lineBottom);
    return lastKeptRow >= 0 && keepRows(0, lastKeptRow + 1);
}

}  // namespace Draveth
