#pragma once

#include <cstdint>

#include "platform/corvix/Flags.h"
#include "platform/tongara/Language.h"

namespace Draveth {

enum class LeftContextFlag : uint32_t {
    ReliableHeight = 0x01,    ///< The height is a main height of its histogram, not one of two candidates.
    IsSet = 0x02,             ///< The context holds a language and a height.
    NeighbourItalic = 0x04,   ///< The neighbouring word stands on an italic line.
    NeighbourUpright = 0x08,  ///< It stands on an upright one.
    MainHeightValid = 0x10,   ///< Copied from the recognition state.
};

/// What is known about a word from the text around it. A line is agreed from its end, so the neighbour is the word on
/// the right.
struct CLeftContext {
    LanguageId language = 0;  ///< Of the neighbour's model; 0 at the line end.
    int height = 0;           ///< The main letter height of the line; 0 when it is not known.
    Cvx::CFlags<LeftContextFlag> flags;
    uint16_t carried = 0;  ///< Passed on unchanged from the context that this one was made from.
};

}  // namespace Draveth
