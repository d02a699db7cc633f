#pragma once

#include <draveth/RecognizerBlock.h>
#include <draveth/RecognizerParams.h>

namespace Draveth {

/// A client's block with what the session knows of its parameters.
struct CPageBlock {
    Cvx::CPtr<IRecognizerBlock> client;
    /// Its place in the array that the client gave.
    int clientIndex = 0;
    /// The session's own copy; null for a block without lines whose id names no set.
    Cvx::CPtr<IRecognizerParams> params;
    /// Equal for blocks that share a context analyser.
    int contextId = 0;
    /// The number of lines in the blocks before it; set by the layout.
    int firstLine = 0;

    int LineCount() const { return client->GetLines().GetCount(); }
};

/// The height of a line's small letters.
inline int LineHeight(const IBlockLine& line) {
    return line.GetBase() - line.GetUpper();
}

/// Raises a named error if the block's image or drop capitals break the rules of the client interfaces, as far as
/// the layout reads them: `isFirst` for the first block of the client's array, whose resolution sets the scale of the
/// page.
void CheckBlockGeometry(const CPageBlock& block, bool isFirst);
/// Raises a named error if the rows of a line break the rules that reading its image relies on.
void CheckLineRows(const CPageBlock& block);
/// Raises a named error if the block is of a kind, or has parameters, that the engine cannot read with.
void CheckBlockIsReadable(const CPageBlock& block);

}  // namespace Draveth
