/*
 * Walks a fixed-pitch line cell by cell, aiming each cut at the start of the next cell. The
 * constructor places the cut in the line's grid, and the later steps rely on the cell starts and
 * the on-pitch mark it computes. Gaps are tried first, from the one nearest to the next cell
 * outwards; columns through ink follow only while no piece ends on pitch. Good readings of pieces
 * that end on pitch narrow the window, which is why the proposals test it anew each time.
 */
#include "fragment/splitters/MonospaceSplitter.h"

#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"
#include "line/monospace/MonospaceLine.h"

namespace Draveth {
namespace {

/// Whether the reading shows that the piece takes up its cell and no more.
bool FillsItsCell(const CImageRecognizer& piece) {
    const bool endsInInk = piece.To().CrossesInk();
    const Grapheme best = piece.BestGrapheme();
    if (!piece.HasReadings() || piece.IsBestShifted() || piece.flags.Has(PieceFlag::Clipped) ||
        (endsInInk && TailGraphemes.Has(best)))
        return false;
    // Below an excellent weight, a narrow shape says nothing about the cell's width, nor does a
    // small round one that is cut off in ink.
    const auto isTelling = [&](Grapheme shape) {
        return !MonospaceNarrowGraphemes.Has(shape) && !(endsInInk && SmallRoundGraphemes.Has(shape));
    };
    return piece.BestWeight() >= ExcellentWeight || (piece.IsConfident() && isTelling(piece.SecondGrapheme())) ||
           (piece.BestWeight() >= GoodWeight && isTelling(best) && !MergedGraphemes2.Has(best));
}

/// The start of the cell that the column falls in; INT16_MIN left of the first cell.
int PitchCellStart(const CGapsPeriodFinder& grid, int column) {
    const int cell = grid.CellAtOrBefore(column);
    return cell >= 0 ? grid.GetCellPosition(cell) : INT16_MIN;
}

bool IsGoodFollower(const CImageRecognizer& piece) {
    return (piece.BestWeight() >= ExcellentWeight && !FigureOrDotGraphemes.Has(piece.BestGrapheme())) ||
           (piece.BestWeight() >= GoodWeight && MonospaceWideGraphemes.Has(piece.BestGrapheme()));
}

}  // namespace

CMonospaceSplitter::CMonospaceSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment)
    : CRasterImageSplitter(bound, baseline, fragment),
      line(dynamic_cast<const CMonospaceLine&>(Line())),
      pitchTolerance(std::max(LineHeight() / 5, 2)) {
    const auto& grid = line.Grid();
    // Looking a tolerance ahead puts a cut just short of a cell start into that cell. A line
    // height of 40 gives a tolerance of 8; with cells at 100 and 130 and a right edge of 95, the
    // searches begin at 103 and 104 and find 100 and 130.
    cellStart = PitchCellStart(grid, RightEdge() + pitchTolerance);
    if (const int cell = grid.CellAtOrAfter(RightEdge() + pitchTolerance + 1); cell >= 0)
        nextCellStart = grid.GetCellPosition(cell);
    onPitch = StandsOnCellStart();
}

std::unique_ptr<CRasterImageSplitter> CMonospaceSplitter::CreateSuccessor(const CGraphicBounds& cut) const {
    return std::make_unique<CMonospaceSplitter>(cut, Baseline(), Fragment());
}

const CMonospaceSplitter& CMonospaceSplitter::TargetOf(const CImageRecognizer& piece) {
    return static_cast<const CMonospaceSplitter&>(piece.To());
}

