#pragma once

#include "platform/tongara/Language.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {

/// The family of scripts that an alphabet belongs to.
enum class GraphicsType : uint8_t { Latin, Cyrillic, Greek, Armenian, Hebrew, None };

/// The script that shares the most letters with the alphabet; the earlier one in a tie.
GraphicsType GetGraphicsType(const CLetterSet& alphabet);
GraphicsType GetLanguageGraphicsType(LanguageId language);

}  // namespace Draveth
