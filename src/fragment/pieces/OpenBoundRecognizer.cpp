/*
 * Lays the user patterns over the ink that starts at one splitter's cut and turns the fits into
 * new cuts. Run cuts an open piece, gives it the line's slant back where there is one, and lets
 * the cache read it. Readings that pass the tests in AddResult become matches, and those that
 * nearly coincide are then merged. The row shifts recorded while the slant is restored serve again
 * when a match is cut and measured, so that step comes before AddResult. TakeResult later cuts a
 * match's piece anew through the splitter's bound, not from the slanted copy.
 */
#include "fragment/pieces/OpenBoundRecognizer.h"

#include "classify/user/Cache.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/RasterImageRecognizer.h"

namespace Draveth {
namespace {

constinit const Cvx::CSetup<bool> UseOpenBoundRecognizer{"Draveth\\Control", "UseOpenBoundRecognizer", true};

}  // namespace

void COpenBoundRecognizer::Run() {
    if (!UseOpenBoundRecognizer)
        return;
    CMetricImage piece = CutOpenPiece();
    if (piece.IsEmpty())
        return;
    // Taken before the slant is put back, since that step replaces the piece and its rectangle.
    const Cvx::CPoint origin{piece.rect.left, piece.rect.top};
    if (splitter.Line().GetSlant() != 0)
        piece = RestoreSlant(piece);

    const CLineFragment& fragment = splitter.Fragment();
    CRecVariantList readings;
    cache.RecognizeOpenBound(piece, readings, *fragment.Graphemes().allowed, fragment.Direction());
    for (const CRecVariantEntry& reading : readings)
        if (reading.weight >= WeakWeight)
            AddResult(reading, origin);
    MergeDuplicates();
}

CMetricImage COpenBoundRecognizer::CutOpenPiece() const {
    // A quarter more than the widest match is cut, measured from the splitter's right edge: with
    // limits of 40 and 60 columns the smaller gives 40 * 5 / 4 = 50.
    const int farEnd = splitter.RightEdge() + std::min(maxWidth, cache.MaxUnscaledWidth()) * 5 / 4;
    if (splitter.LeftEdge() > farEnd)
        return {};
    CGraphicBounds far = splitter.Bound();
    far.AdvanceTo(farEnd);
    return splitter.Bound().MakePieceImage(far, splitter.Baseline());
}

// The user patterns of slanted text are kept as they are printed.
CMetricImage COpenBoundRecognizer::RestoreSlant(const CMetricImage& piece) {
    const int top = piece.rect.top, bottom = piece.rect.bottom;
    rowShifts.resize(splitter.Line().Image().Height());
    CVX_ASSERT(top >= 0 && bottom <= std::ssize(rowShifts));
    CMetricImage slanted =
        MakeCacheMetricImage(piece, splitter.Line().GetSlant(), std::span(rowShifts).subspan(top, bottom - top));
    CVX_ASSERT(slanted.rect.top == top && slanted.rect.bottom == bottom);
    // Only the piece's rows get a shift of their own, but cuts run through every row of the line.
    // Rows outside the piece therefore borrow the nearest shift: for a piece in rows 5 to 29, rows
    // 0 to 4 take that of row 5, and rows from 30 on that of row 29.
    std::fill(rowShifts.begin(), rowShifts.begin() + top, rowShifts[top]);
    std::fill(rowShifts.begin() + bottom, rowShifts.end(), rowShifts[bottom - 1]);
    return slanted;
}

bool COpenBoundRecognizer::LiesBetween(const CRLEBound& start, const CRLEBound& cut, const CRLEBound& end) {
    // Lying left of the other cut in every row is enough, as for every other cut of the graph: a match that ends left
    // of a winding end bound in every row, though its right edge passes the end's left edge, still leaves its own
    // piece before the end.
    const CutOrder order = cut.Compare(end);
    return start.Compare(cut) == CutOrder::Left && (order == CutOrder::Left || order == CutOrder::Same);
}

void COpenBoundRecognizer::AddResult(const CRecVariantEntry& reading, Cvx::CPoint origin) {
    const CLine& line = splitter.Line();
    // The tag carries the address of the pattern that matched, so this works only on readings that
    // the cache's open-bound search has filled in.
    const auto& pattern = *reinterpret_cast<const CCachePattern*>(reading.tag);
    const int top = origin.y - reading.cache.offsetY;
    const int tolerance = std::max(line.CutFinder().GapThreshold() / 2, 1);
    CGraphicBounds bound = splitter.Bound();
    bound.MakeCutAfterPattern(reading, origin, rowShifts, pattern, tolerance);

    const CRLEBound& cut = bound.Cut();
    if (!LiesBetween(splitter.Cut(), cut, splitter.Fragment().EndBound()))
        return;
    const int width = cut.Left() - splitter.RightEdge();
    // The ink may differ from the pattern's width by a third, or by 2 columns for narrow patterns:
    // a pattern 24 wide accepts 16 to 32, one 5 wide accepts 3 to 7.
    if (width < minWidth || width > maxWidth ||
        std::abs(pattern.RasterWidth() - MeasureBand(splitter.Cut(), cut)) > std::max(pattern.RasterWidth() / 3, 2))
        return;
    const CGap& gap = line.GetGap(splitter.GapIndex());
    if (cut.CrossesInk() && cut.Left() - gap.end <= tolerance && cut.Right() - gap.start > line.Height() / 6)
        return;
    matches.push_back({top, top + pattern.RasterHeight(), std::move(bound)});
}

// The width of the ink between two cuts, with the slant that the patterns have.
int COpenBoundRecognizer::MeasureBand(const CRLEBound& left, const CRLEBound& right) const {
    // Without shifts the line is upright, and the facing edges of the two cuts are enough.
    if (rowShifts.empty())
        return right.Left() - left.Right();
    CVX_ASSERT(left.RowCount() == std::ssize(rowShifts) && right.RowCount() == left.RowCount());
    int start = MaxRleSize, end = -MaxRleSize;
    for (size_t y = 0; y < rowShifts.size(); ++y) {
        const CCutRow& row = right.Rows()[y];
        start = std::min(start, left.Rows()[y].x + rowShifts[y]);
        // Where the cut passes through white, the row ends at the start of that gap, so blank
        // columns before the cut do not widen the band.
        end = std::max(end, (row.CrossesRun() ? row.x : row.GapStart()) + rowShifts[y]);
    }
    return std::max(end - start, 0);
}

void COpenBoundRecognizer::MergeDuplicates() {
    const int height = splitter.Line().Height();
    const int rowTolerance = std::max((height + 5) / 10, 1);
    const int cutTolerance = (height + 19) / 20;
    for (int i = 0; i < GetResultCount(); ++i) {
        CMatch& kept = matches[i];
        // Running backwards lets a match be erased without skipping one, and leaves the reference
        // to the earlier, kept match valid. The kept match grows with each merge, so later
        // comparisons use its widened rows and cut.
        for (int j = GetResultCount() - 1; j > i; --j) {
            const CMatch& other = matches[j];
            if (std::abs(kept.top - other.top) > rowTolerance || std::abs(kept.bottom - other.bottom) > rowTolerance ||
                !kept.cut.Cut().IsNear(other.cut.Cut(), cutTolerance))
                continue;
            kept.cut.MaxWith(other.cut.Cut());
            kept.top = std::min(kept.top, other.top);
            kept.bottom = std::max(kept.bottom, other.bottom);
            matches.erase(matches.begin() + j);
        }
    }
}

std::unique_ptr<CImageRecognizer> COpenBoundRecognizer::TakeResult(int index) const {
    const CMatch& match = matches[index];
    CMetricImage image = splitter.Bound().MakePieceImage(match.cut, splitter.Baseline());
    if (image.IsEmpty())
        return nullptr;
    const int tolerance = image.height / 10;
    // Positive counts are image rows beyond the pattern, negative ones pattern rows beyond the
    // image. At a letter height of 30 the tolerance is 3: 6 extra rows above are clipped, while -4
    // rejects the match, as do extra rows on both sides.
    const int rowsAbove = match.top - image.rect.top, rowsBelow = image.rect.bottom - match.bottom;
    const bool clipsTop = rowsAbove > tolerance, clipsBottom = rowsBelow > tolerance;
    if (rowsAbove < -tolerance || rowsBelow < -tolerance || (clipsTop && clipsBottom))
        return nullptr;

    const bool clipped = clipsTop || clipsBottom;
    bool muchInkCropped = false;
    if (clipped) {
        const int first = clipsTop ? rowsAbove : 0, end = image.Rows() - (clipsBottom ? rowsBelow : 0);
        if (first >= end)
            return nullptr;
        // Measured before Normalize cuts the rows away. Of 100 ink, keeping 79 sets the mark (5 *
        // 21 > 100), and keeping 80 does not.
        const int wholeInk = image.InkTotal();
        image.Normalize(first, end, false);
        if (image.IsEmpty() || image.Rows() >= 3 * image.Width())
            return nullptr;
        muchInkCropped = 5 * (wholeInk - image.InkTotal()) > wholeInk;
    }
    auto piece = std::make_unique<CRasterImageRecognizer>(std::move(image), splitter.Fragment(), splitter.Bound());
    piece->flags.Set(PieceFlag::Marked);
    piece->flags.Set(PieceFlag::Clipped, clipped);
    piece->flags.Set(PieceFlag::MuchInkCropped, muchInkCropped);
    return piece;
}

}  // namespace Draveth
