#pragma once

#include "image/measure/LeaderFinder.h"
#include "line/Line.h"

namespace Draveth {

/// A line that is read from its image. Holds the preparation that all kinds of line share.
class CRasterLine : public CLine {
public:
    bool Prepare() override;
    CIntervalImage GetIntervalImage(int index) const override;
    /// A leader's interval needs no splitting; every other one gets a fragment that splits it.
    std::unique_ptr<CLineFragment> CreateFragment(const CRecognitionState& state, const CQueuedInterval& entry,
                                                  FragmentFlags flags, const CLineFragment* earlier) const override;
    bool IsNoiseRange(const CWordInterval& range, Surroundings surroundings) const override;

protected:
    explicit CRasterLine(CLineSource source);

    std::optional<CBaseRows> AdjustBaseLine() const override;

    /// Columns, ascending, at which a word must end. Used up by Prepare.
    std::vector<int> breakPositions;

private:
    std::vector<CLeader> leaders;

    void MeasureStrokes();
    void WeighRows();
    void FindLeaders();
    void MarkBreakGaps();
};

}  // namespace Draveth
