#pragma once

#include "image/measure/LeaderFinder.h"
#include "line/Line.h"

namespace Draveth {

class CRasterLineFragment;

/// A line that is read from its image. Holds the preparation that all kinds of line share.
class CRasterLine : public CLine {
public:
    bool Prepare() override;
    CRLEImage GetIntervalImage(int index, Cvx::CPoint& offset, CRLEBound& rightCut) const override;
    /// A leader's interval needs no splitting; every other one gets a fragment that splits it.
    std::unique_ptr<CLineFragment> CreateFragment(const CRecognitionState& state, const CQueuedInterval& entry,
                                                  FragmentFlags flags, const CLineFragment* earlier) const override;
    bool IsNoiseRange(const CWordInterval& range, Surroundings surroundings) const override;
    /// Puts a drop capital that the page found beside this line in front of the fragment's first vertex, cut off at
    /// the start bound. Only within the line's first fragment.
    void AddDropCapArc(CRasterLineFragment& fragment) const;

protected:
    explicit CRasterLine(CLineSource source);

    std::optional<CBaseRows> AdjustBaseLine() const override;

    /// Columns, ascending, at which a word must end. Used up by Prepare.
    std::vector<int> breakPositions;

private:
    /// Built over the line's column profiles by Prepare, and run unless the parameter set reads only user patterns.
    std::unique_ptr<CLeaderFinder> leaderFinder;

    void MeasureStrokes();
    void WeighRows();
    void FindLeaders();
    void MarkBreakGaps();
};

}  // namespace Draveth
