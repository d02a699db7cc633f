#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Draveth::Patterns {

/// The calling thread's own instance of the library.
FT_Library ThreadFreeType();

}  // namespace Draveth::Patterns
