#pragma once

#include <cstdint>

#include "classify/patterns/RecVariant.h"
#include "platform/corvix/Errors.h"

// A user-patterns file is a header, a banner, a record for each trained pattern and the list of resolutions.
namespace Draveth {

// The parameter of both is the file name.
inline constexpr Cvx::CError ERR_DV_USER_PATTERN_IS_CORRUPTED{"ERR_DV_USER_PATTERN_IS_CORRUPTED"};
inline constexpr Cvx::CError ERR_DV_USER_PATTERN_HAS_INCOMPATIBLE_VERSION{
    "ERR_DV_USER_PATTERN_HAS_INCOMPATIBLE_VERSION"};

namespace UserPatternFile {

inline constexpr uint32_t Magic = 0x43414348;  // "HCAC"
inline constexpr int32_t Version = 7;

/// Each is named after what it brought.
enum SubVersion : int32_t {
    First = 0,
    SticksAsRead = 1,    ///< before, the letter case told "l" from "I"
    TableAndItalic = 2,  ///< in the packed word of the item
    LettersForAll = 3,   ///< before, only records of user graphemes had letters
    UnpackedItem = 4,    ///< and the banner
    ResolutionList = 5,
    Current = ResolutionList
};

/// In place of the letter count: no letters.
inline constexpr int NoLetters = 255;

/// By the number under which each is stored.
inline constexpr PositionMark ScriptPositions[] = {PositionMark::None, PositionMark::Subscript,
                                                   PositionMark::Superscript};

}  // namespace UserPatternFile
}  // namespace Draveth