// A cut near the cell's start is not on pitch when a gap or a better column explains that start as well.
bool CMonospaceSplitter::StandsOnCellStart() const {
    const int distance = std::max(cellStart - RightEdge(), LeftEdge() - cellStart);
    if (const int nearest = distance >= 1 ? FindNearestGap(line.Gaps(), cellStart) : NoGap; nearest != NoGap) {
        if (distance >= std::max(cellStart - Gap(nearest).end, Gap(nearest).start - cellStart))
            return false;
    }
    // A cut through ink must also lie less than half the tolerance from the finder's column
    // nearest to the cell start; a tolerance of 8 allows 3 columns.
    if (const int nearest = CrossesInk() ? line.CutFinder().FindNearestCutIndex(cellStart, false) : -1; nearest >= 0) {
        if (std::abs(line.CutFinder().Cuts()[nearest].column - RightEdge()) >= pitchTolerance / 2)
            return false;
    }
    return distance <= pitchTolerance;
}

void CMonospaceSplitter::PrepareCut() {
    CRasterImageSplitter::PrepareCut();
    // In the last cell there is no next cell start to reach beyond, and the pitch alone limits the piece: 32767 only
    // stands for "no cell", and half a pitch beyond it would set no limit at all, so the last cell is read as its own
    // edge case says rather than by the formula for the cells before it.
    const int reach = RightEdge() + line.Pitch() * 6 / 5;
    window.LowerNextUpper(nextCellStart == INT16_MAX ? reach : std::max(reach, nextCellStart + line.Pitch() / 2));
    window.RaiseCleanLower(std::min(Fragment().EndBound().Left(), nextCellStart - line.CutTolerance()));
    window.LowerCleanUpper(nextCellStart + line.CutTolerance());
}

void CMonospaceSplitter::GenerateMoreCuts1() {
    const int nearest = FindGapNearestToNextCell();
    // The nearest gap has to come first: once a real gap at the next cell start is noted,
    // IsAcceptableGap turns remote ones down. Both gaps are tested against the window again
    // because adding a cut may narrow it.
    for (int right = nearest, left = nearest - 1; IsGapInWindow(right) || IsGapInWindow(left); ++right, --left)
        for (const int gap : {right, left})
            if (IsGapInWindow(gap) && IsAcceptableGap(gap))
                AddCut(CutAtGap(gap));
}

int CMonospaceSplitter::FindGapNearestToNextCell() const {
    int shortest = INT_MAX;
    const int further = FindGap([&](const CGap& gap) {
        const int distance = nextCellStart >= gap.end ? nextCellStart - gap.end : gap.start - nextCellStart;
        // With gaps running from left to right, the first distance that grows shows that the gap
        // before it was nearest. Distances of 18, 3 and 11 pick the second gap; equal ones move on
        // to the right.
        return distance > std::exchange(shortest, distance);
    });
    return further == NoGap ? LastGap() : further - 1;
}

bool CMonospaceSplitter::IsGapInWindow(int gapIndex) const {
    return gapIndex > GapIndex() && gapIndex <= LastGap() && window.NextCutRange().Contains(Gap(gapIndex).start);
}

bool CMonospaceSplitter::IsAcceptableGap(int gapIndex) {
    const CGap& gap = Gap(gapIndex);
    if (gap.start - nextCellStart <= pitchTolerance && nextCellStart - gap.end <= pitchTolerance) {
        gapAtNextCell |= gap.end > gap.start;
        return true;
    }
    return gap.start - std::max(RightEdge(), cellStart) <= pitchTolerance ||
           (!gapAtNextCell && gap.kind != GapKind::NarrowInsideWord);
}

void CMonospaceSplitter::GenerateMoreCuts2() {
    if (Pieces().Find([](const CImageRecognizer& piece) { return TargetOf(piece).onPitch; }))
        return;
    int column = nextCellStart;
    if (const int nearest = line.CutFinder().FindNearestCutIndex(nextCellStart, true); nearest >= 0) {
        const int found = line.CutFinder().Cuts()[nearest].column;
        if (std::abs(found - nextCellStart) <= std::max(LineHeight() * 15 / 100, 2))
            column = found;
    }
    // The order is one of preference, as a good reading at one column can narrow the window for
    // the next. A column within one of an existing end is not proposed again.
    ProposeCutAtColumn(column);
    ProposeCutAtColumn(nextCellStart);
    ProposeCutAtColumn(nextCellStart - line.CutTolerance());
    ProposeCutAtColumn(nextCellStart + line.CutTolerance());
    ProposeEndCut();
}

