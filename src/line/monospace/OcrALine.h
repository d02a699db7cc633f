#pragma once

#include "line/monospace/MonospaceLine.h"

namespace Draveth {

/// The OCR-A machine font, whose pitch follows from the height of its characters.
class COcrALine : public CMonospaceLine {
public:
    explicit COcrALine(CLineSource source);

protected:
    std::unique_ptr<CGapsPeriodFinder> BuildGrid(Cvx::rational lastPitchRatio) const override;

private:
    Cvx::rational expectedPitch;
};

}  // namespace Draveth
