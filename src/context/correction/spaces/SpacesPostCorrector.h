#pragma once

#include <span>

#include "context/correction/spaces/LineGap.h"
#include "line/monospace/MonospaceCell.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

struct CPieceRun;

/// How far apart the dots or dashes of a leader's run stand, exactly; 0 for a run too short to tell.
Cvx::rational LeaderPitch(const CPieceRun& run);
/// A gap narrower than this joins a dash word to its neighbour: the letter height, or more for a leader whose dots
/// or dashes stand wider apart. A pitch of 0 is not known.
int DashWordJointLimit(int letterHeight, Cvx::rational pitch);

/// Decides for every gap of an agreed line whether it is a space: it glues words together, and marks spaces inside
/// them.
class CSpacesPostCorrector {
public:
    /// There must be at least one word.
    explicit CSpacesPostCorrector(std::span<CContextFragment* const> words);

    /// `cell` holds the grid of the line before, if any, and receives this line's.
    void Correct(CMonospaceCell& cell);

private:
    const std::span<CContextFragment* const> words;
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
