#include "engine/page/TextStyle.h"

#include <string>

#include "engine/EngineErrors.h"

namespace Draveth {
namespace {

CLineTypeFlags FlagsOf(TextType textType) {
    switch (textType) {
        case TextType::Typeset:
            return {};
        case TextType::Typewriter:
            return LineType::Typewriter;
        case TextType::Matrix:
            return LineType::DraftPrinter;
        case TextType::Index:
            return LineType::Index;
        case TextType::OcrA:
            return LineType::OcrA;
        case TextType::OcrB:
            return LineType::OcrB;
        case TextType::E13B:
            return LineType::E13b;
        case TextType::Cmc7:
            return LineType::Cmc7;
        case TextType::Gothic:
            return LineType::Gothic;
        default:
            // The text type comes from the client's parameters, so one that is not read is told by name, not asserted.
            RaiseTextTypeNotRead(textType);
    }
}

CLineTypeFlags FlagsOf(BlockKind blockKind) {
    switch (blockKind) {
        case BlockKind::Text:
            return {};
        case BlockKind::TableCell:
            return LineType::BlockKind2;
        case BlockKind::FormField:
            return LineType::BlockKind3;
        case BlockKind::SingleWord:
            return LineType::NoWordSpacing;
    }
    // The kind comes from the client's block, so one outside the interface is told by name, not asserted.
    Cvx::GenCheck(ERR_DV_BAD_BLOCK_KIND, std::to_string(static_cast<int>(blockKind)));
}

}  // namespace

CLineTypeFlags TextStyleToFlags(TextType textType, BlockKind blockKind) {
    const CLineTypeFlags print = FlagsOf(textType);
    return print | FlagsOf(blockKind);
}

void RaiseTextTypeNotRead(TextType textType) {
    Cvx::GenCheck(ERR_DV_TEXT_TYPE_NOT_READ,
                  textType == TextType::Cmc7 ? "CMC-7" : std::to_string(static_cast<int>(textType)));
}

}  // namespace Draveth
