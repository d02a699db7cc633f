#pragma once

#include <cstdint>

#include "platform/corvix/Flags.h"

namespace Draveth {

/// Which classifiers and checks take part in the recognition of a piece.
enum class CharOption : uint32_t {
    UserPatterns = 0x1,
    Omnifont = 0x2,
    Raised = 0x4,         ///< try superscript readings
    Lowered = 0x8,        ///< try subscript readings
    Punctuation = 0x10,   ///< judge small doubtful pieces by their position
    DiffPatterns = 0x20,  ///< reorder with the omnifont differential patterns
    Contour = 0x40,
    Raster = 0x80,
    RasterGeometry = 0x100,
    OmnifontGeometry = 0x200,  ///< for the contour classifier too
    Alternatives = 0x400,      ///< try the look-alikes of the first reading
    StructPatterns = 0x800,    ///< first-level structural patterns
    StructDiffSort = 0x1000,   ///< structural differential sorting
    PositionSubstitutes = 0x2000,
    StructOnlyIfDoubtful = 0x4000,  ///< spare a sure first reading the merge check and the structural patterns
    MergeCheck = 0x8000,
    DiffOnlyAfterContour = 0x10000,  ///< no differential reordering unless the contour classifier ran
    RaiseFirstWeight = 0x20000,      ///< lift the first reading to the weights of its classifiers
    TargetAnyAspect = 0x40000,       ///< an extreme aspect is no reason for a full omnifont search
    TrustFastPhase = 0x80000,        ///< no omnifont estimates for ordinary pieces
    CommaRule = 0x100000,
    OneRule = 0x200000,
    LetterOrDigitRule = 0x400000,
};
using CCharOptions = Cvx::CFlags<CharOption>;

/// How a piece was cut out of its line.
enum class CutContext : uint32_t {
    LeftCrossesInk = 0x1,
    RightCrossesInk = 0x2,
    SpansGaps = 0x4,
    LeftCutWide = 0x8,
    RightCutWide = 0x10,
};
using CCutContext = Cvx::CFlags<CutContext>;

}  // namespace Draveth
