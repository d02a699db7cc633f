#pragma once

#include "classify/patterns/LineType.h"

namespace Draveth {

/// Print whose characters stand in cells and never overhang each other.
inline constexpr CLineTypeFlags CellPrintTypes{LineType::Monospace, LineType::DraftPrinter, LineType::Typewriter,
                                               LineType::Index,     LineType::OcrA,         LineType::OcrB,
                                               LineType::E13b,      LineType::Cmc7};

/// Blocks whose text stands between ruled lines, as in a table or a form.
inline constexpr CLineTypeFlags RuledBlockTypes{LineType::BlockKind2, LineType::BlockKind3};

}  // namespace Draveth
