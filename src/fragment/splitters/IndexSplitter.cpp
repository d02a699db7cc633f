/*
 * Cuts a line of evenly stepped characters one boundary at a time. PrepareCut turns the pitch into
 * a window of allowed widths, which the later steps read and so must follow. GenerateMoreCuts1
 * proposes one gap within it, and only while no piece exists does GenerateMoreCuts2 cut through
 * touching characters.
 */
#include "fragment/splitters/IndexSplitter.h"

#include "fragment/LineFragment.h"
#include "line/kinds/IndexLine.h"

namespace Draveth {

std::unique_ptr<CRasterImageSplitter> CIndexSplitter::CreateSuccessor(const CGraphicBounds& cut) const {
    return std::make_unique<CIndexSplitter>(cut, Baseline(), Fragment());
}

const CIndexLine& CIndexSplitter::IndexLine() const {
    return dynamic_cast<const CIndexLine&>(Line());
}

void CIndexSplitter::PrepareCut() {
    CRasterImageSplitter::PrepareCut();
    const CIndexLine& line = IndexLine();
    const int pitch = line.MeasuredPitch();
    // A negative measured pitch leaves the choice to the line's own limits; a pitch of 30 allows
    // widths from 24 to 40.
    const int minWidth = pitch < 0 ? line.MinPitch() : pitch * 4 / 5;
    const int maxWidth = pitch < 0 ? line.MaxPitch() : pitch * 4 / 3;
    const int open = FindGap([](const CGap& gap) { return gap.end > gap.start; });
    // White nearer than the narrowest width pulls the lower limit down to its start, so it can
    // still be chosen.
    window.RaiseNextLower(std::min(RightEdge() + minWidth, open == NoGap ? INT_MAX : Gap(open).start));
    window.LowerNextUpper(RightEdge() + maxWidth);
}

void CIndexSplitter::GenerateMoreCuts1() {
    const CCutRange& range = window.NextCutRange();
    const auto widthOf = [&](int gap) { return Gap(gap).end - Gap(gap).start; };
    int widest = NoGap;
    for (int i = GapIndex() + 1; i <= LastGap() && Gap(i).start <= range.upper; ++i) {
        if (Gap(i).start < range.lower || (widest != NoGap && widthOf(i) <= widthOf(widest)))
            continue;
        widest = i;
        // Until a gap of another kind is chosen, a wider one further right still replaces it;
        // equal widths keep the left one.
        if (Gap(i).kind != GapKind::NarrowInsideWord)
            break;
    }
    if (widest != NoGap)
        AddCut(CutAtGap(widest));
}

void CIndexSplitter::GenerateMoreCuts2() {
    if (HasArcs())
        return;
    if (const int width = EvenCellWidth(); width > 0 && ProposeIndexCut(RightEdge() + width))
        return;
    ProposeIndexCut(std::min(RightEdge() + IndexLine().Pitch(), Fragment().EndBound().Left()));
}

int CIndexSplitter::EvenCellWidth() const {
    const int endGap = FindGap([&](const CGap& gap) {
        return gap.start >= window.CleanCutRange().lower &&
               (&gap == &Gap(LastGap()) || gap.end - gap.start > LineHeight() / 15);
    });
    const CImageSplitter* anchor = this;
    while (anchor && anchor->CrossesInk())
        anchor = anchor->PrevSplitter();
    if (endGap == NoGap || !anchor)
        return 0;

    const int stretch = Gap(endGap).start - anchor->RightEdge();
    const int step = IndexLine().Pitch();
    // Counts characters one step wide with a third of a step between them: with a step of 30, a
    // stretch of 110 gives 120 / 40 = 3, and each takes 37 columns. A single character, or shares
    // under four fifths of a step, give 0.
    const int count = Cvx::RoundDiv(stretch + step / 3, step + step / 3);
    return count > 1 && stretch / count >= step * 4 / 5 ? Cvx::CeilDiv(stretch, count) : 0;
}

bool CIndexSplitter::ProposeIndexCut(int column) {
    if (!window.CleanCutRange().Contains(column))
        return false;
    AddCut(CutAtColumn(column));
    return true;
}

CGLDArc* CIndexSplitter::MakeFallbackArc() {
    return AddFallbackArcTo(RightEdge() + IndexLine().Pitch());
}

}  // namespace Draveth
