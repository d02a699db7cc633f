#pragma once

#include "grapheme/StandardGraphemeSets.h"

namespace Draveth {

/// The row of bare sticks that a letter of two or three stems looks like, or 0.
inline Grapheme MapPairGrapheme(Grapheme grapheme) {
    if (TwoStemGraphemes.Has(grapheme))
        return GraphemeDoubleStick;
    return ThreeStemGraphemes.Has(grapheme) ? GraphemeTripleStick : Grapheme{0};
}

}  // namespace Draveth
