/*
 * Writes the measurements of lines and drop capitals as words of the client's text, without
 * recognizing anything. ExtractLinesOnly walks the blocks of the layout; the writers for lines and
 * for drop capitals format their numbers and pass them to WriteText, which builds one word from
 * them. The layout must have set firstLine before, since the labels count lines through the whole
 * page.
 */
#include "engine/page/LinesDump.h"

#include "engine/page/BlockLayoutOptimizer.h"
#include "platform/corvix/Text.h"
#include "platform/tongara/Language.h"
#include "platform/tongara/Letter.h"

namespace Draveth {
namespace {

/// The weight of a perfect reading.
constexpr uint16_t DumpWeight = 55;

void WriteText(const CPageBlock& block, int lineIndex, std::string_view text, const IRegion& place) {
    const IBlockLine& line = block.client->GetLines().GetAt(lineIndex);
    const Cvx::CPtr<ILineText> word = block.client->GetText().AddLineText(lineIndex, nullptr);
    word->SetStrokeWidth(1, 0);
    word->SetBaseLine(line.GetBase());
    word->SetHeight(LineHeight(line), false);
    word->SetWeights(0, 0, 0);
    word->SetCoreLength(1);
    word->SetLabel(Cvx::ToUtf16(Cvx::Format("Line %d", block.firstLine + lineIndex + 1)));

    // The record is shared by all letters of the word, so each carries the rectangle of the whole
    // place, not a box of its own.
    CTextLetterRecord record{.language = Tongara::GetUserDefaultLanguage(),
                             .weight = DumpWeight,
                             .percentage = 0,
                             .flags = TextLetterFlag::NotBold,
                             .rect = place.GetBoundingRect(),
                             .patternReference = 0,
                             .patternVariant = DumpWeight};
    for (int i = 0; i < std::ssize(text); i++) {
        const Tongara::Letter letter = Tongara::GetLetterFromUnicode(text[i]);
        // A character without a letter code is still added, so the letter indexes have no gaps.
        record.letter = letter != 0 ? letter : "UNKNOWN"_letter;
        word->AddLetter(i, record);
    }
    word->EndWord();
}

void WriteLine(const CPageBlock& block, int lineIndex) {
    const IBlockLine& line = block.client->GetLines().GetAt(lineIndex);
    // The clipping changes the region itself, so it is done on a copy and the client's region
    // stays whole.
    const Cvx::CPtr<IRegion> place = block.client->GetRegion().Clone();
    place->ClipToRect({0, line.GetUpper(), MaxBlockImageSize + 1, line.GetBase()});
    WriteText(block, lineIndex,
              Cvx::Format("Line:U=%d,B=%d,H=%d,UB=%d,LB=%d", line.GetUpper(), line.GetBase(), LineHeight(line),
                          line.GetUpperBound(), line.GetLowerBound()),
              *place);
}

void WriteDropCap(const CPageBlock& block, const IDropCap& dropCap) {
    const Cvx::CRect box = dropCap.GetRegion().GetBoundingRect();
    WriteText(block, dropCap.GetLineIndex(),
              Cvx::Format("DropCap:%d,%d,%d,%d", box.left, box.top, box.right, box.bottom), dropCap.GetRegion());
}

}  // namespace

void ExtractLinesOnly(const CBlockLayoutOptimizer& layout) {
    for (const CPageBlock& block : layout.Blocks()) {
        for (int line = 0; line < block.LineCount(); line++)
            WriteLine(block, line);
        for (const IDropCap& dropCap : block.client->GetDropCaps())
            WriteDropCap(block, dropCap);
    }
}

}  // namespace Draveth
