#pragma once

#include "line/monospace/MonospaceLine.h"

namespace Draveth {

/// Dot-matrix print, at one of a few standard pitches and with characters that fall into pieces.
class CDraftPrinterLine : public CMonospaceLine {
public:
    explicit CDraftPrinterLine(CLineSource source);

protected:
    std::unique_ptr<CGapsPeriodFinder> BuildGrid(Cvx::rational lastPitchRatio) const override;

private:
    bool Search(CGapsPeriodFinder& finder, Cvx::rational lastPitchRatio) const;
};

}  // namespace Draveth
