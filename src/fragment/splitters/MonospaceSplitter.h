#pragma once

#include "fragment/splitters/RasterImageSplitter.h"

namespace Draveth {

class CMonospaceLine;

/// The splitter of the fast reading of lines with a fixed pitch. It cuts at or near the start of the next cell, and
/// accepts whatever ends there.
class CMonospaceSplitter : public CRasterImageSplitter {
public:
    CMonospaceSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment);

    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override;
    /// Off pitch even a cut through ink counts as clean.
    DivisionKind GetCutKind() const override { return onPitch ? DivisionKind::Fixed : DivisionKind::Clean; }
    void EvaluateArc(CImageRecognizer& piece) override;

protected:
    CGLDArc* MakeFallbackArc() override { return AddFallbackArcTo(nextCellStart); }
    bool AcceptArc(CGLDArc& arc) override;
    void OnArcAccepted(CGLDArc& arc) override;
    void PrepareCut() override;
    void GenerateMoreCuts1() override;
    void AddOpenBoundArcs() override {}
    void GenerateMoreCuts2() override;

private:
    const CMonospaceLine& line;
    /// How far from a cell's start a cut still counts as standing on it.
    int pitchTolerance;
    int cellStart = INT16_MIN;
    int nextCellStart = INT16_MAX;
    bool onPitch = false;
    /// A real gap stands at the start of the next cell, so remote ones need not be tried.
    bool gapAtNextCell = false;

    static const CMonospaceSplitter& TargetOf(const CImageRecognizer& piece);
    bool StandsOnCellStart() const;
    int FindGapNearestToNextCell() const;
    bool IsGapInWindow(int gapIndex) const;
    bool IsAcceptableGap(int gapIndex);
    void ProposeCutAtColumn(int column);
    void ProposeEndCut();
};

}  // namespace Draveth
