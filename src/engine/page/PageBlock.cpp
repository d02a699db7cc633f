#include "engine/page/PageBlock.h"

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

bool HasSize(const IRecognizerBlockImage& image) {
    return image.GetWidth() >= 1 && image.GetHeight() >= 1;
}

bool IsUsable(const IRecognizerBlockImage& image) {
    const auto fits = [](int size) { return size >= 1 && size <= MaxBlockImageSize; };
    return fits(image.GetWidth()) && fits(image.GetHeight()) && image.GetSkew().denominator != 0;
}

bool AreRowsInOrder(const IBlockLine& line, const Cvx::CRect& box) {
    return box.top <= line.GetUpperBound() && line.GetUpperBound() <= line.GetUpper() &&
           line.GetUpper() < line.GetBase() && line.GetBase() <= line.GetLowerBound() &&
           line.GetLowerBound() <= box.bottom;
}

}  // namespace

// All of this comes from the client: checked before a block is read, a fault is named where later code would only
// stop on an assertion, read out of bounds or never end. Of a block without lines only the size is read, and of
// every block but the first not the resolution.
void CheckBlockGeometry(const CPageBlock& block, bool isFirst) {
    const IRecognizerBlockImage& image = block.client->GetImage();
    // The scale of the lines comes from doubling the first block's resolution, and each block's limit from doubling
    // its size: from 0 neither ends.
    if (isFirst)
        Require(image.GetResolution() >= 1, ERR_DV_BAD_RESOLUTION, block, image.GetResolution());
    Require(HasSize(image), ERR_DV_BAD_BLOCK_IMAGE, block, MaxBlockImageSize);
    const int lineCount = block.LineCount();
    if (lineCount == 0)
        return;

    Require(IsUsable(image), ERR_DV_BAD_BLOCK_IMAGE, block, MaxBlockImageSize);
    const Cvx::CRect box = block.client->GetRegion().GetBoundingRect();
    Require(!box.IsEmpty() && Cvx::CRect(0, 0, image.GetWidth(), image.GetHeight()).Contains(box),
            ERR_DV_BAD_BLOCK_REGION, block);
    // A line whose upper line is its base line has no height, where the line object asserts one of a row at least.
    for (int i = 0; i < lineCount; i++)
        Require(AreRowsInOrder(block.client->GetLines().GetAt(i), box), ERR_DV_BAD_LINE_ROWS, block, i + 1);
    for (const IDropCap& dropCap : block.client->GetDropCaps()) {
        const int line = dropCap.GetLineIndex();
        Require(line >= 0 && line < lineCount, ERR_DV_BAD_DROP_CAP_LINE, block, line);
    }
}

void CheckBlockIsReadable(const CPageBlock& block) {
    if (TextStyleToFlags(block.params->GetTextType(), block.client->GetKind()).Has(LineType::Cmc7))
        RaiseTextTypeNotRead(TextType::Cmc7);
    // The level is the client's parameter: refused by name before the page is read, not asserted at the first word.
    const int hiliteLevel = block.params->GetHiliteLevel();
    Require(hiliteLevel >= 0 && hiliteLevel <= MaxHiliteLevel, ERR_DV_BAD_HILITE_LEVEL, block, hiliteLevel);
}

}  // namespace Draveth
