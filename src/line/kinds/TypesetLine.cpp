#include "line/kinds/TypesetLine.h"

#include "line/gaps/GapHistogram.h"
#include "line/gaps/WordSpacing.h"

#include <algorithm>

namespace Draveth {
namespace {

/// OCR-B sets every sign in a cell a tenth of an inch wide.
constexpr Cvx::rational OcrBPitchInches{1, 10};

}  // namespace

CTypesetLine::CTypesetLine(CLineSource source) : CRasterLine(std::move(source)) {
    CVX_ASSERT(!type.Has(LineType::Monospace));
}

bool CTypesetLine::FindSpaces() {
    // On a right-to-left line the white that winds past a hyphen, over the foot of the letter beside it, is as wide
    // as a word space, and where it set the bounds the real spaces passed for letter gaps: the bounds take such a gap
    // as wide as the columns that it clears. A line of 48 signs with four hyphens ("ונסע ב-1957 ..."), set in eight
    // Hebrew faces at 150 and 300 dpi, loses 13 of its 768 signs so and 35 with every gap counted at its own width:
    // Shofar Bold 2 and 0 against 9 and 7, Nachlieli Bold at 150 dpi and Simple at 300 none against 3, Keter at 150
    // 10 against 12. Prose and numbers in those faces (8768 signs) read the same both ways.
    std::vector<CGap> measured;
    if (DirectionIndex() == 1) {
        measured = gaps;
        NarrowGapsBesideDashes(gaps, Bound(), Height());
    }
    CGapHistogram histogram(*this);
    const bool found = histogram.FindSpaceGap();
    CVX_ASSERT(found);
    if (!measured.empty())
        gaps = std::move(measured);
    int wide = histogram.WideThreshold();
    // In a single word of matrix print, the gaps between the letters would pass for spaces beside those between the
    // dots.
    if (type.Has(LineType::DraftPrinter) && !description.flags.Has(LineFlag::WholeLine) &&
        Options().textType == TextType::Matrix)
        wide = std::max(wide, Height() / 2);
    int narrow = histogram.NarrowThreshold();
    // In OCR-B a word space is an empty cell, so that a space leaves at least a cell of white. Two narrow signs side by
    // side leave up to two thirds of one, and a line of signs without spaces, as in a passport's machine-readable
    // zone, leaves the histogram nothing to part letters from words by, so that gaps between letters passed for
    // spaces. Less white than four fifths of a cell is no space. Without this floor the bench's two passports' zones
    // lose 8 of their 179 signs, not 5, the three more each a blank between two signs, and its page of prose 1 of
    // 1307, not none ("measu re").
    if (type.Has(LineType::OcrB)) {
        const int emptyCell = (OcrBPitchInches * description.resolution * Cvx::rational(4, 5)).Round();
        wide = std::max(wide, emptyCell);
        narrow = std::max(narrow, emptyCell);
    }
    SetSpaceBounds(wide, narrow, -1);

    ClassifyGaps(gaps, wide, MinWordGapWidth(gaps, Height(), wide));
    DemoteSpacesAmongWideGaps();
    EstimateSpacing(*this, gaps, true);
    ComputeAverageSpace();
    return true;
}

/// A slight space hardly wider than the letter gap beside it is left for the recognised letters to decide.
void CTypesetLine::DemoteSpacesAmongWideGaps() {
    // Word spaces are wider than the wide bound, so none is this narrow unless that bound is no wider either.
    const int widestDoubtful = 3 * Height() / 5;
    const int lastGap = GapCount() - 1;
    const auto letterGapWidth = [&](int index) {
        return index > 0 && index < lastGap && gaps[index].width <= WideSpace() ? gaps[index].width : 0;
    };
    for (int i = 1; i < lastGap; ++i) {
        CGap& gap = gaps[i];
        if (gap.kind == GapKind::WordSpace && gap.width <= widestDoubtful &&
            3 * std::max(letterGapWidth(i - 1), letterGapWidth(i + 1)) >= 2 * gap.width)
            SetGapKind(gap, GapKind::InsideWord);
    }
}

}  // namespace Draveth
