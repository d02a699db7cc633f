#include "line/monospace/TypewriterLine.h"

namespace Draveth {
namespace {

constexpr CPitchRange TypewriterInches{{95, 1000}, {107, 1000}};

}  // namespace

CTypewriterLine::CTypewriterLine(CLineSource source) : CMonospaceLine(std::move(source)) {
    CVX_ASSERT(type.Has(LineType::Typewriter));
    maxPitch = (TypewriterInches.max * description.resolution).Ceil();
}

std::unique_ptr<CGapsPeriodFinder> CTypewriterLine::BuildGrid(Cvx::rational lastPitchRatio) const {
    auto finder = std::make_unique<CGapsPeriodFinder>(gaps, 0, description.resolution);
    if (lastPitchRatio != 0) {
        finder->SetPitchRangeAround(lastPitchRatio);
        if (finder->Find(GridMode::FewerOfBoth) && TypewriterInches.Contains(finder->PitchInInches()))
            return finder;
    }
    if (IsMonospacePageLikely()) {
        finder->SetPitchRange(TypewriterInches);
        if (finder->Find(GridMode::FewerOfBoth))
            return finder;
    }
    return nullptr;
}

}  // namespace Draveth
