#include "engine/page/PageBlock.h"

#include <algorithm>
#include <string>

#include "engine/EngineErrors.h"
#include "engine/page/TextStyle.h"

namespace Draveth {
namespace {

/// Raises an error whose text names the block and one number.
void Require(bool condition, const Cvx::CError& error, const CPageBlock& block, int number = 0) {
    if (!condition)
        Cvx::GenCheck(error, std::to_string(block.clientIndex + 1), std::to_string(number));
}

// The limit of a block's scale doubles the larger side of its image until that passes the largest image: from no side
// of a pixel or more (0 x 0, -3 x 0) it never would. One such side is enough: a block of 0 x 100 doubles to its limit
// in 8 steps, and nothing later reads a block's size but its drop capitals, clipped to it, which then keep no rows
// and are passed over.
bool HasASide(const IRecognizerBlockImage& image) {
    return std::max(image.GetWidth(), image.GetHeight()) >= 1;
}

// Each term keeps a client's line from an assertion further on: a band that starts above its region (upper bound 50 on
// a region from row 100) or holds no row (upper bound 1460 over lower bound 1380) reaches the image reader's row range;
// a base line at or above the band's top (upper bound 1435 over base 1430), or an upper line at the base line, the
// line's height. Other orders are read: an upper bound below the upper line, a lower bound above the base line (the
// letters are cut to the band), a band below its region (the image reader names the rows it lacks).
bool AreRowsInOrder(const IBlockLine& line, const Cvx::CRect& box) {
    return box.top <= line.GetUpperBound() && line.GetUpperBound() < line.GetLowerBound() &&
           line.GetUpperBound() < line.GetBase() && line.GetUpper() < line.GetBase();
}

}  // namespace

// All of this comes from the client: checked before a block is read, a fault is named where later code would only
// stop on an assertion, read out of bounds or never end. Of a block without lines only the size is read, and of
// every block but the first not the resolution.
void CheckBlockGeometry(const CPageBlock& block, bool isFirst) {
    const IRecognizerBlockImage& image = block.client->GetImage();
    // The scale of the lines comes from doubling the first block's resolution, which from 0 never ends.
    if (isFirst)
        Require(image.GetResolution() >= 1, ERR_DV_BAD_RESOLUTION, block, image.GetResolution());
    Require(HasASide(image), ERR_DV_BAD_BLOCK_IMAGE, block);
    const int lineCount = block.LineCount();
    if (lineCount == 0)
        return;

    // Not checked here, as nothing here reads them: a region beyond its image is read as the client delivers it, an
    // image wider than a line can be is named where the block is read, and a skew of denominator 0 where it is first
    // divided by. The lines' rows are checked only where the image is read.
    for (const IDropCap& dropCap : block.client->GetDropCaps()) {
        const int line = dropCap.GetLineIndex();
        Require(line >= 0 && line < lineCount, ERR_DV_BAD_DROP_CAP_LINE, block, line);
    }
}

void CheckLineRows(const CPageBlock& block) {
    const Cvx::CRect box = block.client->GetRegion().GetBoundingRect();
    for (int i = 0; i < block.LineCount(); i++)
        Require(AreRowsInOrder(block.client->GetLines().GetAt(i), box), ERR_DV_BAD_LINE_ROWS, block, i + 1);
}

void CheckBlockIsReadable(const CPageBlock& block) {
    if (TextStyleToFlags(block.params->GetTextType(), block.client->GetKind()).Has(LineType::Cmc7))
        RaiseTextTypeNotRead(TextType::Cmc7);
    // The level is the client's parameter: refused by name before the page is read, not asserted at the first word.
    const int hiliteLevel = block.params->GetHiliteLevel();
    Require(hiliteLevel >= 0 && hiliteLevel <= MaxHiliteLevel, ERR_DV_BAD_HILITE_LEVEL, block, hiliteLevel);
}

}  // namespace Draveth
