#pragma once

#include <span>

#include "context/correction/spaces/LineGap.h"
#include "line/monospace/MonospaceCell.h"

namespace Draveth {

/// Decides for every gap of an agreed line whether it is a space: it glues words together, and marks spaces inside
/// them.
class CSpacesPostCorrector {
public:
    /// There must be at least one word. `carriedIn` is the word divided at the end of the line before that ends in this
    /// line before `words`, if any.
    explicit CSpacesPostCorrector(std::span<CContextFragment* const> words, CContextFragment* carriedIn = nullptr);

    /// `cell` holds the grid of the line before, if any, and receives this line's.
    void Correct(CMonospaceCell& cell);

private:
    const std::span<CContextFragment* const> words;
    CContextFragment* const carriedIn;
    const int letterHeight;
    /// The pass whose words run the way the line does.
    const int direction;
    CLineGaps gaps;

    std::span<CLineGap> InnerGaps() { return {gaps.begin() + 1, gaps.end() - 1}; }
    bool IsWideForSign(int width) const { return width > letterHeight / 3; }

    int MeasureLetterWidth() const;
    void BuildGaps();
    void MarkTightSpaces();
    bool StandsOnGrid(CMonospaceCell& cell) const;
    void SplitOffBullet();
    void DecideSignGaps();
    void DecideAroundSign(CLineGap& leading, CLineGap& trailing) const;
    void DecideDashWordGaps();
    void DecideByStatistics();
};

}  // namespace Draveth
