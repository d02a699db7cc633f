#pragma once

#include "line/monospace/MonospaceLine.h"

namespace Draveth {

/// Typewritten text, at about ten characters to the inch.
class CTypewriterLine : public CMonospaceLine {
public:
    explicit CTypewriterLine(CLineSource source);

protected:
    std::unique_ptr<CGapsPeriodFinder> BuildGrid(Cvx::rational lastPitchRatio) const override;

private:
    /// False for a grid at a multiple of the line's pitch.
    bool HoldsOneCharacterACell(const CGapsPeriodFinder& grid) const;
};

}  // namespace Draveth
