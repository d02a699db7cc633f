#pragma once

#include <draveth/BlockKind.h>
#include <draveth/TextType.h>

#include "line/LineType.h"

namespace Draveth {

/// The type that the lines of a block start out with. Raises a named error for values that have none.
CLineTypeFlags TextStyleToFlags(TextType textType, BlockKind blockKind);

[[noreturn]] void RaiseTextTypeNotRead(TextType textType);

}  // namespace Draveth
