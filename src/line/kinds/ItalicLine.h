#pragma once

#include "line/QueuedInterval.h"
#include "line/kinds/TypesetLine.h"

namespace Draveth {

/// A word interval of another line, sheared upright. It is never divided into words again.
class CItalicLine : public CTypesetLine {
public:
    /// `offset` is where the sheared image lies in the parent line. Call Prepare next.
    CItalicLine(Cvx::rational slant, const CQueuedInterval& place, CRLEImage image, Cvx::CPoint offset);

    bool Prepare() override;
    Cvx::rational GetSlant() const override { return slant; }
    const CQueuedInterval& Place() const { return place; }

protected:
    bool FindSpaces() override;
    std::optional<CBaseRows> AdjustBaseLine() const override { return std::nullopt; }
    bool CanSplitIntoWords() const override { return false; }

private:
    const CQueuedInterval place;
    const Cvx::rational slant;
};

}  // namespace Draveth
