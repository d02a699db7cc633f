/*
 * Joins the lines of all blocks into one page sequence and leads text back from a page line to its
 * block. The constructor checks the blocks and builds and groups the line records before it drops
 * blocks without lines and numbers the rest.
 */
#include "engine/page/BlockLayoutOptimizer.h"

namespace Draveth {

CBlockLayoutOptimizer::CBlockLayoutOptimizer(std::vector<CPageBlock> allBlocks) : blocks(std::move(allBlocks)) {
    for (const CPageBlock& block : blocks)
        CheckBlockGeometry(block, &block == &blocks.front());
    lineRecords = BuildLineRecords(blocks);
    GroupLines(lineRecords);
    NumberLines();
}

Cvx::CPtr<ILineText> CBlockLayoutOptimizer::AddLineText(int pageLine, ILineText* previous) {
    const CPageBlock& block = BlockOfLine(pageLine);
    return block.client->GetText().AddLineText(pageLine - 1 - block.firstLine, previous);
}

void CBlockLayoutOptimizer::RemoveLineText(int pageLine, ILineText& text) {
    const CPageBlock& block = BlockOfLine(pageLine);
    block.client->GetText().RemoveLineText(pageLine - 1 - block.firstLine, text);
}

void CBlockLayoutOptimizer::NumberLines() {
    // Must come before numbering, since `lineBlocks` stores positions among the blocks that
    // remain.
    std::erase_if(blocks, [](const CPageBlock& block) { return block.LineCount() == 0; });
    for (int position = 0; position < std::ssize(blocks); position++) {
        blocks[position].firstLine = static_cast<int>(lineBlocks.size());
        lineBlocks.insert(lineBlocks.end(), blocks[position].LineCount(), position);
    }
}

const CPageBlock& CBlockLayoutOptimizer::BlockOfLine(int pageLine) const {
    CVX_ASSERT(pageLine >= 1 && pageLine <= std::ssize(lineBlocks));
    return blocks[lineBlocks[pageLine - 1]];
}

}  // namespace Draveth
