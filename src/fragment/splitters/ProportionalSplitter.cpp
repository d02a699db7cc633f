#include "fragment/splitters/ProportionalSplitter.h"

#include "fragment/LineFragment.h"
#include "line/Line.h"

namespace Draveth {

int CProportionalSplitter::FindGapAfter(int skipped) const {
    CVX_ASSERT(skipped >= 0);
    return FindGap([&](const CGap& gap) { return gap.kind != GapKind::NarrowInsideWord && skipped-- == 0; });
}

void CProportionalSplitter::ComputeLookAhead() {
    CVX_ASSERT(maxPieceWidth >= 1);
    lookAheadGap = GapIndex();
    while (lookAheadGap < LastGap() && Gap(lookAheadGap + 1).start <= RightEdge() + maxPieceWidth)
        ++lookAheadGap;
    if (const int third = FindGapAfter(2); third != NoGap)
        lookAheadGap = std::min(lookAheadGap, third);
}

// Every proposal may narrow the window and move the look-ahead. Gap columns of every kind are proposed: the searches
// that pass over narrow gaps inside words, for the clean upper end and the look-ahead, do so by name. Letters are
// mostly parted by such narrow gaps, and no cut is kept near a gap: with them passed over here and in counting the
// look-ahead too, the 184 book pages read 5.11% of their characters and 13.46% of their words wrong, not 0.66% and
// 2.01%.
void CProportionalSplitter::ProposeGaps(int favourite) {
    const CCutRange& range = window.NextCutRange();
    const bool favouriteFirst = favourite != NoGap && favourite <= lookAheadGap && range.Contains(Gap(favourite).start);
    if (favouriteFirst)
        AddCut(CutAtGap(favourite));
    for (int i = GapIndex() + 1; i <= lookAheadGap; ++i) {
        if (favouriteFirst && i == favourite)
            continue;
        if (Gap(i).start > range.upper)
            break;
        if (Gap(i).start >= range.lower)
            AddCut(CutAtGap(i));
    }
}

void CProportionalSplitter::GenerateMoreCuts2() {
    ProposeCutFinderColumns();
    ProposeEndInsideInk();
}

void CProportionalSplitter::ProposeCutFinderColumns() {
    int start = Line().CutFinder().FindNearestCutIndex(RightEdge() + Fragment().ExpectedWidth(), false);
    if (start < 0)
        return;
    const auto& records = Line().CutFinder().Cuts();
    const int count = static_cast<int>(records.size());
    const CCutRange& range = window.CleanCutRange();
    while (start > 0 && records[start].column > range.upper)
        --start;
    while (start < count - 1 && records[start].column < range.lower)
        ++start;

    const auto step = [&](int& cursor, int direction) {
        if (cursor < 0 || cursor >= count || !range.Contains(records[cursor].column))
            return false;
        if (records[cursor].clean || allowUncleanCuts)
            AddCut(CutAtColumn(records[cursor].column));
        cursor += direction;
        return true;
    };
    // Either way the walk starts on the nearest record itself. Alone, its next step is to the right (r, r+1, r-1,
    // ...); otherwise the record before it comes second (r, r-1, r+1, ...).
    int right = start, left = start - 1;
    if (nearestRecordAlone)
        step(right, +1);
    for (bool moved = true; moved;) {
        moved = step(right, +1);
        moved |= step(left, -1);
    }
}

// A fragment that ends where a leader begins has no gap at its end.
void CProportionalSplitter::ProposeEndInsideInk() {
    const int x = Fragment().EndBound().Left();
    if (window.CleanCutRange().Contains(x) && x > Gap(LastGap()).start &&
        !Pieces().Find([x](const CImageRecognizer& piece) { return piece.To().LeftEdge() == x; }))
        AddCut(CutAtColumn(x));
}

}  // namespace Draveth
