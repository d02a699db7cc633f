#include "line/monospace/TypewriterLine.h"

namespace Draveth {
namespace {

constexpr CPitchRange TypewriterInches{{95, 1000}, {107, 1000}};

}  // namespace

// A typewriter strikes one character in each cell. When the resolution that the line carries is far from the true one
// (an image that gives none, scanned coarsely), the only grid in the range can be one whose cells hold two or three
// characters: its lines still fall into gaps, but it cuts letters at its cells and hides every space within them.
// Such a line has far more characters, each parted from the next by a gap, than the grid has cells.
bool CTypewriterLine::HoldsOneCharacterACell(const CGapsPeriodFinder& grid) const {
    const int inkStretches = GapCount() - 1;
    return 2 * inkStretches <= 3 * grid.CellCount();
}

CTypewriterLine::CTypewriterLine(CLineSource source) : CMonospaceLine(std::move(source)) {
    CVX_ASSERT(type.Has(LineType::Typewriter));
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
