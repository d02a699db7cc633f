#pragma once

#include <span>
#include <vector>

#include "engine/page/LineScales.h"
#include "engine/page/PageBlock.h"

namespace Draveth {

/// The lines of a page as one sequence: it numbers them through all blocks, chooses their scales, and leads the text
/// written for a page line to the client's block.
class CBlockLayoutOptimizer final : public IRecognizerText {
public:
    /// Raises a named error for a block whose geometry cannot be right.
    explicit CBlockLayoutOptimizer(std::vector<CPageBlock> allBlocks);

    /// The blocks that have lines. A block's position is its index here.
    std::span<const CPageBlock> Blocks() const { return blocks; }
    /// By page line, counted from 0.
    std::span<const CLineScaleRecord> LineRecords() const { return lineRecords; }

    Cvx::CPtr<ILineText> AddLineText(int pageLine, ILineText* previous) override;
    void RemoveLineText(int pageLine, ILineText& text) override;

private:
    std::vector<CPageBlock> blocks;
    std::vector<CLineScaleRecord> lineRecords;
    /// The position of each line's block.
    std::vector<int> lineBlocks;

    void NumberLines();
    const CPageBlock& BlockOfLine(int pageLine) const;
};

}  // namespace Draveth
