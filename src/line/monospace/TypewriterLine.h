#pragma once

#include "line/monospace/MonospaceLine.h"

namespace Draveth {

/// Typewritten text, at about ten characters to the inch.
class CTypewriterLine : public CMonospaceLine {
public:
    explicit CTypewriterLine(CLineSource source);

protected:
    std::unique_ptr<CGapsPeriodFinder> BuildGrid(Cvx::rational lastPitchRatio) const override;
};

}  // namespace Draveth
