#pragma once

#include <span>

#include "context/correction/spaces/FragmentBinder.h"

namespace Draveth {

class CContextFragment;

/// Joins or parts neighbouring words by what they say, as far as their gap allows it.
class CHeuristicSpaceCorrector {
public:
    explicit CHeuristicSpaceCorrector(std::span<CContextFragment* const> words) : words(words) {}

    void Correct() const;

private:
    const std::span<CContextFragment* const> words;

    int GapCount() const { return static_cast<int>(words.size()) - 1; }
    CSpaceStatistics MeasureGaps(int minWidth, int maxWidth) const;
    CSpaceStatistics MeasureTypicalGaps() const;
    int MeasurePlainSpace() const;
    void DecideGap(int index, const CSpaceStatistics& spaces) const;
};

}  // namespace Draveth
