/*
 * Finds the character grid of a dot-matrix line from its white gaps. BuildGrid makes a new finder
 * for each gap threshold, and Search takes it from the remembered pitch to the standard ones, then
 * to a stricter test for sparse gaps. The finder keeps its range and acceptance between steps, so
 * their order matters.
 */
#include "line/monospace/DraftPrinterLine.h"

#include <algorithm>

namespace Draveth {
namespace {

/// Ten, twelve and about seventeen characters to the inch.
constexpr CPitchRange StandardPitches[] = {{{95, 1000}, {105, 1000}}, {{95, 1200}, {105, 1200}}, {{2, 35}, {1, 16}}};

bool FindRememberedPitch(CGapsPeriodFinder& finder, Cvx::rational lastPitchRatio, GridMode mode) {
    if (lastPitchRatio == 0)
        return false;
    finder.SetPitchRangeAround(lastPitchRatio);
    // The range around the remembered pitch may reach past a standard one: from 0.105 inches it
    // goes to 0.106, and a grid found at 0.1055 is refused.
    return finder.Find(mode) && std::ranges::any_of(StandardPitches, [&](const CPitchRange& range) {
               return range.Contains(finder.PitchInInches());
           });
}

bool FindStandardPitch(CGapsPeriodFinder& finder, GridMode mode) {
    for (const CPitchRange& range : StandardPitches) {
        finder.SetPitchRange(range);
        // The first pitch that fits wins, and the finder is left holding its grid.
        if (finder.Find(mode))
            return true;
    }
    return false;
}

}  // namespace

CDraftPrinterLine::CDraftPrinterLine(CLineSource source) : CMonospaceLine(std::move(source)) {
    CVX_ASSERT(type.Has(LineType::DraftPrinter));
    minPitch = (description.resolution / 17).Floor();
    maxPitch = (description.resolution / 10).Ceil();
}

/// The second try overlooks the wider cracks within the characters as well.
std::unique_ptr<CGapsPeriodFinder> CDraftPrinterLine::BuildGrid(Cvx::rational lastPitchRatio) const {
    // A height of 60 gives thresholds of 3 and 6 pixels; the lower bounds keep the two apart in
    // small print.
    for (int minGap : {std::max(1, Height() / 20), std::max(2, Height() / 10)}) {
        auto finder = std::make_unique<CGapsPeriodFinder>(gaps, minGap, description.resolution);
        if (Search(*finder, lastPitchRatio))
            return finder;
    }
    return nullptr;
}

bool CDraftPrinterLine::Search(CGapsPeriodFinder& finder, Cvx::rational lastPitchRatio) const {
    if (FindRememberedPitch(finder, lastPitchRatio, GridMode::MoreOfBoth))
        return true;
    if (!IsMonospacePageLikely())
        return false;
    if (FindStandardPitch(finder, GridMode::MoreOfBoth))
        return true;

    // Where most characters touch, it is enough that nearly all of the few gaps lie on the grid.
    constexpr int StrictAcceptance = 950;
    constexpr Cvx::rational SparseGapInches{210, 1000};
    finder.SetAcceptance(StrictAcceptance);
    if (FindRememberedPitch(finder, lastPitchRatio, GridMode::IntervalCount))
        return true;
    // The spacing must exceed twice the widest standard cell: 63 pixels at a resolution of 300.
    return finder.AverageRecordSpacing() > SparseGapInches * description.resolution &&
           FindStandardPitch(finder, GridMode::IntervalCount);
}

}  // namespace Draveth
