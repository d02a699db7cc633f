#pragma once

#include <span>
#include <vector>

#include "engine/page/PageBlock.h"
#include "image/LineRecord.h"
#include "line/LineType.h"

namespace Draveth {

class ILineSink;

/// Works out from the client's layout what line extraction needs: which pixels of a block to read, and for each line
/// its extent and the rules that run through it.
class CBlockRecognizer {
public:
    CBlockRecognizer(const CPageBlock& block, const IRegion& dropCaps);

    CLineTypeFlags LineFlags() const { return lineType; }
    /// The block without its drop capitals, and with the parts of vertical rules that stick out of it.
    const IRegion& Region() const { return *region; }
    /// In page coordinates.
    std::span<const CLineRecord> Lines() const { return lines; }

    /// Reads the image and hands each line to the sink, in order.
    void ExtractLines(ILineSink& sink) const;

private:
    const CPageBlock& block;
    CLineTypeFlags lineType;
    Cvx::CPtr<IRegion> region;
    std::vector<CLineRecord> lines;
};

/// Whether a horizontal rule runs through the letters of a line of the block.
bool IsLineCrossed(const IRecognizerBlock& block, int lineIndex);

}  // namespace Draveth