void CMonospaceSplitter::ProposeCutAtColumn(int column) {
    const auto endsThere = [column](const CImageRecognizer& piece) {
        return piece.To().RightEdge() >= column - 1 && piece.To().LeftEdge() <= column + 1;
    };
    if (window.CleanCutRange().Contains(column) && !Pieces().Find(endsThere))
        AddCut(CutAtColumn(column));
}

void CMonospaceSplitter::ProposeEndCut() {
    const CRLEBound& end = Fragment().EndBound();
    const auto reachesEnd = [&](const CImageRecognizer& piece) {
        const CutOrder order = piece.To().Cut().Compare(end);
        return order == CutOrder::Same || order == CutOrder::Crossing;
    };
    if (end.Left() <= window.CleanCutRange().upper && !Pieces().Find(reachesEnd))
        AddCut(CutAtColumn(end.Left()));
}

// A good piece that ends on pitch pins the cuts through ink to its own end.
void CMonospaceSplitter::EvaluateArc(CImageRecognizer& piece) {
    const CMonospaceSplitter& target = TargetOf(piece);
    // A piece that ends off pitch teaches nothing here, as even the base class is passed over.
    if (!target.onPitch)
        return;
    CRasterImageSplitter::EvaluateArc(piece);
    const Grapheme best = piece.BestGrapheme();
    if ((!piece.IsConfident() && piece.BestWeight() < ExcellentWeight) || TailGraphemes.Has(best))
        return;
    if (target.CrossesInk() && OpenGraphemes2.Has(best) && (!piece.IsConfident() || OpenGraphemes1.Has(best)))
        return;
    // Together the two limits leave a single column. The lower one stays put for a small bowl that
    // ends in ink and after a rejected merge, so shorter cuts remain possible.
    window.LowerCleanUpper(target.LeftEdge());
    if (!(target.CrossesInk() && SmallBowlGraphemes.Has(best)) && !piece.flags.Has(PieceFlag::MergeRejected))
        window.RaiseCleanLower(target.LeftEdge());
}

bool CMonospaceSplitter::AcceptArc(CGLDArc& arc) {
    // The base class sees each piece, but its verdict counts only off pitch; a piece that passes
    // the tests below and ends on pitch is reopened and accepted regardless.
    const bool accepted = CRasterImageSplitter::AcceptArc(arc);
    const CMonospaceSplitter& target = TargetOf(static_cast<CImageRecognizer&>(arc));
    const int x = target.LeftEdge();
    if (!window.NextCutRange().Contains(x))
        return false;
    // Drops a piece that hardly leaves the start of its own cell: with a pitch of 30, one that
    // ends at most 7 columns behind it.
    if (target.cellStart == cellStart && x - std::max(cellStart, RightEdge()) <= line.Pitch() / 4) {
        arc.Reject();
        return false;
    }
    if (!target.onPitch)
        return accepted;
    arc.Reopen();
    return true;
}

// Two good characters in a row, with a cell boundary between them, end the search.
void CMonospaceSplitter::OnArcAccepted(CGLDArc& arc) {
    CRasterImageSplitter::OnArcAccepted(arc);
    const auto& piece = static_cast<CImageRecognizer&>(arc);
    const CMonospaceSplitter& target = TargetOf(piece);
    if (!target.onPitch || target.BestOutQuality() < GoodWeight || target.flags.Has(SplitterFlag::MergedWider) ||
        !FillsItsCell(piece) || !target.Pieces().Find(IsGoodFollower))
        return;
    // After a rejected merge only the upper limit moves, so shorter pieces can still be tried.
    if (!piece.flags.Has(PieceFlag::MergeRejected))
        window.RaiseNextLower(target.LeftEdge());
    window.LowerNextUpper(target.LeftEdge());
}

}  // namespace Draveth
