#include "line/monospace/MonospaceLine.h"

#include <algorithm>

namespace Draveth {
namespace {

/// What the monospace lines of a session tell the later ones, across blocks and pages.
struct CPitchMemory {
    Cvx::rational lastPitchRatio;  ///< inches per cell
    int gridFailures = 0;          ///< long lines of separate characters that had no grid
};

constinit CPitchMemory memory;

int WidestInk(std::span<const CGap> gaps) {
    int widest = 0;
    for (int i = 0; i + 1 < std::ssize(gaps); ++i)
        widest = std::max(widest, InkAfterGap(gaps, i));
    return widest;
}

bool IsBlank(const CGraphicBounds& left, const CGraphicBounds& right) {
    return left.MakePieceImage(right, left.Line().Description().baseLine).IsEmpty();
}

}  // namespace

CMonospaceLine::CMonospaceLine(CLineSource source)
    : CRasterLine(std::move(source)), cutTolerance(std::max(3, Height() / 10)) {
    CVX_ASSERT(type.Has(LineType::Monospace));
}

void CMonospaceLine::ResetSessionMemory() {
    memory = {};
}

bool CMonospaceLine::IsMonospacePageLikely() {
    CVX_ASSERT(memory.gridFailures >= 0);
    return memory.gridFailures < 3;
}

bool CMonospaceLine::FindSpaces() {
    if (HasTooManyWideGaps() || Height() >= 2 * maxPitch || !FindGrid())
        return false;
    SetSpaceBounds(pitch, pitch / 2, -1);
    ClassifyGapsByGrid();
    ComputeAverageSpace();
    return true;
}

void CMonospaceLine::RemoveCutsNearGaps(CCutFinder& finder) const {
    for (int cell = 0; cell < grid->CellCount(); ++cell) {
        const int boundary = grid->GetCellPosition(cell);
        for (int column : {boundary, boundary - cutTolerance, boundary + cutTolerance}) {
            if (column >= 0 && column <= image.Width())
                finder.InsertCut(column, CutKind::Pitch);
        }
    }
    CLine::RemoveCutsNearGaps(finder);
}

/// Nearly any grid fits a line that is mostly white.
bool CMonospaceLine::HasTooManyWideGaps() const {
    const int wide = 3 * std::min(maxPitch, Height()) / 5;
    const std::span<const CGap> interior = InteriorGaps(Gaps());
    return 5 * std::ranges::count_if(interior, [wide](const CGap& gap) { return gap.width > wide; }) >
           4 * std::ssize(interior);
}

bool CMonospaceLine::FindGrid() {
    grid = BuildGrid(memory.lastPitchRatio);
    if (!grid) {
        if (InkWidth() >= 15 * Height() && WidestInk(gaps) < 5 * Height())
            ++memory.gridFailures;
        return false;
    }
    if (InkWidth() > 10 * Height())
        memory.lastPitchRatio = grid->PitchInInches();
    pitch = grid->Pitch().RoundHalfUp();
    return true;
}

/// Gaps that only specks part are judged together; the widest of them stands for the space. The margins are no
/// part of any group: a speck between the last word and the right margin would make the group end at the line's
/// end, and pass the space test however narrow the gap before it.
void CMonospaceLine::ClassifyGapsByGrid() {
    const int minInWord = MinWordGapWidth(gaps, Height(), pitch);
    const int lastGap = GapCount() - 1;
    for (int first = 1; first < lastGap;) {
        int last = first;
        int widest = first;
        while (last + 1 < lastGap && IsNoiseAfterGap(last)) {
            if (gaps[++last].width > gaps[widest].width)
                widest = last;
        }
        const bool isSpace = HoldsEmptyCell(first, last);
        for (int i = first; i <= last; ++i) {
            if ((isSpace && i == widest) || (last > first && HoldsEmptyCell(i, i)))
                SetGapKind(gaps[i], GapKind::WordSpace);
            else
                SetGapKind(gaps[i], gaps[i].width >= minInWord ? GapKind::InsideWord : GapKind::NarrowInsideWord);
        }
        first = last + 1;
    }
}

bool CMonospaceLine::IsNoiseAfterGap(int gapIndex) const {
    if (InkAfterGap(gaps, gapIndex) >= Height() / 3)
        return false;
    CGraphicBounds left = startBound;
    left.SetColumn(gapIndex);
    CGraphicBounds right = left;
    right.SetColumn(gapIndex + 1);
    return IsBlank(left, right);
}

bool CMonospaceLine::HoldsEmptyCell(int firstGap, int lastGap) const {
    const int start = gaps[firstGap].start;
    const int end = gaps[lastGap].end;
    if (firstGap == 0 || lastGap == GapCount() - 1 || end - start >= pitch)
        return true;
    if (end - start <= pitch / 2)
        return false;

    const int tolerance = std::max(2, 20 * Height() / 100);
    int cell = grid->CellAtOrAfter(start - tolerance);
    if (cell < 0)
        return false;
    if (grid->GetCellPosition(cell + 1) <= end + tolerance)
        return true;
    if (cell > 0 && grid->GetCellPosition(cell) - start > pitch / 2)
        --cell;
    return IsBlankBeforeGap(grid->GetCellPosition(cell) + tolerance, firstGap) &&
           IsBlankAfterGap(lastGap, grid->GetCellPosition(cell + 1) - tolerance);
}

bool CMonospaceLine::IsBlankBeforeGap(int x, int gapIndex) const {
    if (x >= gaps[gapIndex].start)
        return true;
    CGraphicBounds left = startBound;
    // The start bound stands where the line's ink begins, and a cell boundary may lie in the margin before it: a line
    // that begins with a mark at columns 8 to 12, with cells at 0 and 30 (pitch 30, height 30) and its first gap at
    // [12, 36), asks for the stretch from column 6, left of the bound, where no cut moves back to. The margin holds no
    // ink, so the stretch starts at the bound.
    left.AdvanceTo(std::max(x, left.Cut().Right()));
    CGraphicBounds right = left;
    right.SetColumn(gapIndex);
    return IsBlank(left, right);
}

bool CMonospaceLine::IsBlankAfterGap(int gapIndex, int x) const {
    if (x <= gaps[gapIndex].end)
        return true;
    CGraphicBounds left = startBound;
    left.SetColumn(gapIndex);
    CGraphicBounds right = left;
    right.AdvanceTo(x);
    return IsBlank(left, right);
}

}  // namespace Draveth
