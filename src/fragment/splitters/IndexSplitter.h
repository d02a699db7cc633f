#pragma once

#include "fragment/splitters/RasterImageSplitter.h"

namespace Draveth {

class CIndexLine;

/// The splitter of index lines, whose characters follow a regular step. It makes one cut at a time: at the widest gap
/// within reach or, where the characters touch, by dividing the stretch up to the next gap evenly.
class CIndexSplitter : public CRasterImageSplitter {
public:
    using CRasterImageSplitter::CRasterImageSplitter;

    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override;
    DivisionKind GetCutKind() const override { return DivisionKind::Fixed; }

protected:
    CGLDArc* MakeFallbackArc() override;
    void PrepareCut() override;
    void GenerateMoreCuts1() override;
    void AddOpenBoundArcs() override {}
    void GenerateMoreCuts2() override;

private:
    const CIndexLine& IndexLine() const;
    /// The width of a character when the touching ones around this cut share their stretch evenly; 0 if they cannot.
    int EvenCellWidth() const;
    bool ProposeIndexCut(int column);
};

}  // namespace Draveth
