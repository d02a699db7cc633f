#include "line/GraphicBounds.h"

#include "classify/user/CachePattern.h"
#include "line/Line.h"
#include "platform/corvix/FastArray.h"

#include <algorithm>

namespace Draveth {
namespace {

using CRowValues = Cvx::CFastArray<int, 200>;

CRowValues CountRowInk(const CRLEImage& image) {
    CRowValues ink(image.Height(), 0);
    image.ForEachRun([&](int y, CRun run) { ink[y] += run.Length(); });
    return ink;
}

int CutWidth(const CRLEBound& cut) {
    return cut.Right() - cut.Left();
}

bool ReachesLineAbove(int top, const CLine& line) {
    return top <= line.Description().topRow;
}

bool ReachesLineBelow(int top, const CMetricImage& piece, const CLine& line) {
    return top + piece.Rows() >= line.Description().bottomRow;
}

bool IsVerticalRule(const CMetricImage& piece, int top, const CLine& line) {
    const int height = line.Height();
    if (piece.Width() <= height / 3 && ReachesLineAbove(top, line) && ReachesLineBelow(top, piece, line))
        return true;
    return line.Type().HasAny(RuledBlockTypes) && piece.Width() <= height / 10 && piece.Rows() >= 7 * height / 4;
}

/// A descender of the line above, or an ascender of the line below.
bool BelongsToNeighbour(const CMetricImage& piece, int top, const CLine& line) {
    const int height = line.Height();
    const int depth = piece.Rows() - piece.baseLine;
    if (ReachesLineAbove(top, line) && depth <= -4 * height / 5)
        return true;
    return ReachesLineBelow(top, piece, line) && depth >= height / 2 && piece.baseLine <= height / 5 &&
           piece.Width() < 3 * height;
}

// The metric image keeps a scale of at least one, and a piece cut from a reduced line is given the same.
int PieceScale(const CLine& line) {
    return std::max(line.Description().scale.Floor(), 1);
}

// The metric image's constructor crops to the ink and has none to crop to here, so the blank pixel is placed by
// hand with the fields that the constructor would give it. A piece without ink has nothing to cut off and no
// shape marks.
CMetricImage MakeBlankPiece(Cvx::CPoint origin, int baseLine, const CLine& line) {
    CMetricImage piece;
    piece.image = CRLEImage(1, 1);
    piece.rect = {origin.x, origin.y, origin.x + 1, origin.y + 1};
    piece.baseLine = baseLine - origin.y;
    piece.height = line.Height();
    piece.scale = PieceScale(line);
    return piece;
}

}  // namespace

CGraphicBounds::CGraphicBounds(const CLine& line, bool lineWalk) : cut(line.Bound()), line(&line), lineWalk(lineWalk) {
    OwnCut().SetRange(line.GetGap(0).start, line.GetGap(0).end);
}

CGraphicBounds CGraphicBounds::Unplaced() {
    CGraphicBounds bound;
    bound.column = NoGap;
    return bound;
}

CGraphicBounds CGraphicBounds::AsFragmentBound() const {
    CGraphicBounds bound = *this;
    bound.lineWalk = false;
    return bound;
}

const CGap& CGraphicBounds::GetWordCell() const {
    return Line().GetGap(column);
}

void CGraphicBounds::SetColumn(int gapIndex) {
    CVX_ASSERT(gapIndex >= column && gapIndex < line->GapCount());
    if (gapIndex == column)
        return;
    const CGap& gap = line->GetGap(gapIndex);
    if (gap.start < gap.end)
        cut = line->CutThroughGap(gapIndex, cut);
    else
        OwnCut().SetRange(gap.start, gap.end);
    column = gapIndex;
}

void CGraphicBounds::AdvanceTo(int x) {
    OwnCut().AdvanceTo(x);
    // Two accounts give this advance, each for the bound of its owner. The raster line's own account of the bound it
    // walks its gaps with passes each next gap that ends before x as well; the bounds' own account, which the
    // fragment's bounds follow, passes only the gaps that do not lie right of the cut. At a gap that the line found
    // the two agree: its white path reaches its end column in some row, and there a cut at x beyond that column lies
    // right of the path, so the fragment's rule passes it too.
    AdvanceColumn(lineWalk ? x : INT_MIN);
}

void CGraphicBounds::MoveTo(const CRLEBound& other) {
    const CutOrder order = other.Compare(cut);
    if (order == CutOrder::Same)
        return;
    CVX_ASSERT(order == CutOrder::Right);
    cut = other;
    AdvanceColumn();
}

void CGraphicBounds::MaxWith(const CRLEBound& other) {
    OwnCut().MaxWith(other);
    AdvanceColumn();
}

void CGraphicBounds::MakeCutAfterPattern(const CRecVariant& reading, Cvx::CPoint origin, std::span<const int> shifts,
                                         const CCachePattern& pattern, int step) {
    CVX_ASSERT(reading.Has(RVF_Cache));
    // The profile has a column for each row of the pattern and of its margins, counted from its left column.
    const std::span<const int> rightEdge = pattern.RightBound();
    const Cvx::CPoint edgeOrigin{origin.x - reading.cache.offsetX,
                                 origin.y - reading.cache.offsetY - pattern.MarginY()};
    const int lastEntry = static_cast<int>(rightEdge.size()) - 1;
    CRowValues positions(cut.RowCount());
    for (int y = 0; y < cut.RowCount(); ++y) {
        const int x =
            edgeOrigin.x + rightEdge[std::clamp(y - edgeOrigin.y, 0, lastEntry)] - (shifts.empty() ? 0 : shifts[y]);
        // Only the old cut is capped: a row with no ink right of it stands at the row's end, beyond the image.
        positions[y] = std::max(x, std::min(cut.PositionAt(y), line->Image().Width()));
    }
    OwnCut().SetPositions(positions);
    cut.Relax(step);
    AdvanceColumn();
}

CRLEBound& CGraphicBounds::OwnCut() {
    if (cut.IsShared())
        cut = cut.Clone();
    return cut;
}

void CGraphicBounds::AdvanceColumn(int reached) {
    const std::span<const CGap> gaps = line->Gaps();
    const auto passes = [&](const CGap& next) { return next.end < reached || !cut.IsLeftOf(next.start, next.end); };
    while (column + 1 < std::ssize(gaps) && passes(gaps[column + 1]))
        ++column;
}

CMetricImage CGraphicBounds::MakePieceImage(const CGraphicBounds& right, int baseLine, bool check, int topKeep,
                                            int bottomKeep) const {
    Cvx::CPoint origin{cut.Right(), 0};
    CRLEImage image = cut.CutImageBetween(right.cut, origin, true);
    if (image.IsNull() || !image.HasInk())
        return check ? CMetricImage() : MakeBlankPiece(origin, baseLine, *line);

    const Cvx::CRect rect(origin.x, origin.y, origin.x + image.Width(), origin.y + image.Height());
    CMetricImage piece(std::move(image), rect, baseLine - origin.y, line->Height(), PieceScale(*line), topKeep,
                       bottomKeep);
    if (!check || piece.IsEmpty())
        return piece;
    if (IsGapPiece(piece, right) || IsVerticalRule(piece, origin.y, *line))
        return {};
    // A piece of any height has its ink by row weighed, in an array as tall as the piece. The client sets a line's
    // band, and a logo across a band of 2800 rows, on a line of letters 30 rows high, gives pieces of 2700 rows: a
    // bound of 1200 rows would stop that page at an assertion.
    const int ink = piece.InkTotal();
    if (ink > 0 && ink <= line->InkLimit()) {
        if (line->IsSmallObject(0, CountRowInk(piece.image), piece.baseLine))
            return {};
    }
    if (BelongsToNeighbour(piece, origin.y, *line))
        return {};
    if (ink > 0) {
        piece.flags.Set(
            MetricImageFlag::Graphics,
            ink <= 2 * line->InkLimit() && line->IsHeightAcceptable(0, CountRowInk(piece.image), piece.baseLine));
    }
    return piece;
}

/// A hairline: among heavy strokes anywhere, otherwise only on its own at either end of the line.
bool CGraphicBounds::IsGapPiece(const CMetricImage& piece, const CGraphicBounds& right) const {
    if (piece.Rows() > 1 && piece.Width() > 1)
        return false;
    const int heavyStroke = line->Type().Has(LineType::E13b) ? std::max(2, Cvx::RoundDiv(line->Height(), 18)) : 4;
    if (line->StrokeWidth() >= heavyStroke)
        return true;
    if (piece.Width() != 1 || cut.CrossesInk() || right.cut.CrossesInk())
        return false;
    const int clearance = line->Height() / 3;
    return (column == 0 && CutWidth(right.cut) >= clearance) ||
           (right.column == line->GapCount() - 1 && CutWidth(cut) >= clearance);
}

}  // namespace Draveth
