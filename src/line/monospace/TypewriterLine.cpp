#include "line/monospace/TypewriterLine.h"
#include "line/gaps/GapKinds.h"

#include <algorithm>
#include <vector>

namespace Draveth {
namespace {

constexpr CPitchRange TypewriterInches{{95, 1000}, {107, 1000}};

}  // namespace

// A typewriter strikes one character in each cell. When the resolution that the line carries is far from the true one
// (an image that gives none, scanned coarsely), the only grid in the range can be one whose cells hold two or three
// characters: its lines still fall into gaps, but it cuts letters at its cells and hides every space within them.
// Such a line has far more characters, each parted from the next by a gap, than the grid has cells. Where its
// letters touch, few gaps part them, but the cells still give it away: twice as wide as the letters are tall or more,
// where a typed letter's cell is mostly one to one and a half times as wide and seldom twice, and most stretches of
// ink between two gaps under half a cell wide, where most typed letters fill one half to four fifths of theirs and
// letters that touch fill more. Both must hold: a face with small letters on a wide cell still fills its cells, and
// a row of dashes, whose letter height is a dash's length, fills them too.
//
// Taking every grid that the pitch range allows, as a typed line otherwise does, the typescripts read markedly worse:
// the random selection of typed pages has 7,087 errors in 62,576 characters where it has 4,226 with this test (413 of
// its lines change), while one set of pages gains 33 (968 against 1,001 in 12,643), and the other typescripts, the
// books and the rendered pages read the same.
bool CTypewriterLine::HoldsOneCharacterACell(const CGapsPeriodFinder& grid) const {
    // A white column one pixel wide parts the strokes of a worn or lightly struck letter, not two characters: the
    // stretch of ink runs on through it.
    std::vector<int> widths;
    for (int from = 0, i = 1; i < GapCount(); ++i)
        if (i == GapCount() - 1 || gaps[i].width > 1) {
            widths.push_back(gaps[i].start - gaps[from].end);
            from = i;
        }
    const int inkStretches = std::ssize(widths);
    if (2 * inkStretches > 3 * grid.CellCount())
        return false;
    if (grid.Pitch() < 2 * Height() || inkStretches < 1)
        return true;
    const auto middle = widths.begin() + std::ssize(widths) / 2;
    std::ranges::nth_element(widths, middle);
    return 2 * *middle >= grid.Pitch();
}

CTypewriterLine::CTypewriterLine(CLineSource source) : CMonospaceLine(std::move(source)) {
    CVX_ASSERT(type.Has(LineType::Monospace) && type.Has(LineType::Typewriter));
    minPitch = (TypewriterInches.min * description.resolution).Floor();
    maxPitch = (TypewriterInches.max * description.resolution).Ceil();
}

std::unique_ptr<CGapsPeriodFinder> CTypewriterLine::BuildGrid(Cvx::rational lastPitchRatio) const {
    auto finder = std::make_unique<CGapsPeriodFinder>(gaps, 0, description.resolution);
    if (lastPitchRatio != 0) {
        finder->SetPitchRangeAround(lastPitchRatio);
        if (finder->Find(GridMode::FewerOfBoth) && TypewriterInches.Contains(finder->PitchInInches()) &&
            HoldsOneCharacterACell(*finder))
            return finder;
    }
    if (IsMonospacePageLikely()) {
        finder->SetPitchRange(TypewriterInches);
        if (finder->Find(GridMode::FewerOfBoth) && HoldsOneCharacterACell(*finder))
            return finder;
    }
    return nullptr;
}

}  // namespace Draveth
