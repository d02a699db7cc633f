#pragma once

#include <string>

#include "fonts/Typeface.h"
#include "samples/Manifest.h"

namespace Draveth::Patterns {

/// The name of the grapheme that a shape has in one typeface. Some letters come in two forms, each a grapheme of its
/// own: a and g with one storey or two, u with a stem or without, l and I as bare sticks.
std::string LabelInTypeface(const CShapeEntry& shape, const CTypeface& typeface);

}  // namespace Draveth::Patterns
